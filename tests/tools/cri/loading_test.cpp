// Spectrum files into the CRI window: one or many spectra at 5 or 10 nm,
// names from the file, refused spectra, the Load button's dialog road, and
// drops (the window check, a running tune stopped, two drops in one period,
// a folder refused, the inputs given back).
#include <QDialog>
#include <set>
#include <QMimeData>
#include <QUrl>

#include "app/load_progress.h"
#include "colour/resampling.h"
#include "colour/tm30/tm30.h"
#include "cri_fixture.h"
#include "same_row.h"

namespace {

using CriTest::illuminant;

class CriLoading : public CriTest::Fixture {
protected:
    void drop(const std::vector<std::string>& paths) {
        QList<QUrl> urls;
        for (const auto& p : paths) urls.push_back(QUrl::fromLocalFile(QString::fromStdString(p)));
        ASSERT_TRUE(window().dropFiles(urls));
        window().DropTimer->DropTimer_Action();
    }
};

TEST_F(CriLoading, OneSpectrumAt5nmIsStoredUnchangedUnderTheFileName) {
    const auto lamp = illuminant("A", 250);
    drop({write("Lamp_A.txt", {lamp}, 5)});
    CRI& w = window();
    ASSERT_EQ(w.SAMPLES_Number, 1) << ::testing::PrintToString(messages.texts());
    EXPECT_EQ(names(), std::vector<QString>{"Lamp_A"});
    for (std::size_t i = 0; i < 71; ++i) EXPECT_NEAR(w.SAMPLES_spectrum5nm(i, 0), lamp[i], 1e-9 * lamp[i] + 1e-12);
    EXPECT_EQ(checkedRows(), std::vector<int>{0});
    EXPECT_EQ(selectedRows(), std::vector<int>{0});
    EXPECT_EQ(w.CRI_Status->fill(), QColor(0, 0xFF, 0));
    EXPECT_NEAR(w.processed.TEST_Brightness, 250, 1e-3);
}

TEST_F(CriLoading, A10nmSpectrumIsResampledByThePreference) {
    const auto lamp = illuminant("D65", 400);
    std::array<double, 36> ten{};
    for (int i = 0; i < 36; ++i) ten[i] = lamp[2 * i];
    for (int pref : {0, 1}) {
        SCOPED_TRACE(pref);
        closeAll();
        GlobalVariables::Pref_Interpolation = pref;
        drop({write("ten.txt", {lamp}, 10)});
        std::array<double, 71> expected{};
        if (pref == 1) GlobalVariables::InterpolateCubicSpline(ten, expected);
        else GlobalVariables::InterpolateLagrange(ten, expected);
        CRI& w = window();
        ASSERT_EQ(w.SAMPLES_Number, 1);
        for (std::size_t i = 0; i < 71; ++i) EXPECT_NEAR(w.SAMPLES_spectrum5nm(i, 0), expected[i], 1e-6 * std::abs(expected[i]));
        for (int i = 0; i < 36; ++i) EXPECT_NEAR(GlobalVariables::spectrumVector[i], ten[i], 1e-6 * ten[i]);
    }
}

TEST_F(CriLoading, ManySpectraWithARefusedOneKeepTheirFilePositions) {
    for (bool named : {false, true}) {
        SCOPED_TRACE(named);
        closeAll();
        addRow(illuminant("A", 100));
        addRow(illuminant("A", 200));
        const std::vector<std::string> sampleNames = named ? std::vector<std::string>{"Warm", "Dark", "Cool"}
                                                           : std::vector<std::string>{};
        const std::size_t before = messages.texts().size();
        drop({write("three.txt", {illuminant("A", 300), illuminant("A", 0.5), illuminant("D65", 700)}, 5, sampleNames)});
        CRI& w = window();
        const auto all = messages.texts();
        const std::vector<std::string> t(all.begin() + static_cast<long>(before), all.end());
        EXPECT_EQ(std::count(t.begin(), t.end(), "The Illuminance is less than 1 lux. Please redo this measurement."), 1);
        EXPECT_EQ(names(), named ? (std::vector<QString>{"Ambient-1", "Ambient-2", "Warm", "Cool"})
                                 : (std::vector<QString>{"Ambient-1", "Ambient-2", "Spectrum-1", "Spectrum-3"}));
        EXPECT_EQ(checkedRows(), std::vector<int>{3});
        EXPECT_EQ(selectedRows(), (std::vector<int>{2, 3}));
        EXPECT_EQ(w.SAMPLES_Number, 4);
        EXPECT_EQ(w.SAMPLES_spectrum5nm.cols(), 5u);
        EXPECT_NEAR(w.processed.TEST_Brightness, 700, 1e-3);
    }
}

TEST_F(CriLoading, TheLoadButtonRoad) {
    CRI& w = window();
    // Cancelled dialog: nothing changes, the poll runs again.
    top().setTimerToolsMode(0);
    w.CRI_loadData->click();
    EXPECT_EQ(w.SAMPLES_Number, 0);
    EXPECT_TRUE(top().TimerTools->isActive());
    // A refused single spectrum: no row, red light, a beep all the same.
    const int beeps = AppTestSupport::beeps();
    messages.queue({0, write("dim.txt", {illuminant("A", 0.2)}, 5)});
    w.CRI_loadData->click();
    EXPECT_EQ(w.SAMPLES_Number, 0);
    EXPECT_EQ(w.CRI_Status->fill(), QColor(0xFF, 0, 0));
    EXPECT_EQ(AppTestSupport::beeps(), beeps + 1);
    // An accepted one; the folder preference follows the chosen file.
    messages.queue({0, write("Bright.txt", {illuminant("A", 800)}, 5)});
    w.CRI_loadData->click();
    EXPECT_EQ(names(), std::vector<QString>{"Bright"});
    EXPECT_EQ(GlobalVariables::PrefLastFolderOpenCRI, dir.path().string());
    EXPECT_TRUE(top().TimerTools->isActive());
}

TEST_F(CriLoading, FilesAreTakenWhenDroppedOnTheListOrTheLoadButtonOnly) {
    CRI& w = window();
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(QString::fromStdString(write("On_list.txt", {illuminant("A", 300)}, 5)))});
    const auto dropAt = [&](QWidget* target, QPoint offset) {
        const QPointF at = target ? QPointF(target->mapTo(&w, offset)) : QPointF(offset);
        // As a drag does: it enters the window, then drops.
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&w, &enter);
        QDropEvent event(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&w, &event);
    };
    dropAt(nullptr, w.spectrumCanvas->mapTo(&w, QPoint(20, 20)));
    EXPECT_FALSE(w.DropTimer->pending()) << "the spectrum plot takes no files";
    dropAt(w.MeasList, QPoint(40, 60));
    EXPECT_TRUE(w.DropTimer->pending());
    dropAt(w.CRI_loadData, QPoint(10, 10));
    EXPECT_EQ(w.DropTimer->queued().size(), 2);
    w.DropTimer->DropTimer_Action();
    EXPECT_EQ(names(), (std::vector<QString>{"On_list", "On_list"}));
}

