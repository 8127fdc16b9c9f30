// Window1: the deck sides' loading from the colour-deck database and their
// deck pop-ups. A choice reads the chosen decks first; only when they loaded
// do its flag changes run, in one transaction, and the decks become the
// side's. Any failure leaves database, side and both pop-ups as they were.
#include <memory>
#include <optional>
#include "app/widgets/control_array.h"
#include "app/widgets/page_panel.h"
#include "app/widgets/popup_menu.h"
#include "platform/message_service.h"
#include "refdata/colour_decks.h"
#include "refdata/deck_store.h"
#include "state/GlobalVariables.h"
#include "tools/rgb/deck_loading.h"
#include "tools/rgb/deck_select.h"
#include "tools/rgb/please_wait.h"
#include "tools/rgb/window1.h"

namespace {

// Pop-up rows that Convert loading appends after the deck names.
const char* const kSelectedDecks = "Selected decks (more than one)";
const char* const kSelectMore = "Select more than one deck";

// The busy window of one load: made when the first item is read, closed
// when the load ends, whether it succeeded or not.
class BusyWindow {
public:
    explicit BusyWindow(QWidget* parent) : parent_(parent) {}
    RgbDecks::Busy callback() {
        return [this](const std::string& name) {
            if (!window_) window_ = std::make_unique<PleaseWait>(parent_);
            window_->showItem(name);
        };
    }

private:
    QWidget* parent_;
    std::unique_ptr<PleaseWait> window_;
};

// One choice of decks for side s: the database opens, readDecks reads the
// chosen decks under the busy window, then the flag updates run. The read
// comes back only when all of it succeeded; otherwise the failure's message
// has shown and nothing has changed.
template <class Read, class ReadDecks>
std::optional<Read> readThenMoveFlags(QWidget* parent, int s, int openEM, const ReadDecks& readDecks,
                                      const std::vector<Decks::FlagUpdate>& updates, int updateEM) {
    Decks::Database db(GlobalVariables::GetColorDecks(), Decks::Database::Mode::ReadWrite);
    if (!db.ok()) {
        Messages::show(Decks::openFailureText(openEM));
        return std::nullopt;
    }
    std::string message;
    std::optional<Read> read;
    {
        BusyWindow busy(parent);
        read = readDecks(db, busy.callback(), message);
    }
    if (!read) {
        Messages::show(message);
        return std::nullopt;
    }
    Decks::Failure f;
    if (!Decks::updateFlags(db, s + 1, updates, f)) {
        Messages::show(Decks::updateFailureText(updateEM, f));
        return std::nullopt;
    }
    return read;
}

}  // namespace

void Window1::loadD1Compare() { loadDeckCompare(0); }
void Window1::loadD2Compare() { loadDeckCompare(1); }
void Window1::loadD1Convert() { loadDeckConvert(0); }
void Window1::loadD2Convert() { loadDeckConvert(1); }

void Window1::selectDeckRow(int s, int popup, int row) {
    GlobalVariables::resetMenu = true;
    (s == 0 ? D1deckList : D2deckList)[popup]->setListIndex(row);
    GlobalVariables::resetMenu = false;
}

// One load of a side under its busy window. On success the pop-ups receive
// the deck names at the side's first load; on a failure the message shows
// and the side stays as it was.
bool Window1::runDeckLoad(int s, bool compare) {
    using namespace GlobalVariables;
    const bool first = !(s == 0 ? D1ConvertLoaded || D1CompareLoaded : D2ConvertLoaded || D2CompareLoaded);
    RgbDecks::Outcome out;
    {
        BusyWindow busy(this);
        out = compare ? RgbDecks::loadCompare(s, GetColorDecks(), busy.callback())
                      : RgbDecks::loadConvert(s, GetColorDecks(), busy.callback());
    }
    if (!out.ok) {
        Messages::show(out.message);
        return false;
    }
    if (first) {
        resetMenu = true;
        for (int p = 0; p < 2; ++p)
            for (const std::string& name : DeckNames) (s == 0 ? D1deckList : D2deckList)[p]->AddRow(QString::fromStdString(name));
        resetMenu = false;
    }
    return true;
}

