// The TM-30-20 report selector: its window and control places, the opening
// selections from the stored choices (stored back as shown), the opening
// texts, the quote filter with its caret, message and beep, Reset data, OK
// and Cancel, the thumbnails and the Tab order.
#include <QFocusEvent>
#include <QTest>

#include "app/quote_filter.h"
#include "cri_fixture.h"
#include "tools/cri/cri_report_selector.h"

namespace {

using namespace GlobalVariables;

class Selector : public CriTest::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        PrefCRI_TM3018report.clear();
        PrefCRI_RptResolution = 0;
        PrefCRI_RptShowPerf.clear();
        PrefCRI_RptManufacturer = PrefCRI_RptModel = PrefCRI_RptNotes = "";
        PrefCRI_RptSource = PrefCRI_RptDate = PrefCRI_RptTime = "";
    }
    std::unique_ptr<CRI_TM3018reports> open(std::optional<QString> ticked = std::nullopt) {
        ticked_ = ticked;
        return std::make_unique<CRI_TM3018reports>(cancel, [this] { return ticked_; });
    }
    bool cancel = false;
    std::optional<QString> ticked_;
};

TEST_F(Selector, WindowAndControlPlaces) {
    auto d = open();
    EXPECT_EQ(d->windowTitle(), "TM-30-20 report selector");
    EXPECT_EQ(d->size(), QSize(580, 475));
    EXPECT_EQ(d->minimumSize(), d->maximumSize());
    EXPECT_FALSE(d->windowFlags() & Qt::WindowCloseButtonHint);
    struct Place {
        QWidget* w;
        QRect rect;
        QString text;
    };
    const auto caption = [](QWidget* w) {
        if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
        if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
        return QString();
    };
    for (const Place& p : {Place{d->ReportStyleButton[0], {30, 15, 65, 20}, "Simple"},
                           Place{d->ReportStyleButton[1], {30, 93, 100, 20}, "Intermediate"},
                           Place{d->ReportStyleButton[2], {250, 15, 50, 20}, "Full"},
                           Place{d->ReportCanvasArray[0], {95, 15, 47, 52}, ""},
                           Place{d->ReportCanvasArray[1], {130, 93, 99, 52}, ""},
                           Place{d->ReportCanvasArray[2], {300, 15, 101, 130}, ""},
                           Place{d->ResolutionGroupBox, {460, 15, 90, 126}, ""},
                           Place{d->FormLabel[0], {5, 215, 60, 20}, "Source:"},
                           Place{d->FormLabel[2], {285, 215, 80, 20}, "Manufacturer:"},
                           Place{d->FormLabel[5], {5, 311, 60, 20}, "Notes:"},
                           Place{d->DataField[4], {70, 278, 180, 22}, ""},
                           Place{d->NotesArea, {70, 310, 316, 110}, ""},
                           Place{d->ShowPerformanceBox, {370, 278, 200, 20}, "Show \"Px | Vx | Fx\" performance"},
                           Place{d->ClearButton, {19, 438, 80, 22}, "Reset data"},
                           Place{d->MsgLabel, {106, 439, 270, 20}, "The straight double quote ( \" ) is not accepted!"},
                           Place{d->OKbutton, {383, 438, 80, 22}, "OK"},
                           Place{d->PushButton1, {481, 438, 80, 22}, "Cancel"}}) {
        SCOPED_TRACE(p.w->objectName().toStdString());
        EXPECT_EQ(p.w->geometry(), p.rect);
        if (!p.text.isEmpty()) {
            EXPECT_EQ(caption(p.w), p.text);
        }
    }
    // The resolution buttons stand inside their box at their window places.
    EXPECT_EQ(d->ReportDpiButton[3]->mapTo(d.get(), QPoint(0, 0)), QPoint(475, 112));
    EXPECT_EQ(d->ReportDpiButton[1]->text(), "150 dpi");
    EXPECT_TRUE(d->MsgLabel->isHidden());
    EXPECT_TRUE(d->OKbutton->isDefault());
    EXPECT_FALSE(d->ReportCanvasArray[2]->pixmap().isNull()) << "the thumbnail picture";
    const QImage shot = d->grab().toImage();
    EXPECT_EQ(shot.size(), QSize(580, 475));
    if (const char* out = std::getenv("VELQUOR_CRI_SCREENSHOT")) shot.save(QString(out) + "_selector.png");
}

