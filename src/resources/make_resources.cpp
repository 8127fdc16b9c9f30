// Build-time generator of the program's shipped resources:
//   make_resources pictures <folder>      the 36 program pictures
//   make_resources help <manual.md> <pdf>  the help manual as PDF
// The data pictures (xy diagram background, a*b* and a'b' planes, colour
// vector graphic backgrounds, spectrum strips) are computed from the CIE 1931
// colour-matching functions and the sRGB tables of data/; the icons, button
// faces, logos, splash and report thumbnails are drawn here.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QConicalGradient>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QRadialGradient>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <QTextStream>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/pictures.h"
#include "colour/cam02_ucs.h"
#include "colour/lab_inverse.h"
#include "colour/matrix3.h"
#include "colour/whites.h"
#include "csv_tables.h"
#include "state/GlobalVariables.h"
#include "state/loaders.h"

namespace {

using Vec3 = std::array<double, 3>;
constexpr double kPi = 3.14159265358979323846;

// ---- colour -------------------------------------------------------------------

struct Srgb {
    std::array<std::array<double, 3>, 3> m{};  // XYZ (Y = 1) -> linear RGB 0-1
    double offset = 0, exponent = 0, transition = 0, slope = 0;

    Srgb() {
        const auto& t = Tables::rgb_working_spaces_xyz_to_rgb;
        const auto& c = Tables::rgb_working_spaces_transfer;
        const int row = 22;  // sRGB
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 3; ++k) m[r][k] = t.at(row, 1 + 3 * r + k);
        offset = c.at(row, c.column("offset"));
        exponent = c.at(row, c.column("exponent"));
        transition = c.at(row, c.column("transition"));
        slope = c.at(row, c.column("slope"));
    }
    Vec3 linear(const Vec3& xyz) const {
        Vec3 out{};
        for (int r = 0; r < 3; ++r) out[r] = m[r][0] * xyz[0] + m[r][1] * xyz[1] + m[r][2] * xyz[2];
        return out;
    }
    double encode(double v) const {
        v = std::clamp(v, 0.0, 1.0);
        return v <= transition ? slope * v : (1 + offset) * std::pow(v, exponent) - offset;
    }
    QColor colour(const Vec3& lin, int alpha = 255) const {
        return QColor(int(std::lround(255 * encode(lin[0]))), int(std::lround(255 * encode(lin[1]))),
                      int(std::lround(255 * encode(lin[2]))), alpha);
    }
    static bool inGamut(const Vec3& lin) {
        return lin[0] >= -1e-9 && lin[1] >= -1e-9 && lin[2] >= -1e-9 && lin[0] <= 1 + 1e-9 && lin[1] <= 1 + 1e-9 &&
               lin[2] <= 1 + 1e-9;
    }
};

const Srgb& srgb() {
    static const Srgb s;
    return s;
}

// The brightest displayable colour of a chromaticity: negative channels are
// lifted by adding white, then the largest channel is scaled to 1.
QColor chromaticityColour(double x, double y) {
    const Vec3 xyz{x / y, 1.0, (1 - x - y) / y};
    Vec3 lin = srgb().linear(xyz);
    const double low = std::min({lin[0], lin[1], lin[2]});
    if (low < 0)
        for (double& v : lin) v -= low;
    const double high = std::max({lin[0], lin[1], lin[2]});
    if (high > 0)
        for (double& v : lin) v /= high;
    return srgb().colour(lin);
}

Vec3 labToXyz(double L, double a, double b, const char* clip = "1") {
    GlobalVariables::LabVector = {L, a, b};
    GlobalVariables::Lab2XYZ("D65", 2, clip);
    return {GlobalVariables::XYZvector[0] / 100, GlobalVariables::XYZvector[1] / 100, GlobalVariables::XYZvector[2] / 100};
}

// The Lab colour, its chroma reduced along its hue until it is displayable.
QColor labColour(double L, double a, double b) {
    Vec3 lin = srgb().linear(labToXyz(L, a, b));
    if (Srgb::inGamut(lin)) return srgb().colour(lin);
    double lo = 0, hi = 1;
    for (int i = 0; i < 20; ++i) {
        const double s = (lo + hi) / 2;
        if (Srgb::inGamut(srgb().linear(labToXyz(L, a * s, b * s)))) lo = s;
        else hi = s;
    }
    return srgb().colour(srgb().linear(labToXyz(L, a * lo, b * lo)));
}

