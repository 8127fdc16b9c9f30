// The result display of the window: the options read from the controls,
// and the view that binds the display routine to the results list, the
// result texts and captions, the channel ovals and the preview. Both data
// sets go through the same routine.
#include "tools/density/density_display.h"
#include "tools/density/density_window.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

void setItalic(QWidget* widget, bool on) {
    QFont font = widget->font();
    font.setItalic(on);
    widget->setFont(font);
}

class WindowView final : public DensityDisplay::View {
public:
    explicit WindowView(Density& w) : w_(w) {}
    void setHeading(const std::string& text) override { w_.D_listbox->setHeading(0, q(text)); }
    void setItalic(bool on) override {
        ::setItalic(w_.D_listbox, on);
        for (int i = 0; i < 4; ++i) {
            ::setItalic(w_.D_measText[i], on);
            ::setItalic(w_.densityData[i], on);
        }
    }
    void setCell(int row, int column, const std::string& text) override { w_.D_listbox->setCell(row, column, q(text)); }
    void setResultText(int index, const std::string& text) override { w_.densityData[index]->setText(q(text)); }
    void hideOval(int channel) override { w_.densityStatus[channel]->hide(); }
    void showOval(int channel, unsigned rgb) override {
        OvalLight* oval = w_.densityStatus[channel];
        oval->setFill(QColor::fromRgb(rgb));
        oval->show();
    }
    void repaintPreview() override {
        // The preview holds one swatch per patch of the test.
        w_.PatchCanvas->setFixedWidth(91 + 90 * DensityData::lastPatch(w_.D_test()));
        w_.PatchCanvas->repaint();
    }

private:
    Density& w_;
};

}  // namespace

DensityDisplay::Options Density::displayOptions() const {
    DensityDisplay::Options o;
    o.test = test_;
    o.meas = D_meas;
    o.showAvg = D_showAvg->Value();
    o.showRef = D_showRef->Value();
    o.autoChannel = densityFilterMode[0]->Value();
    o.showAll = densityShowAll->Value();
    for (int c = 0; c < 4; ++c) o.manual[c] = D_CMYKsel[c]->Value();
    o.absolute = D_WBASEsel[0]->Value();
    o.paperBase = D_WBASEsel[1]->Value();
    o.formula = D_EqSel->ListIndex();
    o.densityValid = i1_densityValid;
    o.lastStatus = lastDensityStatus;
    return o;
}

void Density::showResults(const DataSet& set) {
    WindowView view(*this);
    lastDensityStatus = DensityDisplay::showResults(set, displayOptions(), view);
}

void Density::D_Display() { showResults(D_data); }
void Density::DM3_Display() { showResults(DM3_data); }

void Density::redisplay() {
    if (DM3_mode) DM3_Display();
    else D_Display();
}
