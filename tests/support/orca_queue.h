// Orca's queue of the events the program told it, as its debug log shows it
// (support/orca_log.h): each event queued ("EVENT MANAGER: Queueing ...")
// is taken from the queue ("EVENT MANAGER: Dequeued ...") and presented
// between "vvvvv PROCESS OBJECT EVENT ... vvvvv" and "^^^^^ PROCESS OBJECT
// EVENT ... ^^^^^"; in a flood Orca drops some at once ("... events
// pruned. New size: N", N not counting the event being queued then).
//
// Orca answers a key only between two such presentations: a key pressed
// while it still presents a change of focus (its speech made on a loaded
// machine can take longer than the 100 ms Qt's bridge waits for the
// answer) also reaches the program. Caught up, Orca answers at once.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace TestSupport {

class OrcaQueue {
public:
    // Whether Orca, by the log so far (the same log, grown), has presented
    // every event it queued and presents none.
    bool caughtUp(std::string_view log) {
        for (std::size_t end; read_ < log.size() && (end = log.find('\n', read_)) != std::string_view::npos;
             read_ = end + 1)
            take(log.substr(read_, end - read_));
        return queued_ == 0 && !presenting_;
    }
    long queued() const { return queued_; }
    bool presenting() const { return presenting_; }

private:
    void take(std::string_view line) {
        if (line.find(" - EVENT MANAGER: Queueing ") != std::string_view::npos) {
            ++queued_;
        } else if (line.find(" - EVENT MANAGER: Dequeued ") != std::string_view::npos) {
            if (queued_ > 0) --queued_;
            presenting_ = true;  // its presentation comes next
        } else if (line.rfind("Traceback (most recent call last):", 0) == 0) {
            presenting_ = false;  // a presentation that failed has no end line
        } else if (const std::size_t at = line.find(kPruned); at != std::string_view::npos) {
            queued_ = std::stol(std::string(line.substr(at + kPruned.size()))) + 1;
        } else if (line.rfind("vvvvv PROCESS OBJECT EVENT ", 0) == 0) {
            presenting_ = true;
        } else if (line.rfind("^^^^^ PROCESS OBJECT EVENT ", 0) == 0) {
            presenting_ = false;
        }
    }

    static constexpr std::string_view kPruned = " events pruned. New size: ";
    std::size_t read_ = 0;
    long queued_ = 0;
    bool presenting_ = false;
};

}  // namespace TestSupport