TEST_F(Selector, OpeningSelectsAndStoresTheStoredChoices) {
    struct Case {
        const char* level;
        int r;
        const char* perf;
        int levelShown, dpiShown;
        bool perfShown;
        const char* levelAfter;
        int rAfter;
        const char* perfAfter;
    };
    for (const Case& c : {Case{"", 0, "", 0, 1, true, "Simple", 150, "1"},
                          Case{"Full", 600, "0", 2, 3, false, "Full", 600, "0"},
                          Case{"Intermediate", 72, "x", 1, 1, true, "Intermediate", 150, "1"},
                          Case{"Other", 96, "1", 0, 0, true, "Simple", 96, "1"},
                          Case{"Simple", 300, "0", 0, 2, false, "Simple", 300, "0"}}) {
        SCOPED_TRACE(c.level);
        PrefCRI_TM3018report = c.level;
        PrefCRI_RptResolution = c.r;
        PrefCRI_RptShowPerf = c.perf;
        auto d = open();
        EXPECT_TRUE(d->ReportStyleButton[c.levelShown]->isChecked());
        EXPECT_TRUE(d->ReportDpiButton[c.dpiShown]->isChecked());
        EXPECT_EQ(d->ShowPerformanceBox->isChecked(), c.perfShown);
        EXPECT_EQ(PrefCRI_TM3018report, c.levelAfter);
        EXPECT_EQ(PrefCRI_RptResolution, c.rAfter);
        EXPECT_EQ(PrefCRI_RptShowPerf, c.perfAfter);
    }
}

TEST_F(Selector, OpeningTextsAndTheQuoteOfATickedName) {
    PrefCRI_RptManufacturer = "Acme";
    PrefCRI_RptModel = "L-1";
    PrefCRI_RptNotes = "line 1\nline 2";
    PrefCRI_RptSource = "old source";
    auto d = open(QStringLiteral("Lamp \"A\""));
    EXPECT_EQ(d->DataField[0]->text(), "Lamp A");
    EXPECT_EQ(d->DataField[1]->text(), QDate::currentDate().toString("yyyy-MM-dd"));
    EXPECT_FALSE(d->DataField[4]->text().isEmpty());
    EXPECT_EQ(d->DataField[2]->text(), "Acme");
    EXPECT_EQ(d->DataField[3]->text(), "L-1");
    EXPECT_EQ(d->NotesArea->toPlainText(), "line 1\nline 2");
    EXPECT_FALSE(d->MsgLabel->isHidden());
    EXPECT_EQ(AppTestSupport::beeps(), 1);
    // Without a ticked row the Source stays empty: an earlier one is not offered.
    auto e = open();
    EXPECT_EQ(e->DataField[0]->text(), "");
}

TEST_F(Selector, QuoteFilterKeepsTheCaretAndTellsOnce) {
    EXPECT_EQ(QuoteFilter::apply("A\"B", 2).text, "AB");
    EXPECT_EQ(QuoteFilter::apply("A\"B", 2).caret, 1);
    EXPECT_EQ(QuoteFilter::apply("\"\"\"x", 1).caret, 0) << "never before the start";
    EXPECT_EQ(QuoteFilter::apply(QString::fromUtf8("\u201Cx\u201D"), 3).removed, 0) << "typographic quotes stay";

    auto d = open();
    QLineEdit* f = d->DataField[2];
    f->setText("AB");
    f->setCursorPosition(1);
    QTest::keyClick(f, '"');
    EXPECT_EQ(f->text(), "AB");
    EXPECT_EQ(f->cursorPosition(), 1);
    EXPECT_FALSE(d->MsgLabel->isHidden());
    EXPECT_EQ(AppTestSupport::beeps(), 1);
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(f, &out);
    EXPECT_TRUE(d->MsgLabel->isHidden());
    // A paste of three quotes: all removed, caret back by three, one beep.
    f->setText("");
    f->insert("a\"b\"c\"");
    EXPECT_EQ(f->text(), "abc");
    EXPECT_EQ(f->cursorPosition(), 3);
    EXPECT_EQ(AppTestSupport::beeps(), 2);
    d->NotesArea->setPlainText("x\"y");
    EXPECT_EQ(d->NotesArea->toPlainText(), "xy");
    EXPECT_EQ(AppTestSupport::beeps(), 3);
}

