// The result display routine on a recording view: the table of cases, the
// frame (heading, italics, oval, a test outside 0-4) and the stored values
// that are out of range or not finite.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "display_cases.h"

namespace {

using namespace DisplayCases;
using DensityDisplay::showResults;

struct Recorder : DensityDisplay::View {
    Recorder() {
        for (auto& r : cells) r.fill("~");
        texts.fill("~");
    }
    void setHeading(const std::string& text) override { heading = text; }
    void setItalic(bool on) override { italic = on; }
    void setCell(int row, int column, const std::string& text) override {
        EXPECT_TRUE(row >= 0 && row < 4 && column >= 1 && column < 5) << row << "," << column;
        cells.at(row).at(column) = text;
    }
    void setResultText(int index, const std::string& text) override { texts.at(index) = text; }
    void hideOval(int channel) override { hidden.push_back(channel); }
    void showOval(int channel, unsigned rgb) override {
        shown.push_back(channel);
        colour = rgb;
    }
    void repaintPreview() override { ++repaints; }

    std::array<std::array<std::string, 5>, 4> cells;
    std::array<std::string, 4> texts;
    std::string heading;
    bool italic = false;
    std::vector<int> hidden, shown;
    unsigned colour = 0;
    int repaints = 0;
};

TEST(DensityDisplayTest, EveryCaseOfTheTable) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        DensityData::DensityDataSet set;
        load(set);
        prepare(set, c);
        Recorder view;
        const int channel = showResults(set, options(c), view);
        for (int r = 0; r < 4; ++r) EXPECT_EQ(rowText(view.cells[r]), c.rows[r]) << "row " << r;
        for (int i = 0; i < 4; ++i) EXPECT_EQ(view.texts[i], c.texts[i]) << "text " << i;
        for (int r = 0; r < 4; ++r) EXPECT_EQ(view.cells[r][0], "~");  // the channel letters stay
        EXPECT_EQ(channel, c.channel);
        EXPECT_EQ(view.heading, c.avg ? "Avg." : "#3");
        EXPECT_EQ(view.italic, c.avg);
        EXPECT_EQ(view.hidden, std::vector<int>{0});
        EXPECT_EQ(view.shown, std::vector<int>{c.channel});
        EXPECT_EQ(view.colour, c.green ? DensityData::kGreen : DensityData::kRed);
        EXPECT_EQ(view.repaints, 1);
    }
}

TEST(DensityDisplayTest, FrameWithATestOutsideTheRange) {
    DensityData::DensityDataSet set;
    load(set);
    for (const int test : {5, -1}) {
        for (const bool valid : {false, true}) {
            DensityDisplay::Options o;
            o.test = test;
            o.meas = 4;
            o.showRef = true;
            o.densityValid = valid;
            o.lastStatus = 2;
            Recorder view;
            EXPECT_EQ(showResults(set, o, view), 0);
            EXPECT_EQ(view.heading, "#5");
            for (const auto& row : view.cells) EXPECT_EQ(rowText(row), "~|~|~|~");
            EXPECT_EQ(view.texts[0], "~");
            EXPECT_EQ(view.hidden, std::vector<int>{2});
            EXPECT_EQ(view.shown, std::vector<int>{0});
            EXPECT_EQ(view.colour, valid ? DensityData::kGreen : DensityData::kRed);
        }
    }
}

TEST(DensityDisplayTest, StoredChannelsAndLastOvalAreHeldToTheFourChannels) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const std::pair<double, int> stored[] = {{0, 0}, {2.0, 2}, {2.9, 2}, {3, 3}, {9, 3}, {-2, 0}, {nan, 0}};
    for (const auto& [value, channel] : stored) EXPECT_EQ(DensityDisplay::channelOf(value), channel) << value;

    DensityData::DensityDataSet set;
    load(set);
    set.densAbs[kMeas][4] = 7;  // a damaged element 4
    DensityDisplay::Options o;
    o.meas = kMeas;
    o.showAll = false;
    o.lastStatus = 9;
    Recorder view;
    EXPECT_EQ(showResults(set, o, view), 3);
    EXPECT_EQ(view.hidden, std::vector<int>{3});
    EXPECT_EQ(rowText(view.cells[3]), "n.a.|...|n.a.|~");
}

TEST(DensityDisplayTest, NumbersThatAreNotFiniteReadNotApplicable) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    DensityData::DensityDataSet set;
    load(set);
    set.testStatus[2][kMeas] = {true, true, true, true};
    set.TRAPout[kMeas] = std::numeric_limits<double>::quiet_NaN();
    set.TRAPin[kMeas][0][1] = inf;
    set.RefGrabStatus[2] = true;
    set.TRAPout[6] = -inf;
    DensityDisplay::Options o;
    o.test = 2;
    o.meas = kMeas;
    o.showRef = true;
    o.absolute = false;
    o.paperBase = true;
    Recorder view;
    showResults(set, o, view);
    EXPECT_EQ(view.texts[0], "n.a.  (n.a.)");
    EXPECT_EQ(view.cells[1][2], "n.a. (1.28)");
}

}  // namespace
