// Runs a test body in a forked child process and hands back the lines it
// gave, for checks that change what the process is (its user, its view of
// the file systems) and so cannot run in the test's own process.
#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/child_end.h"

namespace TestSupport {

// prepare runs first in the child and says whether it could make the child
// what the test needs; none where it could not or the child failed.
inline std::optional<std::vector<std::string>> linesFromChild(const std::function<bool()>& prepare,
                                                              const std::function<std::vector<std::string>()>& body) {
    int out[2];
    if (::pipe(out) != 0) return std::nullopt;
    const pid_t test = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        endWithTest(test);
        ::close(out[0]);
        if (!prepare()) ::_exit(77);
        std::string text;
        for (const std::string& line : body()) text += line + '\0';
        const bool whole = ::write(out[1], text.data(), text.size()) == ssize_t(text.size());
        ::_exit(whole ? 0 : 1);
    }
    ::close(out[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; pid > 0 && (n = ::read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, std::size_t(n));
    ::close(out[0]);
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = text.find('\0', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

}  // namespace TestSupport
