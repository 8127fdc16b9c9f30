// Test support of the display white point: the launcher's and the RGB vs RGB
// window's labels as plain labels, the tables the evaluation needs, the
// white-point globals at their start values and a message recorder.
#pragma once
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "colour/cct.h"
#include "instruments/display/white_point.h"
#include "platform/message_service.h"
#include "state/GlobalVariables.h"
#include "state/loaders.h"

class WhitePointLabels {
public:
    WhitePointLabels() {
        launcher = std::make_unique<QLabel>();
        launcher->setGeometry(0, 0, 76, 48);
        launcher->setAlignment(Qt::AlignCenter);
        for (auto& l : rgb) l = std::make_unique<QLabel>(QStringLiteral("125 cd/m2\n6504 K"));
        WhitePoint::setLauncherLabel([this] { return launcher.get(); });
        WhitePoint::setRgbLabels([this](int i) { return rgb.at(i).get(); });
    }
    ~WhitePointLabels() {
        WhitePoint::setLauncherLabel({});
        WhitePoint::setRgbLabels({});
    }

    std::string launcherText() const { return launcher->text().toStdString(); }
    std::string rgbText(int i) const { return rgb.at(i)->text().toStdString(); }
    // True when some pixel of the label, as drawn, has exactly this colour.
    bool launcherDrawnIn(QColor colour) const {
        const QImage image = launcher->grab().toImage();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (QColor(image.pixel(x, y)) == colour) return true;
        return false;
    }

    std::unique_ptr<QLabel> launcher;
    std::array<std::unique_ptr<QLabel>, 2> rgb;
};

// The white-point globals as at start, the tables loaded, labels and messages recorded.
class WhitePointTest : public ::testing::Test {
protected:
    void SetUp() override {
        namespace GV = GlobalVariables;
        Loaders::loadIlluminants();
        Loaders::load_CCTuv();
        GV::EmissionXYZw2 = {0, 0, 0};
        GV::EmissionCCT = 0;
        GV::i1_EmissionLumCal2 = 0;
        GV::i1_EmissionK2 = 0;
        GV::i1_EmissionK10 = 0;
        GV::CalWPsuccess = false;
        GV::WP_CalReturnCode2 = 0;
        GV::WhitePointCalPos = "LEFT";
        messages.emplace();
    }
    void TearDown() override { messages.reset(); }

    // The texts of the message boxes shown since the last call.
    std::vector<std::string> shown() {
        std::vector<std::string> t = messages->texts();
        messages.emplace();
        return t;
    }

    // A white of chromaticity x, y and luminance Y (cd/m2), as a colorimeter gives it.
    static void setWhite(double x, double y, double Y) {
        GlobalVariables::EmissionXYZw2 = {x * Y / y, Y, (1 - x - y) * Y / y};
        GlobalVariables::i1_EmissionLumCal2 = Y;
    }

    // The CCT that the CCT routine gives for x, y.
    static GlobalVariables::Integer cctOf(double x, double y) {
        GlobalVariables::Integer cct = 0;
        double duv = 0;
        GlobalVariables::xy2CCT_NIST2013(std::array<double, 2>{x, y}, cct, duv);
        return cct;
    }

    WhitePointLabels labels;
    std::optional<Messages::Recorder> messages;
};
