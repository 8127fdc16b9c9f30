#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "iso_fixture.h"
#include "state/GlobalVariables.h"
#include "support/dialog_keys.h"
#include "support/modal_closer.h"
#include "support/window_close.h"
#include "tools/iso3664/iso3664_report_data_set.h"
#include "tools/iso3664/iso3664_report_form.h"

namespace {

namespace GV = GlobalVariables;
using Kind = ISOReportForm::Kind;

class ISOReportForms : public IsoTest::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        for (std::string* s : texts()) s->clear();
    }
    void TearDown() override {
        for (Kind k : {Kind::Print, Kind::Monitor})
            if (ISOReportForm::exists(k)) delete &ISOReportForm::instance(k);
        for (std::string* s : texts()) s->clear();
        Fixture::TearDown();
    }
    static std::vector<std::string*> texts() {
        return {&GV::PrefISO_RptCustomer, &GV::PrefISO_RptLocation, &GV::PrefISO_RptLightbooth,
                &GV::PrefISO_RptLampDesc, &GV::PrefISO_RptNomWP,    &GV::PrefISO_RptLampUse,
                &GV::PrefISO_RptUserName, &GV::PrefISO_RptCustLoc,  &GV::PrefISO_RptMonitor,
                &GV::PrefISO_RptProfile,  &GV::PrefISO_RptOS,       &GV::PrefISO_RptGraphCard,
                &GV::PrefISO_RptResolution};
    }
};

TEST_F(ISOReportForms, OpensWithTheStoredTextsAndOkStoresThem) {
    GV::PrefISO_RptCustomer = "  Acme  ";
    GV::PrefISO_RptNomWP = "D50";
    ISOReportForm& f = ISOReportForm::instance(Kind::Print);
    EXPECT_EQ(f.windowTitle(), "ISO Report data fields");
    EXPECT_EQ(f.Label1->text(), "Use this form to fill the following data fields of the\n"
                                "\"ISO 3664 Test Report: Prints / Transparencies\"");
    EXPECT_EQ(f.Labels[2]->text(), "Lightbooth (brand, model, S/N):");
    EXPECT_EQ(f.Fields[0]->objectName(), "CustField");
    EXPECT_EQ(f.Fields[0]->text(), "  Acme  ");
    EXPECT_EQ(f.Fields[4]->text(), "D50");
    EXPECT_EQ(f.Fields[1]->geometry(), QRect(195, 86, 220, 22));
    EXPECT_FALSE(f.MsgLabel->isVisibleTo(&f));
    f.Fields[5]->setText("1500");
    f.Fields[6]->setText("Jo");
    f.OKbutton->click();
    EXPECT_EQ(GV::PrefISO_RptLampUse, "1500");
    EXPECT_EQ(GV::PrefISO_RptCustomer, "  Acme  ") << "blanks are kept";
    EXPECT_FALSE(ISOReportForm::exists(Kind::Print)) << "closed means gone";

    // The tester is shared: the monitor form opens with it.
    ISOReportForm& m = ISOReportForm::instance(Kind::Monitor);
    EXPECT_EQ(m.Label1->text(), "Use this form to fill the following data fields of the\n"
                                "\"ISO 3664 Test Report: Color Monitor\"");
    EXPECT_EQ(m.Fields[6]->text(), "Jo");
    EXPECT_EQ(m.Labels[5]->text(), "Resolution / Color Depth:");
}

TEST_F(ISOReportForms, QuotesAreRemovedWithTheCaretKeptAndOneBeep) {
    ISOReportForm& f = ISOReportForm::instance(Kind::Print);
    f.show();
    QLineEdit* e = f.Fields[0];
    e->setFocus();
    QTest::keyClicks(e, "ab");
    QTest::keyClick(e, Qt::Key_Left);
    QTest::keyClicks(e, "\"");
    EXPECT_EQ(e->text(), "ab");
    EXPECT_EQ(e->cursorPosition(), 1) << "the caret stays where it was before the key";
    EXPECT_TRUE(f.MsgLabel->isVisible());
    EXPECT_EQ(AppTestSupport::beeps(), 1);

    // A paste with several quotes: all go in one step, one beep, the caret moves back by their number.
    AppTestSupport::beeps() = 0;
    e->insert(QStringLiteral("\"x\"y\""));
    EXPECT_EQ(e->text(), "axyb");
    EXPECT_EQ(e->cursorPosition(), 3);
    EXPECT_EQ(AppTestSupport::beeps(), 1);

    // Typographic quotes and the apostrophe pass; a line break becomes a blank.
    e->setText(QStringLiteral("\u201CBooth\u201D it's\nnew"));
    EXPECT_EQ(e->text(), QStringLiteral("\u201CBooth\u201D it's new"));
    EXPECT_EQ(AppTestSupport::beeps(), 1);

    // Leaving the field hides the message.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(e, &out);
    EXPECT_FALSE(f.MsgLabel->isVisible());
}

