// The "Custom illuminant" dialog over the space dialog: its first row from
// the space's description, kinds and temperatures, OK and Cancel, the patch.
#include <QImage>
#include <QPushButton>
#include <QTextEdit>

#include "dialog_fixture.h"
#include "tools/customspace/custom_illuminant.h"
#include "tools/customspace/white_points.h"

using namespace CustomSpace;
namespace GV = GlobalVariables;

namespace {

class Illuminant : public CustomSpaceTest::DialogFixture {
protected:
    // The dialog over a space dialog whose white description is desc.
    CustomIlluminant& openOn(const QString& desc) {
        SpaceDefine& d = open();
        d.illuminDesc[1]->setText(desc);
        space = &d;
        auto* c = new CustomIlluminant(d);
        c->show();
        return *c;
    }
    static std::vector<std::string> xyz(const CustomIlluminant& c) {
        return {text(c.illuminInfo[0]), text(c.illuminInfo[1]), text(c.illuminInfo[2])};
    }
    // Replaces the field's whole text by typed keys, or by a paste.
    static void typeInto(TextField* f, const QString& keys) {
        f->setFocus();
        f->selectAll();
        QTest::keyClicks(f, keys);
    }
    static void pasteInto(TextField* f, const QString& t) {
        QApplication::clipboard()->setText(t);
        f->setFocus();
        f->selectAll();
        QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
    }
    SpaceDefine* space = nullptr;
};

TEST_F(Illuminant, OpensOnTheKindTheSpaceDescriptionNames) {
    {
        CustomIlluminant& c = openOn("D series, 6500 K*");
        EXPECT_EQ(c.windowTitle(), "Custom illuminant");
        EXPECT_EQ(c.illuminSel->ListCount(), 6);
        EXPECT_EQ(c.illuminSel->currentText(), "D series");
        EXPECT_EQ(text(c.Kelvin), "6500");
        EXPECT_EQ(text(c.illuminDesc), "D series, 6500 K*");
        EXPECT_EQ(xyz(c), (std::vector<std::string>{".31278", ".32918", ".35804"}));
        EXPECT_EQ(c.Message->toPlainText().toStdString(),
                  "D series: minimum correlated temperature: 4000 K; maximum correlated temperature: 25000 K.");
        EXPECT_EQ(c.pos(), QPoint(120, 120));
        c.Cancel_Action();
    }
    {
        CustomIlluminant& c = openOn("Black body, 2856 K");
        EXPECT_EQ(c.illuminSel->currentText(), "Black body");
        EXPECT_EQ(text(c.Kelvin), "2856");
        EXPECT_EQ(xyz(c)[0], ".44752");
        EXPECT_EQ(xyz(c)[1], ".40755");
        c.Cancel_Action();
    }
    {
        CustomIlluminant& c = openOn("Broad-band Daylight Fluorescent, 6500 K*");
        EXPECT_EQ(c.illuminSel->currentText(), "F7");
        EXPECT_EQ(text(c.Kelvin), "");
        EXPECT_TRUE(c.Kelvin->isReadOnly());
        EXPECT_EQ(c.Message->toPlainText(), "");
        EXPECT_EQ(xyz(c)[0], ".31285");
        EXPECT_EQ(xyz(c)[1], ".32918");
        c.Cancel_Action();
    }
    {
        CustomIlluminant& c = openOn("Custom Illuminant defined by the user");
        EXPECT_EQ(c.illuminSel->currentText(), "D series");
        EXPECT_EQ(text(c.Kelvin), "9300");
        c.Cancel_Action();
    }
}

TEST_F(Illuminant, TemperatureEntryAndKinds) {
    CustomIlluminant& c = openOn("D series, 6500 K*");
    c.Kelvin->setText("");
    const std::string emptied = text(c.Kelvin);
    pasteInto(c.Kelvin, "65a00");  // no number: refused whole
    EXPECT_EQ(text(c.Kelvin), emptied);
    pasteInto(c.Kelvin, "6500");  // the caret after the paste
    EXPECT_EQ(text(c.Kelvin), "6500");
    EXPECT_EQ(c.Kelvin->cursorPosition(), 4);
    EXPECT_EQ(xyz(c)[0], ".31278");

    typeInto(c.Kelvin, "30000");
    EXPECT_EQ(text(c.Kelvin), "25000");
    EXPECT_EQ(c.Kelvin->cursorPosition(), 5);
    EXPECT_EQ(text(c.illuminDesc), "D series, 25000 K*");

    typeInto(c.Kelvin, "3500");  // kept while the white is that of 4000 K
    EXPECT_EQ(text(c.Kelvin), "3500");
    EXPECT_EQ(text(c.illuminDesc), "D series, 4000 K*");
    EXPECT_EQ(xyz(c), (std::vector<std::string>{".38234", ".38377", ".23389"}));

    c.illuminSel->setListIndex(CustomIlluminant::kBlackbodyRow);  // 3500 stays, now a black body
    EXPECT_EQ(text(c.Kelvin), "3500");
    EXPECT_EQ(text(c.illuminDesc), "Black body, 3500 K");
    const auto bb = blackbodyWhite(3500);
    EXPECT_EQ(xyz(c)[0], space->numbers().format(bb[0], "#.00000"));

    typeInto(c.Kelvin, "2000");
    c.illuminSel->setListIndex(CustomIlluminant::kDaylightRow);
    EXPECT_EQ(text(c.Kelvin), "4000");

    c.illuminSel->setListIndex(3);  // F11: emptied, read-only, the table's white
    EXPECT_EQ(text(c.Kelvin), "");
    EXPECT_TRUE(c.Kelvin->isReadOnly());
    EXPECT_EQ(xyz(c)[0], ".38054");
    c.illuminSel->setListIndex(CustomIlluminant::kDaylightRow);
    EXPECT_EQ(text(c.Kelvin), "9300");
    c.Cancel_Action();
}

TEST_F(Illuminant, OkHandsTheWhiteAndItsNameToTheSpaceDialog) {
    CustomIlluminant& c = openOn("D series, 6500 K*");
    SpaceDefine& d = *space;
    d.spaceSel->setListIndex(22);  // a template: OK moves the dialog to the custom space
    c.OK_Action();
    EXPECT_EQ(d.spaceSel->ListIndex(), kCustomSpaceRow);
    EXPECT_EQ(d.illuminSel->ListIndex(), kCustomWhiteRow);
    EXPECT_EQ(text(d.illuminInfo[0]), ".31278");
    EXPECT_EQ(text(d.illuminInfo[1]), ".32918");
    EXPECT_EQ(text(d.illuminInfo[2]), ".35804");
    EXPECT_EQ(text(d.illuminDesc[0]), "D65");
    EXPECT_EQ(text(d.illuminDesc[1]), "D series, 6500 K*");

    // Black body below its minimum: named after the minimum.
    auto* b = new CustomIlluminant(d);
    b->illuminSel->setListIndex(CustomIlluminant::kBlackbodyRow);
    b->Kelvin->setText("999");
    b->OK_Action();
    EXPECT_EQ(text(d.illuminDesc[0]), "1000K");
    EXPECT_EQ(text(d.illuminDesc[1]), "Black body, 1000 K");

    auto* f = new CustomIlluminant(d);
    f->illuminSel->setListIndex(3);
    f->OK_Action();
    EXPECT_EQ(text(d.illuminDesc[0]), "F11");
    EXPECT_EQ(text(d.illuminDesc[1]), "Narrow-band White Fluorescent, 4000 K*");
}

TEST_F(Illuminant, CancelWritesNothing) {
    CustomIlluminant& c = openOn("D series, 6500 K*");
    SpaceDefine& d = *space;
    const std::vector<std::string> before{text(d.illuminInfo[0]), text(d.illuminInfo[1]), text(d.illuminDesc[0]),
                                          text(d.illuminDesc[1])};
    typeInto(c.Kelvin, "3000");
    c.illuminSel->setListIndex(CustomIlluminant::kBlackbodyRow);
    c.Cancel_Action();
    EXPECT_EQ(before, (std::vector<std::string>{text(d.illuminInfo[0]), text(d.illuminInfo[1]),
                                                text(d.illuminDesc[0]), text(d.illuminDesc[1])}));
}

TEST_F(Illuminant, PatchShowsTheWhiteAroundD65) {
    CustomIlluminant& c = openOn("D series, 6500 K*");
    QImage pict(140, 140, QImage::Format_RGB32);
    const auto paint = [&] {
        pict.fill(Qt::blue);
        QPainter g(&pict);
        c.Ipatches_Paint(g);
    };
    GV::spaceID = 3;
    paint();
    EXPECT_EQ(GV::spaceID, 22);
    EXPECT_EQ(pict.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(pict.pixelColor(70, 70), QColor(Qt::white));
    const QColor border = pict.pixelColor(10, 10);
    EXPECT_GE(border.red(), 250);  // D65-like: close to display white
    EXPECT_GE(border.blue(), 250);

    c.illuminInfo[1]->setText("0");  // a y of 0 cannot be converted: neutral grey
    paint();
    const QColor grey = pict.pixelColor(10, 10);
    EXPECT_EQ(grey.red(), grey.green());
    EXPECT_EQ(grey.green(), grey.blue());
    c.Cancel_Action();
}

}  // namespace
