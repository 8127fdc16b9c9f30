// Loading reference and sample spectra from measurement files: the choice
// of the selection dialog, the button and drop roads with their refusals,
// and what OK, Continue and Cancel leave in the window; the listing's
// progress beside the real dialogs of the import.
#include <QDir>
#include <QLabel>
#include <QStyle>
#include <sstream>

#include "app/load_progress.h"
#include "app/widgets/list_box.h"
#include "platform/busy_work.h"
#include "mi_fixture.h"
#include "support/dialog_answerer.h"
#include "support/focus_keys.h"
#include "support/load_clock.h"
#include "tools/cri/cri_window.h"
#include "tools/mi/mi_import_dialog.h"
#include "tools/ral/ral_window.h"

using namespace MiTest;
using Strings = std::vector<std::string>;

namespace {

// A CGATS file of n reflectance spectra (spectrum i flat at 0.1 x (i + 1),
// 380 nm raised by 0.001 to tell the first value), with names when asked
// and the declared condition when given.
std::string writeSpectra(const std::filesystem::path& path, int n, bool names, const std::string& condition = {},
                         int step = 10) {
    std::ostringstream out;
    out << "CGATS.17\n";
    if (!condition.empty()) out << "MEASUREMENT_SOURCE\t\"MeasurementCondition=" << condition << "\"\n";
    out << "NUMBER_OF_FIELDS\t" << (names ? 2 : 1) + (step == 5 ? 71 : 36) << "\nBEGIN_DATA_FORMAT\nSAMPLE_ID";
    if (names) out << "\tSAMPLE_NAME";
    for (int nm = 380; nm <= 730; nm += step) out << "\tSPECTRAL_NM" << nm;
    out << "\nEND_DATA_FORMAT\nNUMBER_OF_SETS\t" << n << "\nBEGIN_DATA\n";
    for (int i = 0; i < n; ++i) {
        out << i + 1;
        if (names) out << "\ttile" << i;
        for (int nm = 380; nm <= 730; nm += step) out << "\t" << 0.1 * (i + 1) + (nm == 380 ? 0.001 : 0.0);
        out << "\n";
    }
    out << "END_DATA\n";
    TestSupport::writeFile(path, out.str());
    return path.string();
}

// Answers the window's requests: the open dialog with `openPath`, the
// selection dialog with `onDialog`, questions from `answers`; records the
// message texts and the dialogs shown.
class Driver {
public:
    std::string openPath;
    std::function<void(MIimport&)> onDialog;
    std::vector<int> answers;
    Strings messages, dialogs, openTitles;

    Driver() {
        Messages::setHandler([this](const Messages::Request& r) -> Messages::Answer {
            switch (r.kind) {
            case Messages::Kind::OpenFile:
                openTitles.push_back(r.title);
                return {0, openPath};
            case Messages::Kind::Modal:
                dialogs.push_back(r.text);
                if (r.text == "MIimport" && onDialog) onDialog(*MIimport::existing());
                return {0};
            case Messages::Kind::Question: {
                messages.push_back(r.text);
                const int a = answers.empty() ? 0 : answers.front();
                if (!answers.empty()) answers.erase(answers.begin());
                return {a};
            }
            default:
                messages.push_back(r.text);
                return {0};
            }
        });
    }
};

void click(MIimport& d, int row, const char* heading) {
    for (int c = 0; c < 8; ++c)
        if (d.SampleSelect->horizontalHeaderItem(c)->text() == QLatin1String(heading))
            d.SampleSelect_CellClick(row, c, 0, 0);
}

}  // namespace

