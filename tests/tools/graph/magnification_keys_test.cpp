// Mended fault: the plots' magnification arrows had no key road at all.
// Each pair is a Tab stop of the window's round: the Up arrow key doubles
// and the Down arrow key halves its plot's magnification, within 1 to 64 as
// a click does; a screen reader hears it as a spin box named by its scale
// group ("S1 magnification"), whose value is the magnification shown, and
// each step tells the new value, its undo and redo too.
#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <vector>

#include "app/widgets/window_history.h"
#include "graph_fixture.h"
#include "support/accessibility_on.h"
#include "support/focus_keys.h"

namespace {

using TestSupport::spyValues;
using TestSupport::valuesTold;

class GraphMagnificationKeys : public GraphTest::Fixture {};

TEST_F(GraphMagnificationKeys, TheArrowsTakeTheKeysAndTellTheMagnification) {
    const TestSupport::AccessibilityOn bus(spyValues);
    valuesTold().clear();
    Graph& w = window();
    w.show();
    const struct {
        QWidget* before;  // the control Tab (forward) or Shift+Tab comes from
        bool forward;
        int plot;
        const char* name;
    } plots[] = {{w.GraphScale[1], true, 0, "S1 magnification"},
                 {w.GraphScale[3], false, 1, "S2 magnification"},
                 {w.GraphScale[5], true, 2, "Math magnification"}};
    for (const auto& p : plots) {
        SCOPED_TRACE(p.name);
        UpDownArrows& arrows = *w.S_YmagArrow[p.plot];
        double& mag = w.data.S_Ymag[p.plot];
        ASSERT_TRUE(TestSupport::giveKeys(*p.before));
        if (p.forward) ASSERT_TRUE(TestSupport::pressIn(*p.before, Qt::Key_Tab));
        else ASSERT_TRUE(TestSupport::pressIn(*p.before, Qt::Key_Backtab, Qt::ShiftModifier));
        ASSERT_EQ(QApplication::focusWidget(), &arrows) << "Tab reaches the arrows beside the scale's Nor.";
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&arrows);
        EXPECT_EQ(face->text(QAccessible::Name), p.name);
        EXPECT_EQ(face->role(), QAccessible::SpinBox);
        ASSERT_NE(face->valueInterface(), nullptr);
        const double start = mag;
        EXPECT_EQ(face->valueInterface()->currentValue().toDouble(), start);
        EXPECT_EQ(face->valueInterface()->maximumValue().toDouble(), Graph::kMaxMagnification);
        ASSERT_TRUE(TestSupport::pressIn(arrows, Qt::Key_Up));
        EXPECT_EQ(mag, 2 * start);
        EXPECT_EQ(face->valueInterface()->currentValue().toDouble(), 2 * start);
        ASSERT_FALSE(valuesTold().empty());
        EXPECT_EQ(valuesTold().back(), 2 * start) << "the step is told";
        ASSERT_TRUE(TestSupport::pressIn(arrows, Qt::Key_Down));
        ASSERT_TRUE(TestSupport::pressIn(arrows, Qt::Key_Down));
        EXPECT_EQ(mag, std::max(1.0, start / 2)) << "halved, never below 1";
        for (int i = 0; i < 8; ++i) ASSERT_TRUE(TestSupport::pressIn(arrows, Qt::Key_Up));
        EXPECT_EQ(mag, Graph::kMaxMagnification) << "doubled up to 64 and no further";
        face->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
        EXPECT_EQ(mag, Graph::kMaxMagnification / 2) << "a screen reader's decrease halves it";
        // Mended fault: an undo or a redo changed the magnification and told
        // nothing; each is told as the step was.
        valuesTold().clear();
        ASSERT_TRUE(TestSupport::pressIn(arrows, Qt::Key_Z, Qt::ControlModifier));
        EXPECT_EQ(mag, Graph::kMaxMagnification) << "each step by the keys is one step of the window's history";
        ASSERT_FALSE(valuesTold().empty()) << "the undo is told";
        EXPECT_EQ(valuesTold().back(), Graph::kMaxMagnification);
        valuesTold().clear();
        ASSERT_TRUE(TestSupport::pressIn(arrows, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier));
        EXPECT_EQ(mag, Graph::kMaxMagnification / 2);
        ASSERT_FALSE(valuesTold().empty()) << "the redo is told";
        EXPECT_EQ(valuesTold().back(), Graph::kMaxMagnification / 2);
    }
}

}  // namespace
