// The Metamerism Index window grabbed as drawn with both sides measured:
// the four patches in their quadrants (reference left, illuminant 1 above),
// the cross in the cross colour, the frame, the result fields, the lamps
// and the lit flag, and a screenshot for the manual.
#include <QImage>

#include "mi_fixture.h"
#include "tools/mi/mi_canvas.h"

namespace {

using MiTest::Fixture;

class MiGrabTest : public Fixture {};

std::array<double, 36> tinted(double blue, double red) {
    std::array<double, 36> s;
    for (int i = 0; i < 36; ++i) s[i] = i < 12 ? blue : i > 24 ? red : 0.3;
    return s;
}

TEST_F(MiGrabTest, PatchesAndControlsAsDrawn) {
    MI& w = window();
    GlobalVariables::InstrumentNameInternal = "i1Pro2";
    w.updateFlags(1, true);
    // A metameric-looking pair: a blue-red reference, a flatter sample.
    w.data.spectrum[0] = {tinted(0.6, 0.5), tinted(0.6, 0.5), tinted(0.6, 0.5)};
    w.data.spectrum[1] = {tinted(0.45, 0.55), tinted(0.45, 0.55), tinted(0.45, 0.55)};
    w.MI_illuminSel[1]->setListIndex(6);  // test illuminant D65
    for (int side = 0; side < 2; ++side) {
        w.data.status[side] = MiModel::kGreen;
        w.MI_input(side);
    }
    w.updateFlags(1, true);
    w.manageNextFlags("On");
    AppTestSupport::processEvents();
    const QImage shot = w.centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (const char* out = std::getenv("MI_SCREENSHOT")) shot.save(QString::fromLocal8Bit(out));

    // The result fields (the layout's areas) hold their texts.
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(w.MI_data[i]->Text().isEmpty()) << i;
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(w.MI_dataSMI[i]->Text().isEmpty()) << i;
    EXPECT_FALSE(w.MI_dataMI->Text().isEmpty());
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(w.MI_CIIText[i]->text().startsWith("CII: ")) << i;

    const QPoint c(224, 188);  // the canvas in the content area
    auto at = [&](int x, int y) { return shot.pixel(c + QPoint(x, y)) & 0xFFFFFF; };
    const auto& colour = w.data.PatchColor;
    ASSERT_NE(colour[0], colour[2]);
    ASSERT_NE(colour[0], MiModel::kGrey);
    const std::pair<int, QPoint> inside[] = {{0, {36, 36}}, {1, {36, 110}}, {2, {110, 36}}, {3, {110, 110}}};
    for (const auto& [patch, p] : inside) EXPECT_EQ(at(p.x(), p.y()), colour[patch]) << "patch " << patch;
    EXPECT_EQ(at(73, 30), colour[0]) << "column 73 is the left patches'";
    EXPECT_EQ(at(30, 73), colour[1]) << "row 73 is the lower patches'";
    EXPECT_EQ(at(0, 30), 0x000000u) << "the frame";
    EXPECT_EQ(at(146, 30), 0x000000u);
    const unsigned cross = MiModel::crossColour(w.data, 2);
    EXPECT_EQ(at(73, 73), cross);
    EXPECT_EQ(at(60, 73), cross);
    EXPECT_EQ(at(5, 73), cross);
    EXPECT_EQ(at(73, 140), cross);
    // Lamps green, the lit reference flag light cyan, the sample's hidden.
    EXPECT_EQ(shot.pixel(182, 383) & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(shot.pixel(478, 383) & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(shot.pixel(199, 383) & 0xFFFFFF, 0x79FFFFu);
    EXPECT_NE(shot.pixel(495, 383) & 0xFFFFFF, 0x79FFFFu);
    EXPECT_EQ(shot.pixel(275, 377) & 0xFFFFFF, 0xDADADAu) << "the grey MI (HunterLab) area";
}

}  // namespace