TEST(MiImportChoice, UsableColumnsColoursAndClicks) {
    MiImport::Choice ch;
    // Conditions by the window's buttons: enabled, or disabled and chosen.
    ch.open({false, false, false}, {false, false, true});
    EXPECT_EQ(ch.MxSelected, (std::array<bool, 6>{false, false, true, false, false, true}));
    EXPECT_EQ(ch.columnChecked, (std::array<int, 6>{-1, -1, -1, -1, -1, -1}));
    EXPECT_FALSE(ch.click(0, 0));
    EXPECT_EQ(ch.cellColour(0, 0), MiImport::kUnusable);
    EXPECT_EQ(ch.cellColour(3, 2), MiImport::kFree);

    EXPECT_TRUE(ch.click(1, 2));
    EXPECT_EQ(ch.cellColour(1, 2), MiImport::kChecked);
    EXPECT_EQ(ch.cellColour(0, 2), MiImport::kTaken);
    EXPECT_EQ(ch.cellColour(0, 5), MiImport::kFree);  // a click never changes another column
    EXPECT_TRUE(ch.click(3, 2));                      // the check moves
    EXPECT_EQ(ch.columnChecked[2], 3);
    EXPECT_TRUE(ch.sideChosen(0));
    EXPECT_FALSE(ch.sideChosen(1));
    EXPECT_TRUE(ch.click(3, 2));  // released: the column is white again
    EXPECT_EQ(ch.columnChecked[2], -1);
    EXPECT_EQ(ch.cellColour(0, 2), MiImport::kFree);
    EXPECT_FALSE(ch.anyChecked());

    ch.open({true, true, true}, {false, false, false});
    EXPECT_EQ(ch.MxSelected, (std::array<bool, 6>{true, true, true, true, true, true}));
    ch.open({false, false, false}, {false, false, false});
    EXPECT_EQ(ch.MxSelected, (std::array<bool, 6>{}));
}

TEST(MiImportChoice, NamesAndDeclaredCondition) {
    EXPECT_EQ(MiImport::rowName({}, 0), "Spectrum-1");
    EXPECT_EQ(MiImport::rowName({}, 11), "Spectrum-12");
    EXPECT_EQ(MiImport::rowName({"a b", "c"}, 1), "c");
    const struct {
        std::string tag, shown;
        unsigned colour;
    } cases[] = {{"M1", "M1", MiImport::kConditionKnown},
                 {"m2", "m2", MiImport::kConditionKnown},
                 {"", "(none)", MiImport::kConditionOther},
                 {"M3", "M3", MiImport::kConditionOther},
                 {"multiple", "multiple", MiImport::kConditionOther}};
    for (const auto& c : cases) {
        EXPECT_EQ(MiImport::conditionText(c.tag), c.shown) << c.tag;
        EXPECT_EQ(MiImport::conditionColour(c.tag), c.colour) << c.tag;
    }
}

TEST_F(Fixture, LoadButtonAssignsChosenSpectraAndZeroesTheSidesOtherConditions) {
    MI& w = window();
    measured(1, 0.5, 0.5, 0.5);
    w.data.MI_Instrument[0] = "i1Pro 2";
    w.data.MI_Instrument_SN[0] = "123";
    Driver drv;
    drv.openPath = writeSpectra(dir / "tiles.txt", 3, true, "M1");
    Strings info;
    QStringList names;
    drv.onDialog = [&](MIimport& d) {
        for (int i = 0; i < 3; ++i) info.push_back(d.FileInfo[i]->text().toStdString());
        for (int r = 0; r < d.SampleSelect->ListCount(); ++r) names << d.SampleSelect->Cell(r, 1);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("MI input spectrum selection"));
        EXPECT_EQ(d.size(), QSize(600, 385));
        click(d, 1, "Ref-M2");
        click(d, 0, "Name");  // names and numbers change nothing
        d.OKButton_Action();
    };
    w.MI_loadData_Action(1);  // either button: the dialog decides the side

    EXPECT_EQ(drv.openTitles, Strings{"Open a File which contains one or more REFLECTANCE spectrum(s)"});
    EXPECT_EQ(drv.dialogs, Strings{"MIimport"});
    EXPECT_EQ(info, (Strings{"tiles.txt", "3", "M1"}));
    EXPECT_EQ(names, (QStringList{"tile0", "tile1", "tile2"}));
    EXPECT_EQ(w.data.spectrum[0][2][0], 0.201);
    EXPECT_EQ(w.data.spectrum[0][2][35], 0.2);
    EXPECT_EQ(w.data.spectrum[0][0], flat(0.0));
    EXPECT_EQ(w.data.spectrum[0][1], flat(0.0));
    EXPECT_EQ(w.data.spectrum[1][0], flat(0.5));  // the sample is untouched
    EXPECT_TRUE(w.data.hasData(0));
    EXPECT_EQ(w.data.MI_InputFileName[0], "tiles.txt");
    EXPECT_EQ(w.data.MI_Instrument[0], "");
    EXPECT_EQ(w.data.MI_Instrument_SN[0], "");
    EXPECT_EQ(fillOf(w.MI_status[0]), 0x00FF00u);
    EXPECT_FALSE(w.MI_importCancel);
    EXPECT_EQ(AppTestSupport::beeps(), 1);
    EXPECT_TRUE(drv.messages.empty());
    EXPECT_TRUE(pollRuns());
    EXPECT_EQ(QDir(QString::fromStdString(GlobalVariables::PrefLastFolderOpenMI)).canonicalPath(),
              QDir(QString::fromStdString(dir.path().string())).canonicalPath());
    EXPECT_EQ(MIimport::existing(), nullptr);
}