TEST_F(CriLoading, AnErrorOnTheLoadRoadRestoresThePollAndTheLamp) {
    CRI& w = window();
    w.SAMPLES_spectrum5nm = Array2D<double>(71, 0);  // a store without its free slot: storing fails
    top().setTimerToolsMode(0);
    messages.queue({0, write("Lamp.txt", {illuminant("A", 300)}, 5)});
    w.CRI_loadData->click();
    ASSERT_FALSE(messages.texts().empty());
    EXPECT_EQ(messages.texts().back().rfind("(Exception error) An Exception error occured when opening the file.\n", 0), 0u);
    EXPECT_TRUE(top().TimerTools->isActive());
    EXPECT_EQ(w.CRI_Status->fill(), QColor(0xFF, 0, 0)) << "not left yellow";
    EXPECT_EQ(w.SAMPLES_Number, 0);
}

TEST_F(CriLoading, DropsAreRefusedWhileAnotherWindowIsOpen) {
    CRI& w = window();
    QDialog other;
    other.setWindowTitle("Preferences");
    WindowRegistry::instance().add(&other);
    other.show();
    const int beeps = AppTestSupport::beeps();
    EXPECT_FALSE(w.dropFiles({QUrl::fromLocalFile(QString::fromStdString(write("x.txt", {illuminant("A", 300)}, 5)))}));
    EXPECT_EQ(AppTestSupport::beeps(), beeps + 1);
    EXPECT_FALSE(w.DropTimer->pending());
    other.hide();
    WindowRegistry::instance().remove(&other);
}

