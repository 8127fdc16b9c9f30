// The Whiteness graph in the window: the canvas paints the graph picture
// moved up by the canvas offset, the Show labels read the curves out under
// the pointer, the context menu switches the grids, and "Save image..." saves
// the graph with title, legend, results and footer at 1X or 2X.
#include <QMenu>
#include <iostream>

#include "app/desktop.h"
#include "app/exception_text.h"
#include "app/image_save.h"
#include "app/pictures.h"
#include "app/widgets/readable_text.h"
#include "instruments/poll_pause.h"
#include "app/report_save.h"
#include "platform/message_service.h"
#include "state/GlobalVariables.h"
#include "state/app_state.h"
#include "state/version.h"
#include "tools/whiteness/whiteness_window.h"

using namespace WhitenessGraph;

namespace {

const std::string kNothingToSave = "There is nothing to save! Please select to show at least one sample.";

bool inRed(const QLabel& label) { return (label.palette().color(QPalette::WindowText).rgb() & 0xFFFFFF) == 0xFF0000; }

}  // namespace

void Whiteness::connectGraph() {
    WhCanvas->Paint = [this](QPainter& g, const QRegion&) { WhCanvas_Paint(g); };
    WhCanvas->MouseMove = [this](int x, int y) { Errors::guarded(Errors::kHandlerHeadline, [&] { WhCanvas_MouseMove(x, y); }); };
    WhCanvas->MouseExit = [this] { Errors::guarded(Errors::kHandlerHeadline, [&] { WhCanvas_MouseExit(); }); };
    WhCanvas->menu.ConstructContextualMenu = [this](QMenu& menu, int, int) {
        for (const std::string& entry : menuEntries(gridFlags)) {
            if (entry == "-") menu.addSeparator();
            else menu.addAction(QString::fromStdString(entry));
        }
        return true;
    };
    WhCanvas->menu.ContextualMenuAction = [this](QAction* item) {
        if (item) applyEntry(item->text().toStdString(), gridFlags);
        WhCanvas->repaint();
        WhText[10]->repaint();
        return false;
    };
    connect(SaveImage, &QPushButton::clicked, this, [this] { SaveImage_Action(); });
}

void Whiteness::WhCanvas_Paint(QPainter& g) {
    spectrumDraw(0);
    // The picture lets the window show through: its black marks and figures
    // go on the standard light background where the palette's would hide them.
    if (const std::optional<QColor> own = ReadableText::backgroundFor(*WhCanvas, Qt::black)) g.fillRect(WhCanvas->rect(), *own);
    if (!spectrumPict.isNull()) g.drawImage(QPoint(0, -kCanvasOffset), spectrumPict);
}

Scene Whiteness::graphScene(bool full) const {
    Scene s;
    s.canvasWidth = WhCanvas->width();
    s.canvasHeight = WhCanvas->height();
    s.grids = gridFlags;
    for (std::size_t k = 0; k < 6; ++k) {
        const int i = static_cast<int>(k);
        s.drawn[k] = WhShowBox[i]->Value() && (k > 2 || inputPresent[k]);
        s.colours[k] = WhShowColor[i]->FillColor().rgb() & 0xFFFFFF;
    }
    s.points = WhSpectrumCanvas;
    s.fontFamily = QString::fromStdString(GlobalVariables::fontGrScale);
    s.labelSize = static_cast<int>(GlobalVariables::FS_GrScale);
    s.bold = GlobalVariables::FW_GrScale;
    if (const Pictures::Picture p = Pictures::spectrum_sRGB()) s.strip = *p;
    if (full) {
        if (const Pictures::Picture p = Pictures::spectrum_sRGB2X()) s.strip2X = *p;
        LegendInputs legendIn;
        for (int k = 0; k < 6; ++k)
            legendIn.shown[static_cast<std::size_t>(k)] = WhShowBox[k]->isEnabled() && WhShowBox[k]->Value();
        legendIn.lab50 = Wh_Lab_2D50;
        legendIn.backingFailed = {inRed(*WhBackText[0]), inRed(*WhBackText[1])};
        legendIn.filterName = GlobalVariables::Wh_filterName;
        s.legend = legend(legendIn);
        ResultInputs r;
        r.present = inputPresent;
        const int f = WhiteFormSel->ListIndex();
        if (f >= 0 && f <= 2) {
            r.whiteness = results.CIE[static_cast<std::size_t>(f)];
            r.tint = results.tint[static_cast<std::size_t>(f)];
        }
        r.formulaText = WhiteFormSel->currentText().toStdString();
        r.brightness = results.brightness;
        r.opacity = results.opacity;
        s.results = resultLines(r);
        const ReportSave::Stamp stamp = ReportSave::now();
        s.date = stamp.date;
        s.time = stamp.time;
        s.version = std::string(Build::versionString);
    }
    return s;
}

