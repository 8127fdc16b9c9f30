// What Orca did, in short, read from its debug log (support/orca_log.h),
// for a failing test to say what Orca had said and when: each key press it
// handled with its decision, each utterance, each change of its focus, each
// window event it processed and what its flat review found, every line
// with Orca's time of day.
#pragma once
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace TestSupport {

inline std::string orcaTrail(std::string_view log, std::size_t lastLines = 300) {
    static constexpr std::string_view kept[] = {" - SPEECH OUTPUT: ", " - ORCA: Changing locusOfFocus from ",
                                                " - OBJECT EVENT: window:", " - FLAT REVIEW: "};
    const std::string_view press = "vvvvv PROCESS ATSPI_KEY_PRESSED_EVENT: ";
    std::deque<std::string> lines;
    std::size_t dropped = 0;
    const auto keep = [&](std::string line) {
        if (line.size() > 240) line = line.substr(0, 240) + "...";
        lines.push_back(std::move(line));
        if (lines.size() > lastLines) {
            lines.pop_front();
            ++dropped;
        }
    };
    std::string pressed;  // the key whose press is being handled, till its decision
    for (std::size_t from = 0; from < log.size();) {
        std::size_t end = log.find('\n', from);
        if (end == std::string_view::npos) end = log.size();
        const std::string_view line = log.substr(from, end - from);
        from = end + 1;
        if (line.rfind(press, 0) == 0) {
            pressed = std::string(line.substr(press.size(), line.find(" vvvvv", press.size()) - press.size()));
            continue;
        }
        const std::size_t decision = line.find(" - CONSUME");
        if (!pressed.empty() && decision != std::string_view::npos && line.find(':', decision + 3) != std::string_view::npos) {
            keep(std::string(line.substr(0, decision)) + " - KEY " + pressed + ":" +
                 std::string(line.substr(line.find(':', decision + 3) + 1)));
            pressed.clear();
            continue;
        }
        for (const std::string_view k : kept)
            if (line.find(k) != std::string_view::npos && line.find(k) < 20) keep(std::string(line));
    }
    std::string out = dropped ? "(" + std::to_string(dropped) + " earlier lines left out)\n" : std::string();
    for (const std::string& l : lines) out += l + '\n';
    return out;
}

}  // namespace TestSupport
