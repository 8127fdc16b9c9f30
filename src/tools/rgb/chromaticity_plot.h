// The CIE 1931 xy chromaticity plot: one painter for the screen diagram and
// its printed page. A Scale says where the plot lies on the surface and how
// chromaticity maps to it; the same routines draw onto a picture or a page,
// the page rules (axes from 0 to 1, sizes grown by grScale, no edge arrows)
// chosen by Scale::print. The routines read the module's reference tables,
// fonts and the diagram's point data, and nothing of any window, so other
// dialogs can draw the same plot with their own mapping.
#pragma once
#include <QImage>
#include <QPainter>

namespace ChromaticityPlot {

struct Scale {
    bool print = false;
    float Dox = 0, Doy = 0, sb = 0;  // block's left and top edge; margin band left of and below the plot
    float xmin = 0, ymin = 0, xrange = 0, yrange = 0;
    float xpix = 0, ypix = 0;  // axis lengths
    float xint = 0, yint = 0;  // one tick interval
    float pixpx = 0, pixpy = 0;  // pixels per unit
    float grScale = 1;           // page sizes over screen sizes; 1 on screen
    int width = 0, height = 0;   // the surface (limits of the screen's edge arrows)

    float X0() const { return Dox + sb; }
    float Y0() const { return Doy + ypix; }
};

// The RGB vs RGB screen scale: origin (32, 324), 360 pixels per unit, x to
// 0.75 and y to 0.85 on a 316 x 355 canvas.
Scale screenScale();

// The page scale of the printed diagram for a page (printable area) of
// width W and height H: block side 0.9 W from 0.05 W in (printMode 0) or
// 0.45 W at (0.5 W, 0.3 W) (any other printMode); DW the screen block width.
// With printMode 0 a page too short for the block (landscape) takes its
// height as the base, so the block fits instead of being cut.
Scale printScale(double W, double H, long long printMode, long long DW);

// Pixel column and row of a chromaticity: values from single-precision
// tables are differenced and scaled in single precision, those from
// double-precision tables in double; rounded half away from zero.
double px(const Scale& s, float x);
double py(const Scale& s, float y);
double pxD(const Scale& s, double x);
double pyD(const Scale& s, double y);
// The inverse on screen: the chromaticity under canvas pixel (X, Y).
double xAt(const Scale& s, int X);
double yAt(const Scale& s, int Y);

// Axes, ticks, tick labels and axis names in 0000FD (no background).
void drawAxes(QPainter& g, const Scale& s);
// The spectrum-locus outline in black: columns 0-44 of CIEdata, closed.
void drawHorseshoe(QPainter& g, const Scale& s);
// The legend: the sides' keys and names and the overlay's; on screen also
// "CIE 1931, 2 deg." beside the maker's icon (when given).
void drawLegend(QPainter& g, const Scale& s, const QImage* icon);
// The plot: locus outline (screen only with dimming, always in print), the
// Planckian locus, both sides' gamuts or deck whites, the CMYK gamut, the
// sides' colours (with edge arrows on screen) and the ColorChecker. On
// screen it stores where each side's colour was drawn in drawdata columns
// 5 and 6. An index outside its table skips only that item.
void drawSpace(QPainter& g, const Scale& s);

}  // namespace ChromaticityPlot
