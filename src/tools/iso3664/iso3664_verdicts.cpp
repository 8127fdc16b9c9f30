// The ISO 3664 window's judging: the chromaticity target, the verdict
// fields of the position on display, the special-index P/F column, the
// uniformity labels, marks and verdict fields. Every verdict is stored first
// (see iso3664_evaluation); the controls are drawn from the store.
#include "app/widgets/readable_text.h"
#include "platform/number_format.h"
#include "state/GlobalVariables.h"
#include "tools/iso3664/iso3664_evaluation.h"
#include "tools/iso3664/iso3664_positions.h"
#include "tools/iso3664/iso3664_uv_plot.h"
#include "tools/iso3664/iso3664_window.h"

namespace GV = GlobalVariables;
using namespace ISO3664Model;

namespace {

void showVerdict(DisplayField& f, Integer code) {
    if (code == kNotAvailable) {  // the judged value is no number
        f.setText(QStringLiteral("N.A."));
        f.setTextColor(Qt::white);
        f.setBackgroundColor(Qt::black);
        return;
    }
    f.setText(code == kFail ? QStringLiteral("FAIL") : QStringLiteral("PASS"));
    if (code == kFail) {
        f.setTextColor(QColor(0xFF, 0x00, 0x00));
        f.setBackgroundColor(Qt::white);
    } else {
        f.setTextColor(code == kPass ? QColor(0x00, 0xFF, 0x00) : QColor(0xFF, 0xFF, 0x00));
        f.setBackgroundColor(Qt::black);
    }
}

// Not measured, or not judged: empty on black, the text colour kept.
void showNoVerdict(DisplayField& f) {
    f.setText(QString());
    f.setBackgroundColor(Qt::black);
}

void showUnifVerdict(DisplayField& f, Integer count, Integer code) {
    if (count < 2) showNoVerdict(f);
    else showVerdict(f, code);
}

}  // namespace

void ISO3664::ISO_PassFail(Integer test, Integer position) {
    const bool g5 = GV::PrefISO_GridSelect != 0;
    const bool judged = passFail(store, test, g5, position, ISO_targetSel->Text().toStdString(),
                                 ISO_MIsel->Text().toStdString());
    const int fields = test < 3 ? 4 : 2;
    if (!judged) {
        for (int i = 0; i < fields; ++i) showNoVerdict(*ISO_PF[i]);
        if (test < 3)
            for (int k = 0; k < 8; ++k) ISO_CRI_list->setCell(k, 2, QString());
    } else if (test == 3) {
        const auto& code = g5 ? store.ISO5x5_PFcode[static_cast<std::size_t>(position)]
                              : store.ISO3x3_PFcode[static_cast<std::size_t>(position)];
        showVerdict(*ISO_PF[0], code[0]);
        showVerdict(*ISO_PF[1], code[1]);
    } else {
        const BoothPosition& b = store.booth[static_cast<std::size_t>(test)][static_cast<std::size_t>(position)];
        for (int i = 0; i < 3; ++i) showVerdict(*ISO_PF[i], b.PFcode[static_cast<std::size_t>(i)]);
        for (int k = 0; k < 8; ++k)
            ISO_CRI_list->setCell(k, 2, QString::fromLatin1(verdictMark(b.PFSIcode[static_cast<std::size_t>(k)], "P", "F")));
        // Without the ISO 23603 pairs the grade is "n/a": neither pass nor fail.
        if (b.MI == "n/a") {
            ISO_PF[3]->setText(QStringLiteral("n/a"));
            ISO_PF[3]->setTextColor(Qt::white);
            ISO_PF[3]->setBackgroundColor(Qt::black);
        } else {
            showVerdict(*ISO_PF[3], b.PFcode[3]);
        }
    }
    ISO_can->update();
    ISO_PassFail_Unif(test);
    scheduleTelling();  // what a screen reader hears of the position shown
}

void ISO3664::ISO_can_Paint(QPainter& g) {
    // The plot's black axes and letters lie partly on the window: where the
    // palette's background would hide them, the standard light one is there.
    if (const std::optional<QColor> own = ReadableText::backgroundFor(*ISO_can, Qt::black)) g.fillRect(ISO_can->rect(), *own);
    const Integer test = store.ISO_test;
    const bool g5 = test == 3 && GV::PrefISO_GridSelect != 0;
    const Integer p = g5 ? store.ISO5x5_position : store.ISO3x3_position;
    std::optional<ISOPlot::Point> point;
    if (test <= 3 && measured(store, test, g5, p)) {
        const auto& uv = uvRecord(store, test, g5, p);
        point = test < 3 ? ISOPlot::readingPoint(uv[2], uv[3], uv[4], 6600, 0.005)
                         : ISOPlot::readingPoint(uv[2], uv[3], uv[4], 1320, 0.025);
    }
    ISOPlot::paint(g, store.ISO_uvCenter, ISO_targetSel->ListIndex() < 3, point);
}

