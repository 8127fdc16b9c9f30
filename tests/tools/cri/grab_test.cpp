// The CRI window as drawn: grabbed in its four heights, with the captions of
// the shown panes painted and those of the hidden panes absent, and the
// lower separator at its place. With VELQUOR_CRI_SCREENSHOT set, the window
// holding a lamp is also saved there (for a look under a real X server).
#include <QImage>
#include <QUrl>

#include "cri_fixture.h"

namespace {

using CriTest::illuminant;

class CriGrab : public CriTest::Fixture {
protected:
    // Pixels of the rectangle that differ from the window background.
    static int ink(const QImage& img, QRect r) {
        const QRgb back = img.pixel(2, 2);
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) n += img.pixel(x, y) != back;
        return n;
    }
    // The whole content, also where the 1440 x 875 screen makes the window scroll it.
    QImage grab() {
        QWidget* content = window().findChild<QWidget*>(QStringLiteral("content"));
        return content->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    void choose(const QString& upper, const QString& lower) {
        CRI& w = window();
        w.MetricMenu[0]->setListIndex(w.MetricMenu[0]->findText(upper));
        w.MetricMenu[1]->setListIndex(w.MetricMenu[1]->findText(lower));
        AppTestSupport::processEvents();
    }
};

TEST_F(CriGrab, TheFourHeightsAsDrawn) {
    struct Case {
        QString upper, lower;
        int height;
        bool criCaptions, cqsCaptions, tm30Captions;
    };
    const Case cases[] = {
        {CRI::kMetricCRI, CRI::kMetricHide, 482, true, false, false},
        {CRI::kMetricCRI, CRI::kMetricCQS, 717, true, true, false},
        {CRI::kMetricTM30, CRI::kMetricHide, 747, false, false, true},
        {CRI::kMetricTM30, CRI::kMetricCQS, 982, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        choose(c.upper, c.lower);
        const QImage img = grab();
        ASSERT_EQ(img.size(), QSize(972, c.height));
        const int sep = window().HorSeparatorMobile->y();
        EXPECT_GT(ink(img, QRect(100, sep, 700, 4)), 300) << "the lower separator is drawn";
        // Spots that only one pane paints: the "1 to 8" radio of the CIE 13.3
        // pane, the design-intent box of TM-30-20, the "Qf:" caption of CQS below.
        EXPECT_EQ(ink(img, QRect(20, 302, 12, 14)) > 0, c.criCaptions) << "CIE 13.3 pane";
        EXPECT_EQ(ink(img, QRect(216, 148, 73, 16)) > 0, c.tm30Captions) << "TM-30 pane";
        const QRect qf = QRect(7, sep + 2 + 66, 54, 20) & img.rect();
        EXPECT_EQ(!qf.isEmpty() && ink(img, qf) > 0, c.cqsCaptions) << "CQS pane below";
        EXPECT_GT(ink(img, QRect(13, c.height - 30, 114, 20)), 50) << "the command row follows the bottom edge";
    }
}

TEST_F(CriGrab, AWindowHoldingALamp) {
    CRI& w = window();
    ASSERT_TRUE(w.dropFiles({QUrl::fromLocalFile(QString::fromStdString(
        write("Lamps.txt", {illuminant("D65", 500), illuminant("A", 320)}, 5, {"Daylight_D65", "Tungsten_A"})))}));
    w.DropTimer->DropTimer_Action();
    ASSERT_EQ(w.SAMPLES_Number, 2);
    choose(CRI::kMetricCRI, CRI::kMetricTM30);
    const QImage img = w.grab().toImage();
    EXPECT_FALSE(w.HeaderResult[0]->text().isEmpty());
    EXPECT_EQ(w.CRIresultText[0]->text(), QString::fromStdString(Text::formatMask(w.processed.CRI_Ri[14], "-#")));
    if (const QByteArray path = qgetenv("VELQUOR_CRI_SCREENSHOT"); !path.isEmpty()) {
        w.Show();
        AppTestSupport::processEvents();
        ASSERT_TRUE(w.grab().save(QString::fromLocal8Bit(path)));
    }
    EXPECT_FALSE(img.isNull());

    // Patches, plots and bars stand where their canvases put them.
    const QImage shown = grab();
    const auto on = [&](PictureCanvas* c, int x, int y) {
        return QColor(shown.pixel(c->mapTo(window().centralWidget(), QPoint(x, y))));
    };
    const auto patch = [&](int plane, int s) {
        return QColor(DisplayColour::channel(w.CRI_RGB.RGB[plane][0][s]), DisplayColour::channel(w.CRI_RGB.RGB[plane][1][s]),
                      DisplayColour::channel(w.CRI_RGB.RGB[plane][2][s]));
    };
    EXPECT_EQ(on(w.CRI_PatchCan, 40, 30), patch(0, 0)) << "TCS01 under the reference";
    EXPECT_EQ(on(w.CRI_PatchCan, 330, 210), patch(1, 14)) << "the source under the lamp";
    EXPECT_EQ(on(w.CRI_PatchCan, 30, 20), QColor(0, 0, 0)) << "frame of TCS01";
    EXPECT_EQ(on(w.CRI_BarCan, 22, 29), QColor(0, 0, 0)) << "bar chart frame";
    EXPECT_EQ(on(w.CRI_BarCan, 225, 60), QColor(254, 254, 254)) << "the Ra bar";
    const auto tcs01 = CRIPlot::labMapping(181, 201).map(w.processed.CRI_Lab[1][1][0], w.processed.CRI_Lab[1][2][0]);
    EXPECT_EQ(on(w.CRI_LabCan, tcs01->x, tcs01->y), QColor(255, 0, 0)) << "TCS01 under the lamp in the a*b* plot";
    EXPECT_EQ(on(w.CRI_LabCan, 90, 15), QColor(128, 128, 128)) << "b* axis";
}

}  // namespace
