// The copy menus of the L*a*b* areas, the FI labels and the FMI areas: the
// entries the measured sides allow, each putting its Tab-separated text on
// the clipboard; "(no data to copy)" leaves the clipboard untouched.
#include <QMenu>

#include "tools/rereradod/fc_window.h"

QString FC::copyTextOf(const QString& caption) const {
    const std::string observerText = FC_Observer[0]->Value() ? "2" : "10";
    return QString::fromStdString(FcModel::copyText(data, caption.toStdString(), observerText,
                                                    FC_DeltaSel->Text().toStdString(),
                                                    CopyMenu::lineEnding().toStdString()));
}

void FC::showMenuOf(const std::vector<std::string>& items, QMenu& menu, int fiLabel, int fmiIndex) {
    for (const std::string& item : items) {
        const QString caption = QString::fromStdString(item);
        if (item == FcModel::kNoData) copyMenu_.addNoData(menu);
        else if (item == "-") copyMenu_.addSeparator(menu);
        else if (item == FcModel::kCopyFIvalue)
            copyMenu_.add(menu, caption, [this, fiLabel] { return QString::fromStdString(FcModel::index2(data.FIvalue[fiLabel])); });
        else if (item == FcModel::kCopyFMIvalue)
            copyMenu_.add(menu, caption, [this, fmiIndex] { return FC_FMIdata[fmiIndex]->Text(); });
        else copyMenu_.add(menu, caption, [this, caption] { return copyTextOf(caption); });
    }
}

bool FC::FC_data_ConstructContextualMenu(int area, QMenu& menu) {
    showMenuOf(FcModel::dataMenu(area, {sideMeasured(0), sideMeasured(1)}), menu, -1, -1);
    return true;
}

bool FC::FC_FItext_ConstructContextualMenu(int label, QMenu& menu) {
    showMenuOf(FcModel::fiMenu(label, {sideMeasured(0), sideMeasured(1)}), menu, label, -1);
    return true;
}

bool FC::FC_FMIdata_ConstructContextualMenu(int index, QMenu& menu) {
    showMenuOf(FcModel::fmiMenu(index, {sideMeasured(0), sideMeasured(1)}), menu, -1, index);
    return true;
}

bool FC::copyMenuAction(QAction* item) {
    copyMenu_.choose(item);
    return false;
}
