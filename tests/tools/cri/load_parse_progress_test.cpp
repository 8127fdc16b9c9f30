// A large file's reading and parsing under the load's progress, by the Load
// button and by a drop of two files: the progress steps from the file's
// choice on (each step answers a screen reader's waiting requests and, once
// the dialog shows, paints and takes Cancel), one dialog covers the reading
// and the lamps, and a Cancel while the file is parsed gives the load up
// with the list as it was and nothing said.
// Mended fault: the whole file was read and parsed before the load's first
// step, so that for a second or more after Return nothing was painted, no
// request answered and Cancel could not be pressed.
#include <QApplication>
#include <QProgressDialog>
#include <algorithm>
#include <QUrl>

#include "app/load_progress.h"
#include "cri_fixture.h"

namespace {

using CriTest::illuminant;

constexpr int kLamps = 5000;

class CriLoadParseProgress : public CriTest::Fixture {
protected:
    void TearDown() override {
        LoadProgress::testHook() = nullptr;
        CriTest::Fixture::TearDown();
    }
    std::string lamps(const std::string& name) {
        std::vector<CRIProcessing::Spectrum5nm> spectra;
        for (int k = 0; k < kLamps; ++k) spectra.push_back(illuminant(k % 2 ? "D65" : "A", 300 + k % 100));
        return write(name, spectra, 10);
    }
    // The steps seen: the dialog, its label, whether the file's spectra
    // were in the import arrays yet.
    struct Step {
        const QProgressDialog* dialog;
        QString label;
        bool parsed;
    };
};

enum class Road { Button, Drop };

TEST_F(CriLoadParseProgress, OneProgressCoversTheReadingAndTheLampsAndCancelDuringTheParseGivesTheLoadUp) {
    const std::string first = lamps("first.txt"), second = lamps("second.txt");
    // Cancel pressed in the parse of no file, of the first or of the last.
    enum class In { None, First, Last };
    for (const auto& [road, in] : {std::pair{Road::Button, In::None}, std::pair{Road::Button, In::First},
                                   std::pair{Road::Drop, In::None}, std::pair{Road::Drop, In::First},
                                   std::pair{Road::Drop, In::Last}}) {
        const bool cancel = in != In::None;
        {
            SCOPED_TRACE(std::string(road == Road::Button ? "Load button" : "drop of two files") +
                         (in == In::First ? ", Cancel during the first file's parse"
                                          : in == In::Last ? ", Cancel during the second file's parse" : ""));
            closeAll();
            addRow(illuminant("A", 500), QStringLiteral("Kept"));
            CRI& w = window();
            GlobalVariables::Sample_spectrumArray = Array2D<double>(36, 1);  // no file's spectra yet
            std::vector<Step> steps;
            LoadProgress::testHook() = [&](QProgressDialog& d, int) {
                const bool parsed = GlobalVariables::Sample_spectrumArray.cols() == std::size_t(kLamps);
                steps.push_back({&d, d.labelText(), parsed});
                // Pressed in the file's parse, as a click on Cancel does.
                const bool inFile = d.labelText().contains(in == In::Last ? QStringLiteral("second.txt") : QStringLiteral("first.txt"));
                if (cancel && inFile && d.labelText().startsWith(QStringLiteral("Reading")) &&
                    steps.size() % 7 == 0)
                    d.cancel();
            };
            if (road == Road::Button) {
                messages.queue(Messages::Answer(0, first));  // the open dialog
                w.CRI_loadData_Action();
            } else {
                ASSERT_TRUE(w.dropFiles({QUrl::fromLocalFile(QString::fromStdString(first)),
                                         QUrl::fromLocalFile(QString::fromStdString(second))}));
                w.DropTimer->DropTimer_Action();
            }
            LoadProgress::testHook() = nullptr;
            AppTestSupport::processEvents();
            EXPECT_TRUE(messages.texts().empty()) << ::testing::PrintToString(messages.texts());
            // The reading stepped before the file's spectra were there, under
            // the one dialog that then went on with the lamps.
            const auto reading = std::find_if(steps.begin(), steps.end(), [](const Step& s) {
                return s.label.startsWith(QStringLiteral("Reading < first.txt >")) && !s.parsed;
            });
            ASSERT_NE(reading, steps.end()) << "no step while the file was parsed";
            if (!cancel) EXPECT_GE(std::count_if(steps.begin(), steps.end(), [](const Step& s) { return !s.parsed; }), 20);
            if (road == Road::Drop && in != In::First)
                EXPECT_TRUE(std::any_of(steps.begin(), steps.end(), [](const Step& s) {
                    return s.label.startsWith(QStringLiteral("Reading < second.txt >"));
                }));
            for (const Step& s : steps) EXPECT_EQ(s.dialog, reading->dialog) << s.label.toStdString();
            if (cancel) {
                ASSERT_EQ(w.MeasList->ListCount(), 1) << "the list not as it was";
                EXPECT_EQ(names().front(), QStringLiteral("Kept"));
                EXPECT_EQ(w.SAMPLES_Number, 1);
                EXPECT_FALSE(std::any_of(steps.begin(), steps.end(), [&](const Step& s) {
                    return s.label.startsWith(QStringLiteral("Loading")) && in == In::First;
                })) << "lamps were loaded after the Cancel";
            } else {
                EXPECT_EQ(w.SAMPLES_Number, 1 + (road == Road::Button ? 1 : 2) * kLamps);
                EXPECT_TRUE(std::any_of(steps.begin(), steps.end(), [](const Step& s) {
                    return s.label.startsWith(QStringLiteral("Loading the spectra of < first.txt >"));
                }));
            }
            for (const QWidget* top : QApplication::topLevelWidgets())
                EXPECT_FALSE(qobject_cast<const QProgressDialog*>(top) && top->isVisible()) << "a progress left up";
        }
    }
}

}  // namespace
