// The CRI window's saves through the program's real dialogs, answered as a
// person does: the save dialog asks about the very file the save writes (the
// ".txt" of "Save to file...", the format's extension of a TM-30 report),
// naming it, and No keeps it; a file of the typed name itself that is not
// written is not asked about.
#include <QImageReader>
#include <QPointer>
#include <filesystem>

#include "cri_fixture.h"
#include "support/save_dialog_typist.h"
#include "tools/cri/cri_export_dialog.h"
#include "tools/cri/cri_report_selector.h"

namespace {

using namespace GlobalVariables;
using CriTest::illuminant;
namespace fs = std::filesystem;

// Presses OK in the export and report dialogs as they come up.
class OkPresser {
public:
    OkPresser() {
        timer_.setInterval(30);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == pressed_) return;
            QPushButton* ok = nullptr;
            if (auto* e = qobject_cast<CRIexport*>(modal)) ok = e->OKButton;
            if (auto* r = qobject_cast<CRI_TM3018reports*>(modal)) ok = r->OKbutton;
            if (!ok) return;
            pressed_ = modal;
            QTimer::singleShot(0, ok, [ok] { QTest::mouseClick(ok, Qt::LeftButton); });
        });
        timer_.start();
    }

private:
    QTimer timer_;
    QPointer<QWidget> pressed_;
};

class CriSaveDialog : public CriTest::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        PrefCRI_DataSelect = "All rows";
        PrefCRI_FileOptions = 1;  // "One file"
        PrefExport_FileType = "CGATS";
        PrefCRI_TestSourceFields = "Duv\tBrightness";
        PrefExport_Bandwitdh = "5 nm";
        PrefExport_SpectrRange = "380 - 730 nm";
        PrefExport_DecSeparator = "Period";
        PrefLastFolderSaveCRI = dir.path().string();
        PrefCRI_TM3018report = "Simple";
        PrefCRI_RptResolution = 96;
        addRow(illuminant("D65", 500), "Lamp");
        Messages::setHandler({});  // the real Qt dialogs, not the fixture's recorder
    }
    fs::path file(const std::string& name) { return dir.path() / name; }
};

// Mended fault: "x.csv" became x.csv.txt after the dialog, which asked
// nothing (or about x.csv), and the old x.csv.txt was replaced.
TEST_F(CriSaveDialog, SaveToFileAsksAboutTheTxtFileItWrites) {
    TestSupport::writeFile(file("x.csv.txt"), "older");
    TestSupport::writeFile(file("x.csv"), "not written");
    OkPresser ok;
    {
        TestSupport::SaveDialogTypist typist({"x.csv"}, /*replace=*/false);
        window().Export_Action();  // No, then the dialog is cancelled
        EXPECT_EQ(typist.questions(), std::vector<std::string>{"x.csv.txt already exists.\nDo you want to replace it?"});
        EXPECT_EQ(TestSupport::readFile(file("x.csv.txt")), "older");
    }
    {
        TestSupport::SaveDialogTypist typist({"x.csv"}, /*replace=*/true);
        window().Export_Action();
        EXPECT_EQ(typist.questions(), std::vector<std::string>{"x.csv.txt already exists.\nDo you want to replace it?"});
        EXPECT_EQ(TestSupport::readFile(file("x.csv.txt")).rfind("CGATS.17", 0), 0u);
    }
    EXPECT_EQ(TestSupport::readFile(file("x.csv")), "not written");
}

// Mended fault: "tmx.csv" replaced tmx.csv.png without a question, and
// "tmy.csv" asked about tmy.csv, then wrote tmy.csv.png.
TEST_F(CriSaveDialog, ATm30ReportAsksAboutTheImageFileItWrites) {
    TestSupport::writeFile(file("tmx.csv.png"), "older");
    TestSupport::writeFile(file("tmy.csv"), "not written");
    OkPresser ok;
    {
        TestSupport::SaveDialogTypist typist({"tmx.csv"}, /*replace=*/false);
        window().ReportsButton_Action();
        EXPECT_EQ(typist.questions(), std::vector<std::string>{"tmx.csv.png already exists.\nDo you want to replace it?"});
        EXPECT_EQ(TestSupport::readFile(file("tmx.csv.png")), "older");
    }
    {
        TestSupport::SaveDialogTypist typist({"tmy.csv"}, /*replace=*/false);
        window().ReportsButton_Action();
        EXPECT_TRUE(typist.questions().empty()) << typist.questions().front();
        EXPECT_EQ(TestSupport::readFile(file("tmy.csv")), "not written");
        EXPECT_EQ(QImageReader(QString::fromStdString(file("tmy.csv.png").string())).format(), "png");
    }
}

// Mended fault: a quoted name went past the question, and "x.csv" with its
// quotes replaced x.csv.txt, as it did a TM-30 report's image.
TEST_F(CriSaveDialog, AQuotedNameIsAskedAboutAsTheSameNameUnquoted) {
    TestSupport::writeFile(file("x.csv.txt"), "older");
    TestSupport::writeFile(file("tmx.csv.png"), "older");
    OkPresser ok;
    const struct {
        const char* typed;
        void (CRI::*save)();
        const char* question;
    } cases[] = {
        {"\"x.csv\"", &CRI::Export_Action, "x.csv.txt already exists.\nDo you want to replace it?"},
        {"\"tmx.csv\"", &CRI::ReportsButton_Action, "tmx.csv.png already exists.\nDo you want to replace it?"},
    };
    for (const auto& c : cases) {
        TestSupport::SaveDialogTypist typist({c.typed}, /*replace=*/false);
        (window().*c.save)();  // No, then the dialog is cancelled
        EXPECT_EQ(typist.questions(), std::vector<std::string>{c.question}) << c.typed;
    }
    EXPECT_EQ(TestSupport::readFile(file("x.csv.txt")), "older");
    EXPECT_EQ(TestSupport::readFile(file("tmx.csv.png")), "older");
}

}  // namespace
