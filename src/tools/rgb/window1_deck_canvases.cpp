// Window1: the chip canvases of a deck side. The strip previews the whole
// deck as a ramp (cached until the next deck load) with a marker on the
// current chip; its clicks and arrows pick a chip. The L*C*h pad shows the
// current chip with its six neighbours, the list the chip with the three
// before and after it; a click on a neighbour makes it current. The view
// buttons switch between pad and list, keeping the centre chip.
#include <QKeyEvent>
#include <cmath>

#include "app/desktop.h"
#include "app/accessibility/accessible_names.h"
#include "app/draw_in_display_profile.h"
#include "app/widgets/layout_fonts.h"
#include "tools/rgb/chip_canvas.h"
#include "tools/rgb/deck_loading.h"
#include "tools/rgb/deck_side.h"

namespace GV = GlobalVariables;

// ---- Strip ----

void Window1::DrawD1deckStrip() { drawDeckStrip(0); }
void Window1::DrawD2deckStrip() { drawDeckStrip(1); }

// The ramp: each row but the last one chip, in the middle of the chips that
// fall on it; grey margins and bottom row. A deck without chips stays grey.
void Window1::drawDeckStrip(int s) {
    using namespace GlobalVariables;
    DeckSide d = deckSide(s);
    Canvas& c = *d.strip[0];
    d.pict = display_.newBitmap(c.size());
    d.pict.fill(QColor::fromRgb(RgbChipCanvas::kEmptyGrey));
    const Array2D<double>& deck = d.shown();
    const long n = d.chipCount(deck);
    if (n == 0) return;
    const int H = c.height();
    const double perRow = double(n) / double(H - 1);
    QPainter p(&d.pict);
    for (int y = 0; y <= H - 2; ++y) {
        const long chip = std::min(n - 1, long(y * perRow + perRow / 2));
        for (int i = 0; i < 3; ++i) XYZvector[std::size_t(i)] = deck(std::size_t(i + 1), std::size_t(chip));
        source = d.illuminant;
        RGB_COMPcolor();
        p.setPen(QColor(int(RGBprime[0]), int(RGBprime[1]), int(RGBprime[2])));
        p.drawLine(7, y, 19, y);
    }
}

void Window1::paintDeckStrip(int s, Canvas& c, QPainter& g) {
    using namespace GlobalVariables;
    DeckSide d = deckSide(s);
    if (d.pict.isNull()) drawDeckStrip(s);
    QImage pict = display_.newBitmap(c.size());
    {
        QPainter p(&pict);
        p.drawImage(0, 0, d.pict);
        const long n = d.chipCount(d.shown());
        if (n > 0) {
            const double perRow = double(n) / double(c.height() - 1);
            const Integer pick = ControlIndex::of(&c) == 0 ? d.lchPick : d.listPick;
            d.arrowsPos = Integer((double(pick) + 0.5) / perRow);
            const int y = int(d.arrowsPos);
            p.setPen(Qt::black);
            p.drawLine(3, y - 3, 5, y);
            p.drawLine(0, y, 5, y);
            p.drawLine(3, y + 3, 5, y);
            p.drawLine(21, y, 23, y - 3);
            p.drawLine(21, y, 26, y);
            p.drawLine(21, y, 23, y + 3);
        }
    }
    DisplayPicture::drawInDisplayProfile(g, c.size(), pict);
}

// The chip at row y; the destination side and an empty deck take no pick.
bool Window1::deckStripClicked(int s, Canvas& c, int y) {
    DeckSide d = deckSide(s);
    if (d.destination()) return true;
    const long n = d.chipCount(d.compare);
    if (n == 0) return true;
    long e = long(std::ceil(double(y) / double(c.height() - 1) * double(n)) - 1);
    if (e < 0) e = 0;
    if (e > n - 1) e = n - 1;
    GV::Integer& pick = ControlIndex::of(&c) == 0 ? d.lchPick : d.listPick;
    if (e == pick) return true;
    pick = e;
    s == 0 ? recalcLeft() : recalcRight();
    return false;
}

// Six chips toward the top (step -6) or the bottom (+6), stopping at the ends.
void Window1::deckArrowsStep(int s, UpDownArrows& c, int step) {
    DeckSide d = deckSide(s);
    if (d.destination()) return;
    const long last = d.chipCount(d.compare) - 1;
    if (last < 0) return;
    GV::Integer& pick = ControlIndex::of(&c) <= 1 ? d.lchPick : d.listPick;
    if ((step < 0 && pick == 0) || (step > 0 && pick == last)) return;
    pick = std::clamp<GV::Integer>(pick + step, 0, last);
    s == 0 ? recalcLeft() : recalcRight();
}

// The strip's place that the arrows step, for a screen reader: the picked
// chip's number in the deck (none in an empty deck).
UpDownArrows::Figure Window1::deckArrowsFigure(int s, const UpDownArrows& c) {
    DeckSide d = deckSide(s);
    const long n = d.chipCount(d.compare);
    if (n == 0) return {};
    const GV::Integer pick = ControlIndex::of(&c) <= 1 ? d.lchPick : d.listPick;
    return {double(std::clamp<GV::Integer>(pick, 0, n - 1) + 1), 1, double(n)};
}

