// The bottom strip of colour patch displays: the swatch w3, the patch
// layouts Canvas1, the WCAG contrast canvas Canvas2 (the text samples are
// in window1_text_samples.cpp). Each draws into its buffer pair at a
// refresh; the paints put the packed pixels on the screen 1:1 (the colours
// are display R'G'B' already), or the resize placeholder while the window
// is being resized.
#include <QPainter>
#include <QPolygonF>
#include <cmath>

#include "app/widgets/control_array.h"
#include "app/widgets/layout_fonts.h"
#include "state/GlobalVariables.h"
#include "tools/rgb/wcag_contrast.h"
#include "tools/rgb/window1.h"

namespace GV = GlobalVariables;

namespace {

const QColor kMarkGrey(0x4D, 0x4D, 0x4D);
const QColor kSide1Mark(0x67, 0xFF, 0x47), kSide2Mark(0xFA, 0x91, 0x00);

QColor colour(GV::Color c) { return QColor::fromRgb(QRgb(c)); }

// The out-of-gamut mark: a grey triangle 18 wide and 16 high, point up, base
// on y, with the mark text in the side's colour on it.
void gamutMark(QPainter& g, double x, double y, const std::string& mark, const QColor& text) {
    g.setPen(Qt::NoPen);
    g.setBrush(kMarkGrey);
    g.drawPolygon(QPolygonF({QPointF(x, y), QPointF(x + 9, y - 16), QPointF(x + 18, y), QPointF(x, y)}));
    g.setBrush(Qt::NoBrush);
    QFont f = LayoutFonts::smallSystem();
    f.setBold(true);
    f.setItalic(false);
    g.setFont(f);
    g.setPen(text);
    g.drawText(QPointF(x + 7, y - 1), QString::fromStdString(mark));
}

}  // namespace

// ---- Refresh of the strip ----

void Window1::WCAG_COMP() {
    using namespace GlobalVariables;
    const double Y1 = space1mode == 0 ? xyY[0][2] : D1xyY[2];
    const double Y2 = space2mode == 0 ? xyY[1][2] : D2xyY[2];
    const Wcag::Contrast c = Wcag::compute(Y1, Y2);
    ContrastRatio = c.ratio;
    LevelAA = c.AA;
    LevelAAA = c.AAA;
}

void Window1::displayCanvas(bool redrawSwatch) {
    using namespace GlobalVariables;
    WCAG_COMP();
    for (int s = 0; s < 2; ++s) CLIPstring[s] = sRGBclip[s][3] == 1 ? "!" : "";
    if (redrawSwatch) Draw_w3();
    const auto groupsBesideSwatch = [this] {
        setWindowLeft(MouseGroup, 401);
        setWindowLeft(DeltaGroup, 401);
        w3->show();
    };
    if (hideCanvasMode != 0) {
        groupsBesideSwatch();
    } else {
        if (contentHeight() > SM_MinVsize + 65) {
            Canvas1->show();
            DrawCanvas1();
        } else {
            Canvas1->hide();
            groupsBesideSwatch();
        }
        if (contentWidth() > 833) {
            Canvas2->show();
            DrawCanvas2();
        } else {
            Canvas2->hide();
        }
    }
    DrawLorem();
}

void Window1::DisplayInvalidate() {
    w3->update();
    Canvas1->update();
    Canvas2->update();
    for (const auto& [i, c] : LoremCan) c->update();
}

// ---- Paints ----

void Window1::w3_Paint(Canvas&, QPainter& g, const QRegion&) {
    if (!w3Buffer.hasPicture()) Draw_w3();
    w3Buffer.paint(g, false);
}

void Window1::Canvas1_Paint(Canvas&, QPainter& g, const QRegion&) {
    if (GV::hideCanvasMode != 0) return;
    if (!Canvas1Buffer.hasPicture()) DrawCanvas1();
    Canvas1Buffer.paint(g, ResizingInProgress);
}

void Window1::Canvas2_Paint(Canvas&, QPainter& g, const QRegion&) {
    if (GV::hideCanvasMode != 0) return;
    if (!Canvas2Buffer.hasPicture()) DrawCanvas2();
    Canvas2Buffer.paint(g, ResizingInProgress);
}

