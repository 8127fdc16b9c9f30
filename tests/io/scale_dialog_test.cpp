#include "io/scale_dialog.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include "platform/message_service.h"

namespace {

TEST(ScaleCheckDialog, AsksWithItsTextsAndGivesTheFactorOfTheButton) {
    for (bool scale : {true, false}) {
        ScaleCheckDialog dialog("chart.txt");
        EXPECT_EQ(dialog.icon(), QMessageBox::Warning);
        EXPECT_EQ(dialog.text().toStdString(),
                  "File: chart.txt\nSpectral data will be used for input and it appears Rref is scaled to 100!");
        EXPECT_EQ(dialog.informativeText().toStdString(),
                  "This program requires Rref=1. Do you want to rescale spectral data?");
        EXPECT_EQ(dialog.scaleButton()->text().toStdString(), "Scale R to 1");
        EXPECT_EQ(dialog.keepButton()->text().toStdString(), "No change");
        EXPECT_EQ(dialog.buttons().size(), 2) << "no alternate button";
        EXPECT_EQ(dialog.escapeButton(), dialog.keepButton());
        dialog.open();
        (scale ? dialog.scaleButton() : dialog.keepButton())->click();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.factor(), scale ? 0.01 : 1.0);
    }
}

TEST(ScaleCheckDialog, SelectScaleDialogSetsTheFactor) {
    Messages::Recorder rec;
    Messages::Answer yes;
    yes.button = 1;
    rec.queue(yes);
    double factor = 1;
    GlobalVariables::SelectScaleDialog("a.txt", "spectrum", factor);
    EXPECT_EQ(factor, 0.01);
    GlobalVariables::SelectScaleDialog("a.txt", "spectrum", factor);  // default answer: "No change"
    EXPECT_EQ(factor, 1.0);
    ASSERT_EQ(rec.requests().size(), 2u);
    EXPECT_EQ(rec.requests()[0].kind, Messages::Kind::Modal);
    EXPECT_EQ(rec.requests()[0].text, "SelectScaleDialog");
}

}  // namespace