// Mended fault: in "MI input spectrum selection" the keys reached the list
// and moved its current cell, but Space never ticked a Ref- or Sam- cell,
// so no spectrum could be taken from a file without the mouse. Tab into
// the list, the arrows to a cell, Space ticks and unticks it, Return is OK.
TEST_F(Fixture, TheKeysAloneTickASpectrumAndOKTakesItIn) {
    MI& w = window();
    Driver drv;
    drv.openPath = writeSpectra(dir / "tiles.txt", 3, true);
    drv.onDialog = [&](MIimport& d) {
        ListBox& list = *d.SampleSelect;
        ASSERT_TRUE(TestSupport::giveKeys(*d.CancelButton));
        TestSupport::pressTab();
        ASSERT_EQ(QApplication::focusWidget(), &list) << "Tab from Cancel comes to the list";
        for (Qt::Key k : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Right}) TestSupport::pressInFocus(k);
        ASSERT_EQ(list.currentRow(), 1);
        ASSERT_EQ(list.horizontalHeaderItem(list.currentColumn())->text(), QStringLiteral("Ref-M0"));
        TestSupport::pressInFocus(Qt::Key_Space);
        EXPECT_TRUE(list.CellCheck(1, 2)) << "Space ticks the current cell";
        EXPECT_EQ(d.choice.columnChecked[0], 1);
        TestSupport::pressInFocus(Qt::Key_Space);
        EXPECT_FALSE(list.CellCheck(1, 2)) << "and unticks it";
        EXPECT_EQ(d.choice.columnChecked[0], -1);
        TestSupport::pressInFocus(Qt::Key_Down);
        TestSupport::pressInFocus(Qt::Key_Space);
        EXPECT_TRUE(list.CellCheck(2, 2));
        TestSupport::pressInFocus(Qt::Key_Return);
        EXPECT_FALSE(d.isVisible()) << "Return is the dialog's OK";
    };
    w.MI_loadData_Action(0);
    EXPECT_TRUE(drv.messages.empty()) << ::testing::PrintToString(drv.messages);
    EXPECT_FALSE(w.MI_importCancel);
    EXPECT_DOUBLE_EQ(w.data.spectrum[0][0][35], 0.3) << "the third tile, flat at 0.3";
    EXPECT_EQ(fillOf(w.MI_status[0]), 0x00FF00u);
}