bool Window1::deckArrowsTake(int s, UpDownArrows& c, double figure) {
    DeckSide d = deckSide(s);
    const long n = d.chipCount(d.compare);
    if (d.destination() || n == 0 || !(figure >= 1 && figure <= double(n)) || figure != std::floor(figure)) return false;
    GV::Integer& pick = ControlIndex::of(&c) <= 1 ? d.lchPick : d.listPick;
    const GV::Integer from = std::clamp<GV::Integer>(pick, 0, n - 1), to = GV::Integer(figure) - 1;
    // Steps of six from the pick, or from either end once a step is held there.
    const auto apart = [](GV::Integer a, GV::Integer b) { return (a - b) % 6 == 0; };
    if (!apart(to, from) && !apart(to, 0) && !apart(to, n - 1)) return false;
    if (to != pick) {
        pick = to;
        s == 0 ? recalcLeft() : recalcRight();
    }
    return true;
}

void Window1::D1deckStrip_Paint(Canvas& c, QPainter& g, const QRegion&) { paintDeckStrip(0, c, g); }
void Window1::D2deckStrip_Paint(Canvas& c, QPainter& g, const QRegion&) { paintDeckStrip(1, c, g); }
bool Window1::D1deckStrip_MouseDown(Canvas& c, int, int y) { return click(c, [&] { return deckStripClicked(0, c, y); }); }
bool Window1::D2deckStrip_MouseDown(Canvas& c, int, int y) { return click(c, [&] { return deckStripClicked(1, c, y); }); }
void Window1::D1deckArrows_Up(UpDownArrows& c) { deckArrowsStep(0, c, -6); }
void Window1::D1deckArrows_Down(UpDownArrows& c) { deckArrowsStep(0, c, 6); }
void Window1::D2deckArrows_Up(UpDownArrows& c) { deckArrowsStep(1, c, -6); }
void Window1::D2deckArrows_Down(UpDownArrows& c) { deckArrowsStep(1, c, 6); }

// ---- L*C*h pad ----

void Window1::paintPadCell(int s, Canvas& c, QPainter& g) {
    DeckSide d = deckSide(s);
    const auto& cell = d.padIndex[std::size_t(ControlIndex::of(&c))];
    const GV::Integer v = cell[0];
    if (v == RgbPad::kNoChip) {
        c.setToolTip(QStringLiteral("N.A."));
    } else {
        const auto name = [](const std::vector<std::string>& names, GV::Integer k) {
            return k >= 0 && std::size_t(k) < names.size() ? QString::fromStdString(names[std::size_t(k)]) : QString();
        };
        if (d.destination())
            c.setToolTip(" " + name(d.convertN, v) + "\n " + QString::fromStdString(RgbDecks::deckNameFromChip(s, long(v))));
        else
            c.setToolTip(" " + name(d.compareN, v));
    }
    RgbChipCanvas::paint(g, c, display_, cell, GV::LChBorderMode != 0, {});
}

bool Window1::padCellClicked(int s, Canvas& c) {
    DeckSide d = deckSide(s);
    const int k = ControlIndex::of(&c);
    if (d.destination() || k == 0) return true;
    const GV::Integer v = d.padIndex[std::size_t(k)][0];
    if (v == RgbPad::kNoChip) {
        Desktop::beep();
    } else {
        d.lchPick = v;
        s == 0 ? recalcLeft() : recalcRight();
    }
    return false;
}

void Window1::D1PadCan_Paint(Canvas& c, QPainter& g, const QRegion&) { paintPadCell(0, c, g); }
void Window1::D2PadCan_Paint(Canvas& c, QPainter& g, const QRegion&) { paintPadCell(1, c, g); }
bool Window1::D1PadCan_MouseDown(Canvas& c, int, int) { return click(c, [&] { return padCellClicked(0, c); }); }
bool Window1::D2PadCan_MouseDown(Canvas& c, int, int) { return click(c, [&] { return padCellClicked(1, c); }); }

// ---- Neighbours by the keys ----

// A neighbour chip of the pad or the list takes the keys by Tab: Space or
// Return picks it as a click does, the arrows go to the next or previous
// neighbour. It is named by its place and its chip ("lighter: RAL 1015",
// "2 before: RAL 1013"), and described by the chip chosen as the side's
// "Name:" shows it, so that choosing it says the chip chosen.
void Window1::chipKeys(int s, Canvas& c, bool pad) {
    c.setFocusPolicy(Qt::TabFocus);  // a click leaves the keys where they are
    Canvas* cell = &c;
    c.Press = [this, s, cell, pad] {
        click(*cell, [&] { return pad ? padCellClicked(s, *cell) : listRowClicked(s, *cell); });
    };
    c.KeyDown = [this, s, cell, pad](const QKeyEvent& e) {
        int step = 0;
        if (e.key() == Qt::Key_Right || e.key() == Qt::Key_Down) step = 1;
        if (e.key() == Qt::Key_Left || e.key() == Qt::Key_Up) step = -1;
        if (step == 0) return false;
        ControlArray<Canvas>& cells = pad ? (s == 0 ? D1PadCan : D2PadCan) : (s == 0 ? D1PatchCan : D2PatchCan);
        int k = ControlIndex::of(cell);
        for (int tries = 0; tries < 6; ++tries) {
            k = (k - 1 + step + 6) % 6 + 1;  // the neighbours 1-6, round
            if (Canvas* next = cells.at(k); next && next->isVisible() && next->isEnabled()) {
                next->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                break;
            }
        }
        return true;
    };
    const int k = ControlIndex::of(&c);
    AccessibleNames::setName(&c, [this, s, k, pad] { return neighbourName(s, k, pad); });
    AccessibleNames::setDescription(&c, [this, s, pad] {
        const TextField* chosen = deckSide(s).chipName[pad ? 0 : 1];
        return chosen && !chosen->text().isEmpty() ? QStringLiteral("Name: ") + chosen->text().simplified() : QString();
    });
}

