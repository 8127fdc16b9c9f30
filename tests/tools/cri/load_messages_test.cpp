// The messages of a load through the program's real dialogs, each answered
// by Return 1.5 s after it came up: a file of five spectra of which three
// are too dim, by the Load button (its open dialog answered too) and by a
// drop, with and without the progress up between them, and a file of
// values too large. Each message is the window that takes the keys, no
// progress covers it, its OK takes the Return, and the load goes on.
#include <QThread>
#include <QUrl>

#include "app/load_progress.h"
#include "cri_fixture.h"
#include "support/dialog_answerer.h"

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
        // A slow load (each step 0.4 s) runs past its second between
        // the messages, so its progress is up when the next one comes.
        bool progressSeen = false;
        LoadProgress::testHook() = [&](QProgressDialog& d, int) {
            progressSeen = progressSeen || d.isVisible();
            if (slow) QThread::msleep(400);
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

}  // namespace
