// RGB vs RGB's custom space dialog in the whole-window walk: "Define custom
// space..." chosen in a side's space pop-up by the mouse, the red primary's x
// typed anew in the dialog that opens, and OK clicked. The tests' message
// service answers a dialog's request without running it: its watcher runs
// the real dialog, as the program's own handler does.
#pragma once
#include <QTest>
#include <string>
#include <tuple>

#include "support/desktop_keys.h"
#include "platform/message_service.h"
#include "support/dialog_answerer.h"
#include "tools/customspace/space_define.h"
#include "tools/rgb/window1.h"
#include "walk/control_steps.h"
#include "walk/walk_random.h"

namespace WalkSupport {

inline constexpr const char* kDefineCustomSpace = "Define custom space...";

// The side's space pop-up, or null where it offers no custom space dialog.
inline PopupMenu* spacePopup(Window1& w, int side) {
    PopupMenu* p = side == 0 ? w.Sp1SpaceList : w.Sp2SpaceList;
    return p && p->isVisible() && p->isEnabled() && p->findText(kDefineCustomSpace) >= 0 ? p : nullptr;
}

// The custom space's definition, which the dialog's OK installs.
inline auto customDefinition() {
    namespace GV = GlobalVariables;
    return std::make_tuple(GV::Custom_SpaceCode, GV::Custom_SpaceName, GV::Custom_primaries, GV::Custom_gamma,
                           GV::Custom_Illuminant, GV::Custom_IlluminantStr);
}

// Ends what defineCustomSpace did when the OK left the custom space as it
// was (the red x typed was the installed one): the side's move onto the
// custom space is then the person's step, which Ctrl+Z takes back, as after
// Cancel, not a change outside every step.
inline constexpr const char* kSpaceAsItWas = " (the custom space as it was: the person's step)";

// What was done; empty when the pop-up's list did not open.
inline std::string defineCustomSpace(PopupMenu& popup, Random& rnd, Messages::Recorder& messages) {
    const auto definition = customDefinition();
    const QString x = QStringLiteral(".6%1").arg(rnd.below(100), 2, 10, QChar('0'));
    TestSupport::DialogAnswerer answer({}, 0, [x](QWidget& dialog) {
        auto* d = qobject_cast<CustomSpace::SpaceDefine*>(&dialog);
        if (!d) return;
        TextField& red = *d->primaryInfo[0];
        QTest::mouseClick(&red, Qt::LeftButton, {}, red.rect().center());
        red.setFocus(Qt::MouseFocusReason);
        TestSupport::press(red, TestSupport::kSelectAll);
        QTest::keyClicks(&red, x);
        QTest::mouseClick(d->OK, Qt::LeftButton, {}, QPoint(8, d->OK->height() / 2));
    });
    bool opened = false;
    messages.watch([&opened](const Messages::Request& r) {
        if (r.kind != Messages::Kind::Modal || r.text != "SpaceDefine") return;
        opened = true;
        CustomSpace::SpaceDefine::showModal();
    });
    const bool chosen = choosePopupRow(popup, popup.findText(kDefineCustomSpace));
    messages.watch({});
    if (!chosen || !opened) return {};
    std::string what = "click on " + popup.objectName().toStdString() + ", row \"" + kDefineCustomSpace +
                       "\": the red primary's x " + x.toStdString() + ", OK -> the custom space's red x " +
                       std::to_string(GlobalVariables::Custom_primaries[0][0]).substr(0, 5);
    for (const TestSupport::DialogAnswerer::Seen& s : answer.seen())
        if (!s.text.empty()) what += " (a message: \"" + s.text + "\", " + s.pressed + ")";
    if (customDefinition() == definition) what += kSpaceAsItWas;
    return what;
}

}  // namespace WalkSupport
