// What the Density window keeps in its history besides its controls: both
// data sets as its white base, standard, formula and n factor computed them,
// the preview colours, the settings kept per test, and the test, measurement
// and channel in force (the formula menu's rows are the menu's own). An undo
// or a redo puts them back after the controls, lays the window out for the
// test and formula, enables what they allow and shows the results again.
#include "app/widgets/window_history.h"
#include "state/GlobalVariables.h"
#include "tools/density/density_window.h"

Q_DECLARE_METATYPE(DensityData::DensityDataSet)
Q_DECLARE_METATYPE(DensityData::PatchColours)

QVariant Density::historyState() const {
    QVariantList settings;
    for (const auto& test : D_setting)
        for (Integer v : test) settings << qint64(v);
    return QVariantList{QVariant::fromValue(D_data), QVariant::fromValue(DM3_data), QVariant::fromValue(patches),
                        settings, qint64(test_), qint64(D_meas), qint64(D_STDindex), D_nFactor, DM3_mode,
                        qint64(lastDensityStatus), i1_densityValid,
                        QString::fromStdString(GlobalVariables::PrefMeasCondDens)};
}

void Density::putHistoryState(const QVariant& state) {
    const QVariantList s = state.toList();
    if (s.size() != 12) return;
    const Integer testBefore = test_;
    D_data = s[0].value<DataSet>();
    DM3_data = s[1].value<DataSet>();
    patches = s[2].value<DensityData::PatchColours>();
    const QVariantList settings = s[3].toList();
    for (std::size_t t = 0; t < 5; ++t)
        for (std::size_t k = 0; k < 3 && settings.size() == 15; ++k)
            D_setting[t][k] = settings[qsizetype(3 * t + k)].value<Integer>();
    test_ = s[4].value<Integer>();
    D_meas = s[5].value<Integer>();
    D_STDindex = s[6].value<Integer>();
    D_nFactor = s[7].toDouble();
    DM3_mode = s[8].toBool();
    lastDensityStatus = s[9].value<Integer>();
    i1_densityValid = s[10].toBool();
    GlobalVariables::PrefMeasCondDens = s[11].toString().toStdString();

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
