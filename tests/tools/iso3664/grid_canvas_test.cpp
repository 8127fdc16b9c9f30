// The monitor grid canvases: cell texts and their colours, the drawn status
// squares and selection frame, and the cell under a click.
#include <gtest/gtest.h>

#include <QImage>

#include "tools/iso3664/iso3664_grid_canvas.h"
#include "tools/iso3664/iso3664_positions.h"

using namespace ISOGrid;
using ISO3664Model::Store;

namespace {

QImage draw(const Store& s, Integer tone, int grid, bool colourView = true) {
    const int w = grid == 9 ? 169 : 281, h = grid == 9 ? 160 : 266;
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::magenta);
    QPainter g(&img);
    if (grid == 9) paint3x3(g, w, h, s, tone);
    else paint5x5(g, w, h, s, tone, colourView);
    return img;
}

QRgb rgb(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }

}  // namespace

TEST(ISOGridCanvas, ThreeByThreeTextsFollowTheTolerance) {
    Store s;
    const CellText empty = cell3x3(s, 0, 1, 1);
    EXPECT_EQ(empty.text, "...");
    EXPECT_FALSE(empty.bold);
    EXPECT_EQ(empty.colour, QColor(QRgb(0x000000)));
    EXPECT_EQ(cell3x3(s, 2, 0, 0).colour, QColor(QRgb(0xFFFFFF)));  // no-data text on dark grey

    struct Case { Integer tone, row, column, value; const char* text; QRgb colour; bool bold; };
    const Case cases[] = {
        {0, 0, 0, 90, "90%", 0x000000, false},  {0, 0, 0, 110, "110%", 0x000000, false},
        {0, 1, 1, 100, "100%", 0x000000, true}, {0, 1, 1, 89, "89%", 0xFF0000, true},
        {0, 2, 2, 111, "111%", 0xFF0000, true}, {1, 2, 2, 111, "111%", 0x8F0000, true},
        {2, 0, 1, 100, "100%", 0xFFFFFF, false}, {2, 0, 1, 80, "80%", 0xFF3F3F, true},
    };
    for (const Case& c : cases) {
        const auto p = static_cast<std::size_t>(ISO3664Model::IndexFromRC(c.row, c.column, 9));
        s.status3x3_Bright[c.tone][p] = true;
        s.ISO3x3_BrightNorm[c.tone][p] = c.value;
        const CellText t = cell3x3(s, c.tone, c.row, c.column);
        EXPECT_EQ(t.text, c.text) << c.value;
        EXPECT_EQ(t.colour, QColor(c.colour)) << c.value;
        EXPECT_EQ(t.bold, c.bold) << c.value;
    }
    // Another tone's reading does not show on this one.
    EXPECT_EQ(cell3x3(s, 1, 0, 1).text, "...");
}

TEST(ISOGridCanvas, FiveByFiveColourAndToneTexts) {
    Store s;
    struct Case { bool colourView; Integer row, column; double value; const char* text; QRgb colour; bool bold; };
    const Case cases[] = {
        {true, 0, 0, 4.04, "4.0", 0x000000, false}, {true, 0, 0, 4.05, "4.0", 0xFF0000, true},
        {true, 0, 0, 4.1, "4.1", 0xFF0000, true},   {true, 2, 2, 0, ".0", 0x000000, true},
        {true, 4, 4, 0.37, ".4", 0x000000, false},  {false, 0, 0, 0.099, "9.9%", 0x000000, false},
        {false, 0, 0, 0.0995, "10.0%", 0xFF0000, true}, {false, 0, 0, 0.1, "10.0%", 0xFF0000, true},
        {false, 2, 2, 0, ".0%", 0x000000, true},
    };
    for (const Case& c : cases) {
        const auto p = static_cast<std::size_t>(ISO3664Model::IndexFromRC(c.row, c.column, 25));
        s.status5x5_Bright[0][p] = true;
        s.ISO5x5_DE00[0][p] = c.value;
        s.status5x5_Tone[p] = true;
        s.ISO5x5_Tone[p] = c.value;
        const CellText t = cell5x5(s, 0, c.colourView, c.row, c.column);
        EXPECT_EQ(t.text, c.text) << c.value;
        EXPECT_EQ(t.colour, QColor(c.colour)) << c.value;
        EXPECT_EQ(t.bold, c.bold) << c.value;
    }
    // Dark grey: out-of-goal values in its own red; no reading on it is "...".
    s.status5x5_Bright[2][1] = true;
    s.ISO5x5_DE00[2][1] = 5;
    EXPECT_EQ(cell5x5(s, 2, true, 0, 0).colour, QColor(QRgb(0xFF3F3F)));
    EXPECT_EQ(cell5x5(s, 2, true, 0, 1).text, "...");
    EXPECT_EQ(cell5x5(s, 2, true, 0, 1).colour, QColor(QRgb(0xFFFFFF)));
}

