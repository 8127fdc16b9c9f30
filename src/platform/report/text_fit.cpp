#include "platform/report/text_fit.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <algorithm>

namespace Reports {

namespace {
constexpr double kSlack = 0.01;  // device pixels of rounding allowed at a box's edge
}

QFont scaledFont(const QFont& font, double scale, const QPaintDevice* device) {
    QFont f = font;
    if (font.pixelSize() > 0) {
        // A pixel size has whole steps only: carry it over as points at the device's resolution.
        const double dpi = device && device->logicalDpiY() > 0 ? device->logicalDpiY() : 72.0;
        f.setPointSizeF(font.pixelSize() * scale * 72.0 / dpi);
    } else {
        f.setPointSizeF(font.pointSizeF() * scale);
    }
    return f;
}

ShrunkFont shrinkFont(const QFont& font, const QPaintDevice* device, const std::function<bool(const QFont&)>& fits) {
    if (fits(font)) return {font, true};
    QFont smallest = scaledFont(font, kMinTextScale, device);
    if (!fits(smallest)) return {smallest, false};
    // Halve the interval between a size that fits and one that does not.
    double lo = kMinTextScale, hi = 1;
    while (hi - lo > 0.004) {
        const double mid = (lo + hi) / 2;
        QFont candidate = scaledFont(font, mid, device);
        if (fits(candidate)) {
            lo = mid;
            smallest = candidate;
        } else {
            hi = mid;
        }
    }
    return {smallest, true};
}

double lineExtent(const QFontMetricsF& metrics, const QString& text) {
    if (text.isEmpty()) return 0;
    const QRectF ink = metrics.boundingRect(text);
    return std::max(metrics.horizontalAdvance(text), ink.right()) - std::min(0.0, ink.left());
}

FittedLine fitLine(const QFont& font, const QString& text, double width, double height, const QPaintDevice* device) {
    const auto measure = [device](const QFont& f) {
        return device ? QFontMetricsF(f, device) : QFontMetricsF(f);
    };
    const auto fits = [&](const QFont& f) {
        const QFontMetricsF m = measure(f);
        return lineExtent(m, text) <= width + kSlack && (height <= 0 || m.height() <= height + kSlack);
    };
    const ShrunkFont shrunk = shrinkFont(font, device, fits);
    if (shrunk.fits) return {shrunk.font, text};
    const QFontMetricsF m = measure(shrunk.font);
    QString cut = m.elidedText(text, Qt::ElideRight, width);
    // The ellipsis's own overhang can still reach past the box: drop characters until it does not.
    while (!cut.isEmpty() && lineExtent(m, cut) > width + kSlack) {
        cut.chop(2);
        cut += QChar(0x2026);
        if (cut.size() == 1) break;
    }
    return {shrunk.font, lineExtent(m, cut) <= width + kSlack ? cut : QString()};
}

}  // namespace Reports
