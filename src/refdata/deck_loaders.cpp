// Start-up readers of the colour-deck database: deck names and the Munsell
// renotation rows. Both open the file read-only, and both treat a file that
// cannot be opened or read as fatal: one message, RealQuit set, false returned
// so that start-up stops before anything else is shown.
#include <string>
#include <vector>

#include "platform/message_service.h"
#include "refdata/colour_decks.h"
#include "refdata/deck_database.h"
#include "refdata/reference_loaders.h"
#include "state/GlobalVariables.h"

namespace Loaders {
namespace {

const char* const kDeckNamesFatal =
    "(EM-19) Velquor cannot open the ColorDecks database. This program will terminate.";
const char* const kMunsellFatal =
    "(EM-22) Velquor cannot open the ColorDecks database. This program will terminate.";

BusyNotice& busyNotice() {
    static BusyNotice notice;
    return notice;
}

// Closes the busy window on every road out of the loader.
class BusyGuard {
public:
    explicit BusyGuard(const std::string& item) {
        if (busyNotice().show) {
            busyNotice().show(item);
            shown_ = true;
        }
    }
    ~BusyGuard() { close(); }
    void close() {
        if (shown_ && busyNotice().close) busyNotice().close();
        shown_ = false;
    }

private:
    bool shown_ = false;
};

bool fatal(const std::string& text) {
    Messages::show(text);
    GlobalVariables::RealQuit = true;
    return false;
}

}  // namespace

void setBusyNotice(BusyNotice notice) {
    busyNotice() = std::move(notice);
}

bool loadDeckNames() {
    return loadDeckNames(GlobalVariables::GetColorDecks());
}

bool loadDeckNames(const std::filesystem::path& database) {
    // The message names the file that could not be used.
    const std::string fatalText = std::string(kDeckNamesFatal) + "\n" + database.string();
    Decks::Database db(database);
    if (!db.ok()) return fatal(fatalText);
    Decks::Statement q(db, "SELECT deck_name FROM deckInfo");
    const int col = q.columnIndex("deck_name");
    if (!q.ok() || col < 0) return fatal(fatalText);
    std::vector<std::string> names;
    // Rows beyond the tenth are ignored: the deck menus and the selection
    // dialog hold ten decks.
    while (names.size() < static_cast<std::size_t>(GlobalVariables::kMaxDecks) && q.step())
        names.push_back(q.columnText(col));
    if (q.failed()) return fatal(fatalText);
    GlobalVariables::DeckNames = std::move(names);
    return true;
}

bool loadMunsell_HVC() {
    return loadMunsell_HVC(GlobalVariables::GetColorDecks());
}

bool loadMunsell_HVC(const std::filesystem::path& database) {
    // The hue names come first: they exist even when the database fails.
    GlobalVariables::HVC_HueName = {"R", "YR", "Y", "GY", "G", "BG", "B", "PB", "P", "RP"};
    Decks::Database db(database);
    if (!db.ok()) return fatal(kMunsellFatal);

    BusyGuard busy("Munsell data");
    std::int64_t n = -1;
    {
        Decks::Statement count(db, "select count(*) from Munsell_HVC");
        if (count.step()) n = count.columnInt(0);
        if (count.failed() || n < 0) {
            busy.close();
            return fatal(kMunsellFatal);
        }
    }
    // Sized once from the count; the rows are read into a local table so that
    // a failure leaves HVC_Data as it was.
    Array2D<double> data(7, static_cast<std::size_t>(n));
    Decks::Statement q(db, "SELECT L ,a, b, H1, H2, V, C FROM Munsell_HVC");
    const char* const fields[7] = {"L", "a", "b", "H1", "H2", "V", "C"};
    int col[7];
    bool columnsFound = q.ok();
    for (int f = 0; f < 7; ++f) {
        col[f] = q.columnIndex(fields[f]);
        columnsFound = columnsFound && col[f] >= 0;
    }
    if (!columnsFound) {
        busy.close();
        return fatal(kMunsellFatal);
    }
    std::size_t i = 0;
    while (i < data.cols() && q.step()) {
        for (int f = 0; f < 7; ++f) data(f, i) = q.columnDouble(col[f]);
        ++i;
    }
    busy.close();
    if (q.failed()) return fatal(kMunsellFatal);
    if (i < data.cols()) data.resize(7, i);
    GlobalVariables::HVC_Data = std::move(data);
    return true;
}

bool loadReferenceData() {
    std::string notCopied;
    if (!loadReferenceData(GlobalVariables::GetColorDecks(&notCopied))) return false;
    // Told once, at start; later uses of the database try the copy again.
    if (!notCopied.empty()) Messages::show(notCopied);
    return true;
}

bool loadReferenceData(const std::filesystem::path& database) {
    loadIlluminants();
    loadSpaces();
    loadCIE1931();
    loadMiscData();
    if (!loadDeckNames(database)) return false;
    if (!loadMunsell_HVC(database)) return false;
    loadDefaultModes();
    load_CCTuv();
    return true;
}

}  // namespace Loaders
