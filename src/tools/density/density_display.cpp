#include "tools/density/density_display.h"

#include <algorithm>
#include <cmath>

#include "platform/number_format.h"
#include "tools/density/density_text.h"

namespace DensityDisplay {

using DensityData::DensityDataSet;
using DensityData::kAverageRow;
using DensityData::kCompleteFlag;
using DensityData::kReferenceRow;
using namespace DensityText;

int channelOf(double stored) {
    if (std::isnan(stored)) return 0;
    return static_cast<int>(std::clamp(std::trunc(stored), 0.0, 3.0));
}

namespace {

// One run of the display: the options and the data set, and the rules that
// every test shares.
class Run {
public:
    Run(const DensityDataSet& set, const Options& o, View& view)
        : s_(set), o_(o), v_(view), test_(static_cast<int>(o.test)),
          meas_(static_cast<int>(std::clamp<Integer>(o.meas, 0, 4))), row_(o.showAvg ? kAverageRow : meas_) {}

    int show() {
        v_.setHeading(o_.showAvg ? std::string("Avg.") : "#" + Text::formatMask(double(meas_ + 1), "#"));
        v_.setItalic(o_.showAvg);
        int shown = 0;
        switch (test_) {
            case 0: shown = reflectionDensity(); break;
            case 1: shown = dotArea(); break;
            case 2: shown = trap(); break;
            case 3: shown = printContrast(); break;
            case 4: shown = hueGreySaturation(); break;
            default: break;
        }
        v_.hideOval(channelOf(double(o_.lastStatus)));
        v_.showOval(shown, ovalColour());
        v_.repaintPreview();
        return shown;
    }

private:
    bool validTest() const { return test_ >= 0 && test_ < 5; }
    bool flag(int k) const { return validTest() && s_.testStatus[test_][meas_][k]; }
    // A suffix only while the current test holds a reference.
    bool withRef() const { return o_.showRef && validTest() && s_.RefGrabStatus[test_]; }
    bool paperReady() const { return o_.paperBase && s_.PAPERmeasured; }
    // The current test's reference was grabbed without paper values.
    bool refWithoutPaper() const { return s_.paperRef[test_][0] == -1.0; }

    unsigned ovalColour() const {
        const bool green = o_.densityValid || (test_ == 1 && flag(0)) || (test_ == 2 && flag(1)) ||
                           (test_ == 3 && flag(0)) || o_.showAvg;
        return green ? DensityData::kGreen : DensityData::kRed;
    }

    int manualChannel() const {
        for (int c = 0; c < 4; ++c)
            if (o_.manual[c]) return c;
        return 0;
    }

    void clear(int lastColumn) {
        for (int col = 1; col <= lastColumn; ++col)
            for (int r = 0; r < 4; ++r) v_.setCell(r, col, "");
    }

    // A cell or text with its reference suffix when shown.
    void cell(int r, int col, std::string text, const std::string& reference) {
        if (withRef()) text += cellSuffix(reference);
        v_.setCell(r, col, text);
    }
    void result(int i, std::string text, const std::string& reference) {
        if (withRef()) text += textSuffix(reference);
        v_.setResultText(i, text);
    }

    // The average, else the current measurement once flag k holds, else "...".
    template <class F>
    std::string shown(int k, F&& text) const {
        if (o_.showAvg) return text(kAverageRow);
        return flag(k) ? text(meas_) : kMissing;
    }

    // The paper column: "n.a." under "Absolute" where the view has that
    // step, the paper once measured under "Paper", else "...".
    std::string paperText(int c, bool notApplicableStep) const {
        if (notApplicableStep && o_.absolute) return kNotApplicable;
        return paperReady() ? density(s_.paper[c]) : kMissing;
    }
    std::string paperReference(int c, const std::string& letter = "") const {
        return refWithoutPaper() ? std::string(kNotApplicable) : density(s_.paperRef[test_][c]) + letter;
    }
    void paperCell(int r, int c, bool notApplicableStep) {
        cell(r, 1, paperText(c, notApplicableStep), paperReference(c));
    }

    // ---- Reflection density ----
    int reflectionDensity() {
        int ch;
        if (o_.autoChannel) {
            ch = channelOf(o_.absolute ? s_.densAbs[row_][4] : s_.densRel[row_][4]);
            if (o_.showAll) {
                for (int r = 0; r < 4; ++r) densityRow(r);
                return ch;
            }
        } else {
            ch = manualChannel();
        }
        clear(3);
        densityRow(ch);
        return ch;
    }
    void densityRow(int c) {
        paperCell(c, c, true);
        cell(c, 2, shown(kCompleteFlag, [&](int r) { return density(s_.densAbs[r][c]); }),
             density(s_.densAbs[kReferenceRow][c]));
        std::string rel = kMissing;
        if (o_.absolute) rel = kNotApplicable;
        else if (paperReady()) rel = shown(kCompleteFlag, [&](int r) { return density(s_.densRel[r][c]); });
        cell(c, 3, rel, refWithoutPaper() ? kNotApplicable : density(s_.densRel[kReferenceRow][c]));
    }

