// Undo and redo in every editable field of the dialog, through real keys and
// Edit > Undo: they step through the person's edits although each key's
// check rewrites the field, and undo then redo gives back the same text.
#include <QScreen>

#include "app/menu_bar.h"
#include "dialog_fixture.h"
#include "field_keys.h"
#include "support/popup_choice.h"
#include "tools/customspace/custom_illuminant.h"

using namespace CustomSpace;
using namespace CustomSpaceTest;
using TestSupport::press;

namespace {

class FieldUndo : public DialogFixture {};

// Type one text, Tab, type another: Ctrl+Z, Edit > Undo and Ctrl+Shift+Z
// step between the opening text, the first as the field's check shows it
// and the second.
TEST_F(FieldUndo, UndoAndRedoStepThroughTheTypedTexts) {
    const struct {
        const char* field;
        const char* first;
        const char* second;
        const char* firstShown;  // the first text after its Tab
    } cases[] = {
        {"white x", ".3", ".4", ".30000"},        {"white y", ".3", ".4", ".30000"},
        {"R x", ".3", ".4", ".3000"},             {"R y", ".3", ".4", ".3000"},
        {"G x", ".3", ".4", ".3000"},             {"G y", ".3", ".4", ".3000"},
        {"B x", ".3", "-.4", ".3000"},            {"B y", ".3", ".4", ".3000"},
        {"offset", ".3", ".4", ".300000"},        {"gamma", ".3", ".4", ".300000"},
        {"transition", ".3", ".4", ".300000"},    {"slope", "3", "4", "3.000000"},
        {"simple gamma", "2.2", "2.5", "2.200000"}, {"space name", "Alpha", "Beta", "Alpha"},
        {"white name", "Cool", "Warm", "Cool"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        SpaceDefine& d = open("99999999");
        // A detailed curve whose gamma is no reset: leaving a gamma of 0 would reset the curve.
        selectByName(d.gammaSel, "sRGB - IEC 61966-2-1");
        TextField* f = fieldNamed(d, c.field);
        const std::string opening = str(f);
        clickAndSelectAll(f);
        typeKeys(f, QString::fromLatin1(c.first));
        press(*f, TestSupport::kTab);
        const std::string first = str(f);
        EXPECT_EQ(first, c.firstShown);
        clickAndSelectAll(f);
        typeKeys(f, QString::fromLatin1(c.second));
        const std::string second = str(f);
        ASSERT_NE(second, first);

        press(*f, kUndo);
        EXPECT_EQ(str(f), first) << "Ctrl+Z";
        press(*f, kRedo);
        EXPECT_EQ(str(f), second) << "Ctrl+Shift+Z";
        MenuBar1::instance().item("EditUndo")->trigger();
        EXPECT_EQ(str(f), first) << "Edit > Undo";
        press(*f, kUndo);
        EXPECT_EQ(str(f), opening);
        press(*f, kRedo);
        EXPECT_EQ(str(f), first);
        press(*f, kRedo);
        EXPECT_EQ(str(f), second);
        d.Cancel_Action();
        settle();
    }
}

// A cut gamma comes back with Ctrl+Z with the curve as it stood, and the Tab
// that follows keeps it (a gamma left below 0.1 would reset it); typed back,
// the gamma keeps the offset and the transition and fits the slope to itself.
TEST_F(FieldUndo, CutGammaComesBackAndTabKeepsTheCurve) {
    const char* curves[] = {"sRGB - IEC 61966-2-1", "Rec. 2020"};
    for (const char* curve : curves) {
        SCOPED_TRACE(curve);
        for (const bool retyped : {false, true}) {
            SpaceDefine& d = open("99999999");
            selectByName(d.gammaSel, curve);
            std::vector<std::string> before, after;
            for (auto* f : d.gammaInfo) before.push_back(str(f));
            const std::string gamma = str(d.gammaInfo[1]);
            EntryField* g = d.gammaInfo[1];
            clickAndSelectAll(g);
            press(*g, kCut);
            EXPECT_EQ(str(g), "");
            if (retyped) {
                typeKeys(g, QString::fromStdString(gamma));
            } else {
                press(*g, kUndo);
                EXPECT_EQ(str(g), gamma);
            }
            press(*g, TestSupport::kTab);
            for (auto* f : d.gammaInfo) after.push_back(str(f));
            if (!retyped) EXPECT_EQ(after, before) << "the curve as it stood before the cut";
            EXPECT_EQ(after[0], before[0]) << "the offset stays";
            EXPECT_EQ(after[2], before[2]) << "the transition stays";
            EXPECT_NE(after[3], ".000000") << "the slope stays, fitted to the gamma";
            d.Cancel_Action();
            settle();
        }
    }
}

// The custom illuminant's temperature, typed key by key and rewritten by its
// own check, steps back and forth in the same way.
TEST_F(FieldUndo, CustomIlluminantTemperature) {
    SpaceDefine& d = open();
    d.illuminDesc[1]->setText(QStringLiteral("D series, 6500 K*"));
    auto* il = new CustomIlluminant(d);
    il->show();
    TextField* k = il->Kelvin;
    clickAndSelectAll(k);
    typeKeys(k, QStringLiteral("5000"));
    press(*k, TestSupport::kTab);
    clickAndSelectAll(k);
    typeKeys(k, QStringLiteral("7a2"));
    EXPECT_EQ(str(k), "72");
    press(*k, kUndo);
    EXPECT_EQ(str(k), "5000");
    EXPECT_EQ(str(il->illuminDesc), "D series, 5000 K*");
    press(*k, kRedo);
    EXPECT_EQ(str(k), "72");
    press(*k, kUndo);
    press(*k, kUndo);
    EXPECT_EQ(str(k), "6500");
    il->Cancel_Action();
}

// Mended fault: an undo gave back the temperature and the white's x, y, z,
// while the simulation patch stayed on the undone white.
TEST_F(FieldUndo, TheCustomIlluminantsPatchFollowsItsWhiteBackAndForth) {
    SpaceDefine& d = open();
    d.illuminDesc[1]->setText(QStringLiteral("D series, 9300 K*"));
    auto* il = new CustomIlluminant(d);
    il->show();
    // As the screen shows it, after the paints the window system asked for.
    const auto patch = [il] {
        QCoreApplication::processEvents();
        const QPoint at = il->Ipatches->mapTo(il, QPoint(10, 10));
        return il->screen()->grabWindow(il->winId()).toImage().pixelColor(at);
    };
    const auto white = [il] { return str(il->illuminInfo[0]) + " " + str(il->illuminInfo[1]); };
    const QColor atFirst = patch();
    const std::string firstWhite = white();
    TextField* k = il->Kelvin;
    clickAndSelectAll(k);
    typeKeys(k, QStringLiteral("5000"));
    const QColor typed = patch();
    const std::string typedWhite = white();
    ASSERT_NE(typed, atFirst) << "a warmer white shows another patch";
    press(*k, kUndo);
    EXPECT_EQ(white(), firstWhite);
    EXPECT_EQ(patch(), atFirst);
    press(*k, kRedo);
    EXPECT_EQ(white(), typedWhite);
    EXPECT_EQ(patch(), typed);
    press(*k, kUndo);
    il->OK_Action();
    EXPECT_EQ(str(d.illuminInfo[0]) + " " + str(d.illuminInfo[1]), firstWhite) << "OK writes the white shown";
}

}  // namespace

namespace {

// What the dialog shows: every field, pop-up and the tone curve's template.
std::vector<std::string> shown(SpaceDefine& d) {
    std::vector<std::string> out;
    for (const TextField* f : d.findChildren<TextField*>()) out.push_back(f->objectName().toStdString() + "=" + str(f));
    for (const PopupMenu* p : d.findChildren<PopupMenu*>()) out.push_back(p->Text().toStdString());
    out.push_back("primary " + std::to_string(d.primaryID) + ", gamma " + std::to_string(d.gammaID));
    return out;
}

// One history for the dialog: six steps of the person's (typed values whose
// checks write other fields, a pop-up's choice by key) are undone one by one
// from other fields, each giving back the whole dialog as it stood when that
// step began, down to the opening; redo goes forth the same way.
TEST_F(FieldUndo, EveryStepGivesBackTheWholeDialogFromAnyField) {
    SpaceDefine& d = open("99999999");
    settle();
    std::vector<std::vector<std::string>> states{shown(d)};
    const auto typed = [&](TextField* f, const char* text) {
        clickAndSelectAll(f);
        typeKeys(f, QString::fromLatin1(text));
        press(*f, TestSupport::kTab);
        states.push_back(shown(d));
    };
    typed(d.illuminInfo[1], ".9");  // white y: x is forced down
    ASSERT_EQ(str(d.illuminInfo[0]), ".10000");
    typed(d.primaryInfo[0], ".65");
    typed(d.gammaInfo[3], "13");
    d.gammaSel->setFocus(Qt::TabFocusReason);
    QTest::keyClick(d.gammaSel, Qt::Key_Up);  // another curve, above "Custom..."
    states.push_back(shown(d));
    ASSERT_NE(states.back(), states[states.size() - 2]) << d.gammaSel->ListIndex() << "/" << d.gammaSel->ListCount() << d.gammaSel->isEnabled();
    typed(d.illuminInfo[0], ".3");
    d.primariesSel->setFocus(Qt::TabFocusReason);
    QTest::keyClick(d.primariesSel, Qt::Key_Up);
    states.push_back(shown(d));

    TextField* from[] = {d.primaryInfo[0], d.illuminInfo[1], d.gammaInfo[3]};
    for (std::size_t i = states.size() - 1; i-- > 0;) {
        TextField* f = from[i % 3];
        f->setFocus(Qt::MouseFocusReason);
        press(*f, kUndo);
        EXPECT_EQ(shown(d), states[i]) << "undone to step " << i;
    }
    for (std::size_t i = 1; i < states.size(); ++i) {
        TextField* f = from[i % 3];
        press(*f, kRedo);
        EXPECT_EQ(shown(d), states[i]) << "redone to step " << i;
    }
    d.Cancel_Action();
    settle();
}

// A name is cleaned when the person leaves it, not while a pop-up's list
// has the keys. A choice in the list (the dialog's pop-ups take the keys only
// after it) leaves the name, which is cleaned before the choice: Ctrl+Z from
// the pop-up undoes the choice with the name as its editing ended ("My,space"
// and an emptied name never come back), and a second one the edit whole.
TEST_F(FieldUndo, ANameIsCleanedAsAPopUpsChoiceLeavesIt) {
    const struct {
        const char* typed;
        const char* ended;  // the name as the end of its editing leaves it
    } cases[] = {{"My,space", "Myspace"}, {"", "CustomRGB"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        SpaceDefine& d = open("99999999");
        settle();
        clickAndSelectAll(d.spaceName);
        typeKeys(d.spaceName, QStringLiteral("Alpha"));
        press(*d.spaceName, TestSupport::kTab);
        clickAndSelectAll(d.spaceName);
        QTest::keyClick(d.spaceName, Qt::Key_Backspace);
        typeKeys(d.spaceName, QString::fromLatin1(c.typed));
        ASSERT_EQ(str(d.spaceName), c.typed);
        const int row = d.primariesSel->ListIndex();
        const int other = row == 1 ? 2 : 1;

        // The list open: the name as typed.
        QWindow* window = d.windowHandle();
        const QPoint centre = d.primariesSel->mapToGlobal(d.primariesSel->rect().center());
        QTest::mousePress(window, Qt::LeftButton, {}, window->mapFromGlobal(centre));
        ASSERT_TRUE(QTest::qWaitFor([&] { return d.primariesSel->view()->isVisible(); }, 1000));
        EXPECT_EQ(str(d.spaceName), c.typed) << "not cleaned while the list is open";
        QTest::keyClick(d.primariesSel->view(), Qt::Key_Escape);  // closed, nothing chosen
        settle();
        ASSERT_EQ(d.primariesSel->ListIndex(), row);

        TestSupport::chooseRow(d.primariesSel, other);
        settle();
        EXPECT_EQ(str(d.spaceName), c.ended);
        QWidget* keys = QApplication::focusWidget();
        ASSERT_EQ(keys, d.primariesSel) << "the keys are on the pop-up after the choice";
        press(*keys, kUndo);
        EXPECT_EQ(d.primariesSel->ListIndex(), row);
        EXPECT_EQ(str(d.spaceName), c.ended) << "the undo of the choice keeps the name its editing left";
        press(*keys, kUndo);
        EXPECT_EQ(str(d.spaceName), "Alpha") << "the edit undone whole";
        press(*keys, kRedo);
        EXPECT_EQ(str(d.spaceName), c.ended);
        press(*keys, kRedo);
        EXPECT_EQ(d.primariesSel->ListIndex(), other);
        d.Cancel_Action();
        settle();
    }
}

}  // namespace
