// The CRI window's roads in the whole-window walk: lamp files written for
// it, a load by the drop road or by Load... (the open dialog answered with
// the file), another lamp shown by a click on its box, and a person's name
// for a lamp typed with blanks at either end and Return, which the window
// trims as the editing ends (part of the person's step).
#pragma once
#include <QApplication>
#include <QTest>
#include <QUrl>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/drop_queue.h"
#include "app/widgets/list_box.h"
#include "support/black_body_lamp.h"
#include "tools/cri/cri_window.h"
#include "walk/control_steps.h"
#include "walk/walk_random.h"

namespace WalkSupport {

// A CGATS file of black-body lamps at 5 nm (one per temperature), named by their sample names.
inline std::string writeLamps(const std::filesystem::path& path, const std::vector<double>& kelvins, double scale) {
    std::ostringstream out;
    out.precision(17);
    out << "CGATS.17\nNUMBER_OF_FIELDS\t73\nBEGIN_DATA_FORMAT\nSAMPLE_ID\tSAMPLE_NAME";
    for (int nm = 380; nm <= 730; nm += 5) out << "\tSPECTRAL_NM" << nm;
    out << "\nEND_DATA_FORMAT\nNUMBER_OF_SETS\t" << kelvins.size() << "\nBEGIN_DATA\n";
    for (std::size_t j = 0; j < kelvins.size(); ++j) {
        out << j + 1 << "\tLamp" << int(kelvins[j]);
        for (double v : TestLamps::blackBody(kelvins[j], scale)) out << "\t" << v;
        out << "\n";
    }
    out << "END_DATA\n";
    TestSupport::writeFile(path, out.str());
    return path.string();
}

// One or two lamps between 2500 and 6500 K at 100 to 1,000 lux or so.
inline std::string randomLamps(const std::filesystem::path& folder, Random& rnd, int number) {
    std::vector<double> kelvins;
    for (int i = 0, n = 1 + rnd.below(2); i < n; ++i) kelvins.push_back(2500 + 100 * rnd.below(41));
    return writeLamps(folder / ("lamps" + std::to_string(number) + ".txt"), kelvins, 1e-14 * (1 + rnd.below(9)));
}

// False when the window refused the drop (a window other than the tools is open).
inline bool dropLamps(CRI& w, const std::string& path) {
    if (!w.dropFiles({QUrl::fromLocalFile(QString::fromStdString(path))})) return false;
    w.DropTimer->DropTimer_Action();
    AppTestSupport::processEvents();
    return true;
}

inline int shownLamp(const CRI& w) {
    for (int r = 0; r < w.MeasList->ListCount(); ++r)
        if (w.MeasList->CellCheck(r, 0)) return r;
    return -1;
}

inline void clickCell(ListBox& list, int row, int column) {
    list.scrollToItem(list.item(row, column));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row, column)).center());
    AppTestSupport::processEvents();
}

// A name with a blank at its start, its end or both.
inline QString blankEndedName(Random& rnd) {
    const char* words[] = {"Lamp", "Office", "LED", "Hall", "Desk"};
    QString name = QString::fromLatin1(words[rnd.below(5)]) + QString::number(rnd.below(100));
    const int ends = 1 + rnd.below(3);
    if (ends & 1) name.prepend(QStringLiteral("  ").left(1 + rnd.below(2)));
    if (ends & 2) name.append(QStringLiteral("  ").left(1 + rnd.below(2)));
    return name;
}

// The name cell of the row clicked open; its editor, or null when none opened.
inline TextField* openName(CRI& w, int row) {
    ListBox& l = *w.MeasList;
    for (int i = 0; i < 2 && !l.isEditing(); ++i) clickCell(l, row, 2);
    return l.activeEditor();
}

}  // namespace WalkSupport