// Mended fault: a pair loaded with only M2 readings showed, under M0,
// ".00 / .00 / .00" in every L*a*b* field and ".00" for the differences and
// both indices: a perfect match for data that do not exist. A condition for
// which a side holds no spectrum shows its figures empty.
TEST_F(Fixture, APairLoadedUnderM2ShowsNoFiguresUnderM0) {
    MI& w = window();
    Driver drv;
    drv.openPath = writeSpectra(dir / "pair.txt", 2, true, "M2");
    drv.onDialog = [&](MIimport& d) {
        click(d, 0, "Ref-M2");
        click(d, 1, "Sam-M2");
        d.OKButton_Action();
    };
    w.MI_loadData_Action(0);
    ASSERT_EQ(fillOf(w.MI_status[0]), 0x00FF00u);
    ASSERT_EQ(fillOf(w.MI_status[1]), 0x00FF00u);
    const auto figures = [&w] {
        Strings out;
        for (int i = 0; i < 5; ++i) out.push_back(w.MI_data[i]->Text().toStdString());
        for (int i = 0; i < 3; ++i) out.push_back(w.MI_dataSMI[i]->Text().toStdString());
        out.push_back(w.MI_dataMI->Text().toStdString());
        for (int i = 0; i < 4; ++i) out.push_back(w.MI_CIIText[i]->text().toStdString());
        return out;
    };
    QTest::mouseClick(w.MeasCondButton[0], Qt::LeftButton);
    ASSERT_TRUE(w.MeasCondButton[0]->Value());
    EXPECT_EQ(figures(), (Strings{"", "", "", "", "", "", "", "", "", "CII:", "CII:", "CII:", "CII:"}));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(w.data.PatchColor[i], MiModel::kGrey) << i;
    // M2 shows the pair; back on M0 nothing is left of it.
    QTest::mouseClick(w.MeasCondButton[2], Qt::LeftButton);
    for (const std::string& f : figures()) EXPECT_NE(f.substr(0, 4), "") << f;
    EXPECT_NE(w.MI_dataSMI[0]->Text(), ".00") << "two different tiles";
    QTest::mouseClick(w.MeasCondButton[0], Qt::LeftButton);
    EXPECT_EQ(figures(), (Strings{"", "", "", "", "", "", "", "", "", "CII:", "CII:", "CII:", "CII:"}));
}

TEST_F(Fixture, OneSpectrumServesBothSidesAndOnlyDisabledUnchosenConditionsAreBlocked) {
    connect(false, "i1Pro");  // one condition: M2 (no UV cut: M0)
    MI& w = window();
    Driver drv;
    drv.openPath = writeSpectra(dir / "plain.txt", 1, false);
    drv.onDialog = [&](MIimport& d) {
        EXPECT_EQ(d.SampleSelect->Cell(0, 1), QStringLiteral("Spectrum-1"));
        EXPECT_EQ(d.FileInfo[1]->text(), QStringLiteral("1"));
        EXPECT_EQ(d.FileInfo[2]->text(), QStringLiteral("(none)"));
        const int usable = w.MeasCondButton[0]->Value() ? 0 : 2;
        for (int k = 0; k < 6; ++k) EXPECT_EQ(d.choice.MxSelected[k], k % 3 == usable) << k;
        click(d, 0, usable == 0 ? "Ref-M0" : "Ref-M2");
        click(d, 0, usable == 0 ? "Sam-M0" : "Sam-M2");
        click(d, 0, usable == 0 ? "Ref-M1" : "Ref-M0");  // unusable: nothing
        EXPECT_FALSE(d.SampleSelect->CellCheck(0, usable == 0 ? 3 : 2));
        EXPECT_TRUE(d.SampleSelect->CellCheck(0, 2 + usable));
        d.OKButton_Action();
        EXPECT_EQ(w.data.spectrum[0][usable], w.data.spectrum[1][usable]);
        EXPECT_EQ(w.data.spectrum[1][usable][1], 0.1);
    };
    w.MI_loadData_Action(0);
    EXPECT_EQ(drv.dialogs.size(), 1u);
    EXPECT_EQ(fillOf(w.MI_status[0]), 0x00FF00u);
    EXPECT_EQ(fillOf(w.MI_status[1]), 0x00FF00u);
}