TEST_F(CriLoading, ADropStopsTuningAndASecondDropInThePeriodAddsItsFiles) {
    CRI& w = window();
    GlobalVariables::InstrumentNameInternal = "i1Pro2";
    w.updateFlags();
    w.CRI_TuneButton->setText("Stop tuning");
    w.CRI_TuneTimer->setMode(2);
    w.CRI_getData->hide();
    const QString first = QString::fromStdString(write("first.txt", {illuminant("A", 300)}, 5));
    const QString second = QString::fromStdString(write("second.txt", {illuminant("D65", 600)}, 5));
    ASSERT_TRUE(w.dropFiles({QUrl::fromLocalFile(first)}));
    EXPECT_EQ(w.CRI_TuneButton->text(), "Tune");
    EXPECT_EQ(w.CRI_TuneTimer->Mode(), 0);
    EXPECT_FALSE(w.CRI_getData->isEnabled());
    EXPECT_FALSE(w.CRI_TuneButton->isEnabled());
    EXPECT_FALSE(top().TimerTools->isActive());
    ASSERT_TRUE(w.dropFiles({QUrl::fromLocalFile(second)}));
    EXPECT_EQ(w.DropTimer->queued(), (QStringList{first, second}));
    // The queue's own 100 ms timer (late on a loaded machine).
    EXPECT_TRUE(QTest::qWaitFor([&w] { return !w.DropTimer->pending(); }, 10000));
    EXPECT_EQ(names(), (std::vector<QString>{"first", "second"}));
    EXPECT_TRUE(w.CRI_getData->isEnabled()) << "the first drop's record gives the inputs back";
    EXPECT_TRUE(w.CRI_TuneButton->isEnabled());
    EXPECT_TRUE(top().TimerTools->isActive());
    EXPECT_EQ(w.CRI_Status->fill(), QColor(0, 0xFF, 0));
}

TEST_F(CriLoading, AFolderIsRefusedAndTheNextFileLoaded) {
    std::filesystem::create_directories(dir.path() / "Lamps");
    drop({(dir.path() / "Lamps").string(), write("Lamp_B.txt", {illuminant("A", 300)}, 5)});
    EXPECT_EQ(messages.texts().front(), "You cannot drag and drop folders!\nFolder name: < Lamps >");
    EXPECT_EQ(names(), std::vector<QString>{"Lamp_B"});
    EXPECT_EQ(window().CRI_Status->fill(), QColor(0, 0xFF, 0));
}

TEST_F(CriLoading, AnErrorWhileProcessingStopsTheDropAndGivesTheInputsBack) {
    CRI& w = window();
    GlobalVariables::InstrumentNameInternal = "i1Pro2";
    w.updateFlags();
    w.DropTimer->LoadFile = [](const QString&) { throw std::runtime_error("broken"); };
    ASSERT_TRUE(w.dropFiles({QUrl::fromLocalFile(QString::fromStdString(write("y.txt", {illuminant("A", 300)}, 5)))}));
    w.DropTimer->DropTimer_Action();
    ASSERT_FALSE(messages.texts().empty());
    EXPECT_EQ(messages.texts().back().rfind("(Exception error) An Exception error occured when opening the file.\nbroken", 0), 0u);
    EXPECT_TRUE(w.CRI_getData->isEnabled());
    EXPECT_TRUE(top().TimerTools->isActive());
}

}  // namespace