// CAM02-UCS J'a'b' of D65 Lab colours (D65 white, so that the display's
// white sits at the origin), one column per colour.
std::vector<Vec3> labToJab(const std::vector<Vec3>& labs) {
    static const std::array<double, 3> white = [] {
        double Xn = 0, Zn = 0;
        GlobalVariables::XnYnZn("D65", 2, Xn, Zn);
        return std::array<double, 3>{Xn, 100, Zn};
    }();
    Array2D<double> samples(3, labs.size()), jab(3, labs.size());
    for (std::size_t k = 0; k < labs.size(); ++k) {
        const Vec3 xyz = labToXyz(labs[k][0], labs[k][1], labs[k][2], "0");
        for (int r = 0; r < 3; ++r) samples(std::size_t(r), k) = 100 * xyz[std::size_t(r)];
    }
    GlobalVariables::CAM02_UCS(white, samples, jab, 0);
    std::vector<Vec3> out(labs.size());
    for (std::size_t k = 0; k < labs.size(); ++k) out[k] = {jab(0, k), jab(1, k), jab(2, k)};
    return out;
}

// The D65 Lab colour whose CAM02-UCS coordinates are J'a'b' (Newton's method
// on the forward transform); none where it does not converge.
std::optional<Vec3> jabToLab(const Vec3& target) {
    Vec3 lab = target;
    constexpr double h = 1e-4;
    for (int iteration = 0; iteration < 40; ++iteration) {
        std::vector<Vec3> probes(4, lab);
        for (int k = 0; k < 3; ++k) probes[std::size_t(k) + 1][std::size_t(k)] += h;
        const auto jab = labToJab(probes);
        Vec3 r{};
        for (int i = 0; i < 3; ++i) r[std::size_t(i)] = jab[0][std::size_t(i)] - target[std::size_t(i)];
        if (!std::isfinite(r[0]) || !std::isfinite(r[1]) || !std::isfinite(r[2])) return std::nullopt;
        if (std::abs(r[0]) + std::abs(r[1]) + std::abs(r[2]) < 1e-7) return lab;
        Colour::Mat3 m{};
        for (std::size_t i = 0; i < 3; ++i)
            for (std::size_t k = 0; k < 3; ++k) m[i][k] = (jab[k + 1][i] - jab[0][i]) / h;
        const double det = Colour::det(m);
        if (!std::isfinite(det) || std::abs(det) < 1e-12) return std::nullopt;
        // The step m · d = r.
        const Vec3 d = Colour::solve(m, r);
        for (int k = 0; k < 3; ++k) lab[std::size_t(k)] -= d[std::size_t(k)];
    }
    return std::nullopt;
}

// The linear sRGB of a CAM02-UCS colour, when the display can show it.
std::optional<Vec3> displayableJab(const Vec3& jab) {
    const auto lab = jabToLab(jab);
    if (!lab) return std::nullopt;
    const Vec3 lin = srgb().linear(labToXyz((*lab)[0], (*lab)[1], (*lab)[2], "0"));
    if (!Srgb::inGamut(lin)) return std::nullopt;
    return lin;
}

// The CAM02-UCS colour J', a', b', its chroma reduced along its hue until it
// is displayable. The largest displayable chroma of each hue (per quarter
// degree) is found once per lightness and kept.
QColor jabColour(double J, double a, double b) {
    constexpr int steps = 1440;
    static std::vector<std::pair<double, std::vector<double>>> limits;
    auto found = std::find_if(limits.begin(), limits.end(), [&](const auto& l) { return l.first == J; });
    if (found == limits.end()) {
        std::vector<double> limit(steps + 1);
        for (int i = 0; i < steps; ++i) {
            const double h = 2 * kPi * i / steps;
            double lo = 0, hi = 150;
            for (int k = 0; k < 24; ++k) {
                const double c = (lo + hi) / 2;
                if (displayableJab({J, c * std::cos(h), c * std::sin(h)})) lo = c;
                else hi = c;
            }
            limit[std::size_t(i)] = lo;
        }
        limit[steps] = limit[0];
        limits.emplace_back(J, std::move(limit));
        found = limits.end() - 1;
    }
    const double chroma = std::hypot(a, b);
    double h = std::atan2(b, a);
    if (h < 0) h += 2 * kPi;
    const double f = h / (2 * kPi) * steps;
    const int i = std::min(int(f), steps - 1);
    const auto& limit = found->second;
    const double most = limit[std::size_t(i)] + (limit[std::size_t(i) + 1] - limit[std::size_t(i)]) * (f - i);
    // Just inside the limit, so that the colour found is displayable.
    const double c = std::min(chroma, 0.995 * most);
    const double s = chroma > 0 ? c / chroma : 0;
    for (double shrink = 1; shrink > 0.5; shrink -= 0.01)
        if (const auto lin = displayableJab({J, a * s * shrink, b * s * shrink})) return srgb().colour(*lin);
    return srgb().colour(srgb().linear(labToXyz(J, 0, 0)));
}

