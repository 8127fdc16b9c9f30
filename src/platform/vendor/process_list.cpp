#include "platform/vendor/process_list.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <sstream>

namespace Vendor::Processes {
namespace {

std::filesystem::path& rootOverride() {
    static std::filesystem::path p;
    return p;
}

std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool allDigits(const std::string& s) {
    return !s.empty() && s.size() <= 9 && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

// ASCII letter case, not the C library's, which follows LC_CTYPE (under a
// Turkish locale "I" is no capital "i").
std::string lower(std::string s) {
    for (auto& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// The state (field 3) and start time (field 22) of a stat line, counted after
// the name in parentheses, which may itself hold blanks and parentheses.
bool parseStat(const std::string& stat, char& state, unsigned long long& start) {
    const auto close = stat.rfind(')');
    if (close == std::string::npos) return false;
    std::istringstream in(stat.substr(close + 1));
    std::string field;
    for (int i = 3; i <= 22; ++i) {
        if (!(in >> field)) return false;
        if (i == 3) state = field[0];
    }
    if (field.empty() || field.size() > 19 ||
        !std::all_of(field.begin(), field.end(), [](unsigned char c) { return std::isdigit(c); }))
        return false;
    start = std::stoull(field);
    return true;
}

bool readProcess(long pid, Process& out) {
    const auto dir = root() / std::to_string(pid);
    unsigned long long start = 0;
    char state = '?';
    if (!parseStat(readAll(dir / "stat"), state, start)) return false;
    if (state == 'Z' || state == 'X') return false;  // ended: it holds nothing any more
    std::string cmd = readAll(dir / "cmdline");
    while (!cmd.empty() && cmd.back() == '\0') cmd.pop_back();
    std::replace(cmd.begin(), cmd.end(), '\0', ' ');
    std::replace(cmd.begin(), cmd.end(), '\n', ' ');
    if (cmd.empty()) {
        std::string name = readAll(dir / "comm");
        while (!name.empty() && (name.back() == '\n' || name.back() == '\0')) name.pop_back();
        cmd = "[" + name + "]";
    }
    out.pid = pid;
    out.startTime = start;
    out.commandLine = std::move(cmd);
    return true;
}

}  // namespace

std::filesystem::path root() { return rootOverride().empty() ? std::filesystem::path("/proc") : rootOverride(); }

void setRoot(const std::filesystem::path& path) { rootOverride() = path; }

std::vector<Process> list() {
    std::vector<Process> out;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(root(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!allDigits(name)) continue;
        Process p;
        if (readProcess(std::stol(name), p)) out.push_back(std::move(p));  // it may end meanwhile
    }
    std::sort(out.begin(), out.end(), [](const Process& a, const Process& b) { return a.pid < b.pid; });
    return out;
}

std::string listingText() {
    std::string text;
    for (const auto& p : list()) text += std::to_string(p.pid) + " " + p.commandLine + "\n";
    return text;
}

bool find(long pid, Process& out) { return pid > 0 && readProcess(pid, out); }

bool killChecked(const Process& listed, const std::string& mustContain) {
    if (listed.pid <= 1 || listed.pid == static_cast<long>(getpid())) return false;
    Process now;
    if (!find(listed.pid, now)) return false;
    if (now.startTime != listed.startTime) return false;
    if (lower(now.commandLine).find(lower(mustContain)) == std::string::npos) return false;
    if (::kill(static_cast<pid_t>(listed.pid), SIGKILL) != 0) return false;
    // Like a synchronous "kill -9": wait briefly until the process has ended,
    // so that a search right after it no longer finds it.
    for (int i = 0; i < 200; ++i) {
        if (!find(listed.pid, now) || now.startTime != listed.startTime) break;
        usleep(5000);
    }
    return true;
}

}  // namespace Vendor::Processes
