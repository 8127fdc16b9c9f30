// What the Graph window keeps in its history besides its controls: the
// readings with the scales and magnifications applied to them, the spectrum
// math and the texts the computations write (not the pointer's readings over
// the plot), one part per field. The patch
// colours are read from the screen: an undo or a redo puts the rest back
// after the controls, computes the patches afresh for the screen the window
// is on, shows the controls that the mode and the math choice call for and
// draws the plots again.
#include "app/widgets/history_values.h"
#include "app/widgets/window_history.h"
#include "state/GlobalVariables.h"
#include "tools/graph/graph_window.h"

// The fields of the readings, each a part of the kept state.
#define GRAPH_DATA_FIELDS(X)                                                                                      \
    X(GraphSpectrum) X(GraphSpectrumCanvas) X(GraphPhot) X(GraphCCT) X(GraphCRI) X(GraphCRIref) X(GraphSpaceData) \
    X(Graph_K2) X(Graph_K10) X(Graph_XYZw2) X(Graph_XYZw10) X(S_Yrange) X(S_Ymax) X(S_Ynorm) X(S_YautoRange)      \
    X(S_Ymag) X(dark) X(kind)

QVariant Graph::historyState() const {
    QVariantList texts, maths;
    for (const auto& [i, l] : GraphText) texts << (i == 9 || i == 10 ? mathTexts_[std::size_t(i - 9)] : l->text());
    for (const std::string& m : GraphMathData) maths << QString::fromStdString(m);
    QVariantList parts;
#define PART(name) parts << HistoryValues::part(data.name);
    GRAPH_DATA_FIELDS(PART)
#undef PART
    return parts << QVariant(maths) << QVariant(texts);
}

void Graph::putHistoryState(const QVariant& state) {
    const QVariantList s = state.toList();
    GraphModel::GraphData kept;
    qsizetype n = 0;
#define TAKE(name) HistoryValues::take(s, n, kept.name) &&
    if (!(GRAPH_DATA_FIELDS(TAKE) n + 2 == s.size())) return;
#undef TAKE
    data = kept;
    const QVariantList maths = s[n].toList(), texts = s[n + 1].toList();
    for (std::size_t i = 0; i < GraphMathData.size() && i < std::size_t(maths.size()); ++i)
        GraphMathData[i] = maths[qsizetype(i)].toString().toStdString();
    qsizetype k = 0;
    for (const auto& [i, l] : GraphText) {
        if (k >= texts.size()) break;
        l->setText(texts[k++].toString());
        if (i == 9 || i == 10) mathTexts_[std::size_t(i - 9)] = l->text();
    }
    // The choices kept as preferences and the controls that follow the choices.
    for (int i = 0; i < 4; ++i)
        if (MeasCondButton[i]->Value()) MeasCondButton_Action(i);
    Graph_modeSel_Change();
    showMathControls();
    patchColours();
    mathPatch();
    spectrumDraw(0);
    PatchCanvas->update();
}