void Window1::LoremCan_Paint(Canvas& c, QPainter& g, const QRegion&) {
    if (GV::hideCanvasMode != 0) return;
    const int i = ControlIndex::of(&c);
    if (i < 0 || i > 5) return;
    if (!LoremBuffer[i].hasPicture()) DrawLorem();
    LoremBuffer[i].paint(g, ResizingInProgress);
}

// ---- Two-colour swatch ----

void Window1::Draw_w3() {
    using namespace GlobalVariables;
    QImage& p = w3Buffer.newPicture(w3->size());
    {
        QPainter g(&p);
        const int W = p.width(), H = p.height();
        g.setPen(Qt::black);
        g.drawRect(0, 0, W - 1, H - 1);
        g.fillRect(1, 1, W - 2, H - 2, colour(sp1color));
        g.fillRect(35, 35, 70, 70, colour(sp2color));
        CLIPstring[0] = sRGBclip[0][3] == 1 ? "!" : "";
        if (!CLIPstring[0].empty()) gamutMark(g, 1, 138, CLIPstring[0], kSide1Mark);
        CLIPstring[1] = sRGBclip[1][3] == 1 ? "!" : "";
        if (!CLIPstring[1].empty()) gamutMark(g, 36, 103, CLIPstring[1], kSide2Mark);
    }
    w3Buffer.pack();
}

// ---- Patch layouts ----

void Window1::DrawCanvas1() {
    using namespace GlobalVariables;
    const int height = std::max(1, int(contentHeight() - (SM_MinVsize + 5) - 10));
    Canvas1->setGeometry(15, int(SM_MinVsize + 5), int(SM_MinHsize - 30), height);
    const double W = Canvas1->width(), H = Canvas1->height();
    QImage& p = Canvas1Buffer.newPicture(Canvas1->size());
    QPainter g(&p);

    if (C1mode >= 0 && C1mode <= 3) {
        w3->hide();
        setWindowLeft(MouseGroup, 325);
        setWindowLeft(DeltaGroup, 325);
    } else if (C1mode == 4) {
        w3->show();
        setWindowLeft(MouseGroup, 401);
        setWindowLeft(DeltaGroup, 401);
    }
    QColor surround = colour(sp1color);
    if (C1mode == 0 || C1mode == 1 || C1mode == 4) surround = QColor(0xC0, 0xC0, 0xC0);
    else if (C1mode == 2) surround = Qt::black;
    else if (C1mode == 3) surround = Qt::white;
    g.fillRect(QRectF(0, 0, W, H), surround);

    const double pw = std::trunc((W / 2 - 22 - 25) / 2), q = std::ceil((H - 50) / 1.6);
    QRectF r1, r2;
    double x1 = 0, x2 = 0, y = 0;
    switch (C1mode) {
        case 0:
        case 2:
        case 3:
            r1 = QRectF(25, 25, W / 2 - 47, H - 50), r2 = QRectF(W / 2 + 22, 25, W / 2 - 47, H - 50);
            x1 = 25, x2 = std::trunc(W / 2 + 22), y = H - 4;
            break;
        case 1:
            r1 = QRectF(pw / 2, (H - q) / 2, pw, q), r2 = QRectF(W - 1.5 * pw, (H - q) / 2, pw, q);
            x1 = std::trunc(pw / 2), x2 = std::trunc(W - 1.5 * pw), y = std::trunc(H - (H - q) / 2 + 20);
            break;
        case 4:
            r1 = QRectF(25, 25, W / 2 - 25, H - 50), r2 = QRectF(W / 2, 25, W / 2 - 25, H - 50);
            x1 = 25, x2 = std::trunc(W / 2), y = H - 4;
            break;
        default:
            break;
    }
    if (!r1.isEmpty()) g.fillRect(r1, colour(sp1color));
    if (!r2.isEmpty()) g.fillRect(r2, colour(sp2color));
    if (CLIPstring[0].size() == 1) gamutMark(g, x1, y, CLIPstring[0], kSide1Mark);
    if (CLIPstring[1].size() == 1) gamutMark(g, x2, y, CLIPstring[1], kSide2Mark);
    g.end();
    Canvas1Buffer.pack();
}