    // ---- Dot area / tone value ----
    int dotArea() {
        if (!o_.autoChannel) {
            clear(4);
            const int ch = manualChannel();
            dotAreaRow(ch, true);
            return ch;
        }
        const int ch = channelOf(o_.showAvg ? s_.DAout[kAverageRow][4] : s_.DAin[meas_][0][4]);
        clear(4);
        if (!o_.showAll) dotAreaRow(ch, false);
        else if (o_.formula == 0 || o_.formula == 1)
            for (int r = 0; r < 4; ++r) dotAreaRow(r, false);
        else if (o_.formula == 2)
            spotColourRow(ch);
        return ch;
    }
    void dotAreaRow(int c, bool notApplicableStep) {
        paperCell(c, c, notApplicableStep);
        for (int p = 0; p < 2; ++p)
            cell(c, 2 + p, shown(p, [&](int r) { return density(s_.DAin[r][p][c]); }),
                 density(s_.DAin[kReferenceRow][p][c]));
        cell(c, 4, shown(kCompleteFlag, [&](int r) { return percent(s_.DAout[r][c]); }),
             percent(s_.DAout[kReferenceRow][c]));
    }
    // Row 0 only; the reference's paper and solid follow its own channel.
    void spotColourRow(int c) {
        const int rc = channelOf(s_.DAin[kReferenceRow][0][4]);
        const std::string letter = channelLetter(rc);
        cell(0, 1, paperText(c, false), paperReference(rc, letter));
        cell(0, 2, shown(0, [&](int r) { return density(s_.DAin[r][0][c]); }),
             density(s_.DAin[kReferenceRow][0][rc]) + letter);
        cell(0, 3, shown(0, [&](int r) { return wavelength(s_.DAoutSCTV[r][0]); }),
             wavelength(s_.DAoutSCTV[kReferenceRow][0]));
        cell(0, 4, shown(kCompleteFlag, [&](int r) { return toneValue(s_.DAoutSCTV[r][1]); }),
             toneValue(s_.DAoutSCTV[kReferenceRow][1]));
    }

    // ---- Trap ----
    int trap() {
        const int ch = channelOf(s_.TRAPin[row_][1][4]);
        for (int c = 0; c < 4; ++c) {
            paperCell(c, c, true);
            for (int p = 0; p < 3; ++p)
                cell(c, 2 + p, shown(p, [&](int r) { return density(s_.TRAPin[r][p][c]); }),
                     density(s_.TRAPin[kReferenceRow][p][c]));
        }
        result(0, shown(kCompleteFlag, [&](int r) { return percent(s_.TRAPout[r]); }),
               percent(s_.TRAPout[kReferenceRow]));
        result(1, shown(kCompleteFlag, [&](int r) { return s_.TRAPoutStr[r]; }), s_.TRAPoutStr[kReferenceRow]);
        return ch;
    }

    // ---- Print contrast ----
    int printContrast() {
        int ch;
        if (o_.autoChannel) {
            ch = channelOf(o_.showAvg ? s_.PCout[kAverageRow][4] : s_.PCin[meas_][0][4]);
            if (o_.showAll) {
                for (int r = 0; r < 4; ++r) printContrastRow(r);
                return ch;
            }
        } else {
            ch = manualChannel();
        }
        clear(4);
        printContrastRow(ch);
        return ch;
    }
    void printContrastRow(int c) {
        paperCell(c, c, true);
        for (int p = 0; p < 2; ++p)
            cell(c, 2 + p, shown(p, [&](int r) { return density(s_.PCin[r][p][c]); }),
                 density(s_.PCin[kReferenceRow][p][c]));
        cell(c, 4, shown(kCompleteFlag, [&](int r) { return percent(s_.PCout[r][c]); }),
             percent(s_.PCout[kReferenceRow][c]));
    }

    // ---- Hue error, greyness and saturation ----
    int hueGreySaturation() {
        const int ch = channelOf(s_.HGSin[row_][4]);
        constexpr int ref = kReferenceRow;
        for (int c = 0; c < 4; ++c) {
            paperCell(c, c, true);
            cell(c, 2, shown(kCompleteFlag, [&](int r) { return density(s_.HGSin[r][c]); }),
                 density(s_.HGSin[ref][c]));
            cell(c, 3, shown(kCompleteFlag, [&](int r) { return s_.HGSrank[r][c]; }), s_.HGSrank[ref][c]);
        }
        result(0, shown(kCompleteFlag, [&](int r) { return percent(s_.HGSout[r][0]); }), percent(s_.HGSout[ref][0]));
        result(1, shown(kCompleteFlag, [&](int r) { return s_.HGSoutStr[r]; }), s_.HGSoutStr[ref]);
        result(2, shown(kCompleteFlag, [&](int r) { return percent(s_.HGSout[r][1]); }), percent(s_.HGSout[ref][1]));
        result(3, shown(kCompleteFlag, [&](int r) { return density(s_.HGSout[r][2]); }), density(s_.HGSout[ref][2]));
        return ch;
    }

    const DensityDataSet& s_;
    const Options& o_;
    View& v_;
    int test_;
    int meas_;
    int row_;
};

}  // namespace

int showResults(const DensityDataSet& set, const Options& options, View& view) { return Run(set, options, view).show(); }

}  // namespace DensityDisplay
