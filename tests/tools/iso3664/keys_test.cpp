// The ISO 3664+ window by the keys alone: Tab and Shift+Tab go round its
// buttons, pop-ups and radio buttons in the layout's order, the window itself
// first, each stop showing that it has the keys; the value boxes, verdict
// fields and the colour rendering list never keep the keys; an arrow key
// chooses the measuring position wherever the keys are in the window (a
// pop-up keeps Up and Down) and brings them to the position choice; and a
// screen reader is told the position chosen and its figures.
#include <QAccessible>
#include <QTest>
#include <functional>

#include "app/accessibility/accessible_names.h"
#include "support/accessibility_on.h"
#include "support/focus_keys.h"

#include "iso_fixture.h"

namespace {

namespace GV = GlobalVariables;

class ISOKeys : public IsoTest::Fixture {
protected:
    // The window in front with the keys, its buttons enabled as with an
    // instrument of the i1Pro family connected.
    ISO3664& shown() {
        ISO3664& w = window();
        w.Show();
        EXPECT_TRUE(TestSupport::waitForActiveWindow(w));
        GV::InstrumentNameInternal = "i1Pro2";
        w.updateFlags();
        return w;
    }

    // The stop that has the keys, named for a failure.
    std::string nameOf(const QWidget* w) {
        if (!w) return "nothing";
        if (w->isWindow()) return "the window";
        const QString n = AccessibleNames::nameOf(*w);
        return n.isEmpty() ? w->metaObject()->className() : n.toStdString();
    }
    std::vector<std::string> names(const std::vector<QWidget*>& stops) {
        std::vector<std::string> out;
        for (const QWidget* s : stops) out.push_back(nameOf(s));
        return out;
    }

    // What shows the keys at a stop: the stop itself, or for the window the
    // position choice that its frame marks.
    QImage lookOf(ISO3664& w, QWidget* stop) {
        if (stop != &w) return stop->grab().toImage();
        QWidget* choice = w.store.ISO_test < 3 ? static_cast<QWidget*>(w.ISO_unifGroup)
                          : GV::PrefISO_GridSelect == 1 ? static_cast<QWidget*>(w.ColorTone_Canvas)
                                                        : static_cast<QWidget*>(w.MonitorBU_Canvas);
        return choice->grab().toImage();
    }

