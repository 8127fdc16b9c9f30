#include "tools/cri/cri_report_geometry.h"

#include <QStringList>
#include <cmath>

#include "colour/xyz_conversions.h"
#include "platform/number_format.h"
#include "state/GlobalVariables.h"
#include "tools/cri/cri_tm30_geometry.h"

namespace TM30Report {

namespace {
QString masked(double v, const char* mask) { return QString::fromStdString(Text::formatMask(v, mask)); }
}  // namespace

std::optional<int> resolutionColumn(int r) {
    switch (r) {
        case 96: return 0;
        case 150: return 1;
        case 300: return 2;
        case 600: return 3;
        default: return std::nullopt;
    }
}

double sizeFor(int r, const SizeTable& table) {
    return table[static_cast<std::size_t>(resolutionColumn(r).value_or(1))];
}

int pixels(double inches, int r) { return static_cast<int>(inches * r); }

const std::array<QColor, 16>& HueBinColors() {
    static const std::array<QColor, 16> colours{
        QColor(163, 92, 96),   QColor(204, 118, 94),  QColor(204, 129, 69),  QColor(216, 172, 98),
        QColor(172, 153, 89),  QColor(145, 158, 93),  QColor(102, 139, 94),  QColor(97, 178, 144),
        QColor(123, 186, 166), QColor(41, 122, 126),  QColor(85, 120, 141),  QColor(112, 138, 178),
        QColor(152, 140, 170), QColor(115, 88, 119),  QColor(143, 102, 130), QColor(186, 122, 142)};
    return colours;
}

double ShiftGeometry::valueLabelY(double v, bool isNan, double t) const {
    const double g = 0.02 * H();
    if (isNan) return y0() - t / 2 - g;
    if (v < 0) return y0() - v * c() + t / 2 + g;
    return y0() - v * c() - t / 2 - g;
}

double shiftRange(Shift kind, int preference, std::span<const double, 16> values) {
    return 2 * (kind == Shift::Chroma ? TM30Plot::chromaHalfSpan(preference, values)
                                      : TM30Plot::hueHalfSpan(preference, values));
}

QString nanRule(const QString& text) {
    return text.contains(QLatin1String("nan"), Qt::CaseInsensitive) ? QStringLiteral("nan") : text;
}

QString shiftScaleLabel(Shift kind, double value) {
    return kind == Shift::Chroma ? masked(value, "-#") + "%" : masked(value, "-#.0");
}

QString shiftValueLabel(Shift kind, double v) {
    QString text;
    if (kind == Shift::Hue)
        text = masked(v, "-#.00");
    else
        text = masked(v, v > -9.95 && v < 9.95 ? "-#.0" : "-#") + "%";
    return nanRule(text);
}

QString binFidelityLabel(double v) {
    const auto rounded = TM30Plot::rounded(v);
    return rounded ? nanRule(masked(*rounded, "-#")) : QStringLiteral("nan");
}

QString sampleLabel(int i) { return QString::fromStdString(TM30Plot::sampleName(i)); }

std::array<QString, 4> chromaticityTexts(double X, double Y, double Z) {
    using namespace GlobalVariables;
    const double sum = X + Y + Z;
    XYZvector[0] = X;
    XYZvector[1] = Y;
    XYZvector[2] = Z;
    XYZ2LuvP("E", 2);
    return {masked(X / sum, "-#.0000"), masked(Y / sum, "-#.0000"), masked(LuvPvector[1], "-#.0000"),
            masked(LuvPvector[2], "-#.0000")};
}

PageSize pageSize(Level level, int r) {
    switch (level) {
        case Level::Simple: return {pixels(3.25, r), pixels(3.625, r)};
        case Level::Intermediate: return {pixels(6.875, r), pixels(3.625, r)};
        case Level::Full: break;
    }
    return {pixels(7, r), pixels(9, r)};
}

BinNumbers binNumbers(double x0Inches, int chartWidth, int r) {
    return {x0Inches * r, (chartWidth - 0.5 * r - 0.01 * r - 1) / 16};
}

DataPanelPlaces dataPanelPlaces(int r, int pageW, int pageH, int xyuvWidth, int criWidth) {
    const double right = pageW - 0.25 * r;
    return {right - xyuvWidth - criWidth - 0.01 * r - 0.27 * r, right - criWidth - 0.01 * r, pageH - 1.175 * r};
}

QString identification(const QString& manufacturer, const QString& model) {
    if (!manufacturer.isEmpty() && !model.isEmpty()) return manufacturer + " / " + model;
    return manufacturer.isEmpty() ? model : manufacturer;
}

QString footerText(const QString& version) {
    // The version number without its build part: the first word that
    // starts with a digit (a leading name word is skipped).
    const QStringList words = version.split(QChar(' '), Qt::SkipEmptyParts);
    QString number = words.isEmpty() ? QString() : words.first();
    for (const QString& w : words)
        if (w.front().isDigit()) {
            number = w;
            break;
        }
    return QStringLiteral("Created with Orvanel Velquor - Version ") + number;
}

}  // namespace TM30Report