TEST_F(Fixture, NothingCheckedAsksContinueOrCancelAndCancelLeavesTheWindow) {
    MI& w = window();
    measured(0, 0.3, 0.3, 0.3);
    const auto before = w.data.spectrum;
    Driver drv;
    drv.openPath = writeSpectra(dir / "tiles.txt", 2, true);
    drv.answers = {0, 1};  // "Continue", then "Cancel"
    bool stillOpen = false;
    drv.onDialog = [&](MIimport& d) {
        d.OKButton_Action();
        stillOpen = d.isVisible() || d.result() == 0;
        d.OKButton_Action();
    };
    w.MI_loadData_Action(0);
    EXPECT_EQ(drv.messages, (Strings{"No spectrum was selected! Click 'Continue' to make a selection.",
                                     "No spectrum was selected! Click 'Continue' to make a selection."}));
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(w.MI_importCancel);
    EXPECT_EQ(w.data.spectrum, before);
    EXPECT_EQ(AppTestSupport::beeps(), 2);  // one before each question, none for the cancelled import
    EXPECT_TRUE(pollRuns());

    // The close box (Escape as well) gives the import up like Cancel.
    w.MI_importCancel = false;
    drv.onDialog = [](MIimport& d) { d.reject(); };
    AppTestSupport::beeps() = 0;
    w.MI_loadData_Action(0);
    EXPECT_TRUE(w.MI_importCancel);
    EXPECT_EQ(AppTestSupport::beeps(), 0);
}

// Cancel while the spectra of a large file are listed: no selection
// dialog, the window as it was, no beep.
TEST_F(Fixture, CancelWhileTheSpectraAreListedGivesTheImportUp) {
    MI& w = window();
    measured(0, 0.3, 0.3, 0.3);
    const auto before = w.data.spectrum;
    Driver drv;
    drv.openPath = writeSpectra(dir / "tiles.txt", 5, true);
    int listed = 0;
    LoadProgress::testHook() = [&listed](QProgressDialog& d, int done) {
        listed = done;
        if (done == 2) d.cancel();
    };
    w.MI_loadData_Action(0);
    LoadProgress::testHook() = nullptr;
    EXPECT_EQ(listed, 2);
    EXPECT_TRUE(drv.dialogs.empty());
    EXPECT_TRUE(drv.messages.empty());
    EXPECT_TRUE(w.MI_importCancel);
    EXPECT_EQ(w.data.spectrum, before);
    EXPECT_EQ(AppTestSupport::beeps(), 0);
    EXPECT_TRUE(pollRuns());
    EXPECT_EQ(MIimport::existing(), nullptr);
}

TEST_F(Fixture, CancelledOpenDialogAnd5nmFilesShowNoSelection) {
    MI& w = window();
    Driver drv;
    w.MI_loadData_Action(0);  // cancelled: an empty path
    EXPECT_TRUE(drv.messages.empty());
    EXPECT_TRUE(drv.dialogs.empty());
    EXPECT_TRUE(pollRuns());

    drv.openPath = writeSpectra(dir / "fine.txt", 1, false, {}, 5);
    w.MI_loadData_Action(0);
    EXPECT_EQ(drv.messages, Strings{"This tool cannot open files with 5 nm data!"});

    drv.messages.clear();
    w.FolderItemArray = {QString::fromStdString((dir / "fine.txt").string())};
    w.processDroppedFiles();
    EXPECT_EQ(drv.messages, Strings{"This tool cannot open files with 5 nm data!\nFile name: fine.txt"});
    EXPECT_TRUE(drv.dialogs.empty());
    EXPECT_FALSE(w.data.hasData(0));
    EXPECT_EQ(AppTestSupport::beeps(), 0);
    EXPECT_TRUE(pollRuns());
}

