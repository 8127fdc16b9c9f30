// The CRI window's history after what changes the window outside every step
// of the person's (another lamp shown, a file read): no undo puts back a
// choice or a header of the window that was; and a name completed as its
// editing ends (blanks trimmed) is part of the person's step.
#include <QApplication>
#include <QTest>
#include <QUrl>

#include "cri_fixture.h"
#include "support/desktop_keys.h"
#include "support/popup_choice.h"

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

}  // namespace