void Whiteness::spectrumDraw(int mode) {
    try {
        if (mode == 0) {
            spectrumPict = draw(graphScene(false), 1, false);
            return;
        }
        Desktop::beep();
        // Escape answers 1X; the question cannot be cancelled.
        const int answer = Messages::ask("Select the image scale (larger scale = larger image).",
                                         "A 1X scale is equivalent to a screenshot. A 2X scale is recommended for printing.",
                                         {"1X scale", "2X scale"}, 1, 0);
        const double scale = answer == 1 ? 2 : 1;
        // The saved picture is this call's own: a repaint meanwhile replaces only spectrumPict.
        const QImage picture = draw(graphScene(true), scale, true);
        spectrumPict = picture;
        saveGraphImage(picture, scale);
    } catch (const std::exception& e) {
        if (mode == 0) {
            // A paint must not raise a dialog: the failure is logged and nothing drawn.
            std::cerr << "Whiteness graph: drawing failed: " << e.what() << '\n';
            spectrumPict = QImage();
        } else {
            Messages::show(ReportSave::unknownExceptionText());
        }
    }
}

void Whiteness::saveGraphImage(const QImage& picture, double scale) {
    // The dialog asks about the file of the chosen format's extension that is written.
    Messages::SaveNaming naming;
    naming.name = [](const std::string& path, const std::string& filter) {
        return withExtension(path, formatOf(filter, path));
    };
    const Messages::SaveChoice choice = Messages::saveFileAndFilter(
        "Save an image of the Graph tools", "Select a file format", "", suggestedName(scale), imageFilter(), naming);
    if (choice.path.empty()) return;
    const std::string& path = choice.path;
    ImageSave::Options options;
    options.jpegQuality = 100;
    const std::string bytes = ImageSave::encode(picture, path, options);
    if (bytes.empty()) throw std::runtime_error("the image could not be encoded");
    ReportSave::write(path, bytes);
}

void Whiteness::SaveImage_Action() {
    Errors::guarded("(Exception error) An Exception error occured while processing the data.", [this] {
        bool any = false;
        for (int k = 0; k < 6; ++k) any = any || (WhShowBox[k]->isEnabled() && WhShowBox[k]->Value());
        if (!any) {
            Messages::show(kNothingToSave);
            return;
        }
        PollPause pause;
        spectrumDraw(1);
    });
}

// ---- Read-out under the pointer ----

void Whiteness::WhCanvas_MouseMove(int x, int y) {
    (void)y;
    const std::optional<Readout> r = readoutAt(x, WhCanvas->width());
    if (!r) return;
    if (r->band >= 0) {
        for (int k : kShowOrder) {
            const bool shown = WhShowBox[k]->Value() && (k > 2 || WhShowBox[k]->isEnabled());
            if (!shown) continue;
            QPalette p = WhShowText[k]->palette();
            p.setColor(QPalette::WindowText, WhShowColor[k]->FillColor());
            WhShowText[k]->setPalette(p);
            WhShowColor[k]->hide();
            const double v = WhSpectrum[static_cast<std::size_t>(k)][static_cast<std::size_t>(r->band)];
            WhShowText[k]->setText(QString::fromStdString(readoutText(v)));
        }
    } else {
        for (int k = 0; k < 6; ++k) WhShowText[k]->setText(QString());
        for (int k : kShowOrder)
            if (WhShowBox[k]->isEnabled()) WhShowColor[k]->show();
    }
    WhShowText[6]->setText(QString::fromStdString(wavelengthText(r->wavelength)));
}

void Whiteness::WhCanvas_MouseExit() {
    for (int k : kShowOrder)
        if (WhShowBox[k]->isEnabled()) {
            WhShowText[k]->setText(QString());
            WhShowColor[k]->show();
        }
    WhShowText[6]->setText(QString());
}
