#include "tools/cri/cri_report_painter.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include "app/output_fonts.h"
#include "platform/report/text_fit.h"

namespace TM30Report {

namespace {
constexpr double kInchesPerMetre = 1 / 0.0254;
int dotsPerMetre(double dpi) { return static_cast<int>(std::lround(dpi * kInchesPerMetre)); }

// The lines of a text wrapped at a width in a font: line breaks start new
// lines, an empty paragraph is an empty line.
QStringList wrapLines(const QFont& font, const QPaintDevice* device, const QString& s, double wrapWidth) {
    QString text = s;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QChar('\r'), QChar('\n'));
    QStringList out;
    for (const QString& paragraph : text.split(QChar('\n'))) {
        if (paragraph.isEmpty()) {
            out << QString();
            continue;
        }
        QTextLayout layout(paragraph, font, const_cast<QPaintDevice*>(device));
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);  // a long word breaks too
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
            l.setLineWidth(wrapWidth);
            l.setPosition(QPointF(0, 0));
            out << paragraph.mid(l.textStart(), l.textLength()).trimmed();
        }
        layout.endLayout();
    }
    return out;
}
}  // namespace

QImage newPicture(int W, int H) {
    QImage picture(std::max(1, W), std::max(1, H), QImage::Format_RGB32);
    picture.fill(Qt::white);
    // 72 dpi: the painter's point is one pixel.
    picture.setDotsPerMeterX(dotsPerMetre(72));
    picture.setDotsPerMeterY(dotsPerMetre(72));
    return picture;
}

void tagResolution(QImage& picture, int r) {
    picture.setDotsPerMeterX(dotsPerMetre(r));
    picture.setDotsPerMeterY(dotsPerMetre(r));
}

ReportPainter::ReportPainter(QImage& picture, int r) : g_(&picture), r_(r) {
    g_.setRenderHint(QPainter::Antialiasing, true);
    g_.setRenderHint(QPainter::TextAntialiasing, true);
    g_.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Without Tahoma, faces of about its width first, so the charts' titles fit their panels.
    QFont f = OutputFonts::captions({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"),
                                     QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")},
                                    12, false);
    f.setHintingPreference(QFont::PreferNoHinting);
    g_.setFont(f);
}

void ReportPainter::setPen(const SizeTable& table) {
    penWidth_ = sizeFor(r_, table);
}

void ReportPainter::setFont(const SizeTable& sizes, bool bold, bool italic) {
    QFont f = g_.font();
    f.setPointSizeF(sizeFor(r_, sizes));
    f.setBold(bold);
    f.setItalic(italic);
    g_.setFont(f);
}

void ReportPainter::setBold(bool bold) {
    QFont f = g_.font();
    f.setBold(bold);
    g_.setFont(f);
}

void ReportPainter::setItalic(bool italic) {
    QFont f = g_.font();
    f.setItalic(italic);
    g_.setFont(f);
}

double ReportPainter::width(const QString& s) const {
    return QFontMetricsF(g_.font(), g_.device()).horizontalAdvance(s);
}

double ReportPainter::lineHeight() const { return QFontMetricsF(g_.font(), g_.device()).lineSpacing(); }

void ReportPainter::fill(double x, double y, double w, double h, QColor c) {
    if (h < 0) {
        y += h;
        h = -h;
    }
    if (w <= 0 || h <= 0) return;
    g_.fillRect(QRectF(x, y, w, h), c);
}

void ReportPainter::frame(double x, double y, double w, double h, QColor c) {
    const double p = penWidth_;
    g_.setPen(QPen(c, p, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    g_.setBrush(Qt::NoBrush);
    g_.drawRect(QRectF(x + p / 2, y + p / 2, w - p, h - p));
}

void ReportPainter::line(double x1, double y1, double x2, double y2, QColor c) {
    g_.setPen(QPen(c, penWidth_, Qt::SolidLine, Qt::FlatCap));
    g_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void ReportPainter::text(double x, double y, const QString& s, QColor c) {
    if (s.isEmpty()) return;
    g_.setPen(c);
    g_.drawText(QPointF(x, y), s);
}

void ReportPainter::rotatedText(double x, double y, const QString& s, QColor c) {
    const double w = width(s);
    g_.save();
    g_.translate(x, y);
    g_.rotate(-90);
    g_.setPen(c);
    g_.drawText(QPointF(-w / 2, 0), s);
    g_.restore();
}

void ReportPainter::fittedText(double x, double y, double boxWidth, const QString& s, Qt::Alignment align, QColor c) {
    if (s.isEmpty()) return;
    const QFont design = g_.font();
    const Reports::FittedLine fitted = Reports::fitLine(design, s, boxWidth, 0, g_.device());
    g_.setFont(fitted.font);
    const double w = width(fitted.text);
    const double left = align & Qt::AlignRight ? x + boxWidth - w : align & Qt::AlignHCenter ? x + (boxWidth - w) / 2 : x;
    text(left, y, fitted.text, c);
    g_.setFont(design);
}

void ReportPainter::wrappedText(double x, double y, double wrapWidth, const QString& s, QColor c, double bottom) {
    const QFont design = g_.font();
    const QPaintDevice* device = g_.device();
    const auto blockFits = [&](const QFont& f) {
        const QFontMetricsF fm(f, device);
        return y + (wrapLines(f, device, s, wrapWidth).size() - 1) * fm.lineSpacing() + fm.descent() <= bottom;
    };
    const Reports::ShrunkFont shrunk =
        bottom > 0 ? Reports::shrinkFont(design, device, blockFits) : Reports::ShrunkFont{design, true};
    const QFontMetricsF fm(shrunk.font, device);
    QStringList lines = wrapLines(shrunk.font, device, s, wrapWidth);
    if (!shrunk.fits) {
        // Even the smallest size runs past the bottom: keep the lines above it, the last one cut.
        const auto room = static_cast<qsizetype>(std::max(0.0, std::floor((bottom - fm.descent() - y) / fm.lineSpacing())) + 1);
        if (room < lines.size()) {
            lines = lines.mid(0, room);
            QString last = lines.last();
            while (!last.isEmpty() && fm.horizontalAdvance(last + QChar(0x2026)) > wrapWidth) last.chop(1);
            lines.last() = last + QChar(0x2026);
        }
    }
    g_.setFont(shrunk.font);
    g_.setPen(c);
    double baseline = y;
    for (const QString& line : lines) {
        if (!line.isEmpty()) g_.drawText(QPointF(x, baseline), line);
        baseline += fm.lineSpacing();
    }
    g_.setFont(design);
}

void ReportPainter::picture(double x, double y, const QImage& p) {
    if (!p.isNull()) g_.drawImage(QPointF(x, y), p);
}

}  // namespace TM30Report