TEST_F(ISOReportForms, ClearAllThenOkEmptiesTheTexts) {
    GV::PrefISO_RptCustomer = "Acme";
    GV::PrefISO_RptUserName = "Jo";
    ISOReportForm& f = ISOReportForm::instance(Kind::Print);
    f.show();
    f.ClearButton->click();
    EXPECT_EQ(GV::PrefISO_RptCustomer, "Acme") << "stored only by OK";
    f.Fields[1]->setText("Lab 2");
    QTest::keyClick(f.Fields[1], Qt::Key_Return);  // the default button
    EXPECT_FALSE(ISOReportForm::exists(Kind::Print));
    EXPECT_EQ(GV::PrefISO_RptCustomer, "");
    EXPECT_EQ(GV::PrefISO_RptLocation, "Lab 2");
    EXPECT_EQ(GV::PrefISO_RptUserName, "");
    ISOdataSet d;
    EXPECT_EQ(d.Field("FormCustomer"), "Customer: ");
    EXPECT_EQ(d.Field("FormLocation"), "Test location: Lab 2");
    EXPECT_EQ(d.Field("FormUserName"), "Test performed by: ");
}

// Mended fault: the form closed only by OK; Escape, the close box and
// Alt+F4 left it open. Each closes it as a cancelled print: nothing typed is
// stored, no print dialog or message follows, and the form is gone.
TEST_F(ISOReportForms, EscapeTheCloseBoxAndAltF4CancelThePrint) {
    GV::PrefISO_RptCustomer = "Acme";
    ISO3664& w = window();
    Messages::setHandler({});  // the real dialogs
    const std::pair<const char*, std::function<void(ISOReportForm&)>> ways[] = {
        {"Escape", [](ISOReportForm& f) { QTest::keyClick(f.Fields[0], Qt::Key_Escape); }},
        {"the close box or Alt+F4", [](ISOReportForm& f) { TestSupport::closeByWindowManager(f); }},
    };
    for (const auto& [way, leave] : ways) {
        bool cancelled = false;
        std::unique_ptr<TestSupport::ModalCloser> closer;
        QTimer::singleShot(0, [&] {
            auto* f = qobject_cast<ISOReportForm*>(QApplication::activeModalWidget());
            if (!f) return;
            EXPECT_TRUE(f->windowFlags() & Qt::WindowCloseButtonHint);
            if (!TestSupport::waitForKeys(*f)) return;  // keys before it has them go to the window below
            f->Fields[0]->setFocus();
            QTest::keyClicks(f->Fields[0], "Other");
            const QPointer<ISOReportForm> form = f;  // a closed form deletes itself
            leave(*f);
            cancelled = !form || !form->isVisible();
            closer = std::make_unique<TestSupport::ModalCloser>();  // names and closes what would follow
            if (!cancelled) form->OKbutton_Action();
        });
        w.SaveImage->click();
        AppTestSupport::processEvents();
        EXPECT_TRUE(cancelled) << way;
        ASSERT_TRUE(closer) << way;
        EXPECT_EQ(closer->titles(), std::vector<std::string>{}) << way << ": no print after a cancelled form";
        EXPECT_EQ(GV::PrefISO_RptCustomer, "Acme") << way;
        EXPECT_FALSE(ISOReportForm::exists(Kind::Print)) << way;
    }
    Messages::setHandler([](const Messages::Request&) { return Messages::Answer{0}; });
}

}  // namespace