namespace {

class CriLoadCancel : public CriTest::Fixture {
protected:
    void TearDown() override {
        LoadProgress::testHook() = nullptr;
        CriTest::Fixture::TearDown();
    }
    // Presses Cancel when the given number of spectra of a file are done.
    void cancelAt(int done) {
        LoadProgress::testHook() = [done](QProgressDialog& d, int at) {
            if (at == done) d.cancel();
        };
    }
    std::vector<CRIProcessing::Spectrum5nm> lamps(int n, double firstLux) {
        std::vector<CRIProcessing::Spectrum5nm> out;
        for (int k = 0; k < n; ++k) out.push_back(illuminant(k % 2 ? "D65" : "A", firstLux + 10 * k));
        return out;
    }
};

// Cancel on every road puts back the rows, the store (free column
// included), the selection, the checked row, the results and the light.
TEST_F(CriLoadCancel, CancelLeavesTheListAsItWasBeforeTheLoad) {
    enum class Road { Button, DropOneFile, DropSecondFile };
    for (Road road : {Road::Button, Road::DropOneFile, Road::DropSecondFile}) {
        SCOPED_TRACE(static_cast<int>(road));
        closeAll();
        addRow(illuminant("A", 100));
        addRow(illuminant("D65", 200));
        addRow(illuminant("A", 300));
        CRI& w = window();
        ListBox& l = *w.MeasList;
        l.setCellCheck(2, 0, false);
        l.setCellCheck(1, 0, true);
        ASSERT_TRUE(w.input_PROCESS(1));
        l.setListIndex(0);
        l.setSelected(2, true);
        for (std::size_t i = 0; i < 71; ++i) w.SAMPLES_spectrum5nm(i, 3) = 7.0 + double(i);  // the free column
        const auto spectra = w.SAMPLES_spectrum5nm;
        const auto namesBefore = names();
        const double luxBefore = w.processed.TEST_Brightness;
        const QColor lightBefore = w.CRI_Status->fill();
        const std::string first = write("first.txt", lamps(6, 400), 5), second = write("second.txt", lamps(6, 900), 5);
        cancelAt(4);
        if (road == Road::Button) {
            messages.queue({0, first});
            w.CRI_loadData->click();
        } else {
            std::vector<std::string> files{first};
            if (road == Road::DropSecondFile) {
                files = {write("before.txt", lamps(2, 600), 5), first, second};
                // Cancel in the second file only: the first gives its rows.
                LoadProgress::testHook() = [calls = 0](QProgressDialog& d, int at) mutable {
                    if (at == 0 && d.labelText().startsWith(QStringLiteral("Loading"))) ++calls;  // a file's first lamp
                    if (calls == 2 && at == 4) d.cancel();
                };
            }
            QList<QUrl> urls;
            for (const auto& p : files) urls.push_back(QUrl::fromLocalFile(QString::fromStdString(p)));
            ASSERT_TRUE(w.dropFiles(urls));
            w.DropTimer->DropTimer_Action();
        }
        EXPECT_EQ(names(), namesBefore);
        EXPECT_EQ(w.SAMPLES_Number, 3);
        ASSERT_EQ(w.SAMPLES_spectrum5nm.cols(), spectra.cols());
        for (std::size_t c = 0; c < spectra.cols(); ++c)
            for (std::size_t i = 0; i < 71; ++i) EXPECT_EQ(w.SAMPLES_spectrum5nm(i, c), spectra(i, c)) << c << " " << i;
        EXPECT_EQ(selectedRows(), (std::vector<int>{0, 2}));
        EXPECT_EQ(checkedRows(), std::vector<int>{1});
        EXPECT_EQ(w.processed.TEST_Brightness, luxBefore);
        EXPECT_EQ(w.CRI_Status->fill(), lightBefore);
        EXPECT_TRUE(top().TimerTools->isActive());
        EXPECT_TRUE(messages.texts().empty()) << ::testing::PrintToString(messages.texts());
    }
}

// The files of one drop share one progress: a drop of many short files
// that runs over a second shows it as a long file does.
TEST_F(CriLoadCancel, TheFilesOfADropShareOneProgress) {
    std::set<const QProgressDialog*> dialogs;
    int maximum = 0;
    LoadProgress::testHook() = [&](QProgressDialog& d, int) {
        dialogs.insert(&d);
        maximum = d.maximum();
    };
    const std::string a = write("a.txt", lamps(2, 300), 5), b = write("b.txt", lamps(3, 400), 5),
                      c = write("c.txt", lamps(2, 500), 5);
    QList<QUrl> urls;
    for (const auto& p : {a, b, c}) urls.push_back(QUrl::fromLocalFile(QString::fromStdString(p)));
    ASSERT_TRUE(window().dropFiles(urls));
    window().DropTimer->DropTimer_Action();
    EXPECT_EQ(window().SAMPLES_Number, 7);
    EXPECT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(maximum, 7);
}

// The rows a file gives are its spectra processed one by one on their own:
// the stored spectra, and the shown results those of the last one with
// every metric (the TM-30 editions, computed beside the others, included).
TEST_F(CriLoadCancel, EachRowIsItsSpectrumProcessedAlone) {
    const auto spectra = lamps(4, 250);
    LoadProgress::testHook() = [](QProgressDialog&, int) {};  // a hook that cancels nothing
    messages.queue({0, write("four.txt", spectra, 5)});
    CRI& w = window();
    w.CRI_loadData->click();
    ASSERT_EQ(w.SAMPLES_Number, 4);
    EXPECT_EQ(w.SAMPLES_spectrum5nm.cols(), 5u);
    for (std::size_t c = 0; c < 4; ++c)
        for (std::size_t i = 0; i < 71; ++i)
            EXPECT_NEAR(w.SAMPLES_spectrum5nm(i, c), spectra[c][i], 1e-12 * spectra[c][i]);
    EXPECT_EQ(selectedRows(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(checkedRows(), std::vector<int>{3});

    std::vector<double> last(71);
    for (std::size_t i = 0; i < 71; ++i) last[i] = w.SAMPLES_spectrum5nm(i, 3);
    CRIProcessing::ProcessedRow alone;
    ASSERT_TRUE(CRIProcessing::process(last, alone));
    CriTest::expectSameRow(w.processed, alone);
    const CRIProcessing::ProcessedRow& p = w.processed;
    // The editions as one thread computes them, one after the other.
    for (bool edition18 : {false, true}) {
        const CRIProcessing::TM30Results& r = edition18 ? p.TM3018 : p.TM3015;
        CRIProcessing::TM30Results serial;
        const auto f = edition18 ? &GlobalVariables::TM3018 : &GlobalVariables::TM3015;
        serial.REF_CCTstring = f(alone.TEST_CCT, alone.TEST_spectrum5nm, serial.Ri, serial.XYZdisplay, serial.JabM,
                                 serial.ChromaBin, serial.XYZbin, serial.DeltaE, serial.REF_spectrum);
        EXPECT_EQ(r.REF_CCTstring, serial.REF_CCTstring);
        EXPECT_EQ(r.Ri, serial.Ri);
        EXPECT_EQ(r.JabM, serial.JabM);
        EXPECT_EQ(r.DeltaE, serial.DeltaE);
    }
}

// Cells too large to compute with: the file is refused once, with that
// reason, on the Load button's road and in a drop; nothing of it is taken
// and the list keeps its selection, as after a file whose every spectrum is
// too dim.
TEST_F(CriLoadCancel, AFileOfValuesTooLargeIsRefusedOnceAndTheSelectionKept) {
    CriTest::Fixture::addRow(illuminant("A", 100));
    CriTest::Fixture::addRow(illuminant("D65", 200));
    CRI& w = window();
    w.MeasList->setListIndex(0);
    CRIProcessing::Spectrum5nm huge{}, largest{};
    huge.fill(1e308);
    largest.fill(1.7e308);
    const auto namesBefore = names();
    const std::string tooLarge = " > holds values too large to be summed as finite numbers.\nImport was cancelled.";
    const std::string dim = "The Illuminance is less than 1 lux. Please redo this measurement.";
    struct Case {
        std::string file;
        std::vector<CRIProcessing::Spectrum5nm> spectra;
        std::vector<std::string> said;
    };
    const std::vector<Case> cases = {
        {"huge.txt", {huge, huge, huge}, {"ERROR: File < huge.txt" + tooLarge}},
        {"mixed.txt", {illuminant("D65", 300), largest, huge}, {"ERROR: File < mixed.txt" + tooLarge}},
        {"dim.txt", {illuminant("A", 0.2), illuminant("A", 0.5)}, {dim, dim}}};
    for (bool dropped : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.file + (dropped ? " dropped" : " loaded"));
            const std::size_t before = messages.texts().size();
            const QColor lightBefore = w.CRI_Status->fill();
            const std::string path = write(c.file, c.spectra, 5);
            if (dropped) {
                ASSERT_TRUE(w.dropFiles({QUrl::fromLocalFile(QString::fromStdString(path))}));
                w.DropTimer->DropTimer_Action();
            } else {
                messages.queue({0, path});
                w.CRI_loadData->click();
            }
            const auto all = messages.texts();
            EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(before), all.end()), c.said);
            EXPECT_EQ(names(), namesBefore);
            EXPECT_EQ(w.SAMPLES_Number, 2);
            EXPECT_EQ(selectedRows(), std::vector<int>{0});
            EXPECT_EQ(checkedRows(), std::vector<int>{1});
            if (c.file != "dim.txt" || dropped) {
                EXPECT_EQ(w.CRI_Status->fill(), lightBefore);
            }
        }
    }
}

}  // namespace