// The spectrum locus of the CIE 1931 observer, 380-700 nm, in xy.
std::vector<QPointF> locus() {
    const auto& t = Tables::cie1931_2deg_cmf_5nm;
    std::vector<QPointF> out;
    for (int r = 0; r < t.rows; ++r) {
        const double nm = t.at(r, 0);
        if (nm < 380 || nm > 700) continue;
        const double X = t.at(r, 1), Y = t.at(r, 2), Z = t.at(r, 3);
        out.emplace_back(X / (X + Y + Z), Y / (X + Y + Z));
    }
    return out;
}

// ---- helpers ------------------------------------------------------------------

QImage blank(int w, int h, QColor fill = Qt::transparent) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(fill);
    return image;
}

bool save(const QImage& image, const QString& folder, const QString& name) {
    const QString file = folder + '/' + name + (name.contains('.') ? QString() : QStringLiteral(".png"));
    if (!image.save(file)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return false;
    }
    return true;
}

QFont font(int pixels, bool bold = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// ---- button faces ---------------------------------------------------------------

QImage face(int w, int h, QColor base) {
    QImage image = blank(w, h, base);
    QPainter p(&image);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, base.lighter(112));
    g.setColorAt(1, base.darker(108));
    p.fillRect(image.rect(), g);
    p.setPen(base.lighter(140));
    p.drawLine(1, 1, w - 2, 1);
    p.drawLine(1, 1, 1, h - 2);
    p.setPen(base.darker(150));
    p.drawLine(1, h - 2, w - 2, h - 2);
    p.drawLine(w - 2, 1, w - 2, h - 2);
    p.setPen(QColor(0x60, 0x60, 0x60));
    p.drawRect(0, 0, w - 1, h - 1);
    return image;
}

// ---- data pictures --------------------------------------------------------------

// The xy diagram background in the frame of the RGB vs RGB diagram (316 x
// 355, origin at column 32 and row 324, 360 px per unit): the inside of the
// spectrum locus and the line of purples coloured, outside transparent.
QImage cieDiagram() {
    constexpr double scale = 360, x0 = 32, y0 = 324;
    QImage image = blank(316, 355);
    QPainterPath outline;
    const auto points = locus();
    outline.moveTo(points.front());
    for (const QPointF& p : points) outline.lineTo(p);
    outline.closeSubpath();
    for (int py = 0; py < image.height(); ++py) {
        for (int px = 0; px < image.width(); ++px) {
            const double x = (px + 0.5 - x0) / scale, y = (y0 - py - 0.5) / scale;
            if (!outline.contains(QPointF(x, y))) continue;
            image.setPixelColor(px, py, chromaticityColour(x, y));
        }
    }
    return image;
}

// A colour plane: each pixel the colour of the two values its place in the
// window stands for.
QImage plane(const Pictures::PlaneWindow& w, const std::function<QColor(double, double)>& colour) {
    QImage image = blank(w.width, w.height);
    for (int py = 0; py < w.height; ++py)
        for (int px = 0; px < w.width; ++px) {
            const double x = w.left + (w.right - w.left) * px / (w.width - 1);
            const double y = w.top + (w.bottom - w.top) * py / (w.height - 1);
            image.setPixelColor(px, py, colour(x, y));
        }
    return image;
}

// The a*b* plane of CIELAB (D65) at L* 70.
QImage labPlane() { return plane(Pictures::kLabCanvasPlane, [](double a, double b) { return labColour(70, a, b); }); }

// The a'b' plane of CAM02-UCS (D65) at J' 70.
QImage jabPlane() { return plane(Pictures::kJabCanvasPlane, [](double a, double b) { return jabColour(70, a, b); }); }

