// R'G'B' entry of a space side: the three inverted channel sliders, the
// luminance slider (scales the colour in linear light), the mouse wheel
// over any slider and the validated R', G', B' boxes; and the input and
// output looks of the group. Program writes raise the same handlers as the
// user; redrawRGB and multiInput keep those nested runs from recomputing.
#include <algorithm>
#include <cmath>

#include "colour/rgb_spaces.h"
#include "colour/validate.h"
#include "platform/number_format.h"
#include "platform/number_text.h"
#include "state/GlobalVariables.h"
#include "tools/rgb/flag_hold.h"
#include "tools/rgb/window1.h"

namespace GV = GlobalVariables;

namespace {
const QRgb kChannelBackgrounds[3] = {0xF75F64, 0x57CC41, 0x8887FF};
}

void Window1::RGBboxSp1_TextChange(TextField& c) { rgbBoxChanged(0, c); }
void Window1::RGBboxSp2_TextChange(TextField& c) { rgbBoxChanged(1, c); }
void Window1::RGBscrollSp1_ValueChanged(ScrollBar& c) { channelSliderMoved(0, c); }
void Window1::RGBscrollSp2_ValueChanged(ScrollBar& c) { channelSliderMoved(1, c); }
void Window1::YscrollSp1_ValueChanged(ScrollBar&) { luminanceMoved(0); }
void Window1::YscrollSp2_ValueChanged(ScrollBar&) { luminanceMoved(1); }
bool Window1::RGBscrollSp1_MouseWheel(ScrollBar& c, int, int, int, int dy) { return sliderWheel(c, dy); }
bool Window1::RGBscrollSp2_MouseWheel(ScrollBar& c, int, int, int, int dy) { return sliderWheel(c, dy); }
bool Window1::YscrollSp1_MouseWheel(ScrollBar& c, int, int, int, int dy) { return sliderWheel(c, dy); }
bool Window1::YscrollSp2_MouseWheel(ScrollBar& c, int, int, int, int dy) { return sliderWheel(c, dy); }

// The slider shows 255 minus the value; the box does the rest.
void Window1::channelSliderMoved(int s, ScrollBar& c) {
    if (GV::redrawRGB == 1) return;
    side(s).boxes[ControlIndex::of(&c)]->setText(QString::number(255 - c.Value()));
}

void Window1::showOnSlider(ScrollBar& slider, double channel) {
    if (std::isfinite(channel)) slider.setValue(slider.positionOf(std::round(channel)));
}

// deltaY in the framework's steps (4 a notch): one notch, one step.
bool Window1::sliderWheel(ScrollBar& c, int deltaY) {
    if (!c.isEnabled()) return true;
    c.setValue(c.Value() + int(std::lround(deltaY / 4.0)));
    return false;
}

void Window1::rgbBoxChanged(int s, TextField& c) {
    using namespace GlobalVariables;
    const SpaceSide sd = side(s);
    if (GUImode == sd.destinationMode() || InputMode[s] == 1 || redrawRGB == 1) return;
    const int i = ControlIndex::of(&c);
    std::string text = c.text().toStdString();
    bString = text;
    ValidateOptions whole;
    whole.digits = 0;
    whole.caret = c.SelStart();
    // The person's text stays as typed (an emptied box reads 0); a text the
    // program writes is shown in the box's format.
    const Integer caret = c.isModified() ? Integer(c.cursorPosition()) : Validate(text, 0, 255, whole);
    aString = text;
    if (text != bString) {
        // The write-back runs this handler once more on the corrected text;
        // that run stores the same value, and this one recomputes.
        FlagHold<Integer> once(multiInput, 1);
        c.setText(QString::fromStdString(text));
    }
    spRGB[s][i] = Text::toNumber(text);
    sd.maxValue = std::max({spRGB[s][0], spRGB[s][1], spRGB[s][2]});
    {
        FlagHold<Integer> own(redrawRGB, 1);
        showOnSlider(*sd.sliders[i], spRGB[s][i]);
        showOnSlider(*sd.luminance, sd.maxValue);
    }
    c.setCursorPosition(std::min(int(caret), int(c.text().size())));
    if (multiInput == 1) return;
    SPindex = s;
    rgbSUB();
    DeltaCalc();
    displayUpdate();
    placeDiagramPoints();
}

// The largest channel becomes w; the colour is scaled in linear light so
// that its chromaticity stays. A black side turns into the grey w, w, w.
void Window1::luminanceMoved(int s) {
    using namespace GlobalVariables;
    if (redrawRGB == 1) return;
    const SpaceSide sd = side(s);
    const double w = 255 - sd.luminance->Value();
    for (int j = 0; j < 3; ++j) RGBprime[j] = spRGB[s][j];
    int k = 0;
    for (int j = 1; j < 3; ++j)
        if (RGBprime[j] > RGBprime[k]) k = j;
    const double m = RGBprime[k];
    sd.maxValue = m;
    if (m != 0) {
        spaceID = sd.spaceID;
        RGBprime2RGB();
        const double d = RGBvector[k];
        RGBprime[k] = w;
        RGBprime2RGB();
        const double linearW = RGBvector[k];
        RGBvector[k] = d;
        for (int j = 0; j < 3; ++j) RGBvector[j] *= linearW / d;
        RGB2RGBprime();
    } else {
        RGBprime[0] = RGBprime[1] = RGBprime[2] = w;
    }
    {
        FlagHold<Integer> own(redrawRGB, 1);
        for (int j = 0; j < 3; ++j) {
            spRGB[s][j] = RGBprime[j];
            sd.boxes[j]->setText(QString::fromStdString(Text::formatMask(RGBprime[j], "#")));
            showOnSlider(*sd.sliders[j], RGBprime[j]);
        }
    }
    SPindex = s;
    rgbSUB();
    DeltaCalc();
    displayUpdate();
    placeDiagramPoints();
}

// ---- Input and output looks ----

void Window1::disableRGBsp1(QRgb background) { disableRGB(0, background); }
void Window1::disableRGBsp2(QRgb background) { disableRGB(1, background); }
void Window1::enableRGBsp1() { enableRGB(0); }
void Window1::enableRGBsp2() { enableRGB(1); }

// Output look: read-only boxes on the background, sliders hidden, the
// letters lowered to just above the boxes.
void Window1::disableRGB(int s, QRgb background) {
    const SpaceSide sd = side(s);
    for (int i = 0; i < 3; ++i) {
        TextField& box = *sd.boxes[i];
        box.setBackgroundColor(QColor::fromRgb(background));
        box.setTextColor(Qt::black);
        box.setBold(false);
        box.setReadOnly(true);
        sd.sliders[i]->hide();
        setWindowTop(sd.labels[i + 1], int(RGBlabelsTopNominal + 235));
    }
    sd.labels[0]->hide();
    sd.luminance->hide();
}

void Window1::enableRGB(int s) {
    const SpaceSide sd = side(s);
    for (int i = 0; i < 3; ++i) {
        sd.boxes[i]->setReadOnly(false);
        sd.sliders[i]->show();
        setWindowTop(sd.labels[i + 1], int(RGBlabelsTopNominal));
    }
    sd.labels[0]->show();
    sd.luminance->show();
    for (int i = 0; i < 3; ++i) {
        sd.boxes[i]->setBackgroundColor(QColor::fromRgb(kChannelBackgrounds[i]));
        sd.boxes[i]->setTextColor(Qt::black);
        sd.boxes[i]->setBold(true);
    }
}