void ISO3664::ISO_PassFail_Unif(Integer test) {
    const bool g5 = GV::PrefISO_GridSelect != 0;
    passFailUnif(store, test, g5);
    if (test < 3) {
        const auto t = static_cast<std::size_t>(test);
        static const QColor kMark[3] = {QColor(0xFF, 0xFF, 0x80), QColor(0x00, 0xFF, 0x00), QColor(0xFF, 0x00, 0x00)};
        for (Integer j = 0; j < 9; ++j) ISO_Status[static_cast<std::size_t>(j)]->setFill(kMark[boothMark(store, test, j)]);
        showUnifVerdict(*ISO_PF[4], store.ISO_unifCount[t], store.ISO_PFunif[t]);
        return;
    }
    if (test != 3) return;
    if (!g5) {
        const auto s = static_cast<std::size_t>(MonitorBU_ToneSel[0]->Value() ? 0 : MonitorBU_ToneSel[1]->Value() ? 1 : 2);
        MonitorBU_Canvas->update();
        showUnifVerdict(*ISO_PF[5], store.ISO3x3_unifCount[s], store.ISO3x3_PFunif[s]);
        return;
    }
    const auto s = static_cast<std::size_t>(ColorTone_ToneSel[0]->Value() ? 0 : ColorTone_ToneSel[1]->Value() ? 1 : 2);
    const std::size_t shown = ColorTone_TestSel[0]->Value() ? s : 3;
    showUnifVerdict(*ISO_PF[6], store.ISO5x5_unifCount[shown], store.ISO5x5_PFunif[shown]);
    ColorTone_Canvas->update();
}

void ISO3664::ISO_unifComp() {
    const bool g5 = GV::PrefISO_GridSelect != 0;
    unifComp(store, store.ISO_test, g5);
    if (store.ISO_test < 3) {
        for (std::size_t j = 0; j < 9; ++j) {
            const BoothPosition& b = store.booth[static_cast<std::size_t>(store.ISO_test)][j];
            const bool shown = b.testStatus && b.BrightNorm != 0;
            ISOunifText[j]->setText(
                shown ? QString::fromStdString(Text::formatMask(static_cast<double>(b.BrightNorm), "#")) + QLatin1Char('%')
                      : QString());
        }
        return;
    }
    (g5 ? ColorTone_Canvas : MonitorBU_Canvas)->update();
}

void ISO3664::ISO_uvSetRef(Integer test) { store.ISO_uvCenter = uvReference(ISO_targetSel->Text().toStdString(), test); }

void ISO3664::ISO_targetSel_Change() {
    if (ISO_targetSel->ListIndex() < 0) return;
    const int t = ISO_testSel->ListIndex();
    if (t >= 0) store.ISO_viewSetting[static_cast<std::size_t>(t)][0] = ISO_targetSel->ListIndex();
    const Integer test = store.ISO_test;
    const bool g5 = GV::PrefISO_GridSelect != 0;
    ISO_uvSetRef(test);
    const Integer count = test == 3 && g5 ? kPositions5x5 : kPositions3x3;
    for (Integer j = 0; j < count; ++j)
        if (measured(store, test, g5, j)) {
            uvDelta(uvRecord(store, test, g5, j), store.ISO_uvCenter);
            ISO_PassFail(test, j);
        }
    const Integer p = test == 3 && g5 ? store.ISO5x5_position : store.ISO3x3_position;
    if (measured(store, test, g5, p)) {
        const auto pp = static_cast<std::size_t>(p);
        const Integer cct = test < 3 ? store.booth[static_cast<std::size_t>(test)][pp].CCT
                                     : g5 ? store.ISO5x5_CCT[pp] : store.ISO3x3_CCT[pp];
        ISOdataBox[1]->setText(QString::fromStdString(Text::formatMask(static_cast<double>(cct), "#")) + " K");
        ISOdataBox[2]->setText(
            QString::fromStdString(Text::formatMask(uvRecord(store, test, g5, p)[4], test < 3 ? "#.0000" : "#.000")));
    } else {
        ISOdataBox[1]->setText(QString());
        ISOdataBox[2]->setText(QString());
    }
    // The position on display is judged last.
    ISO_PassFail(test, p);
}