// The colour vector graphic background, centred on the picture: sixteen
// wedges of 22.5° counter-clockwise from the +a' axis, the wedge of hue bin j
// in a light colour of that bin's middle hue in CAM02-UCS.
QImage vectorGraphicBackground(int size) {
    QImage image = blank(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(size / 2.0, size / 2.0);
    const double radius = size * 0.48;
    for (int bin = 0; bin < 16; ++bin) {
        const double mid = (bin + 0.5) * 22.5 * kPi / 180;
        const QColor c = jabColour(85, 16 * std::cos(mid), 16 * std::sin(mid));
        QPainterPath wedge;
        wedge.moveTo(centre);
        wedge.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), bin * 22.5, 22.5);
        wedge.closeSubpath();
        p.setPen(QPen(c, 0.5));
        p.setBrush(c);
        p.drawPath(wedge);
    }
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), std::max(1.0, size / 400.0)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, radius, radius);
    return image;
}

// The spectrum 350-750 nm as a strip under the Whiteness graph's wavelength
// axis: each column the colour of monochromatic light at its wavelength,
// dimmed where the eye's sensitivity fades, black outside the tables. Its
// top row (two at double size) stays clear: the plot's R = 0 line shows there.
QImage spectrumStrip(int width, int height) {
    const auto& t = Tables::cie1931_2deg_cmf_1nm;
    auto cmf = [&](double nm) {
        if (nm < t.at(0, 0) || nm >= t.at(t.rows - 1, 0)) return Vec3{};
        const int r0 = int(std::floor(nm)) - int(t.at(0, 0));
        const double f = nm - std::floor(nm);
        Vec3 v{};
        for (int k = 0; k < 3; ++k) v[k] = t.at(r0, 1 + k) * (1 - f) + t.at(std::min(r0 + 1, t.rows - 1), 1 + k) * f;
        return v;
    };
    double peak = 0;
    for (int nm = 380; nm <= 730; ++nm) {
        const Vec3 v = cmf(nm);
        peak = std::max(peak, v[0] + v[1] + v[2]);
    }
    QImage image = blank(width, height);
    const int top = height / 12;
    for (int px = 0; px < width; ++px) {
        const double nm = 350 + 400.0 * (px + 0.5) / width;
        const Vec3 v = cmf(nm);
        const double sum = v[0] + v[1] + v[2];
        QColor c(Qt::black);
        if (sum > 0) {
            c = chromaticityColour(v[0] / sum, v[1] / sum);
            const double level = std::min(1.0, 2.5 * sum / peak);
            c = QColor(int(c.red() * level), int(c.green() * level), int(c.blue() * level));
        }
        for (int py = top; py < height; ++py) image.setPixelColor(px, py, c);
    }
    return image;
}

// ---- drawn pictures -------------------------------------------------------------

using Draw = std::function<void(QPainter&)>;

