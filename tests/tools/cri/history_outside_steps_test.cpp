// The CRI window's history after what changes the window outside every step
// of the person's (another lamp shown, a file read): no undo puts back a
// choice or a header of the window that was; a move to a screen of another
// profile redraws the colours and changes nothing else; and a name completed
// as its editing ends (blanks trimmed) is part of the person's step, the
// whole edit one step.
#include <QApplication>
#include <QTest>
#include <QUrl>

#include <memory>

#include "cri_fixture.h"
#include "support/desktop_keys.h"
#include "support/popup_choice.h"
#include "support/two_screens.h"

namespace {

using CriTest::illuminant;

class CriHistoryOutsideSteps : public CriTest::Fixture {
protected:
    void SetUp() override {
        CriTest::Fixture::SetUp();
        addRow(illuminant("A", 100));
        addRow(illuminant("D65", 500));
        CRI& w = window();
        w.show();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        clickCell(1, 0);  // the second lamp shown
        ASSERT_EQ(checkedRows(), std::vector<int>{1});
    }
    QPoint cell(int row, int column) {
        ListBox& l = *window().MeasList;
        return l.visualItemRect(l.item(row, column)).center();
    }
    void clickCell(int row, int column) {
        QTest::mouseClick(window().MeasList->viewport(), Qt::LeftButton, {}, cell(row, column));
    }
    std::vector<QString> header() {
        std::vector<QString> out;
        for (int i = 5; i < 9; ++i) out.push_back(window().HeaderResult[i]->text());
        return out;
    }
    // The first header pop-up turned to another metric, as a person chooses it.
    void chooseAnotherMetric() {
        PopupMenu* p = window().CRI_Select[0];
        const int before = p->ListIndex();
        // A metric no other header pop-up shows.
        int row = 0;
        const auto shown = [&](int r) {
            for (int i = 0; i < 4; ++i)
                if (window().CRI_Select[i]->Text() == p->itemText(r)) return true;
            return false;
        };
        while (row < p->ListCount() && (shown(row) || p->itemText(row).isEmpty())) ++row;
        ASSERT_NO_FATAL_FAILURE(TestSupport::chooseRow(p, row));
        ASSERT_NE(p->ListIndex(), before);
    }
    static void undoFrom(QWidget* w) { TestSupport::ctrlKey(w, Qt::Key_Z); }
};

TEST_F(CriHistoryOutsideSteps, AnotherLampShownOrAFileReadStartsTheHistoryAnew) {
    enum class Road { AnotherLamp, Drop };
    for (Road road : {Road::AnotherLamp, Road::Drop}) {
        SCOPED_TRACE(road == Road::AnotherLamp ? "another lamp shown" : "a file dropped");
        ASSERT_NO_FATAL_FAILURE(chooseAnotherMetric());
        PopupMenu* p = window().CRI_Select[0];
        const int chosen = p->ListIndex();
        if (road == Road::AnotherLamp) {
            clickCell(checkedRows().front() == 1 ? 0 : 1, 0);
        } else {
            const std::string file = write("one.txt", {illuminant("A", 300)}, 5);
            ASSERT_TRUE(window().dropFiles({QUrl::fromLocalFile(QString::fromStdString(file))}));
            window().DropTimer->DropTimer_Action();
        }
        const std::vector<QString> shown = header();
        undoFrom(p);
        EXPECT_EQ(p->ListIndex(), chosen) << "the choice made before stays";
        EXPECT_EQ(header(), shown) << "the header is the shown lamp's";
        EXPECT_FALSE(WindowHistory::of(&window()).canUndo());
    }
}

TEST_F(CriHistoryOutsideSteps, ANameTrimmedAsItsEditingEndsIsPartOfThePersonsStep) {
    ASSERT_NO_FATAL_FAILURE(chooseAnotherMetric());
    PopupMenu* p = window().CRI_Select[0];
    const int chosen = p->ListIndex();
    EXPECT_EQ(WindowHistory::of(&window()).undoCount(), 1u) << "the choice";
    ListBox& l = *window().MeasList;
    const QString name = l.Cell(1, 2);
    clickCell(1, 2);
    ASSERT_TRUE(l.isEditing());
    QLineEdit* e = l.activeEditor();
    TestSupport::ctrlKey(e, Qt::Key_A);
    QTest::keyClicks(e, "LampAx ");
    QTest::keyClick(e, Qt::Key_Return);
    ASSERT_FALSE(l.isEditing());
    ASSERT_EQ(l.Cell(1, 2), "LampAx");
    EXPECT_EQ(WindowHistory::of(&window()).undoCount(), 2u) << "the choice and the name";
    QWidget* keys = QApplication::focusWidget();
    ASSERT_NE(keys, nullptr);
    undoFrom(keys);
    EXPECT_EQ(l.Cell(1, 2), name) << "the whole edit, trim and all, is undone";
    EXPECT_EQ(p->ListIndex(), chosen);
    undoFrom(keys);
    EXPECT_NE(p->ListIndex(), chosen) << "the choice before it is undone next";
    for (int i = 0; i < 2; ++i)
        TestSupport::press(*keys, {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, QString(QChar(26)), "Ctrl+Shift+Z"});
    EXPECT_EQ(l.Cell(1, 2), "LampAx");
}

// A name emptied and typed anew, then Return, is one step with its ending:
// one undo gives the name before the edit (never the empty name, which the
// ending would have named "Ambient-2"), and the redo the new name.
TEST_F(CriHistoryOutsideSteps, ANameEmptiedAndTypedAnewIsUndoneInOneStep) {
    ListBox& l = *window().MeasList;
    const QString name = l.Cell(1, 2);
    ASSERT_FALSE(name.isEmpty());
    clickCell(1, 2);
    ASSERT_TRUE(l.isEditing());
    QLineEdit* e = l.activeEditor();
    TestSupport::ctrlKey(e, Qt::Key_A);
    QTest::keyClick(e, Qt::Key_Backspace);
    ASSERT_EQ(l.Cell(1, 2), "");
    QTest::keyClicks(e, "X1");
    QTest::keyClick(e, Qt::Key_Return);
    ASSERT_FALSE(l.isEditing());
    ASSERT_EQ(l.Cell(1, 2), "X1");
    QWidget* keys = QApplication::focusWidget();
    ASSERT_NE(keys, nullptr);
    undoFrom(keys);
    EXPECT_EQ(l.Cell(1, 2), name) << "one undo: the name before the edit";
    EXPECT_FALSE(WindowHistory::of(&window()).canUndo()) << "the edit was one step";
    TestSupport::press(*keys, {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, QString(QChar(26)), "Ctrl+Shift+Z"});
    EXPECT_EQ(l.Cell(1, 2), "X1");
}

// The header's TM-30-20 Rf,skin chosen by its pop-up is graded by the pop-up's
// own rule (green 64,128,0); a move to a screen of another profile redraws
// the colours of the shown lamp and keeps that header, so the move changes
// nothing the history keeps and Ctrl+Z there undoes the choice.
TEST_F(CriHistoryOutsideSteps, AMoveToAScreenOfAnotherProfileKeepsTheHeaderAndTheHistory) {
    DisplayProfile::setSource(TestSupport::screensOfTwoProfiles);
    const std::shared_ptr<void> platformScreens(nullptr, [](void*) { DisplayProfile::setSource({}); });
    CRI& w = window();
    PopupMenu* p = w.CRI_Select[0];
    const int before = p->ListIndex();
    const int skin = p->findText(QStringLiteral("TM-30-20 Rf,skin"));
    ASSERT_GE(skin, 0);
    ASSERT_NE(skin, before);
    ASSERT_NO_FATAL_FAILURE(TestSupport::chooseRow(p, skin));
    const QLabel& label = *w.HeaderResult[5];
    const QString text = label.text(), style = label.styleSheet();
    ASSERT_EQ(style, QStringLiteral("color: #408000;")) << "the pop-up's own grading of " << text.toStdString();
    w.move(TestSupport::kRightScreenLeft, TestSupport::kRightScreenTop);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return w.CRI_PatchCan->toolTip().contains(QLatin1String(TestSupport::kRightScreenProfile)); }, 3000))
        << "the window read the new screen's profile";
    EXPECT_EQ(label.text(), text);
    EXPECT_EQ(label.styleSheet(), style) << "the move keeps the header as the choice graded it";
    undoFrom(p);
    EXPECT_EQ(p->ListIndex(), before) << "the choice is undone on the new screen";
}

}  // namespace
