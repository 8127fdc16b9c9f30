// The system's process list and the forced stop of a process, without a
// shell: the list is read from the process table (/proc), names are matched
// in-process, and a kill is sent only to a process id that is checked again
// just before.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace Vendor::Processes {

struct Process {
    long pid = 0;
    unsigned long long startTime = 0;  // clock ticks after boot; tells a reused id apart
    std::string commandLine;           // arguments joined by blanks; "[name]" when there are none
};

// Every running process that the table shows, by ascending id; ended
// processes not yet reaped by their parent are left out.
std::vector<Process> list();

// The table as text, one process a line: the id, a blank and the command line.
std::string listingText();

// The entry of one process id, or false when it is not in the table.
bool find(long pid, Process& out);

// Sends SIGKILL when the id is valid (above 1, not this process), the process
// still has the start time it was listed with and its command line still
// contains `mustContain` (letter case ignored); then waits up to a second for
// the process to end. True when the signal was sent.
bool killChecked(const Process& listed, const std::string& mustContain);

// The process table folder: "/proc" unless set (tests use a copy).
std::filesystem::path root();
void setRoot(const std::filesystem::path& path);  // empty: back to "/proc"

}  // namespace Vendor::Processes