void Window1::loadDeckCompare(int s) {
    if (runDeckLoad(s, true)) showCompareDeck(s);
    redrawDeckStrips(s, true);
}

void Window1::loadDeckConvert(int s) {
    if (runDeckLoad(s, false)) showConvertDecks(s);
    redrawDeckStrips(s, false);
}

// Both pop-ups list exactly the deck names and show the loaded Compare deck.
void Window1::showCompareDeck(int s) {
    using namespace GlobalVariables;
    ControlArray<PopupMenu>& lists = s == 0 ? D1deckList : D2deckList;
    resetMenu = true;
    while (lists[0]->ListCount() > int(DeckNames.size())) {
        lists[0]->removeItem(lists[0]->ListCount() - 1);
        lists[1]->removeItem(lists[1]->ListCount() - 1);
    }
    resetMenu = false;
    const int row = int(s == 0 ? D1DefaultIndex : D2DefaultIndex);
    selectDeckRow(s, 0, row);
    selectDeckRow(s, 1, row);
}

// The pop-ups get the two rows of a Convert list; the pad page's shows the list.
void Window1::showConvertDecks(int s) {
    using namespace GlobalVariables;
    ControlArray<PopupMenu>& lists = s == 0 ? D1deckList : D2deckList;
    resetMenu = true;
    if (lists[0]->ListCount() == int(DeckNames.size()))
        for (int p = 0; p < 2; ++p) {
            lists[p]->AddRow(kSelectedDecks);
            lists[p]->AddRow(kSelectMore);
        }
    resetMenu = false;
    selectDeckRow(s, 0, int(s == 0 ? D1ConLoadMenu : D2ConLoadMenu));
}

void Window1::redrawDeckStrips(int s, bool both) {
    (s == 0 ? Deck1Pict : Deck2Pict) = QImage();  // the ramp is rebuilt at the next paint
    for (int p = 0; p < (both ? 2 : 1); ++p) (s == 0 ? D1deckStrip : D2deckStrip)[p]->update();
}

// A single deck chosen for a side: its chips are read, then the database's
// D?_default flag moves to it, then it becomes the side's Compare deck.
bool Window1::chooseCompareDeck(int s, const std::string& name) {
    using namespace GlobalVariables;
    using Decks::FlagUpdate;
    auto read = readThenMoveFlags<RgbDecks::CompareRead>(
        this, s, s == 0 ? 10 : 14,
        [&](Decks::Database& db, const RgbDecks::Busy& busy, std::string& message) {
            return RgbDecks::readCompare(s, db, name, busy, message);
        },
        {{FlagUpdate::Column::Default, 0, FlagUpdate::Where::RowID, s == 0 ? D1DefaultRowID : D2DefaultRowID, {}},
         {FlagUpdate::Column::Default, 1, FlagUpdate::Where::Name, 0, name}},
        s == 0 ? 9 : 13);
    if (!read) return false;
    RgbDecks::install(s, std::move(*read));
    showCompareDeck(s);
    redrawDeckStrips(s, true);
    return true;
}

// A Convert list chosen for a destination side (flags: one per deck): the
// decks are read, then the flag updates run, then the list becomes the side's.
bool Window1::chooseConvertDecks(int s, const std::vector<GlobalVariables::Integer>& flags,
                                 const std::vector<Decks::FlagUpdate>& updates, int openEM, int updateEM) {
    auto read = readThenMoveFlags<RgbDecks::ConvertRead>(
        this, s, openEM,
        [&](Decks::Database& db, const RgbDecks::Busy& busy, std::string& message) {
            return RgbDecks::readConvert(s, db, flags, busy, message);
        },
        updates, updateEM);
    if (!read) return false;
    RgbDecks::install(s, std::move(*read));
    showConvertDecks(s);
    redrawDeckStrips(s, false);
    return true;
}

void Window1::D1deckList_Change(PopupMenu& c) { deckListChanged(0, c); }
void Window1::D2deckList_Change(PopupMenu& c) { deckListChanged(1, c); }