QString Window1::neighbourName(int s, int k, bool pad) {
    static const char* places[7] = {"", "more saturated", "lighter", "greater hue", "less saturated", "darker", "smaller hue"};
    DeckSide d = deckSide(s);
    const QString place = pad ? QLatin1String(places[k])
                              : k <= 3 ? QStringLiteral("%1 before").arg(4 - k) : QStringLiteral("%1 after").arg(k - 3);
    const GV::Integer v = (pad ? d.padIndex : d.patchIndex)[std::size_t(k)][0];
    const std::vector<std::string>& names = pad && d.destination() ? d.convertN : d.compareN;
    const QString chip = v >= 0 && std::size_t(v) < names.size()
                             ? QString::fromStdString(names[std::size_t(v)]).simplified()
                             : QStringLiteral("N.A.");
    return place + QStringLiteral(": ") + chip;
}

// ---- List ----

void Window1::paintListRow(int s, Canvas& c, QPainter& g) {
    DeckSide d = deckSide(s);
    const auto& cell = d.patchIndex[std::size_t(ControlIndex::of(&c))];
    const int baseline = c.height() - 5;
    RgbChipCanvas::paint(g, c, display_, cell, GV::ListBorderMode != 0, [&](QPainter& p, bool empty) {
        if (empty) {
            p.setFont(LayoutFonts::smallSystem());
            p.setPen(Qt::black);
            p.drawText(4, baseline, QStringLiteral("N.A."));
            return;
        }
        const auto k = std::size_t(cell[0]);
        if (k >= d.compare.cols() || k >= d.compareN.size()) return;
        // Names of chips darker than about L* 50 in white.
        p.setPen(d.compare(2, k) < 18.4 ? Qt::white : Qt::black);
        p.drawText(4, baseline, QString::fromStdString(d.compareN[k]));
    });
}

bool Window1::listRowClicked(int s, Canvas& c) {
    DeckSide d = deckSide(s);
    const int r = ControlIndex::of(&c);
    if (d.destination() || r == 0) return true;
    const GV::Integer k = d.patchIndex[std::size_t(r)][0];
    if (k == RgbPad::kNoChip) {
        Desktop::beep();
    } else {
        d.listPick = k;
        s == 0 ? recalcLeft() : recalcRight();
    }
    return false;
}

void Window1::D1PatchCan_Paint(Canvas& c, QPainter& g, const QRegion&) { paintListRow(0, c, g); }
void Window1::D2PatchCan_Paint(Canvas& c, QPainter& g, const QRegion&) { paintListRow(1, c, g); }
bool Window1::D1PatchCan_MouseDown(Canvas& c, int, int) { return click(c, [&] { return listRowClicked(0, c); }); }
bool Window1::D2PatchCan_MouseDown(Canvas& c, int, int) { return click(c, [&] { return listRowClicked(1, c); }); }

// ---- View switch ----

// Pad to list or back, the centre chip kept. A button this handler turns on
// on the other page (before it changes the page) raises nothing more.
void Window1::deckViewChosen(int s) {
    using namespace GlobalVariables;
    DeckSide d = deckSide(s);
    const int page = d.panel->Value();
    if ((d.view[3]->Value() && page == 1) || (d.view[0]->Value() && page == 2)) return;
    if (d.view[1]->Value() && page == 1) {
        d.view[3]->setValue(true);
        d.panel->setValue(2);
        d.mode = 2;
        d.listPick = d.padIndex[0][0] == RgbPad::kNoChip ? 0 : d.padIndex[0][0];
        SPindex = s;
        deckCOMP();
        displayUpdate();
    }
    if (d.view[2]->Value() && d.panel->Value() == 2) {
        d.view[0]->setValue(true);
        d.panel->setValue(1);
        d.mode = 1;
        d.lchPick = d.patchIndex[0][0] == RgbPad::kNoChip ? 0 : d.patchIndex[0][0];
        SPindex = s;
        deckCOMP();
        displayUpdate();
    }
}

void Window1::D1deckView_Action(RadioButton&) { deckViewChosen(0); }
void Window1::D2deckView_Action(RadioButton&) { deckViewChosen(1); }
