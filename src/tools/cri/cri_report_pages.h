// The three TM-30-20 report pages composed from ready-drawn panels and the
// texts of the report selector: the simple page (the left column of the
// intermediate one), the intermediate page and the full page. A page is a
// new picture tagged with the report resolution.
#pragma once
#include <QImage>
#include <QString>
#include <array>
#include <string>

#include "tools/cri/cri_report_geometry.h"

namespace TM30Report {

struct PageTexts {
    QString source, date, time, manufacturer, model, notes;
    bool showPerformance = true;
    std::array<std::string, 3> levels{"-", "-", "-"};
    QString version;  // the program's version string
};

struct FullPanels {
    QImage spectrum, cvg, chroma, hue, binBar, bar, xyuv, cri;
};

QImage composeSimple(int r, const PageTexts& t, const QImage& cvg);
QImage composeIntermediate(int r, const PageTexts& t, const QImage& cvg, const QImage& chroma, const QImage& hue);
QImage composeFull(int r, const PageTexts& t, const FullPanels& panels);

// The suggested file name: source + "_" + date (yyyy-MM-dd) + level part +
// r + "DPI", with path separators and control characters of the source
// replaced by "_".
QString suggestedName(const QString& source, const QString& isoDate, const QString& levelPart, int r);

}  // namespace TM30Report
