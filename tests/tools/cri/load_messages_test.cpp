// The messages of a load through the program's real dialogs, each answered
// by Return 1.5 s after it came up: a file of five spectra of which three
// are too dim, by the Load button (its open dialog answered too) and by a
// drop, with and without the progress up between them, and a file of
// values too large. Each message is the window that takes the keys, no
// progress covers it, its OK takes the Return, and the load goes on.
#include <QGuiApplication>
#include <QTest>
#include <QUrl>
#include <QWindow>
#include <algorithm>
#include <set>

#include "app/load_progress.h"
#include "cri_fixture.h"
#include "support/dialog_answerer.h"
#include "support/load_clock.h"

namespace {

using CriTest::illuminant;

const std::string kDim = "The Illuminance is less than 1 lux. Please redo this measurement.";

class CriLoadMessages : public CriTest::Fixture {
protected:
    void SetUp() override {
        CriTest::Fixture::SetUp();
        Messages::setHandler({});  // the real dialogs
    }
    void TearDown() override {
        LoadProgress::testHook() = nullptr;
        CriTest::Fixture::TearDown();
    }
    void drop(const std::string& path) {
        ASSERT_TRUE(window().dropFiles({QUrl::fromLocalFile(QString::fromStdString(path))}));
        window().DropTimer->DropTimer_Action();
    }
};

TEST_F(CriLoadMessages, EveryDimSpectrumIsToldAndAnsweredAndTheBrightOnesLoad) {
    const std::string file = write("five.txt",
                                   {illuminant("A", 0.3), illuminant("D65", 300), illuminant("A", 0.5),
                                    illuminant("D65", 500), illuminant("A", 0.7)},
                                   5);
    enum class Road { Button, Drop };
    for (const auto& [road, slow] : {std::pair{Road::Button, false}, std::pair{Road::Drop, true}}) {
        SCOPED_TRACE(::testing::Message() << (road == Road::Button ? "button" : "drop") << (slow ? " slow" : ""));
        closeAll();
        CRI& w = window();
        // A slow load (each step 0.4 s on the load's clock) runs past its
        // second between the messages, so its progress is up when the next
        // one comes; the quick one takes no time at all.
        TestSupport::LoadClock clock;
        bool progressSeen = false;
        LoadProgress::testHook() = [&](QProgressDialog& d, int) {
            progressSeen = progressSeen || d.isVisible();
            if (slow) clock.pass(400);
        };
        TestSupport::DialogAnswerer answerer(file);
        if (road == Road::Button) w.CRI_loadData->click();
        else drop(file);
        const std::vector<std::string> texts = answerer.texts();
        EXPECT_EQ(std::count(texts.begin(), texts.end(), kDim), 3) << ::testing::PrintToString(texts);
        EXPECT_EQ(answerer.seen().size(), road == Road::Button ? 4u : 3u);  // the open dialog first
        for (const auto& s : answerer.seen()) {
            SCOPED_TRACE(s.title + ": " + s.text);
            EXPECT_EQ(s.faults(), "");
            if (!s.text.empty()) {
                EXPECT_EQ(s.pressed, "OK");
            }
        }
        EXPECT_EQ(progressSeen, slow);
        EXPECT_EQ(names(), (std::vector<QString>{"Spectrum-2", "Spectrum-4"}));
        EXPECT_EQ(w.SAMPLES_Number, 2);
        EXPECT_NEAR(w.processed.TEST_Brightness, 500, 1e-3);
        EXPECT_FALSE(TestSupport::DialogAnswerer::progressShown());
    }
}

TEST_F(CriLoadMessages, ValuesTooLargeAreToldAndAnswered) {
    CRIProcessing::Spectrum5nm huge{};
    huge.fill(1e308);
    const std::string file = write("huge.txt", {huge, illuminant("D65", 300)}, 5);
    TestSupport::DialogAnswerer answerer(file);
    window().CRI_loadData->click();
    ASSERT_EQ(answerer.seen().size(), 2u);
    const auto& s = answerer.seen()[1];
    EXPECT_NE(s.text.find("values too large"), std::string::npos) << s.text;
    EXPECT_EQ(s.faults(), "");
    EXPECT_EQ(s.pressed, "OK");
    EXPECT_EQ(window().SAMPLES_Number, 0);
    EXPECT_FALSE(TestSupport::DialogAnswerer::progressShown());
}

// Mended fault: a person who closed a message of the load with Escape
// pressed twice quickly threw the whole load away: the second press reached
// the progress dialog shown again under it and pressed Cancel, the list went
// back and the light red. A file of 3,200 spectra with five too dim, each
// spectrum a millisecond on the load's clock, so that the progress is up
// when the second message comes and again after each later one. Each
// message is closed by Escape, and a second Escape follows on the load's
// clock 250 ms or 700 ms after the first, into the progress shown again:
// 250 ms after is no answer to the progress, which takes keys only once it
// has been up half a second; 700 ms after gives the load up, as Escape then
// should.
TEST_F(CriLoadMessages, AQuickSecondEscapeDoesNotCancelTheLoad) {
    const std::set<int> dimRows = {2, 1201, 2401, 2801, 3101};  // counted from 1
    std::vector<CRIProcessing::Spectrum5nm> spectra(3200, illuminant("D65", 300));
    for (int row : dimRows) spectra[row - 1] = illuminant("A", 0.5);
    const std::string file = write("many.txt", spectra, 5);
    for (const auto& [againMs, cancels] : {std::pair{250, false}, std::pair{700, true}}) {
        SCOPED_TRACE(::testing::Message() << "second Escape after " << againMs << " ms");
        closeAll();
        CRI& w = window();
        TestSupport::DialogAnswerer answerer(file, 300);
        answerer.answerMessagesWith(Qt::Key_Escape);
        const auto messagesClosed = [&answerer] {
            const auto& seen = answerer.seen();
            return std::count_if(seen.begin(), seen.end(), [](const auto& s) { return !s.text.empty(); });
        };
        // The second press comes at the first step that shows the progress
        // again after a message that covered it, into the window that has
        // the keys; a message that came before the progress was ever up
        // (the first) gets none.
        TestSupport::LoadClock clock;
        std::vector<std::string> again;  // the windows the second presses went to
        std::ptrdiff_t pressedAfter = -1;  // the messages closed at the last second press
        LoadProgress::testHook() = [&](QProgressDialog& d, int) {
            clock.pass(1);
            if (!d.isVisible()) return;
            const std::ptrdiff_t closed = messagesClosed();
            if (pressedAfter < 0) pressedAfter = closed;
            if (closed == pressedAfter) return;
            pressedAfter = closed;
            clock.pass(againMs);
            QWindow* keys = QGuiApplication::focusWindow();
            again.push_back(keys ? keys->title().toStdString() : std::string());
            if (keys) QTest::keyClick(keys, Qt::Key_Escape);
        };
        w.CRI_loadData->click();
        LoadProgress::testHook() = nullptr;
        const std::vector<std::string> texts = answerer.texts();
        for (const auto& s : answerer.seen()) {
            SCOPED_TRACE(s.title + ": " + s.text);
            EXPECT_EQ(s.faults(), "");
            if (!s.text.empty()) EXPECT_EQ(s.pressed, "OK");
        }
        EXPECT_EQ(again, std::vector<std::string>(cancels ? 1 : 4, "Loading"))
            << "each second press reached the progress dialog";
        EXPECT_FALSE(TestSupport::DialogAnswerer::progressShown());
        if (cancels) {
            EXPECT_LT(std::count(texts.begin(), texts.end(), kDim), 5);
            EXPECT_EQ(w.SAMPLES_Number, 0);
            EXPECT_EQ(w.MeasList->ListCount(), 0);
            EXPECT_EQ(w.CRI_Status->fill(), QColor(0xFF, 0, 0));
        } else {
            EXPECT_EQ(std::count(texts.begin(), texts.end(), kDim), 5);
            EXPECT_EQ(w.SAMPLES_Number, 3195);
            ASSERT_EQ(w.MeasList->ListCount(), 3195);
            EXPECT_EQ(w.MeasList->Cell(0, 2), "Spectrum-1");
            EXPECT_EQ(w.MeasList->Cell(3194, 2), "Spectrum-3200");
            EXPECT_EQ(w.CRI_Status->fill(), QColor(0, 0xFF, 0));
        }
    }
}

// Mended fault: a comma-delimited file written with decimal commas ("40,12"
// as 40 and 12) loaded as a lamp of other values without a word. Through
// Load... and its real dialogs: the same lamp with semicolons loads, with
// commas it is refused with its line and nothing of it is loaded.
TEST_F(CriLoadMessages, ACommaFileWithDecimalCommasIsRefusedWithItsLine) {
    const CRIProcessing::Spectrum5nm lamp = illuminant("D65", 300);
    const auto file = [&](const std::string& name, char delimiter) {
        std::string text = "SAMPLE_NAME";
        for (int nm = 380; nm <= 730; nm += 10) text += delimiter + std::to_string(nm);
        text += "\nD65cc";
        for (int i = 0; i < 71; i += 2) {
            std::string value = std::to_string(lamp[std::size_t(i)]);
            value[value.find('.')] = ',';
            text += delimiter + value;
        }
        const auto path = dir.path() / name;
        TestSupport::writeFile(path, text + "\n");
        return path.string();
    };
    CRI& w = window();
    {
        TestSupport::DialogAnswerer answerer(file("semicolons.csv", ';'));
        w.CRI_loadData->click();
        EXPECT_EQ(answerer.texts(), std::vector<std::string>{""});  // the open dialog only
    }
    ASSERT_EQ(names(), std::vector<QString>{"semicolons"});
    const double lux = w.processed.TEST_Brightness;
    EXPECT_NEAR(lux, 300, 0.1);  // read at 10 nm

    TestSupport::DialogAnswerer answerer(file("commas.csv", ','));
    w.CRI_loadData->click();
    ASSERT_EQ(answerer.seen().size(), 2u);
    const auto& s = answerer.seen()[1];
    EXPECT_EQ(s.text,
              "ERROR: File < commas.csv > has 73 fields in line 2, but its header line has 37.\n"
              "With commas between the fields, the decimal mark must be a point.\nImport was cancelled.");
    EXPECT_EQ(s.faults(), "");
    EXPECT_EQ(s.pressed, "OK");
    EXPECT_EQ(names(), std::vector<QString>{"semicolons"});
    EXPECT_EQ(w.SAMPLES_Number, 1);
    EXPECT_EQ(w.processed.TEST_Brightness, lux);
}

}  // namespace