TEST_F(Selector, ResetOkAndCancel) {
    PrefCRI_RptManufacturer = "Acme";
    PrefCRI_RptModel = "L-1";
    PrefCRI_RptNotes = "n";
    auto d = open();
    d->DataField[0]->setText("Mine");
    d->DataField[1]->setText("yesterday");
    d->ClearButton_Action();
    EXPECT_EQ(d->DataField[0]->text(), "Mine") << "no ticked row: the typed Source stays";
    EXPECT_EQ(d->DataField[1]->text(), QDate::currentDate().toString("yyyy-MM-dd"));
    EXPECT_EQ(d->DataField[2]->text(), "");
    EXPECT_EQ(d->NotesArea->toPlainText(), "");
    EXPECT_EQ(PrefCRI_RptManufacturer, "Acme") << "Reset stores nothing";
    d->ReportStyleButton[2]->click();
    d->ReportDpiButton[3]->click();
    d->PushButton1->click();
    EXPECT_TRUE(cancel);
    EXPECT_EQ(PrefCRI_RptManufacturer, "Acme");
    EXPECT_EQ(PrefCRI_RptSource, "");
    EXPECT_EQ(PrefCRI_TM3018report, "Full") << "a chosen level stays after Cancel";
    EXPECT_EQ(PrefCRI_RptResolution, 600);

    cancel = false;
    auto e = open(QStringLiteral("Row 2"));
    EXPECT_TRUE(e->ReportStyleButton[2]->isChecked());
    e->DataField[3]->setText("");
    e->NotesArea->setPlainText("a\nb");
    e->ShowPerformanceBox->click();
    e->OKbutton->click();
    EXPECT_FALSE(cancel);
    EXPECT_EQ(e->result(), QDialog::Accepted);
    EXPECT_EQ(PrefCRI_RptSource, "Row 2");
    EXPECT_EQ(PrefCRI_RptDate, QDate::currentDate().toString("yyyy-MM-dd").toStdString());
    EXPECT_FALSE(PrefCRI_RptTime.empty());
    EXPECT_EQ(PrefCRI_RptManufacturer, "Acme");
    EXPECT_EQ(PrefCRI_RptModel, "");
    EXPECT_EQ(PrefCRI_RptNotes, "a\nb");
    EXPECT_EQ(PrefCRI_RptShowPerf, "0");
}

TEST_F(Selector, ThumbnailsEscapeAndTabOrder) {
    auto d = open();
    QTest::mouseClick(d->ReportCanvasArray[1], Qt::LeftButton, {}, QPoint(50, 30));
    EXPECT_TRUE(d->ReportStyleButton[1]->isChecked());
    EXPECT_EQ(PrefCRI_TM3018report, "Intermediate");
    d->ReportDpiButton[0]->click();
    EXPECT_TRUE(d->ReportStyleButton[1]->isChecked()) << "a resolution keeps the level";
    EXPECT_EQ(PrefCRI_RptResolution, 96);
    EXPECT_EQ(d->ReportCanvasArray[0]->focusPolicy(), Qt::NoFocus);
    const auto nextTab = [](QWidget* w) {
        do w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus));
        return w;
    };
    EXPECT_EQ(nextTab(d->DataField[4]), d->DataField[2]) << "Time, then Manufacturer";
    EXPECT_EQ(nextTab(d->DataField[3]), d->ShowPerformanceBox);
    EXPECT_EQ(nextTab(d->ShowPerformanceBox), d->NotesArea);
    EXPECT_TRUE(d->NotesArea->tabChangesFocus());
    QTest::keyClick(d.get(), Qt::Key_Escape);
    EXPECT_TRUE(cancel);
}

}  // namespace
