#include "tools/iso3664/iso3664_target_drawing.h"

#include <QFontMetrics>
#include <QPainter>
#include <stdexcept>

namespace ISOTargets {

namespace {

// Real arithmetic truncated toward zero, as the corners and anchors are given.
int trunc(double v) { return static_cast<int>(v); }

}  // namespace

int leftAnchor(const Size& s) { return s.grid5x5 ? trunc(s.width * 2.0 / 5) : trunc(s.width * 3.0 / 8); }
int rightAnchor(const Size& s) { return s.grid5x5 ? trunc(s.width * 3.0 / 5) : trunc(s.width * 5.0 / 8); }

std::vector<QPoint> circleCorners(const Size& s) {
    std::vector<QPoint> out;
    const double half = s.diameter / 2.0;
    const double W = s.width, H = s.height;
    if (s.grid5x5) {
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 5; ++j)
                out.emplace_back(trunc(W / 10 + j * W / 5 - half), trunc(H / 10 + i * H / 5 - half));
    } else {
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 3; ++j) out.emplace_back(trunc(j * W / 4 - half), trunc(i * H / 4 - half));
    }
    return out;
}

QString titleText(bool grid5x5) {
    return grid5x5 ? QStringLiteral("Orvanel - ISO 12646:2014 targets") : QStringLiteral("Orvanel - ISO 12646:2008 targets");
}

QString colourText(int grey) {
    if (grey == 127) return QStringLiteral("Targets color: Grey (RGB=127, 127, 127)");
    if (grey == 63) return QStringLiteral("Targets color: Dark-Grey (RGB=63, 63, 63)");
    return QStringLiteral("Targets color: White (RGB=255, 255, 255)");
}

QString sizeText(const Size& s) { return QStringLiteral("Image size: %1 x %2").arg(s.width).arg(s.height); }

std::string colourSuffix(int grey) {
    if (grey == 127) return "_Grey";
    if (grey == 63) return "_Dark-Grey";
    return "_White";
}

std::string baseName(const Size& s) {
    return "ISO12646-Target_" + std::to_string(s.width) + "x" + std::to_string(s.height) +
           (s.grid5x5 ? "_5x5" : "_3x3");
}

QImage drawTarget(const Size& s, int grey, const QFont& font, const QString& webAddress) {
    if (s.width <= 0 || s.height <= 0)
        throw std::runtime_error("The target size " + std::to_string(s.width) + " x " + std::to_string(s.height) +
                                 " cannot be drawn.");
    if (std::int64_t{s.width} * s.height * 4 > kMaxPictureBytes)
        throw std::runtime_error("The target size " + std::to_string(s.width) + " x " + std::to_string(s.height) +
                                 " is too large to be drawn.");
    QImage image(s.width, s.height, QImage::Format_RGB32);
    if (image.isNull())
        throw std::runtime_error("No memory for a target of " + std::to_string(s.width) + " x " +
                                 std::to_string(s.height) + " pixels.");
    image.fill(Qt::black);
    const QColor white(255, 255, 255);
    QPainter p(&image);
    // The frame: the outermost rows and columns.
    p.fillRect(0, 0, s.width, 1, white);
    p.fillRect(0, s.height - 1, s.width, 1, white);
    p.fillRect(0, 0, 1, s.height, white);
    p.fillRect(s.width - 1, 0, 1, s.height, white);
    if (s.grid5x5) {
        p.setPen(QPen(white, 1));
        p.drawLine(QPointF(0, s.height / 2.0), QPointF(s.width - 1, s.height / 2.0));
        p.drawLine(QPointF(s.width / 2.0, 0), QPointF(s.width / 2.0, s.height - 1));
    }
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setFont(font);
    p.setPen(white);
    const QFontMetrics fm(font);
    const auto text = [&](int anchor, int baseline, const QString& t) {
        p.drawText(trunc(anchor - fm.horizontalAdvance(t) / 2.0), baseline, t);
    };
    const int J = leftAnchor(s), K = rightAnchor(s);
    text(J, 20, titleText(s.grid5x5));
    text(J, 35, webAddress);
    text(K, 20, colourText(grey));
    text(K, 35, sizeText(s));
    if (s.diameter > 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(grey, grey, grey));
        for (const QPoint& c : circleCorners(s)) p.drawEllipse(QRect(c.x(), c.y(), s.diameter, s.diameter));
    }
    return image;
}

}  // namespace ISOTargets
