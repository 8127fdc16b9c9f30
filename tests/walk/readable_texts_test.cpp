// Every text of every window and dialog is readable on any desktop: each
// window opened under the standard palette, qt6ct's "darker" one, an
// inverse high-contrast one, a second dark one and a light high-contrast
// one, its texts' colours and the colours behind them read from its
// picture. A colour the program fixes stays in every palette
// (the text's or its background's); a text where the palette decides one
// of its two colours is at least 4.5:1 and at least as readable as the pair
// the program shows under the standard palette, where both colours are the
// ones the layouts were made for; a pair the program fixes whole stays. A
// label in a colour of the program's own reads at least as well as on the
// better of the desktop's background and the one it was made for: never
// on a worse one than the desktop's own.
#include <map>

#include "support/desktop_palettes.h"
#include "tools/cri/cri_window.h"
#include "walk/cri_outside.h"
#include "walk/shown_texts.h"
#include "walk/toolkit_dialogs.h"
#include "walk/walk_fixture.h"

using namespace AppTestSupport;

namespace {

struct Seen {
    std::string what, where;
    QColor text, behind;
    double ratio = 1;
    bool enabled = true;
    std::optional<QColor> desktopBehind;
};

// A colour the same in two palettes, within what smoothing the edges of a
// glyph on another background moves.
bool same(const QColor& a, const QColor& b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())}) <= 8;
}

class ReadableTexts : public WalkSupport::Walk {
protected:
    // Every text of every window on each of its pages, under the palette.
    std::map<std::string, Seen> seenUnder(const TestSupport::DesktopPalette& desktop) {
        const TestSupport::PaletteScope scope(desktop.palette);
        std::map<std::string, Seen> seen;
        std::string state;
        const auto look = [&](QWidget& window) {
            onEveryPage(window, [&](const std::string& pages) {
                for (const WalkSupport::ShownText& t : WalkSupport::shownTexts(window)) {
                    const std::string key = t.key + pages + state;
                    if (seen.count(key)) continue;
                    seen[key] = Seen{t.what, window.windowTitle().toStdString() + pages + state, t.text, t.behind,
                                     t.ratio, t.enabled, t.desktopBehind};
                }
            });
        };
        lookAtEveryWindow(look);
        // The framework's print, file and message dialogs.
        for (const WalkSupport::ToolkitDialogCase& dialog : WalkSupport::toolkitDialogCases())
            dialog.open([&](QWidget& d) {
                state = std::string(", ") + dialog.name;
                look(d);
                state.clear();
            });
        // The states that show more texts: lamps loaded in CRI, both sides of
        // RGB vs RGB taking L*a*b*.
        state = ", lamps loaded";
        top().show();
        CRI& cri = CRI::instance();
        cri.show();
        processEvents();
        EXPECT_TRUE(WalkSupport::dropLamps(cri, WalkSupport::writeLamps(dir.path() / "lamps.txt", {2856, 6500}, 1e-14)));
        look(cri);
        closeAllWindows();
        state = ", L*a*b* entry";
        GlobalVariables::PrefLabInputSp1 = 1;
        GlobalVariables::PrefLabInputSp2 = 1;
        top().show();
        ToolTable::window(ToolTable::RGB).show();
        processEvents();
        look(ToolTable::window(ToolTable::RGB));
        closeAllWindows();
        GlobalVariables::PrefLabInputSp1 = 0;
        GlobalVariables::PrefLabInputSp2 = 0;
        return seen;
    }
};

TEST_F(ReadableTexts, EveryTextOfEveryWindowReadsUnderEveryDesktopPalette) {
    std::vector<TestSupport::DesktopPalette> desktops = TestSupport::desktopPalettes();
    desktops.push_back(TestSupport::secondDarkPalette());
    desktops.push_back(TestSupport::lightHighContrastPalette());
    std::vector<std::map<std::string, Seen>> seen;
    for (const TestSupport::DesktopPalette& d : desktops) seen.push_back(seenUnder(d));
    ASSERT_GT(seen[0].size(), 200u) << "the texts of the windows were found";

    std::vector<std::string> faults;
    for (const auto& [key, standard] : seen[0]) {
        for (std::size_t p = 1; p < desktops.size(); ++p) {
            const auto at = seen[p].find(key);
            if (at == seen[p].end()) continue;  // a text only one palette's run showed
            const Seen& now = at->second;
            const bool ownText = same(now.text, standard.text), ownBehind = same(now.behind, standard.behind);
            double need = standard.ratio;  // a pair the program fixes whole stays
            if (ownText != ownBehind) need = std::max(4.5, standard.ratio);
            else if (!ownText) need = now.enabled ? 4.5 : 0;  // the palette's own pair; a disabled text aside
            // A label's own colour on the better of its two backgrounds.
            if (ownText && now.desktopBehind)
                need = std::max(standard.ratio, WalkSupport::contrast(now.text, *now.desktopBehind));
            if (now.ratio >= need * 0.97) continue;
            std::ostringstream line;
            line.precision(3);
            line << desktops[p].name << ", " << now.where << ": \"" << now.what << "\" " << WalkSupport::hex(now.text)
                 << " on " << WalkSupport::hex(now.behind) << " " << now.ratio << ":1, needs " << need
                 << ":1 (desktop's own "
                 << (now.desktopBehind ? WalkSupport::hex(*now.desktopBehind) : std::string("-")) << ", standard "
                 << WalkSupport::hex(standard.text) << " on " << WalkSupport::hex(standard.behind)
                 << ")  [" << key << "]";
            faults.push_back(line.str());
        }
    }
    std::string list;
    for (const std::string& f : faults) list += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " texts hard to read:" << list;
}

}  // namespace
