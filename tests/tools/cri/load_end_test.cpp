// The desktop's request to end the program (SIGTERM, caught by the program's
// own handler) while a CRI load tells of one dim lamp after another: the load
// gives up as by its Cancel and the quit saves. Real dialogs, in a process of
// its own, where the signal is caught.
#include <signal.h>

#include <QElapsedTimer>
#include <QUrl>

#include "app/end_requests.h"
#include "app/load_progress.h"
#include "cri_fixture.h"
#include "support/dialog_answerer.h"
#include "support/fresh_process.h"

namespace {

using CriTest::illuminant;

class CriLoadEnd : public CriTest::Fixture {};

// Mended fault: each message was closed by the signal's Cancel, but the load
// went on with the next lamp and its message, so the program ended only
// once the whole file had been read (44 s for 2,000 lamps; a logout held as
// long). The signal now stops the load within a row, by the Load button
// and by a drop of several files alike, the list stays as before the load,
// and the quit saves the preferences and the windows.
TEST_F(CriLoadEnd, ASignalDuringTheDimLampsMessagesStopsTheLoadAndTheQuitSaves) {
    constexpr int kLamps = 300;
    constexpr int kSignalAt = 3;  // the message during which the signal comes
    enum class Road { Button, Drop };
    for (const Road road : {Road::Button, Road::Drop}) {
        SCOPED_TRACE(road == Road::Button ? "Load button" : "drop of two files");
        const auto session = [this, road]() -> std::string {
            Messages::setHandler({});  // the real dialogs
            top().Show();
            GlobalVariables::PrefRGBvsRGB_CAT = "Bradford";  // a preference changed in the session
            const std::string file =
                write("dim.txt", std::vector<CRIProcessing::Spectrum5nm>(kLamps, illuminant("A", 0.5)), 5);
            CRI& w = window();
            EndRequests::catchSignals();

            int rowsReached = 0;
            // The lamps' steps (the file's reading steps under its own label).
            LoadProgress::testHook() = [&rowsReached](QProgressDialog& d, int) {
                if (d.labelText().startsWith(QStringLiteral("Loading"))) ++rowsReached;
            };
            // The messages come up one by one; the signal comes with the third.
            int messages = 0;
            const bool openDialogFirst = road == Road::Button;
            int ups = 0, depth = 0;
            const Messages::DialogWatch watch([&] {
                const int now = Messages::openDialogs();
                if (now > depth && ++ups > (openDialogFirst ? 1 : 0) && ++messages == kSignalAt) ::raise(SIGTERM);
                depth = now;
            });
            // Every window answered by a person 0.1 s after it came up,
            // the open dialog with the file.
            TestSupport::DialogAnswerer answerer(file, 100);
            if (road == Road::Button) {
                w.CRI_loadData->click();
            } else {
                const QUrl url = QUrl::fromLocalFile(QString::fromStdString(file));
                if (!w.dropFiles({url, url})) return "the drop was refused";
                w.DropTimer->DropTimer_Action();
            }
            LoadProgress::testHook() = nullptr;

            std::string fault;
            // The signal's message, at most one more had it come late.
            if (messages < kSignalAt || messages > kSignalAt + 1)
                fault += std::to_string(messages) + " messages shown, " + std::to_string(kSignalAt) + " expected; ";
            if (rowsReached > kSignalAt + 2)
                fault += "the load went on through " + std::to_string(rowsReached) + " rows; ";
            if (w.SAMPLES_Number != 0 || w.MeasList->ListCount() != 0) fault += "rows were kept; ";
            // The quit follows once the event loop is back.
            QElapsedTimer clock;
            clock.start();
            while (TopWindow::exists() && clock.elapsed() < 20000) AppTestSupport::processEvents();
            if (TopWindow::exists()) return fault + "the launcher is still open";
            const std::string saved = TestSupport::readFile(dir.path() / "data" / "Orvanel" / "data8.kzp");
            if (saved.find("PrefRGBvsRGB_CAT: \"Bradford\"") == std::string::npos) fault += "the CAT was not saved; ";
            if (saved.find("PrefOpenedWindows: \",CRI,TopWindow\"") == std::string::npos)
                fault += "the windows were not recorded:\n" + saved;
            return fault;
        };
        EXPECT_IN_FRESH_PROCESS(session);
    }
}

}  // namespace
