#include "tools/cri/cri_report_pages.h"

#include "tools/cri/cri_grading.h"
#include "tools/cri/cri_report_painter.h"

namespace TM30Report {

namespace {

const QString kTitle = QStringLiteral("IES TM-30-20 Color Rendition Report");

QString levelsText(const PageTexts& t) { return QString::fromStdString(CRIGrading::designIntentText(t.levels)); }

// The identification and levels line of the left column of the intermediate
// page (also of the simple page). `left` is the column's left edge in inches,
// H the page height in pixels, `baseline` the line's distance above the
// page's bottom edge in inches. Long names are drawn smaller to keep to the
// column and clear of the levels.
void identificationLine(ReportPainter& p, double left, int H, double baseline, const PageTexts& t) {
    const int r = p.r();
    p.setFont({10, 15, 30, 60});
    const QString id = identification(t.manufacturer, t.model);
    const double column = 3 * r;
    if (!t.showPerformance) {
        p.fittedText(left * r, H - baseline * r, column, id, Qt::AlignHCenter);
        return;
    }
    // The levels end the column; the names take what is left of it.
    const QString levels = levelsText(t);
    const double levelsWidth = p.width(levels);
    p.fittedText(left * r, H - baseline * r, column - levelsWidth - 0.1 * r, id);
    p.text(left * r + column - levelsWidth, H - baseline * r, levels);
}

void pageFrame(ReportPainter& p, int W, int H) {
    p.setPen();
    p.frame(0, 0, W, H, Qt::black);
}

}  // namespace

QImage composeSimple(int r, const PageTexts& t, const QImage& cvg) {
    const PageSize size = pageSize(Level::Simple, r);
    QImage page = newPicture(size.W, size.H);
    {
        ReportPainter p(page, r);
        pageFrame(p, size.W, size.H);
        p.setFont({14, 18, 36, 72}, true);
        p.text((size.W - p.width(kTitle)) / 2, 0.2 * r, kTitle);
        p.picture(0.125 * r, 0.3125 * r, cvg);
        // One column: the line stands above the footer instead of beside it.
        identificationLine(p, 0.125, size.H, 0.17, t);
        p.setFont({8, 12, 24, 48});
        const QString footer = footerText(t.version);
        p.text((size.W - p.width(footer)) / 2, size.H - 0.05 * r, footer);
    }
    tagResolution(page, r);
    return page;
}

QImage composeIntermediate(int r, const PageTexts& t, const QImage& cvg, const QImage& chroma, const QImage& hue) {
    const PageSize size = pageSize(Level::Intermediate, r);
    QImage page = newPicture(size.W, size.H);
    {
        ReportPainter p(page, r);
        pageFrame(p, size.W, size.H);
        p.setFont({14, 18, 36, 72}, true);
        p.text((size.W - p.width(kTitle)) / 2, 0.2 * r, kTitle);
        p.picture(0.1875 * r, 0.3125 * r, cvg);
        p.picture(3.3125 * r, 0.2375 * r, chroma);
        p.picture(3.3125 * r, 1.6875 * r, hue);
        const BinNumbers bins = binNumbers(3.8125, chroma.width(), r);
        p.setFont(kChartText);
        for (int k = 1; k <= 16; ++k) p.text(bins.numberX(k), size.H - 0.4475 * r, QString::number(k));
        p.setBold(true);
        const QString caption = QStringLiteral("Hue-Angle Bin");
        p.text(bins.captionCentre() - p.width(caption) / 2, size.H - 0.3275 * r, caption);
        identificationLine(p, 0.1875, size.H, 0.125, t);
        p.setFont({8, 12, 24, 48});
        const QString footer = footerText(t.version);
        p.text(size.W - 0.1875 * r - 0.01 * r - p.width(footer), size.H - 0.06 * r, footer);
    }
    tagResolution(page, r);
    return page;
}

QImage composeFull(int r, const PageTexts& t, const FullPanels& panels) {
    const PageSize size = pageSize(Level::Full, r);
    const int W = size.W, H = size.H;
    QImage page = newPicture(W, H);
    {
        ReportPainter p(page, r);
        pageFrame(p, W, H);
        p.setFont({15, 22, 44, 88}, true);
        p.text((W - p.width(kTitle)) / 2, 0.25 * r, kTitle);
        p.picture(0.25 * r, 1.0 * r, panels.spectrum);
        p.picture(0.25 * r, 2.54 * r, panels.cvg);
        p.picture(3.375 * r, 0.975 * r, panels.chroma);
        p.picture(3.375 * r, 3.875 * r, panels.binBar);
        p.picture(3.375 * r, 2.425 * r, panels.hue);
        p.picture(0.25 * r, 5.71875 * r, panels.bar);
        const DataPanelPlaces places = dataPanelPlaces(r, W, H, panels.xyuv.width(), panels.cri.width());
        p.picture(places.xyuvX, places.y, panels.xyuv);
        p.picture(places.criX, places.y, panels.cri);

        const BinNumbers bins = binNumbers(3.875, panels.chroma.width(), r);
        p.setFont({8.7, 13, 26, 52});
        for (int k = 1; k <= 16; ++k) p.text(bins.numberX(k), H - 3.51 * r, QString::number(k));
        p.setBold(true);
        const QString caption = QStringLiteral("Hue-Angle Bin");
        p.text(bins.captionCentre() - p.width(caption) / 2, H - 3.39 * r, caption);

        const SizeTable header{11, 17, 34, 68};
        p.setFont(header, true);
        const double left = 0.875 * r, right = 4.375 * r;
        const double rows[] = {0.57 * r, 0.74 * r, 0.91 * r};
        const auto label = [&](double edge, double y, const QString& s) {
            p.text(edge - p.width(s), y, s);
            return edge - p.width(s);
        };
        // Where each row's right-column label starts: the left column's values end before it.
        const double marginRight = W - 0.25 * r;
        double rightLabelStart[3] = {marginRight, marginRight, marginRight};
        label(left, rows[0], QStringLiteral("Source:"));
        rightLabelStart[0] = label(right, rows[0], QStringLiteral("Manufacturer:"));
        label(left, rows[1], QStringLiteral("Date:"));
        rightLabelStart[1] = label(right, rows[1], QStringLiteral("Model:"));
        label(left, rows[2], QStringLiteral("Time:"));
        if (t.showPerformance) rightLabelStart[2] = label(right, rows[2], QStringLiteral("Performance:"));
        // The notes start level with the top of the data panels, one line down.
        const double notesY = H - 1.175 * r + p.lineHeight();
        label(left, notesY, QStringLiteral("Notes:"));

        // The typed values keep to their boxes: the left column up to the right
        // column's label, the right column up to the page's margin.
        p.setFont(header);
        const double valueLeft = 0.975 * r, valueRight = 4.475 * r, gap = 0.1 * r;
        const auto leftValue = [&](int row, const QString& s) {
            const double end = rightLabelStart[row] < marginRight ? rightLabelStart[row] - gap : marginRight;
            p.fittedText(valueLeft, rows[row], end - valueLeft, s);
        };
        leftValue(0, t.source);
        p.fittedText(valueRight, rows[0], marginRight - valueRight, t.manufacturer);
        leftValue(1, t.date);
        p.fittedText(valueRight, rows[1], marginRight - valueRight, t.model);
        leftValue(2, t.time);
        if (t.showPerformance) {
            p.setBold(true);
            p.text(valueRight, rows[2], levelsText(t));
            p.setBold(false);
        }
        // The notes end above the footer, at the page's bottom margin.
        p.wrappedText(valueLeft, notesY, 3 * r, t.notes, Qt::black, H - 0.25 * r);

        p.setFont({10, 15, 30, 60});
        const QString footer = footerText(t.version);
        p.text((W - p.width(footer)) / 2, H - 0.1 * r, footer);
    }
    tagResolution(page, r);
    return page;
}

QString suggestedName(const QString& source, const QString& isoDate, const QString& levelPart, int r) {
    QString safe;
    for (const QChar ch : source)
        safe += ch == QChar('/') || ch == QChar('\\') || ch.category() == QChar::Other_Control ? QChar('_') : ch;
    return safe + "_" + isoDate + levelPart + QString::number(r) + "DPI";
}

}  // namespace TM30Report
