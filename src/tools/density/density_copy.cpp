// The results list's fixed behaviour and the copy menus of the list and of
// the result boxes: what is shown is copied as Tab-separated plain text.
#include <QEvent>
#include <QHeaderView>
#include <QMenu>

#include "tools/density/density_window.h"

namespace {

const QString kCell = QStringLiteral("Copy CELL data");
const QString kRow = QStringLiteral("Copy ROW data");
const QString kColumn = QStringLiteral("Copy COLUMN data");
const QString kAll = QStringLiteral("Copy ALL data");
const QString kTrap = QStringLiteral("Copy Trap results");
const QString kHGS = QStringLiteral("Copy Hue-Grayness-Saturation results");

QString heading(const ListBox& list, int column) {
    const QTableWidgetItem* item = list.horizontalHeaderItem(column);
    return item ? item->text() : QString();
}

QString letter(double channel) {
    static const char* kLetters[4] = {"C", "M", "Y", "K"};
    const int c = static_cast<int>(channel);
    return (channel >= 0 && c <= 3) ? QLatin1String(kLetters[c]) : QStringLiteral("n.a.");
}

}  // namespace

void Density::D_listbox_Open() {
    for (int c = 0; c < 5; ++c) D_listbox->setColumnAlignment(c, Qt::AlignCenter);
    place(D_listbox, 50, 103, D_listbox->width(), 112);
    D_listbox->setFixedHeight(112);
    D_listbox->setShowGrid(true);
    D_listbox->setGridStyle(Qt::SolidLine);
    D_listbox->setSortingEnabled(false);
    D_listbox->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    D_listbox->horizontalHeader()->setSectionsClickable(false);
    D_listbox->verticalHeader()->hide();
    // The list never scrolls with the wheel.
    D_listbox->viewport()->installEventFilter(this);
}

bool Density::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel && D_listbox && watched == D_listbox->viewport()) return true;
    return ToolWindow::eventFilter(watched, event);
}

bool Density::D_listbox_MouseDown(int x, int y) {
    D_listbox_Column = D_listbox->ColumnFromXY(x, y);
    return false;
}

bool Density::D_listbox_ConstructContextualMenu(QMenu& menu, int x, int y) {
    const int row = D_listbox->RowFromXY(x, y), column = D_listbox->ColumnFromXY(x, y);
    if (row < 0 || column < 1) return false;
    D_listbox->setListIndex(row);
    const bool sctv = D_TestSel->ListIndex() == 1 && D_EqSel->ListIndex() == 2;
    for (const QString& item : {kCell, kRow, kColumn, kAll}) {
        if (item == kColumn && sctv) continue;
        if (item == kAll) listMenu_.addSeparator(menu);
        listMenu_.add(menu, item, [this, item] { return listCopyText(item); });
    }
    return true;
}

bool Density::D_listbox_ContextualMenuAction(QAction* item) {
    listMenu_.choose(item);
    return false;
}

QString Density::listCopyText(const QString& item) const {
    const ListBox& L = *D_listbox;
    const int test = D_TestSel->ListIndex();
    const int n = (test == 0 || test == 4) ? 3 : 4;
    const int row = L.ListIndex(), column = static_cast<int>(D_listbox_Column);
    const QString eol = CopyMenu::lineEnding();
    auto rowFields = [&](int r) {
        QStringList f;
        for (int c = 0; c <= n; ++c) f << L.Cell(r, c);
        return f;
    };
    if (item == kCell) return row < 0 ? QString() : L.Cell(row, column);
    if (item == kRow) return row < 0 ? QString() : CopyMenu::joinFields(rowFields(row));
    if (item == kColumn) {
        QStringList f{heading(L, column)};
        for (int r = 0; r < 4; ++r) f << L.Cell(r, column);
        return CopyMenu::joinFields(f);
    }
    if (item != kAll) return {};
    if (test == 1 && D_EqSel->ListIndex() == 2) {
        const DataSet& set = active();
        QString filter = QStringLiteral("n.a.");
        if (D_showAvg->Value()) filter = letter(set.DAout[DensityData::kAverageRow][4]);
        else if (D_meas >= 0 && D_meas < 5 && set.testStatus[1][D_meas][0]) filter = letter(set.DAin[D_meas][0][4]);
        const QStringList head{heading(L, 0), QStringLiteral("Filter"), heading(L, 1), heading(L, 2),
                               QStringLiteral("lambda"), heading(L, 4)};
        const QStringList line{L.Cell(0, 0), filter, L.Cell(0, 1), L.Cell(0, 2), L.Cell(0, 3), L.Cell(0, 4)};
        return CopyMenu::joinFields(head) + eol + CopyMenu::joinFields(line) + eol;
    }
    QStringList head;
    for (int c = 0; c <= n; ++c) head << heading(L, c);
    QString text = CopyMenu::joinFields(head) + eol;
    for (int r = 0; r < 4; ++r) text += CopyMenu::joinFields(rowFields(r)) + eol;
    return text;
}

void Density::densityData_Open(int index) { densityData[index]->setBackgroundColor(QColor(0xDA, 0xDA, 0xDA)); }

bool Density::densityData_ConstructContextualMenu(QMenu& menu) {
    const int test = D_TestSel->ListIndex();
    if ((test != 2 && test != 4) || densityData[0]->Text() == QLatin1String("...")) return false;
    const QString item = test == 2 ? kTrap : kHGS;
    areaMenu_.add(menu, item, [this, item] { return resultAreasCopyText(item); });
    return true;
}

bool Density::densityData_ContextualMenuAction(QAction* item) {
    areaMenu_.choose(item);
    return false;
}

QString Density::resultAreasCopyText(const QString& item) const {
    QStringList f;
    const int last = item == kTrap ? 1 : item == kHGS ? 3 : -1;
    for (int i = 0; i <= last; ++i) f << densityData[i]->Text();
    return CopyMenu::joinFields(f);
}
