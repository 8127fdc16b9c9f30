// What the screen reader Orca said, read from its debug log (its
// --debug-file, written a line at a time): each entry "hh:mm:ss.ffffff -
// SPEECH OUTPUT: 'text'" followed by its voice ("{...}", "[{...}]" or
// nothing); a text of several lines goes on over the log's next lines, each
// indented, and is joined by blanks. And what Orca did with a key press:
// its handling of the press ("vvvvv PROCESS ATSPI_KEY_PRESSED_EVENT: 'KP_Up'
// (80) vvvvv" ... "^^^^^ PROCESS ...") says whether Orca took the key as one
// of its commands ("CONSUME:  True", or "CONSUMED: ..." where it changed its
// mind); a command then runs a moment later, between "vvvvv CONSUME ...
// vvvvv" and "^^^^^ CONSUME ... ^^^^^", and what it says is said there.
#pragma once
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace TestSupport {

// The text of an entry without its quotes and its voice, once the entry is
// whole: the last quote that only a voice follows ends the text.
inline std::optional<std::string> orcaSpokenText(const std::string& entry) {
    static const std::regex voice(R"(^( voice=\S+)? ?(None|\[.*\]|\{.*\})?\s*$)");
    for (std::size_t at = entry.size(); at-- > 0;)
        if (entry[at] == '\'' && std::regex_match(entry.begin() + std::ptrdiff_t(at) + 1, entry.end(), voice))
            return entry.substr(0, at);
    return std::nullopt;
}

// Every utterance of the log's text, in order.
inline std::vector<std::string> orcaUtterances(std::string_view log) {
    static const std::regex head(R"(^[0-9:.]+ - SPEECH OUTPUT: ')");
    std::vector<std::string> said;
    std::optional<std::string> open;  // an entry whose text goes on
    std::size_t from = 0;
    while (from < log.size()) {
        std::size_t end = log.find('\n', from);
        if (end == std::string_view::npos) break;  // a line not yet written whole
        const std::string line(log.substr(from, end - from));
        from = end + 1;
        std::smatch m;
        if (open) {
            const std::size_t text = line.find_first_not_of(' ');
            *open += ' ' + (text == std::string::npos ? std::string() : line.substr(text));
        } else if (std::regex_search(line, m, head)) {
            open = line.substr(std::size_t(m.length(0)));
        } else {
            continue;
        }
        if (const std::optional<std::string> text = orcaSpokenText(*open)) {
            said.push_back(*text);
            open.reset();
        }
    }
    return said;
}

// Orca's handling of the first key press in the log's text.
struct OrcaKeyPress {
    bool handled = false;          // its handling is in the log whole
    bool command = false;          // taken as one of Orca's commands (and run)
    std::string key;               // as Orca names it: "'KP_Up' (80)"
    std::vector<std::string> said; // by the command (else as the key was echoed)
    std::size_t end = 0;           // where its handling ends in the text read
};

inline OrcaKeyPress orcaKeyPress(std::string_view log) {
    OrcaKeyPress press;
    const std::string_view process = "vvvvv PROCESS ATSPI_KEY_PRESSED_EVENT: ";
    const std::size_t begun = log.find(process);
    if (begun == std::string_view::npos) return press;
    const std::size_t named = begun + process.size(), namedEnd = log.find(" vvvvv", named);
    if (namedEnd == std::string_view::npos) return press;
    press.key = std::string(log.substr(named, namedEnd - named));
    const std::size_t processed = log.find("^^^^^ PROCESS ATSPI_KEY_PRESSED_EVENT: " + press.key + " ^^^^^", namedEnd);
    if (processed == std::string_view::npos) return press;
    const std::string_view handling = log.substr(namedEnd, processed - namedEnd);
    // Its decision: the last "CONSUME:" or "CONSUMED:" line of its handling.
    bool taken = false;
    static const std::regex decision(R"( - CONSUMED?: +(True|False))");
    const std::string text(handling);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), decision); it != std::sregex_iterator(); ++it)
        taken = (*it)[1] == "True";
    if (!taken) {
        press.handled = true;
        press.end = processed;
        press.said = orcaUtterances(handling);
        return press;
    }
    const std::string runs = "vvvvv CONSUME ATSPI_KEY_PRESSED_EVENT: " + press.key + " vvvvv";
    const std::size_t run = log.find(runs, processed);
    if (run == std::string_view::npos) return press;
    const std::size_t ran = log.find("^^^^^ CONSUME ATSPI_KEY_PRESSED_EVENT: " + press.key + " ^^^^^", run);
    if (ran == std::string_view::npos) return press;
    press.handled = press.command = true;
    press.end = ran;
    press.said = orcaUtterances(log.substr(run, ran - run));
    return press;
}

// Whether Orca's flat review was begun anew in the log's text: its focus
// moved, or a window deactivated, either of which drops what it reviews.
inline bool orcaReviewDropped(std::string_view log) {
    return log.find("ORCA: Changing locusOfFocus from ") != std::string_view::npos ||
           log.find("PROCESS OBJECT EVENT window:deactivate") != std::string_view::npos;
}

// Where Orca's focus is by the end of the log's text, as Orca names the
// object ("[push button | Load...]"): its last change of focus; empty where
// it has none.
inline std::string orcaFocus(std::string_view log) {
    const std::string_view change = "ORCA: Changing locusOfFocus from ";
    const std::size_t at = log.rfind(change);
    if (at == std::string_view::npos) return {};
    const std::size_t lineEnd = std::min(log.find('\n', at), log.size());
    const std::string_view line = log.substr(at, lineEnd - at);
    const std::size_t to = line.rfind(" to ["), notify = line.rfind(". Notify:");
    if (to == std::string_view::npos || notify == std::string_view::npos || notify < to) return {};
    return std::string(line.substr(to + 4, notify - to - 4));
}

}  // namespace TestSupport
