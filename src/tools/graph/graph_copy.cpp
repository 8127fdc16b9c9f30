// The Graph window's data texts: the second line of each sample in the space
// of the colour-space menu, and their copy menu, which puts a line's values
// on the clipboard as Tab-separated numbers.
#include <QMenu>

#include "colour/spectral/spectral_colorimetry.h"
#include "state/GlobalVariables.h"
#include "tools/graph/graph_window.h"

namespace GV = GlobalVariables;

void Graph::GraphList_Change() {
    for (int side = 0; side < 2; ++side) {
        const GV::Integer mode = sideMode(side);
        if (mode < 0) continue;
        // Only the second line: the L*a*b* line and its stored values stay as
        // shown, which the copies, the export and the colour difference read.
        const std::string space =
            GraphModel::spaceText(data, side, mode, readingSetup(mode), GV::i1_EmissionK2, GV::i1_EmissionK10);
        GraphData[2 * side + 1]->setText(QString::fromStdString(space));
    }
    spectrumMath();
}

bool Graph::GraphData_ConstructContextualMenu(int index, QMenu& menu) {
    if (index > 3) return true;
    const int side = index / 2;
    if (!hasSample(side)) return true;
    const QString what = index % 2 == 0 ? QStringLiteral("L*a*b*") : GraphList->Text();
    QAction* a = copyMenu_.add(menu, QStringLiteral("Copy S%1 data: ").arg(side + 1) + what, [this, index] {
        return dataCopyText(index);
    });
    (void)a;
    return true;
}

bool Graph::GraphData_ContextualMenuAction(QAction* item) {
    copyMenu_.choose(item);
    return false;
}

QString Graph::dataCopyText(int index) const {
    static constexpr int rows[] = {0, 1, 3, 4};
    const int row = index >= 0 && index < 4 ? rows[index] : 0;
    const bool lab = row == 0 || row == 3;
    return QString::fromStdString(GraphModel::copyText(data.GraphSpaceData[row], lab, GraphList->Text().toStdString()));
}
