// The CRI and MI reference menus of the ISO 3664 window: a change recomputes
// the colour rendering or the metamerism grade of every measured booth
// position of the current test from its stored spectrum, judges each, and
// shows the position on display.
#include "colour/iso/iso23603.h"
#include "colour/rendering/cie13_cri.h"
#include "platform/number_format.h"
#include "state/GlobalVariables.h"
#include "state/work_vectors.h"
#include "tools/iso3664/iso3664_evaluation.h"
#include "tools/iso3664/iso3664_window.h"

#include <cmath>

namespace GV = GlobalVariables;
using namespace ISO3664Model;

namespace {

std::string miText(const BoothPosition& b) {
    // Without the reference pairs there is no index to show beside the grade.
    return b.MI == GV::kISO23603NotAvailable ? b.MI : b.MI + "  (" + Text::formatMask(b.MIdata[0], "#.00") + ")";
}

}  // namespace

void ISO3664::ISO_CRIsel_Change() {
    if (ISO_CRIsel->ListIndex() < 0) return;
    const int t = ISO_testSel->ListIndex();
    if (t >= 0) store.ISO_viewSetting[static_cast<std::size_t>(t)][1] = ISO_CRIsel->ListIndex();
    ISOdataBox[4]->setVisible(ISO_CRIsel->Text() == QLatin1String("Auto"));
    const Integer test = store.ISO_test;
    const std::string ref = ISO_CRIsel->Text().toStdString();
    if (test < 3)
        for (Integer p = 0; p < kPositions3x3; ++p) {
            BoothPosition& b = store.booth[static_cast<std::size_t>(test)][static_cast<std::size_t>(p)];
            if (!b.testStatus) continue;
            GV::spectrumVector = b.spectrum;
            b.CRIref = GV::CIE13CRI_5nm(b.CCT, ref);
            for (std::size_t k = 0; k < 9; ++k) b.CRI[k] = static_cast<double>(GV::CRIvector[k]);
            ISO_PassFail(test, p);
        }
    const bool g5 = test == 3 && GV::PrefISO_GridSelect == 1;
    const Integer c = g5 ? store.ISO5x5_position : store.ISO3x3_position;
    const BoothPosition* shown =
        test < 3 ? &store.booth[static_cast<std::size_t>(test)][static_cast<std::size_t>(c)] : nullptr;
    if (shown && shown->testStatus) {
        ISOdataBox[3]->setText(QString::fromStdString(indexText(shown->CRI[0])));
        ISOdataBox[4]->setText(QString::fromStdString(shown->CRIref));
        for (int r = 0; r < 8; ++r) {
            ISO_CRI_list->setCell(r, 0, QString::fromUtf8(kCRISampleNames[static_cast<std::size_t>(r)].data()));
            ISO_CRI_list->setCell(r, 1, QString::fromStdString(indexText(shown->CRI[static_cast<std::size_t>(r) + 1])));
        }
    } else {
        ISOdataBox[3]->setText(QString());
        ISOdataBox[4]->setText(QString());
        for (int r = 0; r < 8; ++r) ISO_CRI_list->setCell(r, 1, QString());
    }
    ISO_PassFail(test, c);
}

void ISO3664::ISO_MIsel_Change() {
    if (ISO_MIsel->ListIndex() < 0) return;
    const int t = ISO_testSel->ListIndex();
    if (t >= 0) store.ISO_viewSetting[static_cast<std::size_t>(t)][2] = ISO_MIsel->ListIndex();
    const Integer test = store.ISO_test;
    const std::string ref = ISO_MIsel->Text().toStdString();
    if (test < 3)
        for (Integer p = 0; p < kPositions3x3; ++p) {
            BoothPosition& b = store.booth[static_cast<std::size_t>(test)][static_cast<std::size_t>(p)];
            if (!b.testStatus) continue;
            GV::spectrumVector = b.spectrum;
            b.MI = GV::ISO23603Vis(ref);
            for (std::size_t j = 0; j < 6; ++j) b.MIdata[j] = std::isfinite(GV::CIE12vector[j]) ? GV::CIE12vector[j] : 0.0;
            ISO_PassFail(test, p);
        }
    const bool g5 = test == 3 && GV::PrefISO_GridSelect == 1;
    const Integer c = g5 ? store.ISO5x5_position : store.ISO3x3_position;
    const BoothPosition* shown =
        test < 3 ? &store.booth[static_cast<std::size_t>(test)][static_cast<std::size_t>(c)] : nullptr;
    ISOdataBox[5]->setText(shown && shown->testStatus ? QString::fromStdString(miText(*shown)) : QString());
    ISO_PassFail(test, c);
}