TEST_F(Fixture, DroppedFilesOpenOneDialogEachAndAFolderBetweenIsReported) {
    MI& w = window();
    Driver drv;
    std::filesystem::create_directory(dir / "sub");
    const QList<QUrl> dropped{QUrl::fromLocalFile(QString::fromStdString(writeSpectra(dir / "a.txt", 1, false))),
                              QUrl::fromLocalFile(QString::fromStdString((dir / "sub").string())),
                              QUrl::fromLocalFile(QString::fromStdString(writeSpectra(dir / "b.txt", 2, false)))};
    Strings order;
    drv.onDialog = [&](MIimport& d) {
        order.push_back(d.FileInfo[0]->text().toStdString());
        click(d, d.SampleSelect->LastIndex(), order.size() == 1 ? "Ref-M0" : "Sam-M0");
        d.OKButton_Action();
    };
    const std::string lastFolder = GlobalVariables::PrefLastFolderOpenMI;
    ASSERT_TRUE(w.MI_loadData_DropObject(0, dropped));
    EXPECT_FALSE(pollRuns()) << "paused from the drop on";
    w.DropTimer_Action();
    EXPECT_EQ(order, (Strings{"a.txt", "b.txt"}));
    EXPECT_EQ(drv.messages, Strings{"You cannot drag and drop folders!\nFolder name: < sub >"});
    EXPECT_EQ(w.data.MI_InputFileName[0], "a.txt");
    EXPECT_EQ(w.data.MI_InputFileName[1], "b.txt");
    EXPECT_EQ(w.data.spectrum[1][0][1], 0.2);
    EXPECT_EQ(AppTestSupport::beeps(), 2);
    EXPECT_EQ(GlobalVariables::PrefLastFolderOpenMI, lastFolder);
    EXPECT_TRUE(pollRuns());
}

TEST_F(Fixture, DropsWhileTheSelectionDialogIsOpenOnlyBeep) {
    MI& w = window();
    GlobalVariables::Sample_spectrumArray = Array2D<double>(36, 1);
    GlobalVariables::Sample_NameArray.clear();
    const bool wasEnabled = w.MI_getAMBIENT[0]->isEnabled();
    const bool polling = pollRuns();
    {
        MIimport dialog(w);
        dialog.show();
        AppTestSupport::processEvents();
        const QList<QUrl> urls{QUrl::fromLocalFile(QString::fromStdString((dir / "x.txt").string()))};
        EXPECT_FALSE(w.MI_loadData_DropObject(0, urls));
        EXPECT_FALSE(w.MI_loadAMBIENT_DropObject(0, urls));
        EXPECT_EQ(AppTestSupport::beeps(), 2);
        EXPECT_EQ(w.waitingDrops(), 0u);
        EXPECT_EQ(w.MI_getAMBIENT[0]->isEnabled(), wasEnabled);
        EXPECT_EQ(pollRuns(), polling);
    }
}

// While the selection dialog holds a file's spectra, what else reaches the
// program (a press of the other "Load...", of CRI's or RAL DESIGN's load, of
// the window's save, a drop on CRI) starts no other import or save: each only beeps, the shared import
// arrays keep the file, and OK takes the spectrum ticked in it.
TEST_F(Fixture, NoOtherImportStartsWhileTheSelectionDialogHoldsTheSpectra) {
    MI& w = window();
    measured(1, 0.5, 0.5, 0.5);  // a sample, so that the window has a file to save
    top();  // the shell, whose beep the refusals sound
    CRI& cri = CRI::instance();
    RAL& ral = RAL::instance();
    Driver drv;
    drv.openPath = writeSpectra(dir / "tiles.txt", 3, true, "M1");
    const std::string single = writeSpectra(dir / "single.txt", 1, true);
    int shown = 0;
    int refusals = -1;
    bool dropTaken = true;
    std::size_t namesUnder = 0;
    drv.onDialog = [&](MIimport& d) {
        if (++shown > 1) return d.CancelButton_Action();  // a second one: never, but no loop
        drv.openPath = single;  // what a second import would open
        w.MI_loadData[1]->click();
        ral.RAL_loadData->click();
        cri.CRI_loadData->click();
        w.SaveMeas_Action();  // a save of the window's measurements
        dropTaken = cri.dropFiles({QUrl::fromLocalFile(QString::fromStdString(single))});
        refusals = AppTestSupport::beeps();
        namesUnder = GlobalVariables::Sample_NameArray.size();
        click(d, 1, "Ref-M2");
        d.OKButton_Action();
    };
    w.MI_loadData_Action(0);

    EXPECT_EQ(refusals, 5);
    EXPECT_FALSE(dropTaken);
    EXPECT_EQ(drv.openTitles.size(), 1u);
    EXPECT_EQ(drv.dialogs, Strings{"MIimport"});
    EXPECT_EQ(namesUnder, 3u);
    EXPECT_EQ(w.data.spectrum[0][2][0], 0.201);
    EXPECT_EQ(w.data.MI_InputFileName[0], "tiles.txt");
    EXPECT_EQ(cri.SAMPLES_Number, 0);
    EXPECT_FALSE(BusyWork::running());
    EXPECT_TRUE(drv.messages.empty()) << ::testing::PrintToString(drv.messages);
}