QImage icon(const Draw& draw) {
    QImage image = blank(32, 32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return image;
}

const QColor kInk(0x33, 0x3a, 0x44);

void maker(QPainter& p, const QRectF& box) {
    // The maker's mark: a ring that runs through the hues.
    QConicalGradient g(box.center(), 90);
    for (int i = 0; i <= 6; ++i) g.setColorAt(i / 6.0, QColor::fromHsvF(std::fmod(i / 6.0, 1.0), 0.85, 0.95));
    const double w = box.width() * 0.2;
    p.setPen(QPen(QBrush(g), w));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(box.adjusted(w / 2, w / 2, -w / 2, -w / 2));
}

QImage logo(int w, int h, bool white, QColor ink = kInk) {
    QImage image = blank(w, h, white ? Qt::white : Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const double s = h / 32.0;
    maker(p, QRectF(2 * s, 2 * s, 28 * s, 28 * s));
    p.setPen(ink);
    p.setFont(font(int(22 * s), true));
    p.drawText(QRectF(36 * s, 0, w - 36 * s, h), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Orvanel\u2122"));
    return image;
}

QImage thumbnail(int w, int h, int blocks) {
    QImage image = blank(w, h, Qt::white);
    QPainter p(&image);
    p.setPen(QColor(0x90, 0x90, 0x90));
    p.drawRect(0, 0, w - 1, h - 1);
    p.fillRect(QRect(3, 3, w - 6, 5), QColor(0x40, 0x60, 0x90));
    const int cols = blocks >= 4 ? 2 : 1;
    const int rows = (blocks + cols - 1) / cols;
    const int bw = (w - 6 - (cols - 1) * 3) / cols, bh = (h - 14 - (rows - 1) * 3) / rows;
    const QColor tints[] = {QColor(0xd9, 0xe6, 0xf2), QColor(0xf2, 0xe0, 0xd0), QColor(0xe0, 0xf0, 0xd8),
                            QColor(0xee, 0xe0, 0xf0)};
    for (int i = 0; i < blocks; ++i) {
        const int c = i % cols, r = i / cols;
        p.fillRect(QRect(3 + c * (bw + 3), 11 + r * (bh + 3), bw, bh), tints[i % 4]);
    }
    return image;
}

bool makePictures(const QString& folder) {
    QDir().mkpath(folder);
    bool ok = true;
    auto put = [&](const QImage& image, const char* name) { ok = save(image, folder, QString::fromUtf8(name)) && ok; };

    const QColor grey(0xC0, 0xC0, 0xC0), white(0xF8, 0xF8, 0xF8), yellow(0xFF, 0xE8, 0x60), orange(0xFF, 0xA5, 0x40),
        red(0xE8, 0x40, 0x30);
    put(face(149, 21, grey), "gray_149x21");
    put(face(149, 21, white), "white_149x21");
    put(face(149, 21, yellow), "yellow_149x21");
    put(face(39, 21, grey), "gray_39x21");
    put(face(39, 21, white), "white_39x21");
    put(face(39, 21, yellow), "yellow_39x21");
    put(face(39, 21, orange), "orange_39x21");
    put(face(45, 21, grey), "gray_45x21");
    put(face(45, 21, red), "red_45x21");

    const QImage diagram = cieDiagram();

    put(icon([](QPainter& p) {
            p.setPen(QPen(kInk, 1.2));
            p.setBrush(QColor(0xE8, 0x70, 0x40));
            p.drawRoundedRect(QRectF(3, 6, 15, 20), 2, 2);
            p.setBrush(QColor(0x40, 0x90, 0xC8));
            p.drawRoundedRect(QRectF(14, 6, 15, 20), 2, 2);
        }),
        "Compare_Icon");
    put(icon([](QPainter& p) {
            p.setPen(QPen(kInk, 1));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(3.5, 5.5, 25, 21));
            p.fillRect(QRectF(4, 6, 24, 5), QColor(0x40, 0x70, 0xB0));
            for (int i = 1; i < 3; ++i) p.drawLine(QPointF(3.5 + i * 25 / 3.0, 11), QPointF(3.5 + i * 25 / 3.0, 26.5));
            for (int j = 1; j < 3; ++j) p.drawLine(QPointF(3.5, 11 + j * 5.2), QPointF(28.5, 11 + j * 5.2));
        }),
        "Tables_Icon");
    put(icon([&](QPainter& p) {
            p.drawImage(QRectF(2, 2, 28, 28), diagram.scaled(28, 28, Qt::KeepAspectRatio, Qt::SmoothTransformation));
            p.setPen(QPen(kInk, 1));
            p.drawLine(QPointF(2.5, 2), QPointF(2.5, 29.5));
            p.drawLine(QPointF(2.5, 29.5), QPointF(30, 29.5));
        }),
        "GraphicData_Icon");
    put(icon([](QPainter& p) {
            const QPointF c(16, 16);
            for (int i = 0; i < 10; ++i) {
                QPainterPath s;
                s.moveTo(c);
                s.arcTo(QRectF(2, 2, 28, 28), 90 - i * 36, -36);
                s.closeSubpath();
                p.fillPath(s, QColor::fromHsvF(i / 10.0, 0.75, 0.9));
            }
            p.setBrush(QColor(0x80, 0x80, 0x80));
            p.setPen(Qt::NoPen);
            p.drawEllipse(c, 5, 5);
        }),
        "Munsell_Icon");
    put(icon([](QPainter& p) {
            QRadialGradient g(QPointF(16, 13), 11);
            g.setColorAt(0, QColor(0xFF, 0xFA, 0xD0));
            g.setColorAt(1, QColor(0xF5, 0xC0, 0x30));
            p.setPen(QPen(kInk, 1));
            p.setBrush(g);
            p.drawEllipse(QPointF(16, 13), 10, 10);
            p.setBrush(QColor(0x90, 0x90, 0x90));
            p.drawRect(QRectF(12, 23, 8, 6));
        }),
        "CRI_Icon");
    put(icon([](QPainter& p) {
            for (int i = 0; i < 4; ++i) {
                const int v = 0xE0 - i * 0x40;
                p.setPen(QPen(kInk, 1));
                p.setBrush(QColor(v, v, v));
                p.drawRect(QRectF(3.5 + i * 6.5, 26.5 - (8 + i * 5), 5.5, 8 + i * 5));
            }
        }),
        "Density_Icon");
    put(icon([](QPainter& p) {
            p.setPen(QPen(QColor(0x80, 0x30, 0xC0), 2.2));
            p.drawLine(QPointF(3, 3), QPointF(14, 14));
            p.drawLine(QPointF(14, 14), QPointF(10, 13));
            p.drawLine(QPointF(14, 14), QPointF(13, 10));
            QRadialGradient g(QPointF(21, 21), 10);
            g.setColorAt(0, QColor(0xE8, 0xF4, 0xFF));
            g.setColorAt(1, QColor(0x70, 0xB0, 0xFF));
            p.setPen(QPen(kInk, 1));
            p.setBrush(g);
            p.drawRect(QRectF(13.5, 15.5, 15, 13));
        }),
        "FMI_Icon");
    put(icon([](QPainter& p) {
            p.setPen(QPen(kInk, 1.2));
            p.drawLine(QPointF(4, 3), QPointF(4, 28));
            p.drawLine(QPointF(4, 28), QPointF(30, 28));
            QPainterPath curve;
            curve.moveTo(5, 25);
            curve.cubicTo(10, 24, 12, 6, 17, 8);
            curve.cubicTo(22, 10, 24, 20, 29, 14);
            p.setPen(QPen(QColor(0xD0, 0x40, 0x30), 2));
            p.drawPath(curve);
        }),
        "Graph_Icon");
    put(icon([](QPainter& p) {
            p.setPen(QPen(kInk, 1.2));
            p.setBrush(QColor(0xB8, 0xB8, 0xB8));
            p.drawRect(QRectF(3.5, 6.5, 25, 21));
            p.fillRect(QRectF(6, 7, 20, 3), QColor(0xFF, 0xF4, 0xC0));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(11.5, 17.5, 9, 7));
        }),
        "ISO3664_Icon");
    put(icon([](QPainter& p) {
            p.setPen(QPen(kInk, 1));
            p.setBrush(QColor(0x90, 0x70, 0x50));
            p.drawRect(QRectF(3.5, 3.5, 11, 11));
            p.drawRect(QRectF(17.5, 3.5, 11, 11));
            p.setBrush(QColor(0x90, 0x70, 0x50));
            p.drawRect(QRectF(3.5, 17.5, 11, 11));
            p.setBrush(QColor(0x70, 0x78, 0x48));
            p.drawRect(QRectF(17.5, 17.5, 11, 11));
        }),
        "MI_Icon");
    put(icon([](QPainter& p) {
            p.setPen(QPen(kInk, 0.8));
            for (int i = 0; i < 5; ++i) {
                p.save();
                p.translate(8, 28);
                p.rotate(-60 + i * 15);
                p.setBrush(QColor::fromHsvF(i / 6.0, 0.7, 0.9));
                p.drawRoundedRect(QRectF(-3, -24, 6, 24), 1.5, 1.5);
                p.restore();
            }
        }),
        "RALDesign_Icon");
    put(icon([](QPainter& p) {
            p.setPen(QPen(kInk, 1));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(5.5, 3.5, 19, 25));
            p.setPen(QPen(QColor(0x30, 0x80, 0xE0), 1.6));
            p.drawLine(QPointF(24, 4), QPointF(24, 14));
            p.drawLine(QPointF(19, 9), QPointF(29, 9));
        }),
        "Whiteness_Icon");
    put(icon([](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x30, 0x70, 0xC0));
            p.drawEllipse(QPointF(16, 16), 13, 13);
            p.setPen(Qt::white);
            p.setFont(font(20, true));
            p.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, QStringLiteral("?"));
        }),
        "Help_Icon");

    put(icon([](QPainter& p) { maker(p, QRectF(2, 2, 28, 28)); }), "Orvanel_icon_ClearBack");
    put(logo(180, 32, false), "Orvanel_logo_RTM_NoBack");
    {
        QImage big = logo(1500, 267, true).convertToFormat(QImage::Format_RGB32);
        big.setDotsPerMeterX(23622);  // 600 dpi
        big.setDotsPerMeterY(23622);
        put(big, "Orvanel_logo_600dpi.bmp");
    }

    put(diagram, "CIE1931_color_dim");
    put(labPlane(), "LabCanvas");
    put(jabPlane(), "JabCanvas");
    // The screen's colour vector graphic is 235 pixels square; the reports scale theirs.
    put(vectorGraphicBackground(235), "CVGcanvas");
    put(vectorGraphicBackground(800), "CVGbackground");
    // The Whiteness plot spans 380 canvas points for 350-750 nm.
    put(spectrumStrip(380, 12), "spectrum_sRGB");
    put(spectrumStrip(760, 24), "spectrum_sRGB2X");

    {
        QImage splash = blank(560, 427, QColor(0x1c, 0x24, 0x30));
        QPainter p(&splash);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        QLinearGradient g(0, 0, 0, 427);
        g.setColorAt(0, QColor(0x24, 0x30, 0x42));
        g.setColorAt(1, QColor(0x10, 0x14, 0x1c));
        p.fillRect(splash.rect(), g);
        p.drawImage(QRectF(300, 40, 240, 270), diagram);
        p.setPen(Qt::white);
        p.setFont(font(56, true));
        p.drawText(QRectF(30, 90, 300, 70), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Velquor"));
        p.setPen(QColor(0xC8, 0xD2, 0xDE));
        p.setFont(font(17));
        p.drawText(QRectF(32, 165, 300, 30), Qt::AlignLeft, QStringLiteral("Workbench for colour science"));
        p.drawImage(QRectF(30, 340, 500, 10), spectrumStrip(500, 10));
        p.drawImage(QPointF(30, 370), logo(180, 32, false, QColor(0xE0, 0xE6, 0xEE)));
        p.setPen(QColor(0xE0, 0xE6, 0xEE));
        p.setFont(font(13));
        p.drawText(QRectF(30, 200, 300, 24), Qt::AlignLeft, QStringLiteral("Measure \u2022 Compare \u2022 Convert"));
        put(splash, "SplashImage");
    }
    put(thumbnail(47, 52, 1), "TM3018_SimpleReport");
    put(thumbnail(99, 52, 2), "TM3018_IntermediateReport");
    put(thumbnail(101, 130, 6), "TM3018_FullReport");
    return ok;
}

