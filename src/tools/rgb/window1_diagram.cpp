// The xy chromaticity diagram w2: its screen scale, the retained picture
// w2Pict rebuilt at each paint (axes, legend, plot) but for the paint after
// a pointer move, which only writes the pointer read-out into it, and the
// mouse input that gives a side the clicked chromaticity at full level.
#include <QPainter>
#include <cmath>

#include "app/output_fonts.h"
#include "app/pictures.h"
#include "colour/rgb_spaces.h"
#include "colour/xyz_conversions.h"
#include "platform/message_service.h"
#include "platform/number_format.h"
#include "state/GlobalVariables.h"
#include "tools/rgb/flag_hold.h"
#include "tools/rgb/window1.h"

namespace GV = GlobalVariables;

// ---- Scale and drawing ----

ChromaticityPlot::Scale Window1::screenScale() const {
    ChromaticityPlot::Scale s;
    s.Dox = float(Dox), s.Doy = float(Doy), s.sb = float(sb);
    s.xmin = xmin, s.ymin = ymin, s.xrange = xrange, s.yrange = yrange;
    s.xpix = float(xpix), s.ypix = float(ypix), s.xint = xint, s.yint = yint;
    s.pixpx = pixpx, s.pixpy = pixpy;
    s.width = w2->width(), s.height = w2->height();
    return s;
}

void Window1::drawAxes() {
    w2Pict = QImage(w2->size(), QImage::Format_RGB32);
    QPainter g(&w2Pict);
    // The graph colour (white unless dimmed) under the background picture,
    // whose outside is transparent, and in its place when it is missing.
    g.fillRect(w2Pict.rect(), QColor::fromRgb(QRgb(GV::grColor)));
    const Pictures::Picture back = Pictures::CIE1931_color_dim();
    if (GV::DIMmode == 0 && back) g.drawImage(QPoint(0, 0), *back);
    g.setPen(Qt::black);
    g.setBrush(Qt::NoBrush);
    g.drawRect(0, 0, w2Pict.width() - 1, w2Pict.height() - 1);
    ChromaticityPlot::drawAxes(g, screenScale());
}

void Window1::drawLegend() {
    QPainter g(&w2Pict);
    const Pictures::Picture icon = Pictures::Orvanel_icon_ClearBack();
    ChromaticityPlot::drawLegend(g, screenScale(), icon ? icon.get() : nullptr);
}

void Window1::drawHorseshoe() {
    QPainter g(&w2Pict);
    ChromaticityPlot::drawHorseshoe(g, screenScale());
}

void Window1::drawSpace() {
    QPainter g(&w2Pict);
    ChromaticityPlot::drawSpace(g, screenScale());
}

// The pointer's x and y, blanking the previous read-out first.
void Window1::diagramReadout() {
    QPainter g(&w2Pict);
    const double X0 = double(Dox + sb);
    g.fillRect(QRectF(X0 + 5.8 * xint, Doy + 2.67 * yint, 1.5 * xint, yint), Qt::white);
    QFont f = OutputFonts::captions(QString::fromStdString(GV::fontGrSmText), 10, GV::FW_GrSmText);
    f.setStyleStrategy(QFont::NoAntialias);
    g.setFont(f);
    g.setPen(Qt::black);
    const auto line = [&](const char* name, double v, double baseline) {
        gStr = readoutLine(name, v);
        g.drawText(QPointF(X0 + 6 * xint, baseline), QString::fromStdString(gStr));
    };
    line("x", xyMousePos[0], Doy + 3 * yint);
    line("y", xyMousePos[1], Doy + 3.5 * yint);
    ShowMousePos = false;
}

std::string Window1::readoutLine(const std::string& axis, double v) {
    if (v < 0 && GV::PrefRGBvsRGB_clipXYZ == "1") return axis + ": 0 (clip)";
    return axis + ": " + Text::formatMask(v, "-#.000");
}

// A failure while drawing is dropped (the next paint starts afresh); what
// was drawn is shown all the same, so the canvas is never left unpainted.
void Window1::w2_Paint(Canvas&, QPainter& g, const QRegion&) {
    try {
        if (w2Pict.isNull() || !ShowMousePos) {
            drawAxes();
            drawLegend();
            drawSpace();
        } else {
            diagramReadout();
        }
    } catch (...) {
    }
    if (!w2Pict.isNull()) g.drawImage(QPoint(0, 0), w2Pict);
}

// ---- Opening and mouse input ----

