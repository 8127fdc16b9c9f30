// A file that a person chose, read as the program reads one (the chosen
// file's open and read, limit 1 MiB), to be watched from outside: the
// platform's tests run it as a child process with shims on its opens. It
// reads the file that VELQUOR_CHOSEN_FILE names and writes how it went to
// standard output: "READ <bytes>", or "REFUSED <why> <reason>" (why: the
// refusal's kind by its name).
#include <cstdio>
#include <cstdlib>

#include "platform/chosen_file.h"

namespace {

const char* nameOf(Files::ReadRefused::Why why) {
    using Why = Files::ReadRefused::Why;
    switch (why) {
    case Why::CannotOpen: return "CannotOpen";
    case Why::NotRegular: return "NotRegular";
    case Why::SystemFile: return "SystemFile";
    case Why::NoAnswer: return "NoAnswer";
    case Why::TooLarge: return "TooLarge";
    case Why::CannotRead: return "CannotRead";
    }
    return "?";
}

}  // namespace

int main() {
    const char* path = std::getenv("VELQUOR_CHOSEN_FILE");
    if (!path || !*path) return 2;
    try {
        Files::ChosenFile file(path, 1 << 20);
        std::printf("READ %zu\n", file.readAll().size());
    } catch (const Files::ReadRefused& refused) {
        std::printf("REFUSED %s %s\n", nameOf(refused.why), refused.what());
    }
    return 0;
}
