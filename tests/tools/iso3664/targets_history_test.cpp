// The ISO 12646 targets dialog's one history through real mouse and key
// events: a typed size and a file type undone in order from a size box,
// the sizes and the file type kept in the preferences following them.
#include <QTest>

#include "iso_fixture.h"
#include "support/desktop_keys.h"
#include "tools/iso3664/iso3664_targets_dialog.h"

namespace {

namespace GV = GlobalVariables;
using TestSupport::ctrlKey;

class TargetsHistory : public IsoTest::Fixture {};

TEST_F(TargetsHistory, ASizeAndAFileTypeAreUndoneWithTheirPreferences) {
    GV::PrefISO_MonitorWidth = 1600;
    GV::PrefISO_MonitorHeight = 900;
    GV::PrefISO_TargetDiam = 150;
    GV::PrefISO_TargetFileType = "PNG";
    ISO_Targets& d = ISO_Targets::instance();
    d.show();
    TextField* width = d.MonitorDim[0];
    QTest::mouseClick(width, Qt::LeftButton, {}, width->rect().center());
    ctrlKey(width, Qt::Key_A);
    QTest::keyClicks(width, QStringLiteral("1920"));
    TestSupport::press(*width, TestSupport::kTab);
    ASSERT_EQ(GV::PrefISO_MonitorWidth, 1920);
    RadioButton* tiff = d.FileTypeButton[1];
    QTest::mouseClick(tiff, Qt::LeftButton, {}, tiff->rect().center());
    ASSERT_EQ(GV::PrefISO_TargetFileType, "TIFF (RGB)");

    ctrlKey(width, Qt::Key_Z);
    EXPECT_TRUE(d.FileTypeButton[0]->Value());
    EXPECT_EQ(GV::PrefISO_TargetFileType, d.FileTypeButton[0]->text().toStdString());
    EXPECT_EQ(GV::PrefISO_MonitorWidth, 1920);
    ctrlKey(width, Qt::Key_Z);
    EXPECT_EQ(width->Text(), QStringLiteral("1600"));
    EXPECT_EQ(GV::PrefISO_MonitorWidth, 1600);
    const TestSupport::Keystroke redo{Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, QString(QChar(26)),
                                      "Ctrl+Shift+Z"};
    TestSupport::press(*width, redo);
    TestSupport::press(*width, redo);
    EXPECT_EQ(GV::PrefISO_MonitorWidth, 1920);
    EXPECT_EQ(GV::PrefISO_TargetFileType, "TIFF (RGB)");
    d.close();
}

}  // namespace