// A deck chosen in a side's pop-up: the side's single deck, or as the
// destination of a Convert its one searched deck.
void Window1::deckListChanged(int s, PopupMenu& c) {
    using namespace GlobalVariables;
    using Decks::FlagUpdate;
    const bool destination = GUImode == (s == 0 ? 2 : 1);
    const bool loaded = destination ? (s == 0 ? D1ConvertLoaded : D2ConvertLoaded)
                                    : (s == 0 ? D1CompareLoaded : D2CompareLoaded);
    if (resetMenu || !loaded) return;
    const int index = ControlIndex::of(&c);
    const int page = (s == 0 ? SpacePanel1 : SpacePanel2)->Value();
    if ((page == 1 && index == 1) || (page == 2 && index == 0)) return;
    const int item = c.ListIndex();
    const int other = index == 0 ? 1 : 0;
    ControlArray<PopupMenu>& lists = s == 0 ? D1deckList : D2deckList;

    if (!destination) {
        const Integer current = s == 0 ? D1DefaultIndex : D2DefaultIndex;
        if (item == current) return;
        if (chooseCompareDeck(s, c.Text().toStdString())) {
            (s == 0 ? D1_LchPick : D2_LchPick) = 0;
            (s == 0 ? D1_ListPick : D2_ListPick) = 0;
            s == 0 ? recalcLeft() : recalcRight();
            selectDeckRow(s, other, lists[index]->ListIndex());
            return;
        }
        // Nothing changed: both pop-ups show the loaded deck again.
        selectDeckRow(s, 0, int(current));
        selectDeckRow(s, 1, int(current));
        return;
    }

    const Integer current = s == 0 ? D1ConLoadMenu : D2ConLoadMenu;
    if (item == current) return;
    const int lastDeck = int(DeckNames.size()) - 1;
    if (item > lastDeck) {
        openDeckSelect(s);
        return;
    }
    std::vector<Integer> flags(DeckNames.size(), 0);
    flags[std::size_t(item)] = 1;
    if (chooseConvertDecks(s, flags,
                           {{FlagUpdate::Column::ConLoad, 0, FlagUpdate::Where::All, 0, {}},
                            {FlagUpdate::Column::ConLoad, 1, FlagUpdate::Where::Name, 0, c.Text().toStdString()}},
                           s == 0 ? 12 : 16, s == 0 ? 11 : 15)) {
        s == 0 ? recalcRight() : recalcLeft();
        selectDeckRow(s, 1, lists[0]->ListIndex());
        return;
    }
    selectDeckRow(s, 0, int(current));
    selectDeckRow(s, 1, int(current));
}

void Window1::D1illumList_Open(PopupMenu& c) { fillIllumList(0, c); }
void Window1::D2illumList_Open(PopupMenu& c) { fillIllumList(1, c); }
void Window1::D1illumList_Change(PopupMenu& c) { illumListChanged(0, c); }
void Window1::D2illumList_Change(PopupMenu& c) { illumListChanged(1, c); }

void Window1::fillIllumList(int s, PopupMenu& c) {
    for (const char* row : {"A", "C", "D50", "D65", "E", "ACES", "DCI P3 Th.", "Custom"}) c.AddRow(row);
    c.setListIndex(int(s == 0 ? GlobalVariables::Deck1illuminant : GlobalVariables::Deck2illuminant));
}

// Another white for a deck side: the loaded chips are derived anew from the
// values as read (never from the previous adaptation), then the window is
// recomputed. "Custom" applies the custom space's white.
void Window1::illumListChanged(int s, PopupMenu& c) {
    using namespace GlobalVariables;
    const int index = ControlIndex::of(&c);
    const int page = (s == 0 ? SpacePanel1 : SpacePanel2)->Value();
    if ((index == 0 && page == 2) || (index == 1 && page == 1)) return;
    const int row = c.ListIndex();
    if (row < 0) return;
    Integer& applied = s == 0 ? Deck1illuminant : Deck2illuminant;
    source = applied;
    destination = row == 7 ? spaceIlluminant[24] : row;
    if (destination == source) return;
    applied = destination;
    (s == 0 ? D1illumList : D2illumList)[1 - index]->setListIndex(int(destination));
    RgbDecks::adaptToIlluminant(s);
    destination = applied;
    const bool target = GUImode == (s == 0 ? 2 : 1);
    (s == 0) == target ? recalcRight() : recalcLeft();
}