    // Tab (or Shift+Tab) from the window until the keys are on it again:
    // the stops in the order they came, each seen with and without the keys.
    std::vector<QWidget*> round(ISO3664& w, bool forward, std::vector<std::string>& unmarked) {
        std::vector<QWidget*> stops{&w};
        QImage with = lookOf(w, &w);
        for (std::size_t i = 0; i < 60; ++i) {
            QWidget* left = stops.back();
            if (forward) TestSupport::pressInWindow(w, Qt::Key_Tab);
            else TestSupport::pressInWindow(w, Qt::Key_Backtab, Qt::ShiftModifier);
            QWidget* now = QApplication::focusWidget();
            if (lookOf(w, left) == with) unmarked.push_back(nameOf(left));
            if (now == &w || !now) break;
            stops.push_back(now);
            with = lookOf(w, now);
        }
        return stops;
    }
};

// The stops of the layout's tables in their order, for each test shown.
TEST_F(ISOKeys, TabAndShiftTabGoRoundEveryStopInTheLayoutsOrderEachShowingTheKeys) {
    ISO3664& w = shown();
    ASSERT_TRUE(TestSupport::waitForFocus(w)) << "the keys rest on the window as it opens";
    const std::vector<QWidget*> head{&w, w.Calibrate, w.ISO_testSel, w.ISO_getData, w.ISO_TuneButton, w.ISO_targetSel};
    const std::vector<QWidget*> tail{w.Export, w.SaveImage, w.Help, w.OK};
    std::vector<QWidget*> booth = head;
    booth.insert(booth.end(), {w.ISO_CRIsel, w.ISO_MIsel});
    booth.insert(booth.end(), w.ISO_posSel.begin(), w.ISO_posSel.end());
    booth.insert(booth.end(), {w.ISO_clearTest[0], w.ISO_clearAll[0], w.ISO_TakeALL[0]});
    booth.insert(booth.end(), tail.begin(), tail.end());
    booth.push_back(w.ISO_loadData);
    std::vector<QWidget*> fiveByFive = head;
    fiveByFive.insert(fiveByFive.end(), tail.begin(), tail.end());
    fiveByFive.insert(fiveByFive.end(), {w.Monitor_Targets[1], w.ISO_clearTest[2], w.ISO_clearAll[2], w.ISO_TakeALL[2],
                                         w.ColorTone_ToneSel[0], w.ColorTone_ToneSel[1], w.ColorTone_ToneSel[2],
                                         w.ColorTone_TestSel[0], w.ColorTone_TestSel[1], w.ISO_gridSel[0],
                                         w.ISO_gridSel[1], w.ISO_loadData});
    std::vector<QWidget*> threeByThree = head;
    threeByThree.insert(threeByThree.end(), tail.begin(), tail.end());
    threeByThree.insert(threeByThree.end(), {w.ISO_gridSel[0], w.ISO_gridSel[1], w.Monitor_Targets[0], w.ISO_clearTest[1],
                                             w.ISO_clearAll[1], w.ISO_TakeALL[1], w.MonitorBU_ToneSel[0],
                                             w.MonitorBU_ToneSel[1], w.MonitorBU_ToneSel[2], w.ISO_loadData});
    const struct {
        const char* layout;
        std::function<void()> choose;
        const std::vector<QWidget*>& order;
    } layouts[] = {
        {"P1", [] {}, booth},
        {"Color monitors, 5x5", [&] { w.ISO_testSel->setListIndex(3); w.ISO_gridSel[1]->setValue(true); }, fiveByFive},
        {"Color monitors, 3x3", [&] { w.ISO_gridSel[0]->setValue(true); }, threeByThree},
    };
    for (const auto& l : layouts) {
        l.choose();
        w.setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(TestSupport::waitForFocus(w)) << l.layout;
        std::vector<std::string> unmarked;
        const std::vector<QWidget*> forward = round(w, true, unmarked);
        EXPECT_EQ(names(forward), names(l.order)) << l.layout << ", Tab";
        EXPECT_EQ(QApplication::focusWidget(), &w) << l.layout << ": Tab comes round to the window";
        std::vector<QWidget*> backward = round(w, false, unmarked);
        std::reverse(backward.begin() + 1, backward.end());
        EXPECT_EQ(names(backward), names(l.order)) << l.layout << ", Shift+Tab";
        EXPECT_TRUE(unmarked.empty()) << l.layout << ": no sign of the keys at " << ::testing::PrintToString(unmarked);
    }
}

// The displays never keep the keys: a click on one, or the keys given by
// code (a screen reader's request), hands them to the window.
TEST_F(ISOKeys, ValueBoxesVerdictsAndTheListHandTheKeysBack) {
    ISO3664& w = shown();
    for (QWidget* display : {static_cast<QWidget*>(w.ISOdataBox[0]), static_cast<QWidget*>(w.ISOdataBox[2]),
                             static_cast<QWidget*>(w.ISO_PF[2]), static_cast<QWidget*>(w.ISO_CRI_list)}) {
        EXPECT_FALSE(AccessibleNames::takesTab(*display)) << nameOf(display);
        w.Help->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(TestSupport::waitForFocus(*w.Help));
        if (display != w.ISO_CRI_list) {
            QTest::mouseClick(display, Qt::LeftButton, {}, QPoint(5, 5));
            EXPECT_EQ(QApplication::focusWidget(), &w) << nameOf(display) << ": a click";
            w.Help->setFocus(Qt::TabFocusReason);
        }
        display->setFocus(Qt::OtherFocusReason);
        EXPECT_EQ(QApplication::focusWidget(), &w) << nameOf(display) << ": given the keys, they are on " << nameOf(QApplication::focusWidget());
    }
    // A row of the list taken by a click gives the keys to the window too.
    w.Help->setFocus(Qt::TabFocusReason);
    QTest::mouseClick(w.ISO_CRI_list->viewport(), Qt::LeftButton, {}, QPoint(20, 30));
    EXPECT_EQ(QApplication::focusWidget(), &w);
}

// Wherever the keys are, an arrow key chooses the position and the keys go
// to the position choice; a pop-up keeps Up and Down for its rows.
TEST_F(ISOKeys, ArrowKeysChooseThePositionWhereverTheKeysAreInTheWindow) {
    ISO3664& w = shown();
    struct Step {
        const char* holder;
        std::function<QWidget*()> keys;
        Qt::Key key;
        ISO3664Model::Integer to;
    };
    const Step booth[] = {
        {"the window", [&] { return static_cast<QWidget*>(&w); }, Qt::Key_Right, 5},
        {"a value box", [&] { return static_cast<QWidget*>(w.ISOdataBox[1]); }, Qt::Key_Up, 3},
        {"a position radio", [&] { return static_cast<QWidget*>(w.ISO_posSel[3]); }, Qt::Key_Right, 1},
        {"Clear pos.", [&] { return static_cast<QWidget*>(w.ISO_clearTest[0]); }, Qt::Key_Left, 3},
        {"Help", [&] { return static_cast<QWidget*>(w.Help); }, Qt::Key_Down, 5},
        {"a pop-up, Left", [&] { return static_cast<QWidget*>(w.ISO_CRIsel); }, Qt::Key_Left, 0},
    };
    for (const Step& s : booth) {
        QWidget* holder = s.keys();
        holder->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(TestSupport::waitForActiveWindow(w));
        TestSupport::pressInFocus(s.key);
        EXPECT_EQ(w.store.ISO3x3_position, s.to) << s.holder;
        EXPECT_TRUE(w.ISO_posSel[static_cast<std::size_t>(s.to)]->Value()) << s.holder;
        EXPECT_EQ(QApplication::focusWidget(), w.ISO_posSel[static_cast<std::size_t>(s.to)]) << s.holder;
    }
    // The radio that an arrow gave the keys shows them.
    const QImage marked = w.ISO_posSel[0]->grab().toImage();
    w.Help->setFocus(Qt::TabFocusReason);
    EXPECT_NE(w.ISO_posSel[0]->grab().toImage(), marked) << "the radio an arrow chose shows no sign of the keys";

    // Up and Down are the pop-up's: its row changes, the position does not.
    w.ISO_MIsel->setFocus(Qt::TabFocusReason);
    TestSupport::pressInFocus(Qt::Key_Down);
    EXPECT_EQ(w.ISO_MIsel->Text(), "D55");
    EXPECT_EQ(w.store.ISO3x3_position, 0);
    EXPECT_EQ(QApplication::focusWidget(), w.ISO_MIsel);

    // Over a monitor grid the keys rest on the window, whose position moves.
    w.ISO_testSel->setListIndex(3);
    w.ISO_gridSel[1]->setValue(true);
    w.store.ISO5x5_position = 14;
    const Step grid[] = {
        {"the window", [&] { return static_cast<QWidget*>(&w); }, Qt::Key_Right, 11},
        {"a tone radio", [&] { return static_cast<QWidget*>(w.ColorTone_ToneSel[1]); }, Qt::Key_Up, 6},
        {"a verdict field", [&] { return static_cast<QWidget*>(w.ISO_PF[6]); }, Qt::Key_Left, 10},
        {"Targets...", [&] { return static_cast<QWidget*>(w.Monitor_Targets[1]); }, Qt::Key_Down, 14},
    };
    for (const Step& s : grid) {
        s.keys()->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(TestSupport::waitForActiveWindow(w));
        TestSupport::pressInFocus(s.key);
        EXPECT_EQ(w.store.ISO5x5_position, s.to) << s.holder;
        EXPECT_EQ(QApplication::focusWidget(), &w) << s.holder;
    }
    // Another key on a button is the button's own (Space presses it).
    w.ISO_gridSel[0]->setFocus(Qt::TabFocusReason);
    TestSupport::pressInFocus(Qt::Key_Space);
    EXPECT_EQ(GV::PrefISO_GridSelect, 0);
    EXPECT_EQ(QApplication::focusWidget(), w.ISO_gridSel[0]);
}

// What a screen reader is told: the radio chosen takes the keys, named by
// its position, described by the figures the window shows of it; over a
// monitor grid the window says the position and its figures as they change.
TEST_F(ISOKeys, AScreenReaderIsToldThePositionChosenAndItsFigures) {
    ISO3664& w = shown();
    w.ISO_posSel[5]->setValue(true);
    load(write("d50.txt", IsoTest::illuminant("D50", 2000)));
    ASSERT_EQ(w.ISOdataBox[0]->Text(), "2000 lux");
    w.ISO_posSel[0]->setValue(true);
    w.setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(TestSupport::waitForFocus(w));

    struct Told {
        QAccessible::Event type;
        QObject* object;
        QString name, description;
    };
    static std::vector<Told> told;
    told.clear();
    TestSupport::AccessibilityOn on([](QAccessibleEvent* e) {
        QAccessibleInterface* face = e->accessibleInterface();
        told.push_back({e->type(), e->object(), face ? face->text(QAccessible::Name) : QString(),
                        face ? face->text(QAccessible::Description) : QString()});
    });
    const auto focusTold = [&](QObject* o) {
        for (const Told& t : told)
            if (t.type == QAccessible::Focus && t.object == o) return &t;
        return static_cast<const Told*>(nullptr);
    };
    TestSupport::pressInFocus(Qt::Key_Right);
    const Told* middleRight = nullptr;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (middleRight = focusTold(w.ISO_posSel[5])) != nullptr; }));
    ASSERT_TRUE(middleRight);
    EXPECT_TRUE(middleRight->name.startsWith("Brightness uniformity Middle-Right")) << middleRight->name.toStdString();
    EXPECT_EQ(middleRight->description.toStdString(),
              "Middle-Right. Brightness: Measured 2000 lux, PASS. Chromaticity (u'v' CIE1976): Meas. Temp. 5003 K, "
              "Meas. offset .0000, PASS. CRI (CIE 13): Measured 100, PASS. MI (ISO 23603): Measured n/a. "
              "Brightness uniformity: 100%");

    TestSupport::pressInFocus(Qt::Key_Left);
    EXPECT_TRUE(QTest::qWaitFor([&] { return focusTold(w.ISO_posSel[0]) != nullptr; }));
    EXPECT_EQ(w.ISO_posSel[0]->accessibleDescription().toStdString(), "Center: no reading");
    EXPECT_EQ(w.ISO_posSel[5]->accessibleDescription().toStdString(), "") << "only the radio chosen says the figures";

    // Over the 5x5 grid: the window, which keeps the keys, tells each change.
    w.ISO_testSel->setListIndex(3);
    w.ISO_gridSel[1]->setValue(true);
    w.setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(TestSupport::waitForFocus(w));
    EXPECT_EQ(w.accessibleDescription().toStdString(), "Row 3, Column 3: no reading");
    told.clear();
    TestSupport::pressInFocus(Qt::Key_Down);
    const auto windowTold = [&](const QString& text) {
        for (const Told& t : told)
            if (t.type == QAccessible::DescriptionChanged && t.object == &w && t.description == text) return true;
        return false;
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return windowTold("Row 4, Column 3: no reading"); }));
    // The keys leaving the window leave nothing said of it.
    w.Help->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(w.accessibleDescription().toStdString(), "");

    // Back on a booth test the position is a place of its grid again, though the 5x5 grid stays chosen.
    w.ISO_testSel->setListIndex(0);
    w.setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(TestSupport::waitForFocus(w));
    TestSupport::pressInFocus(Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), w.ISO_posSel[5]);
    EXPECT_TRUE(w.ISO_posSel[5]->accessibleDescription().startsWith("Middle-Right. Brightness: Measured 2000 lux"))
        << w.ISO_posSel[5]->accessibleDescription().toStdString();
}

}  // namespace
