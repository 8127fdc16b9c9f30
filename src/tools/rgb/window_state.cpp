// The RGB vs RGB window's kept state: read from the module, compared, put back.
#include "tools/rgb/window_state.h"

#include "app/widgets/history_values.h"

#include <algorithm>
#include <cmath>

namespace GV = GlobalVariables;

// A deck's chips compare by value, two NaNs the same: beside their types,
// where the history's compare of arrays and vectors finds them.
namespace Decks {
static bool same(const Chip& a, const Chip& b) {
    using HistoryValues::same;
    return same(a.rowID, b.rowID) && same(a.X, b.X) && same(a.Y, b.Y) && same(a.Z, b.Z) && a.code == b.code;
}
}  // namespace Decks

namespace RgbDecks {
static bool same(const HeldChips& a, const HeldChips& b) {
    return HistoryValues::same(a.chips, b.chips) && a.white == b.white;
}
}  // namespace RgbDecks

namespace RgbWindowState {

using HistoryValues::same;

namespace {

// The shared copy in kept when it holds the live value, else a new one.
template <class T>
Shared<T> share(const Shared<T>& kept, T&& now) {
    if (kept.value && *kept.value == now) return kept;
    return {std::make_shared<const T>(std::move(now))};
}

DeckTables liveDecks() {
    DeckTables d;
#define GET(name) d.name = GV::name;
    RGB_WINDOW_DECK_TABLES(GET)
#undef GET
    for (int s = 0; s < 2; ++s) {
        d.heldCompare[std::size_t(s)] = RgbDecks::heldCompare(s);
        d.heldConvert[std::size_t(s)] = RgbDecks::heldConvert(s);
    }
    return d;
}

}  // namespace

bool DeckTables::operator==(const DeckTables& o) const {
#define SAME(name) same(name, o.name) &&
    return RGB_WINDOW_DECK_TABLES(SAME) same(heldCompare, o.heldCompare) && same(heldConvert, o.heldConvert);
#undef SAME
}

bool Rankings::operator==(const Rankings& o) const { return same(D1_Sort, o.D1_Sort) && same(D2_Sort, o.D2_Sort); }

bool State::operator==(const State& o) const {
#define SAME(name) same(name, o.name) &&
    return RGB_WINDOW_MODULE_STATE(SAME) decks == o.decks && rankings == o.rankings && clipMarks == o.clipMarks &&
           readingLabels == o.readingLabels && enabled == o.enabled;
#undef SAME
}

// Columns 5 and 6 of a diagram point are where the diagram's paint last
// drew it: no state of the window.
constexpr std::size_t kPaintedPlace = 5;

namespace {

// Columns 1-3 of a deck side's cell are the display R'G'B' of its chip.
using Cells = std::array<std::array<GV::Integer, 4>, 7>;
constexpr std::size_t kCellDisplay = 1;

std::array<Cells*, 4> cellTables() { return {&GV::D1PadIndex, &GV::D2PadIndex, &GV::D1PatchIndex, &GV::D2PatchIndex}; }
std::array<Cells*, 4> cellTables(State& s) { return {&s.D1PadIndex, &s.D2PadIndex, &s.D1PatchIndex, &s.D2PatchIndex}; }

}  // namespace

State live(State& kept) {
    State s;
#define GET(name) s.name = GV::name;
    RGB_WINDOW_MODULE_STATE(GET)
#undef GET
    for (auto& point : s.drawdata) std::fill(point.begin() + kPaintedPlace, point.end(), 0.0f);
    for (Cells* t : cellTables(s))
        for (auto& cell : *t) std::fill(cell.begin() + kCellDisplay, cell.end(), 0);
    s.decks = share(kept.decks, liveDecks());
    s.rankings = share(kept.rankings, Rankings{GV::D1_Sort, GV::D2_Sort});
    kept.decks = s.decks;
    kept.rankings = s.rankings;
    return s;
}

void put(const State& state) {
    const auto painted = GV::drawdata;
    std::array<Cells, 4> shown;
    for (std::size_t k = 0; k < shown.size(); ++k) shown[k] = *cellTables()[k];
#define PUT(name) GV::name = state.name;
    RGB_WINDOW_MODULE_STATE(PUT)
#undef PUT
    for (std::size_t k = 0; k < painted.size(); ++k)
        std::copy(painted[k].begin() + kPaintedPlace, painted[k].end(), GV::drawdata[k].begin() + kPaintedPlace);
    for (std::size_t k = 0; k < shown.size(); ++k)
        for (std::size_t c = 0; c < shown[k].size(); ++c)
            std::copy(shown[k][c].begin() + kCellDisplay, shown[k][c].end(), (*cellTables()[k])[c].begin() + kCellDisplay);
    if (const DeckTables* d = state.decks.value.get()) {
#define PUT(name) GV::name = d->name;
        RGB_WINDOW_DECK_TABLES(PUT)
#undef PUT
        for (int s = 0; s < 2; ++s) {
            RgbDecks::heldCompare(s) = d->heldCompare[std::size_t(s)];
            RgbDecks::heldConvert(s) = d->heldConvert[std::size_t(s)];
        }
    }
    if (const Rankings* r = state.rankings.value.get()) {
        GV::D1_Sort = r->D1_Sort;
        GV::D2_Sort = r->D2_Sort;
    }
}

using HistoryValues::part;
using HistoryValues::take;

QVariant parts(const State& s) {
    QVariantList list;
#define PART(name) list << part(s.name);
    RGB_WINDOW_MODULE_STATE(PART)
#undef PART
    list << part(s.decks) << part(s.rankings) << part(s.clipMarks) << part(s.readingLabels) << part(s.enabled);
    return list;
}

bool fromParts(const QVariant& kept, State& s) {
    const QVariantList list = kept.toList();
    qsizetype i = 0;
#define TAKE(name) take(list, i, s.name) &&
    return RGB_WINDOW_MODULE_STATE(TAKE) take(list, i, s.decks) && take(list, i, s.rankings) &&
           take(list, i, s.clipMarks) && take(list, i, s.readingLabels) && take(list, i, s.enabled) && i == list.size();
#undef TAKE
}

}  // namespace RgbWindowState