bool Window1::Canvas1_MouseDown(Canvas& c, int, int) { return !c.contextualPress() && GV::hideCanvasMode != 1; }

void Window1::Canvas1_MouseUp(Canvas&, int, int) {
    GV::C1mode += 1;
    if (GV::C1mode > 4) GV::C1mode = 0;
    DrawCanvas1();
    Canvas1->update();
}

// ---- WCAG contrast ----

void Window1::DrawCanvas2() {
    using namespace GlobalVariables;
    const int width = std::max(1, contentWidth() - 800 - 10);
    const long long x = SM_MinVsize - 20;
    Canvas2->setGeometry(800, 10, width, int(x + 3 - (x % 3)));
    const double W = Canvas2->width(), H = Canvas2->height();
    const double rowH = std::trunc(H / 3), hp = std::floor(H / 6 - 24.0 / 2), Q = std::round(W / 4);
    QImage& p = Canvas2Buffer.newPicture(Canvas2->size());
    {
        QPainter g(&p);
        const double half = std::round(W / 2);
        g.fillRect(QRectF(0, 0, W, rowH), Qt::white);
        g.fillRect(QRectF(0, rowH, W, rowH), Qt::black);
        g.fillRect(QRectF(half, 2 * rowH, half, rowH), colour(sp1color));
        g.fillRect(QRectF(0, 2 * rowH, half, rowH), colour(sp2color));
        for (int r = 0; r < 3; ++r) g.fillRect(QRectF(std::round(W / 8), r * rowH + hp / 2, Q, hp), colour(sp1color));
        for (int r = 0; r < 3; ++r) g.fillRect(QRectF(std::round(5 * W / 8), r * rowH + hp / 2, Q, hp), colour(sp2color));
        if (W / 2 > 100) {
            const auto box = [&](int r, double c) { return QRectF(std::round(c - 50), (r + 1) * rowH - 1.3 * 34, 100, 34); };
            g.setPen(Qt::NoPen);
            g.setBrush(QColor(0xDA, 0xDA, 0xDA));
            for (double c : {W / 4, 3 * W / 4})
                for (int r = 0; r < 3; ++r) g.drawRoundedRect(box(r, c), 4, 4);
            g.setBrush(Qt::NoBrush);
            g.setPen(Qt::black);
            for (double c : {W / 4, 3 * W / 4})
                for (int r = 0; r < 3; ++r) g.drawRoundedRect(box(r, c).adjusted(0, 0, -1, -1), 4, 4);
            QFont f = LayoutFonts::smallSystem();
            f.setBold(false);
            g.setFont(f);
            const QColor met(0x00, 0x93, 0x00), failed(0xFF, 0x00, 0x00);
            const auto put = [&](double x, double y, const std::string& t, const QColor& c) {
                g.setPen(c);
                g.drawText(QPointF(x, y), QString::fromStdString(t));
            };
            for (int r = 0; r < 3; ++r)
                for (int side = 0; side < 2; ++side) {
                    const int k = r + 3 * side;
                    const double c = side == 0 ? W / 4 : 3 * W / 4;
                    const double y1 = (r + 1) * rowH - 0.9 * 34, y2 = (r + 1) * rowH - 0.45 * 34;
                    put(std::round(c - 45), y1, Wcag::ratioText(ContrastRatio[k]), Qt::black);
                    put(std::round(c - 45), y2, "Lg. text:", Qt::black);
                    put(std::round(c + 1), y1, "AA", LevelAA[0][k] ? met : failed);
                    put(std::round(c + 1), y2, "AA", LevelAA[1][k] ? met : failed);
                    put(std::round(c + 22), y1, "AAA", LevelAAA[0][k] ? met : failed);
                    put(std::round(c + 22), y2, "AAA", LevelAAA[1][k] ? met : failed);
                }
        }
    }
    Canvas2Buffer.pack();
}
