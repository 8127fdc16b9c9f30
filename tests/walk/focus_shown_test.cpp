// A focus that can be seen: in the launcher, every tool window and every
// dialog (the framework's print, file and message dialogs too), under the
// standard, the "darker" and the inverse high-contrast palettes, each stop
// of the window's Tab round looks different while it has the keys from how
// it looks with the keys nowhere in the window: the picture of the control,
// or of a ring round it, changes in pixels a person can tell apart.
#include "support/desktop_palettes.h"
#include "walk/focus_round.h"
#include "walk/shown_texts.h"
#include "walk/toolkit_dialogs.h"
#include "walk/walk_fixture.h"

using namespace AppTestSupport;
using WalkSupport::name;
using WalkSupport::press;

namespace {

// The pixels of the control in the window's picture, with the two pixels
// round it where a focus ring lies.
QImage pictureOf(const QImage& window, const QWidget& control, const QWidget& in) {
    return window.copy(QRect(control.mapTo(&in, QPoint()), control.size()).adjusted(-2, -2, 2, 2));
}

// The pixels whose colours differ between the two pictures by a WCAG
// contrast of at least 1.5:1: a change the eye sees at once.
int seenChanges(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return a.width() * a.height();
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (p != q && WalkSupport::contrast(QColor::fromRgb(p), QColor::fromRgb(q)) >= 1.5) ++n;
        }
    return n;
}

class FocusShown : public WalkSupport::Walk, public ::testing::WithParamInterface<std::size_t> {
public:
    using Walk::everyWindowName;
    using Walk::windowCount;

protected:
    // The stops of the window's round that look the same with the keys as
    // with the keys nowhere in the window, one line each.
    std::vector<std::string> unseen(QWidget& window, const std::string& where) {
        std::vector<std::string> out;
        const std::vector<QWidget*> round = WalkSupport::tabRound(window);
        if (round.size() < 2) return out;
        if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
        processEvents();
        const QImage none = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (!TestSupport::giveKeys(*round.front())) return {where + ": the round's first stop takes no keys"};
        for (std::size_t i = 0; i < round.size(); ++i) {
            QWidget* stop = TestSupport::keysInWindow(window);
            if (!stop) break;
            const QImage with = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
            if (seenChanges(pictureOf(with, *stop, window), pictureOf(none, *stop, window)) < 4)
                out.push_back(where + ": " + name(stop));
            press(window, true);
        }
        return out;
    }
};

// One test for each window, so that each has room under a busy machine.
TEST_P(FocusShown, EveryTabStopShowsTheKeysUnderEveryPalette) {
    std::vector<std::string> faults;
    for (const TestSupport::DesktopPalette& desktop : TestSupport::desktopPalettes()) {
        const TestSupport::PaletteScope scope(desktop.palette);
        lookAtWindow(GetParam(), [&](QWidget& window) {
            onEveryPage(window, [&](const std::string& pages) {
                const std::string where = desktop.name + ", " + window.windowTitle().toStdString() + pages;
                for (const std::string& f : unseen(window, where)) faults.push_back(f);
            });
        });
    }
    std::string list;
    for (const std::string& f : faults) list += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " stops show no focus:" << list;
}

// Mended faults: the file dialogs' tool buttons (up, new folder, the List
// and Detail View) showed the keys faintly or not at all (a frame of dark
// yellow on the inverse high-contrast palette's black; nothing on the
// checked view button); their Detail View, which fills the page of its
// stack, showed no ring (the frame lay under it, in the page).
class ToolkitFocusShown : public FocusShown {};

TEST_P(ToolkitFocusShown, EveryTabStopShowsTheKeysUnderEveryPalette) {
    const WalkSupport::ToolkitDialogCase& dialog = WalkSupport::toolkitDialogCases().at(GetParam());
    std::vector<std::string> faults;
    for (const TestSupport::DesktopPalette& desktop : TestSupport::desktopPalettes()) {
        const TestSupport::PaletteScope scope(desktop.palette);
        dialog.open([&](QWidget& window) {
            for (const std::string& f : unseen(window, desktop.name + ", " + dialog.name)) faults.push_back(f);
        });
    }
    std::string list;
    for (const std::string& f : faults) list += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " stops show no focus:" << list;
}

INSTANTIATE_TEST_SUITE_P(EveryDialog, ToolkitFocusShown,
                         ::testing::Range<std::size_t>(0, WalkSupport::toolkitDialogCases().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             return std::string(WalkSupport::toolkitDialogCases().at(info.param).name);
                         });

INSTANTIATE_TEST_SUITE_P(EveryWindow, FocusShown, ::testing::Range<std::size_t>(0, FocusShown::windowCount()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             return FocusShown::everyWindowName().at(info.param);
                         });

}  // namespace