TEST(ISOGridCanvas, PaintShowsBackgroundRingsAndTheSelectionFrame) {
    Store s;
    s.status3x3_Bright[1][1] = true;  // upper-left cell measured on grey only
    s.ISO3x3_position = 0;
    QImage img = draw(s, 0, 9);
    EXPECT_EQ(rgb(img, 10, 5), 0xFFFFFFu);   // white background
    EXPECT_EQ(rgb(img, 0, 30), 0x000000u);   // grid line
    EXPECT_EQ(rgb(img, 168, 159), 0x000000u);  // closing grid lines
    // Upper-left cell: squares at x 37 (white), 24 (grey), 11 (dark grey), top 33.
    EXPECT_EQ(rgb(img, 37, 33), 0xFFFF00u);
    EXPECT_EQ(rgb(img, 25, 34), 0x00FF00u);  // the ring is two pixels wide
    EXPECT_EQ(rgb(img, 11, 33), 0xFFFF00u);
    EXPECT_EQ(rgb(img, 23, 32), 0x000000u);  // black outline
    EXPECT_EQ(rgb(img, 28, 37), 0x939393u);  // grey swatch inside
    EXPECT_EQ(rgb(img, 15, 37), 0x535353u);
    // The frame of the centre cell: three pixels from the grid line inward.
    EXPECT_EQ(rgb(img, 56, 53), 0xFF0000u);
    EXPECT_EQ(rgb(img, 58, 80), 0xFF0000u);
    EXPECT_EQ(rgb(img, 112, 106), 0xFF0000u);
    EXPECT_EQ(rgb(img, 110, 104), 0xFF0000u);
    EXPECT_EQ(rgb(img, 59, 56), 0xFFFFFFu);

    img = draw(s, 2, 9);
    EXPECT_EQ(rgb(img, 10, 5), 0x535353u);
    EXPECT_EQ(rgb(img, 0, 30), 0xFFFFFFu);

    // 5x5 tonality view: two squares (grey at 11, white at 37) and the slash.
    s.ISO5x5_position = 24;
    img = draw(s, 1, 25, false);
    EXPECT_EQ(rgb(img, 10, 5), 0x939393u);
    EXPECT_EQ(rgb(img, 37, 33), 0xFFFF00u);
    EXPECT_EQ(rgb(img, 11, 33), 0xFFFF00u);
    EXPECT_EQ(rgb(img, 24, 42), 0x000000u);
    EXPECT_EQ(rgb(img, 32, 32), 0x000000u);
    EXPECT_EQ(rgb(img, 224, 212), 0xFF0000u);
    EXPECT_EQ(rgb(img, 280, 265), 0xFF0000u);
}

TEST(ISOGridCanvas, ClickSelectsTheCellUnderIt) {
    struct Case { int x, y; Integer count; std::optional<Integer> position; };
    const Case cases[] = {
        {280, 265, 25, 24}, {0, 0, 25, 1},   {140, 130, 25, 0}, {279, 0, 25, 5},
        {55, 0, 9, 1},      {56, 0, 9, 2},   {168, 0, 9, 3},    {0, 159, 9, 6},
        {84, 80, 9, 0},     {-1, 10, 9, {}}, {169, 10, 9, {}},  {10, 160, 9, {}},
        {281, 0, 25, {}},   {0, -3, 25, {}},
    };
    for (const Case& c : cases) {
        const int w = c.count == 9 ? 169 : 281, h = c.count == 9 ? 160 : 266;
        EXPECT_EQ(positionAt(c.x, c.y, w, h, c.count), c.position) << c.x << "," << c.y;
    }
}
