// The TM-30-20 report selector's one history through real mouse and key
// events: a level chosen by its thumbnail, a resolution, a typed text and
// Reset undone in order from a field, the stored choices following the
// buttons put back, and redone again.
#include <QTest>

#include "cri_fixture.h"
#include "support/desktop_keys.h"
#include "tools/cri/cri_report_selector.h"

namespace {

using namespace GlobalVariables;
using TestSupport::ctrlKey;

class SelectorHistory : public CriTest::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        selectorChoices();
    }
    bool cancel = false;
};

TEST_F(SelectorHistory, ChoicesAndResetAreUndoneInOrderWithTheStoredChoices) {
    CRI_TM3018reports d(cancel, [] { return std::optional<QString>(); });
    d.Event_Open();
    d.show();
    TextField* model = d.DataField[3];
    QTest::mouseClick(model, Qt::LeftButton, {}, model->rect().center());
    QTest::keyClicks(model, QStringLiteral("X1"));
    QTest::mouseClick(d.ReportCanvasArray[2], Qt::LeftButton, {}, QPoint(50, 30));
    ASSERT_EQ(PrefCRI_TM3018report, "Full");
    QTest::mouseClick(d.ReportDpiButton[3], Qt::LeftButton, {}, d.ReportDpiButton[3]->rect().center());
    ASSERT_EQ(PrefCRI_RptResolution, 600);
    QTest::mouseClick(d.ShowPerformanceBox, Qt::LeftButton, {}, QPoint(5, d.ShowPerformanceBox->height() / 2));
    ASSERT_EQ(PrefCRI_RptShowPerf, "0");
    QTest::mouseClick(d.ClearButton, Qt::LeftButton, {}, d.ClearButton->rect().center());
    ASSERT_EQ(d.DataField[2]->Text(), QString());
    ASSERT_EQ(model->Text(), QString());

    ctrlKey(model, Qt::Key_Z);
    EXPECT_EQ(d.DataField[2]->Text(), QStringLiteral("Acme")) << "Reset undone whole";
    EXPECT_EQ(model->Text(), QStringLiteral("X1"));
    ctrlKey(model, Qt::Key_Z);
    EXPECT_TRUE(d.ShowPerformanceBox->Value());
    EXPECT_EQ(PrefCRI_RptShowPerf, "1");
    ctrlKey(model, Qt::Key_Z);
    EXPECT_TRUE(d.ReportDpiButton[1]->Value());
    EXPECT_FALSE(d.ReportDpiButton[3]->Value());
    EXPECT_EQ(PrefCRI_RptResolution, 150);
    ctrlKey(model, Qt::Key_Z);
    EXPECT_TRUE(d.ReportStyleButton[0]->Value());
    EXPECT_FALSE(d.ReportStyleButton[2]->Value());
    EXPECT_EQ(PrefCRI_TM3018report, "Simple");
    const TestSupport::Keystroke redo{Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, QString(QChar(26)),
                                      "Ctrl+Shift+Z"};
    TestSupport::press(*model, redo);
    TestSupport::press(*model, redo);
    EXPECT_EQ(PrefCRI_TM3018report, "Full");
    EXPECT_EQ(PrefCRI_RptResolution, 600);
    EXPECT_TRUE(d.ReportDpiButton[3]->Value());
}

}  // namespace
