// The deck pop-ups of a side against the working copy of the deck database.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <algorithm>
#include <filesystem>
#include "app/widgets/page_panel.h"
#include "app/widgets/popup_menu.h"
#include "platform/message_service.h"
#include "refdata/colour_decks.h"
#include "refdata/deck_database.h"
#include "refdata/reference_loaders.h"
#include "rgb_window_fixture.h"
#include "tools/rgb/deck_loading.h"
#include "tools/rgb/deck_select.h"
#include <QCoreApplication>
#include <QPushButton>

namespace GV = GlobalVariables;
using GV::Integer;

namespace {

class RgbDeckPopups : public RgbWindowTest::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        ASSERT_TRUE(Loaders::loadDeckNames(GV::GetColorDecks()));
        unloadDecks(0);
        GV::GUImode = 0;
    }
    void exec(const char* sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(GV::GetColorDecks().c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    int flag(const char* column, int rowID) {
        Decks::Database db(GV::GetColorDecks());
        Decks::Statement q(db, std::string("SELECT ") + column + " FROM deckInfo WHERE rowID=?");
        q.bindInt(1, rowID);
        return q.step() ? int(q.columnInt(0)) : -1;
    }
};

}  // namespace

TEST_F(RgbDeckPopups, ChoiceMovesTheFlagOrLeavesEverythingOnFailure) {
    Window1& w = window();
    w.Show();
    w.SpacePanel1->setValue(1);
    w.loadD1Compare();
    const int n = int(GV::DeckNames.size());
    ASSERT_GE(n, 2);
    EXPECT_EQ(w.D1deckList[0]->ListCount(), n);
    EXPECT_EQ(w.D1deckList[1]->ListCount(), n);
    const int loaded = int(GV::D1DefaultIndex);
    EXPECT_EQ(w.D1deckList[0]->ListIndex(), loaded);
    const int other = loaded == 0 ? 1 : 0;

    // The list page's pop-up is hidden on page 1: its change does nothing.
    w.D1deckList[1]->setListIndex(other);
    EXPECT_EQ(GV::D1DefaultIndex, loaded);

    // A trigger refuses the second statement: one message, the flags rolled back,
    // both pop-ups back on the loaded deck.
    exec("CREATE TRIGGER refuse BEFORE UPDATE OF D1_default ON deckInfo WHEN NEW.D1_default = 1 "
         "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    std::vector<std::string> shown;
    Messages::setHandler([&](const Messages::Request& r) { shown.push_back(r.text); return Messages::Answer{}; });
    w.D1deckList[0]->setListIndex(other);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "(EM-9) Velquor cannot update the ColorDecks database.\nError: 19 - refused");
    EXPECT_EQ(flag("D1_default", loaded + 1), 1);
    EXPECT_EQ(GV::D1DefaultIndex, loaded);
    EXPECT_EQ(w.D1deckList[0]->ListIndex(), loaded);

    exec("DROP TRIGGER refuse");
    w.D1deckList[0]->setListIndex(other);
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(GV::D1DefaultIndex, other);
    EXPECT_EQ(flag("D1_default", other + 1), 1);
    EXPECT_EQ(flag("D1_default", loaded + 1), 0);
    EXPECT_EQ(w.D1deckList[1]->ListIndex(), other) << "the other page's pop-up follows";
    Messages::setHandler({});
}

