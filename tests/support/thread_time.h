// The program's own clock for the tests that judge whether it answered in
// time: the CPU time its main thread has used. A busy machine, or the
// test's own thread held, does not advance it, so a test that judges a
// wait by it fails only where the program itself worked on without
// answering.
#pragma once
#include <sys/types.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

namespace TestSupport {

// The CPU time the process's main thread has used, in nanoseconds; -1 where
// it cannot be read.
inline std::int64_t threadTime(pid_t pid) {
    const std::string task = "/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid);
    std::ifstream schedstat(task + "/schedstat");
    long long ns = -1;
    if (schedstat >> ns) return ns;
    std::ifstream stat(task + "/stat");
    std::string line;
    if (!std::getline(stat, line) || line.rfind(')') == std::string::npos) return -1;
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    long long user = 0, system = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) user = std::stoll(field);
        if (i == 15) system = std::stoll(field);
    }
    return (user + system) * (1'000'000'000LL / ::sysconf(_SC_CLK_TCK));
}

}  // namespace TestSupport