void Window1::w2_Open(Canvas& c) {
    setWindowLeft(&c, 239);
    setWindowTop(&c, int(34 - 2 * GV::SM_CYshift));
    Dox = 16, Doy = 18, DW = 286, DH = 322, sb = 16;
    xmin = 0, xmax = 0.75f, ymin = 0, ymax = 0.85f, xrange = 0.75f, yrange = 0.85f;
    xpix = 270, ypix = 306, xint = 36, yint = 36, pixpx = 360, pixpy = 360;
    GV::drawdata[1][0] = float(GV::space1ID), GV::drawdata[1][1] = float(GV::illuminantID1);
    GV::drawdata[1][3] = GV::drawdata[1][4] = 0.05f;
    GV::drawdata[2][0] = float(GV::space2ID), GV::drawdata[2][1] = float(GV::illuminantID2);
    GV::drawdata[2][3] = GV::drawdata[2][4] = 0.05f;
    c.setToolTip(QStringLiteral(
        "If Mouse input is enabled, click to select a color. Press ctrl + click (or Right-click) to select the other side."));
    // No menu over the diagram: a contextual press reaches MouseDown.
    c.menu.ConstructContextualMenu = nullptr;
}

bool Window1::w2_ConstructContextualMenu(Canvas&, QMenu&, int, int) { return true; }

void Window1::w2_MouseMove(Canvas&, int x, int y) {
    const ChromaticityPlot::Scale s = screenScale();
    xyMousePos[0] = ChromaticityPlot::xAt(s, x);
    xyMousePos[1] = ChromaticityPlot::yAt(s, y);
    ShowMousePos = true;
    w2->update();
}

void Window1::w2_MouseExit(Canvas&) { w2->update(); }
void Window1::w2_MouseUp(Canvas&, int, int) { w2->update(); }

bool Window1::w2_MouseDown(Canvas& c, int X, int Y) { return click(c, [&] { return diagramClicked(c, X, Y); }); }

// A click at a positive x, y gives the mouse-input side that chromaticity at
// its largest channel's full value (ctrl or the secondary button: the other side).
bool Window1::diagramClicked(Canvas& c, int X, int Y) {
    using namespace GlobalVariables;
    const auto refuse = [this] {
        if (MouseInMsgDone) return;
        const std::string second =
            PrefRGBvsRGB_clipXYZ == "1"
                ? "If the RGB space has negative primaries, you can use the RGB-Y sliders or enter numbers to go in "
                  "negative chromaticity zones, but you must first deselect the \"Clip'xyY' and 'XYZ' to zero...\" "
                  "checkbox in the \"Math\" tab of the \"Preferences\" dialog."
                : "If the RGB space has negative primaries, you can use the RGB-Y sliders or enter numbers to go in "
                  "negative chromaticity zones.";
        Messages::show("Mouse input can be done only for POSITIVE x and y values!\n" + second +
                       "\n(Message shown only once per session!)");
        MouseInMsgDone = true;
    };
    if (!(X > Dox + sb && Y < Doy + ypix)) {
        refuse();
        return true;
    }
    const bool contextual = c.contextualPress();
    const auto chosen = [contextual](RadioButton* b) {
        return (b->Value() && !contextual) || (contextual && b->isEnabled() && !b->Value());
    };
    int i = -1;
    if (chosen(Sp1RadioButton)) i = 0;
    else if (chosen(Sp2RadioButton)) i = 1;
    if (i >= 0) {
        const SpaceSide sd = side(i);
        const ChromaticityPlot::Scale s = screenScale();
        const double x = ChromaticityPlot::xAt(s, X), y = ChromaticityPlot::yAt(s, Y);
        xyYvector[0] = x, xyYvector[1] = y, xyYvector[2] = 0.1;
        xyY2XYZ();
        spaceID = sd.spaceID;
        XYZ2RGB();
        double largest = RGBvector[0];
        for (int j = 1; j < 3; ++j)
            if (RGBvector[j] > largest) largest = RGBvector[j];
        // A custom space can give no positive component: refused like a
        // click outside the positive quadrant, nothing divided by zero.
        if (!(largest > 0)) {
            refuse();
            return true;
        }
        xyMousePos[0] = x, xyMousePos[1] = y;
        sd.maxValue = largest;
        for (int j = 0; j < 3; ++j) RGBvector[j] *= 255 / largest;
        RGB2RGBprime();
        {
            FlagHold<Integer> own(redrawRGB, 1);
            for (int j = 0; j < 3; ++j) {
                spRGB[i][j] = RGBprime[j];
                sd.boxes[j]->setText(QString::fromStdString(Text::formatMask(spRGB[i][j], "#")));
                showOnSlider(*sd.sliders[j], spRGB[i][j]);
            }
            double top = spRGB[i][0];
            for (int j = 1; j < 3; ++j)
                if (spRGB[i][j] > top) top = spRGB[i][j];
            sd.maxValue = top;
            showOnSlider(*sd.luminance, top);
        }
        SPindex = i;
        rgbSUB();
        DeltaCalc();
        displayUpdate();
        drawdata[1][3] = float(i == 1 && space1mode != 0 ? D1xyY[0] : xyY[0][0]);
        drawdata[1][4] = float(i == 1 && space1mode != 0 ? D1xyY[1] : xyY[0][1]);
        drawdata[2][3] = float(i == 0 && space2mode != 0 ? D2xyY[0] : xyY[1][0]);
        drawdata[2][4] = float(i == 0 && space2mode != 0 ? D2xyY[1] : xyY[1][1]);
    }
    w2->update();
    return true;
}