// The flagged deck's chip table is gone: each load shows the side's message
// and the side keeps the decks it had, its pop-ups included.
TEST_F(RgbDeckPopups, FailedLoadKeepsTheSidesDecks) {
    Window1& w = window();
    w.Show();
    w.SpacePanel1->setValue(1);
    w.loadD1Compare();
    ASSERT_TRUE(GV::D1CompareLoaded);
    const int loaded = int(GV::D1DefaultIndex);
    const std::string other = std::to_string(loaded == 0 ? 2 : 1);  // rowID of another deck
    exec(("UPDATE deckInfo SET D1_ConLoad = (rowID = " + std::to_string(loaded + 1) + ")").c_str());
    w.loadD1Convert();
    ASSERT_TRUE(GV::D1ConvertLoaded);
    const Integer rowID = GV::D1DefaultRowID;
    const Array2D<double> compare = GV::D1_Compare, convert = GV::D1_Convert;
    const std::vector<std::string> compareN = GV::D1_CompareN;
    const std::vector<Integer> listed = GV::D1_loadedConvert;
    const int rows = w.D1deckList[0]->ListCount();
    const std::string table = "Deck" + std::to_string(flag("deckID", std::stoi(other)));
    exec(("DROP TABLE " + table).c_str());
    exec(("UPDATE deckInfo SET D1_default = (rowID = " + other + "), D1_ConLoad = (rowID = " + other + ")").c_str());
    const auto same = [](const Array2D<double>& a, const Array2D<double>& b) {
        if (a.rows() != b.rows() || a.cols() != b.cols()) return false;
        for (std::size_t r = 0; r < a.rows(); ++r)
            for (std::size_t k = 0; k < a.cols(); ++k)
                if (a(r, k) != b(r, k)) return false;
        return true;
    };

    w.Deck1Pict = QImage(4, 4, QImage::Format_RGB32);
    w.loadD1Compare();
    ASSERT_EQ(messages.texts().size(), 1u);
    EXPECT_EQ(messages.texts()[0].rfind("(EM-17) Velquor cannot open the ColorDecks database.\nError: ", 0), 0u);
    EXPECT_NE(messages.texts()[0].find(table), std::string::npos) << messages.texts()[0];
    EXPECT_EQ(GV::D1DefaultRowID, rowID);
    EXPECT_EQ(GV::D1DefaultIndex, loaded);
    EXPECT_TRUE(same(GV::D1_Compare, compare));
    EXPECT_EQ(GV::D1_CompareN, compareN);
    EXPECT_TRUE(w.Deck1Pict.isNull()) << "the strip is drawn anew";

    w.loadD1Convert();
    ASSERT_EQ(messages.texts().size(), 2u);
    EXPECT_EQ(messages.texts()[1].rfind("(EM-18) Velquor cannot open the ColorDecks database.\nError: ", 0), 0u);
    EXPECT_EQ(GV::D1_loadedConvert, listed);
    EXPECT_TRUE(same(GV::D1_Convert, convert));
    for (int p = 0; p < 2; ++p) {
        EXPECT_EQ(w.D1deckList[p]->ListCount(), rows) << p;
        EXPECT_EQ(w.D1deckList[p]->ListIndex(), loaded) << p;
    }
}

