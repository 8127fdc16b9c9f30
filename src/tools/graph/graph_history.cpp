// What the Graph window keeps in its history besides its controls: the
// readings with the scales and magnifications applied to them, the patch
// colours, the spectrum math and the texts the computations write. An undo
// or a redo puts them back after the controls, shows the controls that the
// mode and the math choice call for and draws the plots again.
#include "app/widgets/history_values.h"
#include "app/widgets/window_history.h"
#include "state/GlobalVariables.h"
#include "tools/graph/graph_window.h"

Q_DECLARE_METATYPE(GraphModel::GraphData)

QVariant Graph::historyState() const {
    QVariantList texts, clips, maths;
    for (const auto& [i, l] : GraphText) texts << l->text();
    for (const std::string& c : Graph_clip) clips << QString::fromStdString(c);
    for (const std::string& m : GraphMathData) maths << QString::fromStdString(m);
    return QVariantList{QVariant::fromValue(data), HistoryValues::list(GraphPatchColor),
                        HistoryValues::list(GraphClipColor), clips, maths, texts};
}

void Graph::putHistoryState(const QVariant& state) {
    const QVariantList s = state.toList();
    if (s.size() != 6) return;
    data = s[0].value<GraphModel::GraphData>();
    HistoryValues::read(s[1], GraphPatchColor);
    HistoryValues::read(s[2], GraphClipColor);
    const QVariantList clips = s[3].toList(), maths = s[4].toList(), texts = s[5].toList();
    for (std::size_t i = 0; i < Graph_clip.size() && i < std::size_t(clips.size()); ++i)
        Graph_clip[i] = clips[qsizetype(i)].toString().toStdString();
    for (std::size_t i = 0; i < GraphMathData.size() && i < std::size_t(maths.size()); ++i)
        GraphMathData[i] = maths[qsizetype(i)].toString().toStdString();
    qsizetype k = 0;
    for (const auto& [i, l] : GraphText)
        if (k < texts.size()) l->setText(texts[k++].toString());
    // The choices kept as preferences and the controls that follow the choices.
    for (int i = 0; i < 4; ++i)
        if (MeasCondButton[i]->Value()) MeasCondButton_Action(i);
    Graph_modeSel_Change();
    showMathControls();
    spectrumDraw(0);
    PatchCanvas->update();
}