// A drop whose timer fires while other long work holds the busy guard (a
// load in another window) waits: nothing is opened then, and the drop's
// file comes to the selection dialog once the work has ended.
TEST_F(Fixture, ADropWhoseTimeComesDuringOtherWorkLoadsAfterIt) {
    MI& w = window();
    Driver drv;
    const std::string tiles = writeSpectra(dir / "tiles.txt", 3, true, "M1");
    drv.onDialog = [&](MIimport& d) {
        click(d, 2, "Ref-M0");
        d.OKButton_Action();
    };
    ASSERT_TRUE(w.MI_loadData_DropObject(0, {QUrl::fromLocalFile(QString::fromStdString(tiles))}));
    {
        const BusyWork::Scope otherWork;
        w.DropTimer_Action();  // its time comes between the other work's steps
        EXPECT_TRUE(drv.dialogs.empty());
        EXPECT_EQ(w.waitingDrops(), 1u);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.waitingDrops() == 0 && !drv.dialogs.empty(); }, 30000));
    EXPECT_EQ(drv.dialogs, Strings{"MIimport"});
    EXPECT_EQ(w.data.spectrum[0][0][0], 0.301);
    EXPECT_EQ(w.data.MI_InputFileName[0], "tiles.txt");
}

// The listing's progress and the import's messages through the program's
// real dialogs, each answered 1.5 s after it came up: a listing slow
// enough to show its progress (from its own steps), then the selection
// dialog with nothing ticked, whose question takes the Return (Continue),
// then a spectrum ticked and OK. No progress covers any of them and each
// is the window that takes the keys.
TEST_F(Fixture, TheListingsProgressNeverCoversTheImportsDialogsAndMessages) {
    MI& w = window();
    Messages::setHandler({});
    const int rows = 8;
    const std::string file = writeSpectra(dir / "many.txt", rows, true);
    bool progressSeen = false;
    TestSupport::LoadClock clock;
    LoadProgress::testHook() = [&](QProgressDialog& d, int) {
        progressSeen = progressSeen || d.isVisible();
        clock.pass(200);  // a listing of 1.6 s on the load's clock
    };
    int turns = 0;
    int listed = 0;
    TestSupport::DialogAnswerer answerer(file, 1500, [&](QWidget& shown) {
        auto* d = qobject_cast<MIimport*>(&shown);
        ASSERT_NE(d, nullptr);
        listed = d->SampleSelect->ListCount();
        if (turns++ > 0) click(*d, 2, "Ref-M0");
        d->OKButton->click();
    });
    w.MI_loadData_Action(0);
    LoadProgress::testHook() = nullptr;
    EXPECT_TRUE(progressSeen);
    EXPECT_EQ(listed, rows);
    ASSERT_EQ(answerer.seen().size(), 4u);  // open, selection, question, selection
    EXPECT_EQ(answerer.seen()[1].title, "MI input spectrum selection");
    EXPECT_EQ(answerer.seen()[2].text, "No spectrum was selected! Click 'Continue' to make a selection.");
    EXPECT_EQ(answerer.seen()[2].pressed, "Continue");
    EXPECT_EQ(answerer.seen()[3].title, "MI input spectrum selection");
    for (const auto& s : answerer.seen()) {
        SCOPED_TRACE(s.title + ": " + s.text);
        EXPECT_EQ(s.faults(), "");
    }
    EXPECT_FALSE(w.MI_importCancel);
    EXPECT_EQ(w.data.spectrum[0][0][1], 0.3);
    EXPECT_EQ(fillOf(w.MI_status[0]), 0x00FF00u);
    EXPECT_FALSE(TestSupport::DialogAnswerer::progressShown());
}

