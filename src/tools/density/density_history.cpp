// What the Density window keeps in its history besides its controls: both
// data sets as its white base, standard, formula and n factor computed them
// (one part per field), the settings kept per test, and the test,
// measurement and channel in force (the formula menu's rows are the menu's
// own). The preview colours are read from the screen: none is kept. An undo
// or a redo puts the rest back after the controls, computes the previews
// afresh for the screen the window is on, lays the window out for the test
// and formula, enables what they allow and shows the results again.
#include "app/widgets/history_values.h"
#include "app/widgets/window_history.h"
#include "state/GlobalVariables.h"
#include "tools/density/density_window.h"

// The fields of a data set, each a part of the kept state.
#define DENSITY_DATA_SET_FIELDS(X)                                                                                \
    X(testStatus) X(RefGrabStatus) X(PAPERmeasured) X(paper) X(paperVxyz) X(paperRef) X(densAbs) X(densRel)       \
    X(DAin) X(DAinVxyz) X(DAout) X(DAoutSCTV) X(TRAPin) X(TRAPout) X(TRAPoutStr) X(PCin) X(PCout) X(HGSin)        \
    X(HGSout) X(HGSrank) X(HGSoutStr)

namespace {

void addParts(QVariantList& parts, const DensityData::DensityDataSet& set) {
#define PART(name) parts << HistoryValues::part(set.name);
    DENSITY_DATA_SET_FIELDS(PART)
#undef PART
}

bool takeParts(const QVariantList& parts, qsizetype& i, DensityData::DensityDataSet& set) {
#define TAKE(name) HistoryValues::take(parts, i, set.name) &&
    return DENSITY_DATA_SET_FIELDS(TAKE) true;
#undef TAKE
}

}  // namespace

QVariant Density::historyState() const {
    QVariantList settings;
    for (const auto& test : D_setting)
        for (Integer v : test) settings << qint64(v);
    QVariantList parts;
    addParts(parts, D_data);
    addParts(parts, DM3_data);
    return parts << QVariant(settings) << qint64(test_) << qint64(D_meas) << qint64(D_STDindex) << D_nFactor
                 << DM3_mode << qint64(lastDensityStatus) << i1_densityValid
                 << QString::fromStdString(GlobalVariables::PrefMeasCondDens);
}

void Density::putHistoryState(const QVariant& state) {
    const QVariantList all = state.toList();
    DataSet keptD, keptM3;
    qsizetype n = 0;
    if (!takeParts(all, n, keptD) || !takeParts(all, n, keptM3) || all.size() != n + 9) return;
    const QVariantList s = all.mid(n);  // the settings and what is in force
    const Integer testBefore = test_;
    D_data = keptD;
    DM3_data = keptM3;
    const QVariantList settings = s[0].toList();
    for (std::size_t t = 0; t < 5; ++t)
        for (std::size_t k = 0; k < 3 && settings.size() == 15; ++k)
            D_setting[t][k] = settings[qsizetype(3 * t + k)].value<Integer>();
    test_ = s[1].value<Integer>();
    D_meas = s[2].value<Integer>();
    D_STDindex = s[3].value<Integer>();
    D_nFactor = s[4].toDouble();
    DM3_mode = s[5].toBool();
    lastDensityStatus = s[6].value<Integer>();
    i1_densityValid = s[7].toBool();
    GlobalVariables::PrefMeasCondDens = s[8].toString().toStdString();
    patchesAfresh();

    layOutListStart();
    const Integer t = test_;
    if (t >= 0 && t < 5) {
        const DensityLayout::TestLayout& L = DensityLayout::forTest(int(t));
        if (t != testBefore) updateFlags(L.lastPatch, true);
        layOutTestUpper(L, false);
        const int row = D_EqSel->ListIndex();
        if (t == 1 && row >= 0 && row <= 2) layOutFormula(row, false);
        layOutTestLower(L);
        // What the test and the formula allow of the white base and the filter.
        D_WBASEsel[0]->setEnabled(L.whiteBase == DensityLayout::WhiteBase::Restore);
        const bool autoOnly = L.filterMode == DensityLayout::FilterMode::ForceAuto ||
                              (L.filterMode == DensityLayout::FilterMode::Unchanged && row == 2);
        densityFilterMode[1]->setEnabled(!autoOnly);
        const bool manual = densityFilterMode[1]->Value();
        densityShowAll->setEnabled(!manual && !autoOnly);
        for (int j = 0; j < 4; ++j) D_CMYKsel[j]->setEnabled(manual);
        D_showAvg->setEnabled(DensityData::completeCount(active(), t) >= 2);
    }
    D_grabRefButton->setEnabled(i1_densityValid || D_showAvg->Value());
    D_CopyButtonStatus(test_, D_meas);
    showPaperOval();
    showStatusOvals();
    showReferenceOval();
    for (int j = 0; j < 4; ++j) densityStatus[j]->hide();
    redisplay();
    PatchCanvas->update();
    update();
}
