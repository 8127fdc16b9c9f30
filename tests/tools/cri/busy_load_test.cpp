// A CRI load holds the program's busy guard: what comes in between its
// items (a press of the window's own "Load..." or "Save to file...", of
// another window's load or of a save that asks for its file at once, a
// drop's timer) starts no second load, import or save; each is refused with
// the beep, and the load ends whole, every lamp under its own name. A drop
// that was waiting loads after it.
#include <QDir>
#include <QMimeData>
#include <QUrl>

#include "app/load_progress.h"
#include "platform/busy_work.h"
#include "cri_fixture.h"
#include "tools/ral/ral_window.h"
#include "tools/whiteness/whiteness_window.h"

namespace {

using CriTest::illuminant;

class CriBusyLoad : public CriTest::Fixture {
protected:
    void TearDown() override {
        LoadProgress::testHook() = nullptr;
        CriTest::Fixture::TearDown();
    }
    std::vector<CRIProcessing::Spectrum5nm> lamps(int n) {
        std::vector<CRIProcessing::Spectrum5nm> out;
        for (int k = 0; k < n; ++k) out.push_back(illuminant(k % 2 ? "D65" : "A", 300 + 10 * k));
        return out;
    }
    static std::vector<std::string> numbered(const char* stem, int n) {
        std::vector<std::string> out;
        for (int k = 1; k <= n; ++k) out.push_back(stem + std::to_string(k));
        return out;
    }
    // A 10 nm file of one reflectance, as RAL DESIGN takes it.
    std::string reflectance(const std::string& file) {
        CRIProcessing::Spectrum5nm flat{};
        flat.fill(0.5);
        return write(file, {flat}, 10, {"Swatch"});
    }
    QStringList filesInDir() const {
        return QDir(QString::fromStdString(dir.path().string())).entryList(QDir::Files, QDir::Name);
    }
    // Each file dialog and window dialog the recorder was asked for.
    std::vector<std::string> dialogsAsked() const {
        std::vector<std::string> out;
        for (const Messages::Request& r : messages.requests())
            if (r.kind != Messages::Kind::Message && r.kind != Messages::Kind::Question)
                out.push_back(r.title.empty() ? r.text : r.title);
        return out;
    }
};

TEST_F(CriBusyLoad, PressesBetweenTheItemsStartNoOtherLoadOrSave) {
    top();  // the shell, whose beep the refusals sound
    CRI& w = window();
    RAL& ral = RAL::instance();
    const int n = 8;
    const std::string first = write("first.txt", lamps(n), 5, numbered("Lamp", n));
    const std::string second = write("second.txt", lamps(2), 5, numbered("Other", 2));
    const std::string swatch = reflectance("swatch.txt");
    const QStringList inputs = filesInDir();
    // Answers that a second road would take, were it let through: the
    // other files, an accepted export dialog and places to save to.
    messages.queue({0, first});
    for (const std::string& path : {swatch, (dir.path() / "saved.txt").string(), second})
        messages.queue({0, path});
    messages.queue({1});
    messages.queue({0, (dir.path() / "report.txt").string()});
    messages.queue({0, (dir.path() / "filter.txt").string()});
    const int beeps = AppTestSupport::beeps();
    int refusalsSeen = -1;
    LoadProgress::testHook() = [&](QProgressDialog&, int at) {
        if (at != 3) return;
        ral.RAL_loadData->click();  // another window's load, through the shared arrays
        w.CRI_loadData->click();    // the window's own load, nested
        w.Export->click();          // "Save to file..." of the rows loaded so far
        // A save whose file dialog comes first (Whiteness's UV filter), no
        // dialog of its own before it.
        Whiteness::instance().Wh_saveFilter->click();
        refusalsSeen = AppTestSupport::beeps() - beeps;
    };
    w.CRI_loadData->click();

    EXPECT_EQ(refusalsSeen, 4);
    EXPECT_EQ(dialogsAsked(), std::vector<std::string>{"Open a File which contains one or more AMBIENT spectrum(s)"});
    EXPECT_EQ(w.SAMPLES_Number, n);
    std::vector<QString> expected;
    for (const std::string& s : numbered("Lamp", n)) expected.push_back(QString::fromStdString(s));
    EXPECT_EQ(names(), expected);
    EXPECT_EQ(filesInDir(), inputs) << "nothing may be saved during the load";
    EXPECT_FALSE(BusyWork::running());
    EXPECT_TRUE(messages.texts().empty()) << ::testing::PrintToString(messages.texts());
}

// A drop's timer that fires between the items waits; the drop loads once
// the load has ended, into its own window.
TEST_F(CriBusyLoad, ADropWaitingWhenTheLoadBeganLoadsAfterIt) {
    top();
    CRI& w = window();
    RAL& ral = RAL::instance();
    const int n = 6;
    const std::string first = write("first.txt", lamps(n), 5, numbered("Lamp", n));
    const std::string swatch = reflectance("swatch.txt");
    ASSERT_TRUE(ral.RAL_loadData_DropObject({QUrl::fromLocalFile(QString::fromStdString(swatch))}));
    messages.queue({0, first});
    const std::string ralSaved = (dir.path() / "swatch-RAL.txt").string();
    messages.queue({0, ralSaved});
    bool refusedDrop = false;
    // The drop's save dialog, whenever it comes (on a busy machine its
    // turn may come before the load's click has returned): after its last lamp.
    bool savedAfterLoad = false;
    messages.watch([&](const Messages::Request& r) {
        if (r.kind == Messages::Kind::SaveFile) savedAfterLoad = w.SAMPLES_Number == n;
    });
    LoadProgress::testHook() = [&](QProgressDialog&, int at) {
        if (at != 2) return;
        ral.DropTimer->DropTimer_Action();  // the timer fires between the items
        // A new drop onto the list is refused while the load runs.
        refusedDrop = !w.dropFiles({QUrl::fromLocalFile(QString::fromStdString(first))});
    };
    w.CRI_loadData->click();
    LoadProgress::testHook() = nullptr;

    EXPECT_TRUE(refusedDrop);
    EXPECT_EQ(w.SAMPLES_Number, n);
    std::vector<QString> expected;
    for (const std::string& s : numbered("Lamp", n)) expected.push_back(QString::fromStdString(s));
    EXPECT_EQ(names(), expected);
    // The waiting drop's turn: it saves its conversion after the load.
    ASSERT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(ralSaved); }, 30000))
        << ::testing::PrintToString(messages.texts());
    EXPECT_EQ(dialogsAsked().size(), 2u);
    EXPECT_EQ(messages.requests().back().kind, Messages::Kind::SaveFile);
    EXPECT_TRUE(savedAfterLoad) << "the drop's save dialog came inside the load";
    EXPECT_EQ(w.SAMPLES_Number, n);
}

}  // namespace