// The file's reading and the listing of its spectra are one work with one
// progress: it shows a second after the file's choice on the load's clock,
// in whichever step runs then (here the listing, the reading having taken
// 0.7 s of it), and stays up to the listing's end; by Load... and by a drop.
// Mended fault: the listing began a progress of its own, with a clock of its
// own, so that a large file showed none for up to two seconds.
TEST_F(Fixture, TheReadingAndTheListingShowOneProgressASecondAfterTheFilesChoice) {
    MI& w = window();
    Driver drv;
    drv.openPath = writeSpectra(dir / "tiles.txt", 60, true);
    drv.onDialog = [](MIimport& d) { d.CancelButton_Action(); };
    const std::function<void()> roads[] = {
        [&w] { w.MI_loadData_Action(0); },
        [&w, &drv] {
            ASSERT_TRUE(w.MI_loadData_DropObject(0, {QUrl::fromLocalFile(QString::fromStdString(drv.openPath))}));
            w.DropTimer_Action();
        },
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(&road == &roads[0] ? "Load..." : "a drop");
        TestSupport::LoadClock clock;
        struct Step {
            qint64 at;
            bool listing, shown;
        };
        std::vector<Step> steps;
        qint64 reading = 0;
        LoadProgress::testHook() = [&](QProgressDialog& d, int) {
            const bool listing = d.labelText().startsWith(QStringLiteral("Listing"));
            steps.push_back({clock.now(), listing, d.isVisible()});
            const qint64 step = listing ? 50 : std::min<qint64>(350, 700 - reading);
            if (!listing) reading += step;
            clock.pass(step);
        };
        drv.dialogs.clear();
        road();
        LoadProgress::testHook() = nullptr;
        ASSERT_FALSE(steps.empty());
        EXPECT_FALSE(steps.front().listing) << "the reading had no progress";
        EXPECT_EQ(reading, 700) << "the reading took less than its 0.7 s";
        // Shown by the step a second in (at the next update, 40 ms on).
        const auto late = LoadProgress::kShowAfterMs + LoadProgress::kUpdateEveryMs + 50;
        int listed = 0;
        for (const Step& s : steps) {
            listed += s.listing;
            if (s.at >= late) EXPECT_TRUE(s.shown) << "no progress shown at " << s.at << " ms";
            if (s.at < LoadProgress::kShowAfterMs) EXPECT_FALSE(s.shown) << "progress shown at " << s.at << " ms";
        }
        EXPECT_EQ(listed, 60);
        EXPECT_TRUE(steps.back().at >= late + 500) << "the listing ended before its progress was long up";
        ASSERT_FALSE(drv.dialogs.empty());
        EXPECT_EQ(drv.dialogs.back(), "MIimport");
    }
}

// A listing of more than 9,999 spectra shows every row number whole, and the
// name column keeps the rest of the list's width.
TEST_F(Fixture, ListingOfTensOfThousandsShowsEveryRowNumberWhole) {
    MI& w = window();
    Driver drv;
    drv.openPath = writeSpectra(dir / "many.txt", 12000, false);
    int cut = -1, total = 0, nameWidth = 0, listed = 0;
    drv.onDialog = [&](MIimport& d) {
        ListBox& l = *d.SampleSelect;
        listed = l.ListCount();
        const QFontMetrics metrics(l.font());
        const int margin = l.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &l) + 1;
        const int cellText = l.columnWidth(0) - 1 - 2 * margin;  // less the grid line and the text margins
        cut = 0;
        for (int r = 0; r < listed; ++r) cut += metrics.horizontalAdvance(l.Cell(r, 0)) > cellText;
        nameWidth = l.columnWidth(1);
        // The name column gives up the room: the two share what they had.
        total = l.columnWidth(0) + l.columnWidth(1) + 6 * 58 + 2 * l.frameWidth() + 16;
        d.CancelButton_Action();
    };
    w.MI_loadData_Action(0);
    EXPECT_EQ(listed, 12000);
    EXPECT_EQ(cut, 0);
    EXPECT_GT(nameWidth, 100);
    EXPECT_EQ(total, 560);
}