// A chosen deck whose chip table lacks a row: its chips are read before any
// flag moves, so the message shows and database, pop-ups and side stay as
// they were; the same choice fails again, and the side still loads.
TEST_F(RgbDeckPopups, ChosenDeckThatFailsToLoadChangesNothing) {
    unloadDecks(1);
    Window1& w = window();
    w.Show();
    w.SpaceTab2->chooseRow(1);  // Deck #2: its Compare deck as a pad
    ASSERT_TRUE(GV::D2CompareLoaded);
    const int loaded = int(GV::D2DefaultIndex);
    ASSERT_EQ(GV::DeckNames[std::size_t(loaded)], "CSS Named Colours");
    ASSERT_EQ(GV::DeckNames[0], "Munsell Renotation (real)");
    const Array2D<double> chips = GV::D2_Compare;
    const int deckID = flag("deckID", 1), count = flag("chip_number", 1);
    exec(("DELETE FROM Deck" + std::to_string(deckID) + " WHERE rowID = 1").c_str());
    const std::string expected = "(EM-20) The deck data of the ColorDecks database are inconsistent.\nThe chip table Deck" +
                                 std::to_string(deckID) + " holds " + std::to_string(count - 1) + " chips, not " +
                                 std::to_string(count) + ".";
    for (int attempt = 1; attempt <= 2; ++attempt) {
        w.D2deckList[0]->setListIndex(0);
        ASSERT_EQ(messages.texts().size(), std::size_t(attempt));
        EXPECT_EQ(messages.texts().back(), expected);
        EXPECT_EQ(flag("D2_default", 1), 0) << attempt;
        EXPECT_EQ(flag("D2_default", loaded + 1), 1) << attempt;
        EXPECT_EQ(GV::D2DefaultIndex, loaded);
        EXPECT_EQ(GV::D2_Compare.cols(), chips.cols());
        for (int p = 0; p < 2; ++p) EXPECT_EQ(w.D2deckList[p]->ListIndex(), loaded) << p;
    }
    w.loadD2Compare();
    EXPECT_EQ(messages.texts().size(), 2u) << "the side's own deck still loads";

    // As the Convert destination: the Convert flags and list stay as well.
    w.ModeConvert_LtoR_set();  // the right side is the destination
    ASSERT_EQ(GV::GUImode, 1);
    const std::vector<Integer> listed = GV::D2_loadedConvert;
    const Integer menu = GV::D2ConLoadMenu;
    ASSERT_EQ(listed[0], 0);
    w.D2deckList[0]->setListIndex(0);
    ASSERT_EQ(messages.texts().size(), 3u);
    EXPECT_EQ(messages.texts().back(), "(EM-21)" + expected.substr(7));
    EXPECT_EQ(flag("D2_ConLoad", 1), 0);
    EXPECT_EQ(flag("D2_ConLoad", loaded + 1), 1);
    EXPECT_EQ(GV::D2_loadedConvert, listed);
    EXPECT_EQ(GV::D2ConLoadMenu, menu);
    EXPECT_EQ(w.D2deckList[0]->ListIndex(), int(menu));
    EXPECT_EQ(w.D2deckList[1]->ListIndex(), int(menu));

    // Every deck ticked in the deck selection: the same.
    const Array2D<Integer> index = GV::D2_ConvertIndex;
    w.D2deckList[0]->setListIndex(int(GV::DeckNames.size()) + 1);  // "Select more than one deck"
    DeckSelect* d = w.findChild<DeckSelect*>();
    ASSERT_NE(d, nullptr);
    d->All_None(0)->click();
    d->OK()->click();
    ASSERT_EQ(messages.texts().size(), 4u);
    EXPECT_EQ(messages.texts().back(), "(EM-21)" + expected.substr(7));
    for (int row = 1; row <= int(GV::DeckNames.size()); ++row)
        EXPECT_EQ(flag("D2_ConLoad", row), row == loaded + 1 ? 1 : 0) << row;
    EXPECT_EQ(GV::D2_loadedConvert, listed);
    for (std::size_t k = 0; k < index.rows(); ++k) EXPECT_EQ(GV::D2_ConvertIndex(k, 0), index(k, 0)) << k;
    EXPECT_EQ(w.D2deckList[0]->ListIndex(), int(menu));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w.ModeCompare_set();
}

TEST_F(RgbDeckPopups, IlluminantChoiceReadaptsFromTheChipsAsRead) {
    Window1& w = window();
    w.Show();
    w.SpacePanel1->setValue(1);
    ASSERT_EQ(w.D1illumList[0]->ListCount(), 8);
    EXPECT_EQ(w.D1illumList[0]->List(7), "Custom");
    w.loadD1Compare();
    ASSERT_TRUE(GV::D1CompareLoaded);
    const int start = int(GV::Deck1illuminant);
    const Array2D<double> loaded = GV::D1_Compare;
    const int other = start == 0 ? 3 : 0;
    w.D1illumList[0]->setListIndex(other);
    EXPECT_EQ(GV::Deck1illuminant, other);
    EXPECT_EQ(w.D1illumList[1]->ListIndex(), other) << "the partner follows";
    EXPECT_NE(GV::D1_Compare(2, 5), loaded(2, 5));
    w.D1illumList[0]->setListIndex(start);
    for (std::size_t k = 0; k < loaded.cols(); ++k)
        for (std::size_t r = 0; r < 4; ++r) ASSERT_EQ(GV::D1_Compare(r, k), loaded(r, k)) << k;
    // The hidden page's pop-up does nothing.
    w.D1illumList[1]->setListIndex(other);
    EXPECT_EQ(GV::Deck1illuminant, start);
}