void Window1::resetD1Compare() { resetCompare(0); }
void Window1::resetD2Compare() { resetCompare(1); }
void Window1::resetD1Convert() { resetConvert(0); }
void Window1::resetD2Convert() { resetConvert(1); }

// A side leaves the Convert destination: the deck holding its current chip
// becomes its Compare deck and the pick is rebased into that deck. With no
// loaded deck there is no target and nothing changes.
void Window1::resetCompare(int s) {
    using namespace GlobalVariables;
    using Decks::FlagUpdate;
    Decks::Database db(GetColorDecks(), Decks::Database::Mode::ReadWrite);
    if (!db.ok()) {
        Messages::show(Decks::openFailureText(s == 0 ? 2 : 4));
        return;
    }
    Integer& pick = s == 0 ? D1_LchPick : D2_LchPick;
    const auto deck = RgbDecks::deckOfChip(s == 0 ? D1_ConvertIndex : D2_ConvertIndex, long(pick));
    if (!deck) return;
    Decks::Failure f;
    if (!Decks::updateFlags(db, s + 1,
                            {{FlagUpdate::Column::Default, 0, FlagUpdate::Where::All, 0, {}},
                             {FlagUpdate::Column::Default, 1, FlagUpdate::Where::RowID, Integer(deck->row) + 1, {}}},
                            f)) {
        Messages::show(Decks::updateFailureText(s == 0 ? 1 : 3, f));
        return;
    }
    pick -= deck->first;
    (s == 0 ? D1deckView : D2deckView)[1]->setEnabled(true);
    loadDeckCompare(s);
}

// A side becomes the Convert destination: its Convert list becomes its
// Compare deck alone. Without a Compare deck the flags stay as they are.
void Window1::resetConvert(int s) {
    using namespace GlobalVariables;
    using Decks::FlagUpdate;
    {
        Decks::Database db(GetColorDecks(), Decks::Database::Mode::ReadWrite);
        Decks::Failure f;
        if (!db.ok()) {
            Messages::show(Decks::openFailureText(s == 0 ? 6 : 8));
        } else if (const auto row = Decks::compareRowID(db, s + 1, f)) {
            if (!Decks::updateFlags(db, s + 1,
                                    {{FlagUpdate::Column::ConLoad, 0, FlagUpdate::Where::All, 0, {}},
                                     {FlagUpdate::Column::ConLoad, 1, FlagUpdate::Where::RowID, *row, {}}},
                                    f))
                Messages::show(Decks::updateFailureText(s == 0 ? 5 : 7, f));
        } else if (f.code != 0) {
            Messages::show(Decks::updateFailureText(s == 0 ? 5 : 7, f));
        }
    }
    loadDeckConvert(s);
}

// The deck selection dialog of a destination side: the database first; the
// side's flags, pop-up and decks follow only when it took the choice.
void Window1::openDeckSelect(int s) {
    using namespace GlobalVariables;
    using Decks::FlagUpdate;
    const Array2D<Integer>& index = s == 0 ? D1_ConvertIndex : D2_ConvertIndex;
    std::vector<bool> loaded;
    for (std::size_t k = 0; k < DeckNames.size(); ++k) loaded.push_back(k < index.rows() && index(k, 0) == 1);
    const auto reselect = [this, s](int row) { selectDeckRow(s, 0, row); };
    const auto apply = [this, s](const std::vector<int>& flags, int) {
        std::vector<FlagUpdate> updates;
        for (std::size_t k = 0; k < flags.size(); ++k)
            updates.push_back({FlagUpdate::Column::ConLoad, flags[k], FlagUpdate::Where::RowID, Integer(k) + 1, {}});
        if (!chooseConvertDecks(s, std::vector<Integer>(flags.begin(), flags.end()), updates, s == 0 ? 27 : 29,
                                s == 0 ? 26 : 28)) {
            selectDeckRow(s, 0, int(s == 0 ? D1ConLoadMenu : D2ConLoadMenu));
            return;
        }
        s == 0 ? recalcRight() : recalcLeft();
        (s == 0 ? SpacePanel1 : SpacePanel2)->update();
    };
    auto* dialog = new DeckSelect(s, DeckNames, loaded, apply, reselect, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}
