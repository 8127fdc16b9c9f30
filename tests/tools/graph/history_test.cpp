// The Graph window's one history through real mouse and key events: a
// magnification arrow's step is undone and redone with the plot it drew,
// after and before a name typed in a sample box; an arrow at its end is no
// step.
#include <QApplication>
#include <QTest>
#include <memory>

#include "app/widgets/window_history.h"
#include "graph_fixture.h"
#include "instruments/display/display_profile.h"
#include "support/control_clicks.h"
#include "support/desktop_keys.h"
#include "support/input_method.h"
#include "support/popup_choice.h"
#include "support/two_screens.h"

namespace {

using GraphTest::Fixture;
using TestSupport::clickArrow;
using TestSupport::ctrlKey;

class GraphHistoryTest : public Fixture {
protected:
    // The window shown and active, and text typed over the first sample's
    // name as a person selects it all and types.
    TextField* typeOverName(const QString& text) {
        Graph& w = window();
        w.show();
        QApplication::setActiveWindow(&w);
        if (!QTest::qWaitForWindowActive(&w)) return nullptr;
        TextField* name = w.GraphSampleName[0];
        QTest::mouseClick(name, Qt::LeftButton, {}, name->rect().center());
        ctrlKey(name, Qt::Key_A);
        QTest::keyClicks(name, text);
        return name;
    }
};

// A sample name emptied and typed anew, then left by Tab, is one step: the
// undo gives the name before the edit, never the empty box that the end of
// the editing named, and the redo the new name.
TEST_F(GraphHistoryTest, ANameEmptiedAndTypedAnewIsUndoneInOneStep) {
    TextField* name = typeOverName(QStringLiteral("Lamp"));
    ASSERT_NE(name, nullptr);
    QTest::keyClick(name, Qt::Key_Tab);
    QTest::mouseClick(name, Qt::LeftButton, {}, name->rect().center());
    ctrlKey(name, Qt::Key_A);
    QTest::keyClick(name, Qt::Key_Backspace);
    QTest::keyClicks(name, QStringLiteral("X1"));
    QTest::keyClick(name, Qt::Key_Tab);
    ASSERT_EQ(name->Text(), QStringLiteral("X1"));
    QWidget* keys = QApplication::focusWidget();
    ASSERT_NE(keys, nullptr);
    ctrlKey(keys, Qt::Key_Z);
    EXPECT_EQ(name->Text(), QStringLiteral("Lamp")) << "the name before the edit";
    TestSupport::press(*keys, {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, QString(QChar(26)), "Ctrl+Shift+Z"});
    EXPECT_EQ(name->Text(), QStringLiteral("X1"));
}


// Characters that an input method commits (a dead acute and e, a compose
// sequence's ñ, a Japanese input method's word after its preedit) are typed
// text: they go on with the edit under way, which Tab ends, and one Ctrl+Z
// gives the name before that edit, the next the one before it (the history
// is kept), as for a name typed key by key.
TEST_F(GraphHistoryTest, CharactersFromAnInputMethodArePartOfTheEdit) {
    TextField* name = typeOverName(QStringLiteral("Desk"));
    ASSERT_NE(name, nullptr);
    QTest::keyClick(name, Qt::Key_Tab);
    QTest::mouseClick(name, Qt::LeftButton, {}, name->rect().center());
    ctrlKey(name, Qt::Key_A);
    QTest::keyClicks(name, QStringLiteral("Lamp K"));
    TestSupport::composed(name, QStringLiteral("\u00B4"), QStringLiteral("\u00E9"));
    QTest::keyClicks(name, QStringLiteral("L"));
    TestSupport::commit(name, QStringLiteral("\u00F1"));
    TestSupport::preedit(name, QStringLiteral("\u304B"));
    EXPECT_EQ(name->Text(), QStringLiteral("Lamp K\u00E9L\u00F1")) << "the preedit is no text of the box's";
    TestSupport::preedit(name, QStringLiteral("\u304B\u3093"));
    TestSupport::commit(name, QStringLiteral("\u6F22"));
    QTest::keyClick(name, Qt::Key_Tab);
    ASSERT_EQ(name->Text(), QStringLiteral("Lamp K\u00E9L\u00F1\u6F22"));
    QWidget* keys = QApplication::focusWidget();
    ASSERT_NE(keys, nullptr);
    ctrlKey(keys, Qt::Key_Z);
    EXPECT_EQ(name->Text(), QStringLiteral("Desk")) << "the name before the edit";
    ctrlKey(keys, Qt::Key_Z);
    EXPECT_EQ(name->Text(), QStringLiteral("sample1")) << "the history before the edit is kept";
    TestSupport::press(*keys, {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, QString(QChar(26)), "Ctrl+Shift+Z"});
    TestSupport::press(*keys, {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, QString(QChar(26)), "Ctrl+Shift+Z"});
    EXPECT_EQ(name->Text(), QStringLiteral("Lamp K\u00E9L\u00F1\u6F22"));
}

// A name emptied, a magnification arrow clicked while the box keeps the
// keys, a new name typed (or none), then Tab: the arrow's step came into the
// edit, so one Ctrl+Z gives the window as before the edit (the name as it
// was, the magnification and plot back), never the empty name that the end
// of the editing named, and the redo the name and the magnification after.
// The first case ends the edit as it began (the emptied name's default is
// the name it had): the arrow's step is then the one to undo.
TEST_F(GraphHistoryTest, AnArrowClickedDuringANameEditIsUndoneWithTheEdit) {
    Graph& w = window();
    TextField* name = typeOverName(QString());
    ASSERT_NE(name, nullptr);
    QTest::keyClick(name, Qt::Key_Tab);
    ASSERT_EQ(name->Text(), Graph::finishedSampleName(QString(), 0));
    for (const QString typed : {QString(), QStringLiteral("X1")}) {
        SCOPED_TRACE(typed.toStdString());
        const QString was = name->Text();
        const double mag = w.data.S_Ymag[2];
        const QImage plot = w.spectrumPict;
        QTest::mouseClick(name, Qt::LeftButton, {}, name->rect().center());
        ctrlKey(name, Qt::Key_A);
        QTest::keyClick(name, Qt::Key_Backspace);
        clickArrow(*w.S_YmagArrow[2], true);
        ASSERT_EQ(QApplication::focusWidget(), name) << "the arrow leaves the keys in the box";
        QTest::keyClicks(name, typed);
        QTest::keyClick(name, Qt::Key_Tab);
        const QString after = name->Text();
        ASSERT_FALSE(after.isEmpty()) << "the end of the editing names the sample";
        const QImage magnified = w.spectrumPict;
        ASSERT_EQ(w.data.S_Ymag[2], 2 * mag);

        QWidget* keys = QApplication::focusWidget();
        ASSERT_NE(keys, nullptr);
        ctrlKey(keys, Qt::Key_Z);
        EXPECT_EQ(name->Text(), was);
        EXPECT_EQ(w.data.S_Ymag[2], mag);
        EXPECT_EQ(w.spectrumPict, plot);
        TestSupport::press(*keys, {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, QString(QChar(26)), "Ctrl+Shift+Z"});
        EXPECT_EQ(name->Text(), after);
        EXPECT_EQ(w.data.S_Ymag[2], 2 * mag);
        EXPECT_EQ(w.spectrumPict, magnified);
    }
}


TEST_F(GraphHistoryTest, AMagnificationStepIsUndoneWithItsPlot) {
    Graph& w = window();
    TextField* name = typeOverName(QStringLiteral("paper"));
    ASSERT_NE(name, nullptr);
    const double mag = w.data.S_Ymag[2];
    const QImage plot = w.spectrumPict;
    clickArrow(*w.S_YmagArrow[2], true);
    ASSERT_EQ(w.data.S_Ymag[2], 2 * mag);
    const QImage magnified = w.spectrumPict;
    ASSERT_NE(magnified, plot) << "the axis of the magnified plot reads otherwise";

    ctrlKey(name, Qt::Key_Z);
    EXPECT_EQ(w.data.S_Ymag[2], mag);
    EXPECT_EQ(w.spectrumPict, plot);
    EXPECT_EQ(name->Text(), QStringLiteral("paper")) << "the typing is the step before";
    ctrlKey(name, Qt::Key_Z);
    EXPECT_NE(name->Text(), QStringLiteral("paper"));
    TestSupport::press(*name, {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, QString(QChar(26)), "Ctrl+Shift+Z"});
    TestSupport::press(*name, {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, QString(QChar(26)), "Ctrl+Shift+Z"});
    EXPECT_EQ(name->Text(), QStringLiteral("paper"));
    EXPECT_EQ(w.data.S_Ymag[2], 2 * mag);
    EXPECT_EQ(w.spectrumPict, magnified);
}

// The down arrow at the least magnification changes nothing, so the next
// undo takes back the step before it (here the mode chosen).
TEST_F(GraphHistoryTest, AnArrowAtItsEndIsNoStep) {
    Graph& w = window();
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    const int mode = w.Graph_modeSel->ListIndex();
    const int other = mode == 2 ? 0 : 2;
    TestSupport::chooseRow(w.Graph_modeSel, other);
    ASSERT_EQ(w.data.S_Ymag[0], 1.0);
    clickArrow(*w.S_YmagArrow[0], false);
    ASSERT_EQ(w.data.S_Ymag[0], 1.0);
    TextField* name = w.GraphSampleName[0];
    name->setFocus(Qt::MouseFocusReason);
    ctrlKey(name, Qt::Key_Z);
    EXPECT_EQ(w.Graph_modeSel->ListIndex(), mode);
}

// A magnification step over a reading, then the window moved onto the
// screen of the other profile (its own road: the move reads the profile and
// draws the patches again): the move changes nothing the history keeps, and
// Ctrl+Z there gives the patch of the new screen, as the window computes it.
TEST_F(GraphHistoryTest, AnUndoOnAnotherScreenShowsThatScreensPatch) {
    DisplayProfile::setSource(TestSupport::screensOfTwoProfiles);
    const std::shared_ptr<void> platformScreens(nullptr, [](void*) { DisplayProfile::setSource({}); });
    Graph& w = window();
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.data.kind[0] = "Reflectance (M0)";
    for (int k = 0; k < 36; ++k) w.data.GraphSpectrum[0][k] = 0.2 + 0.6 * k / 35.0;
    w.GRAPH_RECOMPcolor();
    WindowHistory::of(&w).programChange();
    const unsigned left = w.GraphPatchColor[0];
    clickArrow(*w.S_YmagArrow[0], true);
    ASSERT_EQ(w.data.S_Ymag[0], 2.0);
    const QVariant kept = w.historyState();
    w.move(TestSupport::kRightScreenLeft, TestSupport::kRightScreenTop);
    AppTestSupport::processEvents();
    ASSERT_TRUE(w.PatchCanvas->toolTip().contains(QLatin1String(TestSupport::kRightScreenProfile)));
    ASSERT_NE(w.GraphPatchColor[0], left) << "the reading has other display values there";
    EXPECT_EQ(w.historyState(), kept) << "the move changed what the history keeps";
    ctrlKey(w.GraphSampleName[0], Qt::Key_Z);
    EXPECT_EQ(w.data.S_Ymag[0], 1.0) << "the step undone";
    const auto undone = w.GraphPatchColor;
    w.patchColours();
    EXPECT_EQ(w.GraphPatchColor, undone) << "the patch as the window computes it on this screen";
    EXPECT_NE(undone[0], left);
}

}  // namespace