TEST_F(RgbDeckPopups, CompareResetRebasesThePickAndNeverLeavesNoDefault) {
    Window1& w = window();
    w.Show();
    // Decks 1 and 3 loaded for Convert, 40 chips before deck 3: pick 57 lies in deck 3.
    GV::D1_ConvertIndex = Array2D<Integer>(GV::DeckNames.size(), 3, 0);
    GV::D1_ConvertIndex(1, 0) = 1;
    GV::D1_ConvertIndex(3, 0) = 1;
    GV::D1_ConvertIndex(3, 1) = 40;
    GV::D1_LchPick = 57;
    exec("CREATE TRIGGER refuse BEFORE UPDATE OF D1_default ON deckInfo WHEN NEW.D1_default = 1 "
         "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    std::vector<std::string> shown;
    Messages::setHandler([&](const Messages::Request& r) { shown.push_back(r.text); return Messages::Answer{}; });
    const int before = flag("D1_default", 1) == 1 ? 1 : 0;
    w.resetD1Compare();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].rfind("(EM-1) Velquor cannot update the ColorDecks database.\nError: 19", 0), 0u);
    EXPECT_EQ(GV::D1_LchPick, 57) << "nothing changed";
    EXPECT_EQ(flag("D1_default", 1), before);

    exec("DROP TRIGGER refuse");
    w.resetD1Compare();
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(GV::D1_LchPick, 17);
    EXPECT_EQ(flag("D1_default", 4), 1);
    for (int row : {1, 2, 3, 5, 6}) EXPECT_EQ(flag("D1_default", row), 0) << row;
    EXPECT_EQ(GV::D1DefaultRowID, 4);

    // No loaded deck: no target, the flags stay.
    GV::D1_ConvertIndex = Array2D<Integer>(GV::DeckNames.size(), 3, 0);
    w.resetD1Compare();
    EXPECT_EQ(flag("D1_default", 4), 1);

    // The Convert reset lists the Compare deck alone.
    w.resetD1Convert();
    for (int row = 1; row <= int(GV::DeckNames.size()); ++row) EXPECT_EQ(flag("D1_ConLoad", row), row == 4 ? 1 : 0);
    EXPECT_EQ(GV::D1_ConvertIndex(3, 0), 1);
    Messages::setHandler({});
}