// ---- help manual ---------------------------------------------------------------

bool makeHelp(const QString& source, const QString& target) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(source));
        return false;
    }
    const QString markdown = QString::fromUtf8(in.readAll());
    QDir().mkpath(QFileInfo(target).absolutePath());
    QPdfWriter pdf(target);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    pdf.setResolution(300);
    pdf.setTitle(QStringLiteral("Velquor Help"));
    pdf.setCreator(QStringLiteral("Velquor"));
    QTextDocument doc;
    QFont body(QStringLiteral("DejaVu Sans"));
    body.setPointSizeF(11);  // points: the page is laid out at the writer's resolution
    doc.setDefaultFont(body);
    doc.setMarkdown(markdown);
    // Code blocks hold file examples whose lines are longer than the page:
    // set smaller, they wrap like text instead of running off its edge.
    QTextOption wrap = doc.defaultTextOption();
    wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    doc.setDefaultTextOption(wrap);
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        if (!block.blockFormat().nonBreakableLines()) continue;
        QTextBlockFormat format = block.blockFormat();
        format.setNonBreakableLines(false);
        QTextCursor cursor(block);
        cursor.setBlockFormat(format);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextCharFormat smaller;
        smaller.setFontPointSize(9.5);
        cursor.mergeCharFormat(smaller);
    }
    doc.print(&pdf);
    return QFileInfo(target).size() > 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    // A build with no runtime folder (a CI shell, root's): Qt would make one
    // in the temporary folder and leave it there; this run's own goes with it.
    std::optional<QTemporaryDir> runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        runtime.emplace();
        if (runtime->isValid()) qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime->path()));
    }
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QLatin1String("pictures")) {
        Loaders::loadIlluminants();
        return makePictures(args[2]) ? 0 : 1;
    }
    if (args.size() == 4 && args[1] == QLatin1String("help")) return makeHelp(args[2], args[3]) ? 0 : 1;
    std::fprintf(stderr, "usage: make_resources pictures <folder> | help <manual.md> <pdf>\n");
    return 2;
}
