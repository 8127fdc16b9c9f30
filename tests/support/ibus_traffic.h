// What went over ibus's own bus, read from dbus-monitor's log of it: the
// input context the toolkit's ibus module made for its program (one for the
// whole program, whatever its windows), each time the module focused it
// (a box taking the keys), whether ibus has then handed the focus on to its
// engine (only an engine with the focus composes: until the engine has it,
// ibus answers each key as not taken, and the module gives it straight to
// the box), and the keys the module gave it. The daemon forwards every
// message to a connection whose match rules take it, so the monitor sees
// the module's calls and the daemon's calls to the engine alike.
#pragma once
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace TestSupport {

struct IBusTraffic {
    std::string context;        // the module's input context's object path (empty: none made)
    bool capabilities = false;  // the module told it what its boxes take
    int focusings = 0;          // the module's FocusIn calls so far
    bool focused = false;       // the module's last call of the two was FocusIn
    bool engineFocused = false;  // the daemon's last call of the two to the engine was FocusIn
    int keys = 0;               // keys the module gave it, presses and releases, the modifiers aside

    // Whether the engine has the focus the module gave the context (the
    // daemon hands it on once, at the context's first FocusIn since a
    // FocusOut or once the engine has started, and takes no note of the
    // module's FocusIn to a context already focused).
    bool engineHasIt() const { return focused && engineFocused; }

    static IBusTraffic read(const std::string& log) {
        IBusTraffic t;
        std::ifstream in(log);
        bool keyNext = false;  // the next "uint32" line is a given key's keyval
        for (std::string line; std::getline(in, line);) {
            if (keyNext) {
                keyNext = false;
                const std::size_t at = line.find("uint32 ");
                if (at != std::string::npos && !isModifier(std::strtoul(line.c_str() + at + 7, nullptr, 10))) ++t.keys;
                continue;
            }
            if (line.rfind("method call ", 0) != 0) continue;
            const std::string interface = field(line, "interface="), member = field(line, "member=");
            if (interface == "org.freedesktop.IBus.InputContext") {  // only the module calls it
                if (t.context.empty()) t.context = field(line, "path=");
                if (member == "SetCapabilities") t.capabilities = true;
                if (member == "FocusIn") {
                    ++t.focusings;
                    t.focused = true;
                } else if (member == "FocusOut") {
                    t.focused = false;
                } else if (member == "ProcessKeyEvent") {
                    keyNext = true;
                }
            } else if (interface == "org.freedesktop.IBus.Engine") {
                if (member == "FocusIn") t.engineFocused = true;
                if (member == "FocusOut") t.engineFocused = false;
            }
        }
        return t;
    }

    std::string text() const {
        std::ostringstream s;
        s << "ibus: context \"" << context << "\", capabilities " << (capabilities ? "told" : "not told") << ", focused "
          << focusings << " times, " << (focused ? "focused" : "not focused") << ", the engine "
          << (engineHasIt() ? "has the focus" : "has not the focus") << ", " << keys << " keys given";
        return s.str();
    }

private:
    // dbus-monitor's header line: "method call time=... sender=:1.5 -> destination=... serial=7
    // path=/org/freedesktop/IBus/InputContext_2; interface=...; member=FocusIn".
    static std::string field(const std::string& line, const char* name) {
        const std::size_t at = line.find(name);
        if (at == std::string::npos) return {};
        const std::size_t from = at + std::char_traits<char>::length(name);
        return line.substr(from, line.find_first_of("; ", from) - from);
    }
    // Shift, Control, Caps Lock, Alt, Meta, Super, Hyper and the level shifts (keysyms 0xffe1-0xffee, 0xfe01-0xfe13).
    static bool isModifier(unsigned long keyval) {
        return (keyval >= 0xffe1 && keyval <= 0xffee) || (keyval >= 0xfe01 && keyval <= 0xfe13);
    }
};

}  // namespace TestSupport
