// The printed diagram: page set-up (once per run, kept in PrinterSettings),
// the print dialog, the page scale from the page's printable area and the
// plot's page twins, then, with the print option 1, the report text in a
// column at the left. Any failure gives the one printing message; a print
// to a PDF file goes through the shared print output, whose save tells a
// file that could not be written.
#include <QFontMetricsF>
#include <QPrinter>
#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "app/exception_text.h"
#include "app/page_setup.h"
#include "app/print_dialog.h"
#include "app/print_output.h"
#include "platform/message_service.h"
#include "state/GlobalVariables.h"
#include "tools/rgb/print_target.h"
#include "tools/rgb/print_text.h"
#include "tools/rgb/window1.h"

namespace GV = GlobalVariables;

namespace PrintTarget {
namespace {
std::optional<std::string>& file() {
    static std::optional<std::string> f;
    return f;
}
}  // namespace
void setPdfFile(std::optional<std::string> path) { file() = std::move(path); }
const std::optional<std::string>& pdfFile() { return file(); }
}  // namespace PrintTarget

namespace {

// The report text from the top left of the printable area, sized so that
// the section rule spans 55 % of the page width; lines that pass the foot
// of the page go on at the top of a new page. Laid out for the printer's
// page before any page is painted, then painted a page at a time.
class ReportText {
public:
    ReportText(const QPrinter& printer, const std::string& text) {
        using namespace GlobalVariables;
        const double W = printer.width();
        font_ = RgbPrintText::font(fontDataPrint, int(FS_DataPrint), FW_DataPrint);
        aString = std::string(59, '-');
        const double rule = QFontMetricsF(font_, &printer).horizontalAdvance(QString::fromStdString(aString));
        if (!(rule > 0)) throw std::runtime_error("The report font has no width.");
        font_.setPixelSize(std::max(1, RgbPrintText::textSize(int(FS_DataPrint), W, rule)));
        lines_ = RgbPrintText::lines(text);
        const int bottom = printer.height() - int(std::ceil(QFontMetricsF(font_, &printer).descent()));
        places_ = RgbPrintText::placeLines(lines_, font_.pixelSize(), bottom);
    }
    // The pages the text takes, the diagram's page first.
    int pages() const { return places_.empty() ? 1 : places_.back().page + 1; }
    void paint(QPainter& g, int page) const {
        g.setFont(font_);
        g.setPen(QColor(0, 0, 0));
        for (std::size_t i = 0; i < lines_.size(); ++i)
            if (places_[i].page == page) g.drawText(QPointF(0, places_[i].y), QString::fromStdString(lines_[i]));
    }

private:
    QFont font_;
    std::vector<std::string> lines_;
    std::vector<RgbPrintText::Place> places_;
};

}  // namespace

ChromaticityPlot::Scale Window1::pageScale() const {
    ChromaticityPlot::Scale s;
    s.print = true;
    s.Dox = DoxP, s.Doy = DoyP, s.sb = sbp;
    s.xmin = xminP, s.ymin = yminP, s.xrange = xrangeP, s.yrange = yrangeP;
    s.xpix = xpixP, s.ypix = ypixP, s.xint = xintP, s.yint = yintP;
    s.pixpx = pixpxP, s.pixpy = pixpyP, s.grScale = GrScale;
    return s;
}

void Window1::drawAxesP(QPainter& g) { ChromaticityPlot::drawAxes(g, pageScale()); }
void Window1::drawLegendP(QPainter& g) { ChromaticityPlot::drawLegend(g, pageScale(), nullptr); }
void Window1::drawHorseshoeP(QPainter& g) { ChromaticityPlot::drawHorseshoe(g, pageScale()); }
void Window1::drawSpaceP(QPainter& g) { ChromaticityPlot::drawSpace(g, pageScale()); }

void Window1::PrintGraphic() {
    using namespace GlobalVariables;
    try {
        QPrinter printer;
        printer.setResolution(300);
        PageSetup::askOnce(printer);
        if (const auto& pdf = PrintTarget::pdfFile()) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(*pdf));
        }
        if (PrintDialog::ask(printer) != QDialog::Accepted) return;
        PrinterSettings = PageSetup::toText(printer);

        PrintOutput out(printer, this);
        const ChromaticityPlot::Scale s =
            ChromaticityPlot::printScale(printer.width(), printer.height(), printMode, DW);
        DoxP = s.Dox, DoyP = s.Doy, sbp = s.sb;
        xminP = s.xmin, yminP = s.ymin, xmaxP = 1, ymaxP = 1, xrangeP = s.xrange, yrangeP = s.yrange;
        xpixP = s.xpix, ypixP = s.ypix, xintP = s.xint, yintP = s.yint;
        pixpxP = s.pixpx, pixpyP = s.pixpy, GrScale = s.grScale;
        std::optional<ReportText> text;
        if (printMode == 1) text.emplace(printer, ReportGenerator(1));
        out.print(text ? text->pages() : 1, [&](QPainter& g, int page) {
            if (page == 0) {
                drawAxesP(g);
                drawLegendP(g);
                drawSpaceP(g);
            }
            if (text) text->paint(g, page);
        });
    } catch (const std::exception& e) {
        Errors::showReport(Errors::exceptionReport("(Exception error) An Exception error occured when printing the file.", e));
    }
}