TEST_F(RgbDeckPopups, DeckSelectWritesTheDatabaseFirst) {
    Window1& w = window();
    w.Show();
    w.SpacePanel1->setValue(1);
    GV::GUImode = 2;  // side 1 is the Convert destination
    w.loadD1Convert();
    const int n = int(GV::DeckNames.size());
    ASSERT_EQ(w.D1deckList[0]->ListCount(), n + 2);
    const auto loadedBefore = GV::D1_loadedConvert;
    const Integer menuBefore = GV::D1ConLoadMenu;
    const auto openDialog = [&] {
        w.D1deckList[0]->setListIndex(n + 1);  // "Select more than one deck"
        DeckSelect* d = w.findChild<DeckSelect*>();
        EXPECT_NE(d, nullptr);
        return d;
    };
    exec("CREATE TRIGGER refuse BEFORE UPDATE OF D1_ConLoad ON deckInfo WHEN NEW.D1_ConLoad = 1 AND OLD.D1_ConLoad = 0 "
         "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    std::vector<std::string> shown;
    Messages::setHandler([&](const Messages::Request& r) { shown.push_back(r.text); return Messages::Answer{}; });
    DeckSelect* d = openDialog();
    ASSERT_NE(d, nullptr);
    d->All_None(0)->click();
    d->OK()->click();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].rfind("(EM-26) Velquor cannot update the ColorDecks database.\nError: 19", 0), 0u);
    EXPECT_EQ(GV::D1_loadedConvert, loadedBefore);
    EXPECT_EQ(w.D1deckList[0]->ListIndex(), menuBefore) << "the pop-up shows what is loaded";
    for (int row = 1; row <= n; ++row) EXPECT_EQ(flag("D1_ConLoad", row), loadedBefore[row - 1]) << row;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    exec("DROP TRIGGER refuse");
    d = openDialog();
    ASSERT_NE(d, nullptr);
    d->All_None(0)->click();
    d->OK()->click();
    EXPECT_EQ(shown.size(), 1u);
    for (int row = 1; row <= n; ++row) EXPECT_EQ(flag("D1_ConLoad", row), 1) << row;
    EXPECT_EQ(GV::D1ConLoadMenu, n);
    EXPECT_EQ(w.D1deckList[0]->ListIndex(), n);
    EXPECT_EQ(GV::D1_loadedConvert, std::vector<Integer>(std::size_t(n), 1));
    Messages::setHandler({});
    GV::GUImode = 0;
}

namespace {

// No room for the working copy: the data home's "Orvanel" is a file.
class RgbDecksWithoutCopy : public RgbWindowTest::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        AppTestSupport::writeFile(dir.path() / "data" / "Orvanel", "not a folder");
        std::string notCopied;
        ASSERT_TRUE(Loaders::loadDeckNames(GV::GetColorDecks(&notCopied)));
        ASSERT_NE(notCopied, "") << "the start warning";
        unloadDecks(1);
        GV::GUImode = 0;
    }
    std::filesystem::path shipped = Decks::applicationFolder() / Decks::kDatabaseName;
};

}  // namespace

// Mended fault: with no room for the working copy, a deck chosen on side 2
// was written into the shipped database (its default deck moved for every
// later start). The shipped file is now only read; the choice is kept in
// memory and holds for the rest of the session.
TEST_F(RgbDecksWithoutCopy, DeckChoiceHoldsForTheSessionAndTheShippedFileStaysAsItWas) {
    const std::string before = AppTestSupport::readFile(shipped);
    const auto written = std::filesystem::last_write_time(shipped);
    Window1& w = window();
    w.Show();
    w.SpaceTab2->chooseRow(1);  // Deck #2: its Compare deck as a pad
    ASSERT_TRUE(GV::D2CompareLoaded);
    ASSERT_EQ(GV::DeckNames[std::size_t(GV::D2DefaultIndex)], "CSS Named Colours");
    const auto chosen = std::find(GV::DeckNames.begin(), GV::DeckNames.end(), "CIE 13.3 Test Colour Samples");
    ASSERT_NE(chosen, GV::DeckNames.end());
    const int row = int(chosen - GV::DeckNames.begin());

    w.D2deckList[0]->setListIndex(row);
    EXPECT_TRUE(messages.texts().empty()) << messages.texts().front();
    EXPECT_EQ(GV::D2DefaultIndex, row);
    EXPECT_EQ(AppTestSupport::readFile(shipped), before) << "the shipped database was written";
    EXPECT_EQ(std::filesystem::last_write_time(shipped), written);
    EXPECT_FALSE(std::filesystem::is_directory(dir.path() / "data" / "Orvanel"));

    // Read again from the database, side 2 gets the chosen deck.
    unloadDecks(1);
    w.loadD2Compare();
    EXPECT_TRUE(messages.texts().empty());
    EXPECT_EQ(GV::D2DefaultIndex, row);
    EXPECT_EQ(w.D2deckList[0]->ListIndex(), row);
    EXPECT_EQ(AppTestSupport::readFile(shipped), before);
}
