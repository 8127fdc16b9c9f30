// The TM-30 pane in the CRI window: every picture built at its canvas's
// size, the canvases showing the chosen edition and view, the hue-bin menu,
// the patch click under both editions, the twins equal to their TM-30-15
// builders, and the pane as grabbed in both views and both editions (saved
// into the folder VELQUOR_TM30_SCREENSHOTS names, for a look).
#include <QMenu>

#include "cri_fixture.h"
#include "tools/cri/cri_tm30_geometry.h"
#include "tools/cri/cri_tm30_graphs.h"

namespace {

using CriTest::illuminant;
namespace GV = GlobalVariables;

class CriTm30 : public CriTest::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        GV::PrefCRI_HueBinDisplay.clear();
        GV::PrefCRI_ChromaScale = 0;
        GV::PrefCRI_HueScale = 0;
    }
    static QAction* find(QMenu& m, const QString& text) {
        for (QAction* a : m.actions()) {
            if (a->text() == text) return a;
            if (a->menu())
                if (QAction* s = find(*a->menu(), text)) return s;
        }
        return nullptr;
    }
    static QStringList checked(QMenu& m) {
        QStringList out;
        for (QAction* a : m.actions()) {
            if (a->isChecked()) out << a->text();
            if (a->menu()) out << checked(*a->menu());
        }
        return out;
    }
    bool choose(const QString& text) {
        CRI& w = window();
        QMenu m;
        w.TM3015_BinBarCan_ConstructContextualMenu(m, 0, 0);
        QAction item(text);
        return w.TM3015_BinBarCan_ContextualMenuAction(&item);
    }
};

TEST_F(CriTm30, OpeningBuildsEveryPictureAtItsCanvasSize) {
    CRI& w = window();
    const struct {
        const QImage& picture;
        QSize size;
    } cases[] = {{w.TM3015_PatchPict, {850, 500}}, {w.TM3018_PatchPict, {850, 500}}, {w.TM3015_JabPict, {181, 201}},
                 {w.TM3018_JabPict, {181, 201}},   {w.TM3015_BarPict, {948, 268}},   {w.TM3018_BarPict, {948, 268}},
                 {w.TM3015_RgRfPict, {179, 258}},  {w.TM3018_RgRfPict, {179, 258}},  {w.TM3015_CVGpict, {235, 235}},
                 {w.TM3018_CVGpict, {235, 235}},   {w.TM3015_BinBarPict, {237, 258}}, {w.TM3018_BinBarPict, {237, 258}},
                 {w.TM3015_ChromaPict, {237, 258}}, {w.TM3018_ChromaPict, {237, 258}}, {w.TM3015_HuePict, {237, 258}},
                 {w.TM3018_HuePict, {237, 258}},   {w.Jab2CanvasBack, {181, 201}},   {w.CVGcanvasBack, {235, 235}}};
    for (const auto& c : cases) EXPECT_EQ(c.picture.size(), c.size);
    // The empty state: grey patches, no result point, the a'b' origin dot.
    EXPECT_EQ(QColor(w.TM3015_PatchPict.pixel(31, 21)), QColor(196, 196, 196));
    EXPECT_EQ(QColor(w.TM3018_JabPict.pixel(90, 90)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(w.TM3015_CVGpict.pixel(117, 117)), QColor(0, 0, 0));
}

TEST_F(CriTm30, CanvasesShowTheChosenEditionAndView) {
    CRI& w = window();
    addRow(illuminant("A", 400));
    const auto shows = [&](PictureCanvas* c, const QImage& p) { return c->picture().cacheKey() == p.cacheKey(); };
    for (const int version : {0, 1, 2, -1}) {
        SCOPED_TRACE(version);
        GV::PrefCRI_TM30dispVer = version;
        w.showTM30Pictures();
        const bool e15 = version != 0;
        EXPECT_TRUE(shows(w.TM3015_PatchCan, e15 ? w.TM3015_PatchPict : w.TM3018_PatchPict));
        EXPECT_TRUE(shows(w.TM3015_RgRfCan, e15 ? w.TM3015_RgRfPict : w.TM3018_RgRfPict));
        EXPECT_TRUE(shows(w.TM3015_CVGcan, e15 ? w.TM3015_CVGpict : w.TM3018_CVGpict));
        EXPECT_TRUE(shows(w.TM3015_BinBarCan, e15 ? w.TM3015_BinBarPict : w.TM3018_BinBarPict));
    }
    GV::PrefCRI_TM30dispVer = 1;
    for (const auto& [view, picture] : {std::pair{"ChromaShift", &w.TM3015_ChromaPict}, {"HueShift", &w.TM3015_HuePict},
                                        {"ColorFidelity", &w.TM3015_BinBarPict}, {"", &w.TM3015_BinBarPict},
                                        {"other", &w.TM3015_BinBarPict}}) {
        GV::PrefCRI_HueBinDisplay = view;
        w.showTM30Pictures();
        EXPECT_TRUE(shows(w.TM3015_BinBarCan, *picture)) << view;
    }
    // The version buttons switch what the canvases show.
    w.TM30_VersionButton[1]->click();
    w.TM30_VersionButton[0]->click();
    AppTestSupport::processEvents();
    EXPECT_EQ(GV::PrefCRI_TM30dispVer, 0);
    EXPECT_TRUE(shows(w.TM3015_RgRfCan, w.TM3018_RgRfPict));
}

TEST_F(CriTm30, TheHueBinMenu) {
    CRI& w = window();
    {
        QMenu m;
        EXPECT_TRUE(w.TM3015_BinBarCan_ConstructContextualMenu(m, 5, 5));
        EXPECT_EQ(m.actions().size(), 3) << "no separator and no submenu on first use";
        EXPECT_EQ(checked(m), QStringList{"Show the Color Fidelity (by Hue Angle Bin)"});
    }
    const struct {
        const char* view;
        int chroma, hue;
        QStringList checked;
    } menus[] = {{"ChromaShift", 7, 0, {"Show the Chroma Shift (by Hue Angle Bin)", "Auto"}},
                 {"ChromaShift", 12, 0, {"Show the Chroma Shift (by Hue Angle Bin)", "+/- 12%"}},
                 {"ChromaShift", 0, 0, {"Show the Chroma Shift (by Hue Angle Bin)", "Default"}},
                 {"HueShift", 0, 4, {"Show the Hue Shift (by Hue Angle Bin)", "+/- 0.4"}},
                 {"HueShift", 0, 100, {"Show the Hue Shift (by Hue Angle Bin)", "Auto"}}};
    for (const auto& c : menus) {
        GV::PrefCRI_HueBinDisplay = c.view;
        GV::PrefCRI_ChromaScale = c.chroma;
        GV::PrefCRI_HueScale = c.hue;
        QMenu m;
        w.TM3015_BinBarCan_ConstructContextualMenu(m, 0, 0);
        EXPECT_EQ(m.actions().size(), 5);
        EXPECT_EQ(checked(m), c.checked);
    }
    // Choices: stored values and the pictures redrawn.
    GV::PrefCRI_HueBinDisplay.clear();
    EXPECT_FALSE(choose("Show the Chroma Shift (by Hue Angle Bin)"));
    EXPECT_EQ(GV::PrefCRI_HueBinDisplay, "ChromaShift");
    EXPECT_EQ(w.TM3015_BinBarCan->picture().cacheKey(), w.TM3018_ChromaPict.cacheKey()) << "PrefCRI_TM30dispVer 0";
    const qint64 c15 = w.TM3015_ChromaPict.cacheKey(), h15 = w.TM3015_HuePict.cacheKey();
    EXPECT_FALSE(choose("+/- 12%"));
    EXPECT_EQ(GV::PrefCRI_ChromaScale, 12);
    EXPECT_NE(w.TM3015_ChromaPict.cacheKey(), c15);
    EXPECT_EQ(w.TM3015_HuePict.cacheKey(), h15);
    choose("Auto");
    EXPECT_EQ(GV::PrefCRI_ChromaScale, 100);
    choose("Show the Hue Shift (by Hue Angle Bin)");
    choose("+/- 1.2");
    EXPECT_EQ(GV::PrefCRI_HueScale, 12) << "read locale-free and rounded";
    const qint64 c15b = w.TM3015_ChromaPict.cacheKey();
    choose("Default");
    EXPECT_EQ(GV::PrefCRI_HueScale, 0);
    EXPECT_EQ(GV::PrefCRI_ChromaScale, 100);
    EXPECT_EQ(w.TM3015_ChromaPict.cacheKey(), c15b);
    choose("Something else");
    EXPECT_EQ(GV::PrefCRI_HueBinDisplay, "HueShift");
    choose("Show the Color Fidelity (by Hue Angle Bin)");
    EXPECT_EQ(GV::PrefCRI_HueBinDisplay, "ColorFidelity");
    choose("Auto");  // no shift view: nothing stored
    EXPECT_EQ(GV::PrefCRI_HueScale, 0);
    EXPECT_EQ(GV::PrefCRI_ChromaScale, 100);
}

TEST_F(CriTm30, PatchClicksUnderBothEditions) {
    CRI& w = window();
    EXPECT_TRUE(w.TM3015_PatchCan_MouseDown(31, 21)) << "no spectrum held";
    EXPECT_TRUE(w.RefPatch_Name.empty());
    addRow(illuminant("D65", 500));
    const struct {
        int x, y;
        const char* name;
        int s;
    } clicks[] = {{31, 21, "CES01-C", 0}, {67, 86, "CES01-C", 0}, {30 + 41 * 9 + 1, 50, "CES10-G", 9},
                  {768 + 5, 420, "CES99-E", 98}, {30, 21, "", -1}, {820, 450, "", -1}, {50, 100, "", -1}};
    for (const int version : {0, 1}) {
        GV::PrefCRI_TM30dispVer = version;
        for (const auto& c : clicks) {
            SCOPED_TRACE(std::to_string(version) + " " + c.name);
            EXPECT_FALSE(w.TM3015_PatchCan_MouseDown(c.x, c.y));
            EXPECT_EQ(w.RefPatch_Name, c.name);
            if (c.s >= 0) {
                for (int k : {0, 35, 70}) {
                    EXPECT_EQ(w.RefPatch_spectra[k], version ? GV::CES[k][c.s] : GV::CES3018[k][c.s]);
                }
            }
        }
    }
    int differ = 0;
    for (int k = 0; k < 71; ++k) differ += GV::CES[k][98] != GV::CES3018[k][98];
    EXPECT_GT(differ, 0) << "the two editions give two curves";
    // Through the canvas as the user clicks.
    w.Show();
    w.MetricMenu[0]->setListIndex(w.MetricMenu[0]->findText(CRI::kMetricTM30));
    w.TM3015_ShowButton[1]->click();
    AppTestSupport::processEvents();
    QTest::mouseClick(w.TM3015_PatchCan, Qt::LeftButton, {}, QPoint(31, 21));
    EXPECT_EQ(w.RefPatch_Name, "CES01-C");
}

TEST_F(CriTm30, EachTwinEqualsItsTm3015BuilderOnTheSameData) {
    CRI& w = window();
    addRow(illuminant("A", 400));
    w.processed.TM3018 = w.processed.TM3015;
    w.TM3018_RGB = w.TM3015_RGB;
    w.TM3018_RGBbin = w.TM3015_RGBbin;
    GV::PrefCRI_ChromaScale = 100;
    GV::PrefCRI_HueScale = 100;
    w.TM3015_ShowTypes->setChecked(true);
    w.displayGraphsUpdate();
    EXPECT_EQ(w.TM3015_PatchPict, w.TM3018_PatchPict);
    EXPECT_EQ(w.TM3015_JabPict, w.TM3018_JabPict);
    EXPECT_EQ(w.TM3015_BarPict, w.TM3018_BarPict);
    EXPECT_EQ(w.TM3015_RgRfPict, w.TM3018_RgRfPict);
    // The TM-30-20 graphic is the same drawing with black arrows.
    QImage cvg = w.displayColour().newBitmap(w.TM3015_CVGcan->size());
    const CRIPatches::BinColours black{};
    TM30Graphs::drawCVG(cvg, w.CVGcanvasBack, {w.processed.TM3015, w.TM3015_RGB, black});
    EXPECT_EQ(cvg, w.TM3018_CVGpict);
    EXPECT_NE(w.TM3015_CVGpict, w.TM3018_CVGpict);
    EXPECT_EQ(w.TM3015_BinBarPict, w.TM3018_BinBarPict);
    EXPECT_EQ(w.TM3015_ChromaPict, w.TM3018_ChromaPict);
    EXPECT_EQ(w.TM3015_HuePict, w.TM3018_HuePict);
    // A lamp draws its result: the Rf-Rg dot where the mapping puts it.
    const auto dot = TM30Plot::RfRgGeometry{}.dot(w.processed.TM3015.Ri[99], w.processed.TM3015.Ri[100]);
    EXPECT_EQ(QColor(w.TM3015_RgRfPict.pixel(dot->x, dot->y)), QColor(255, 0, 0));
}

TEST_F(CriTm30, ThePaneAsGrabbedInBothViewsAndEditions) {
    CRI& w = window();
    addRow(illuminant("A", 400));
    w.Show();
    w.MetricMenu[0]->setListIndex(w.MetricMenu[0]->findText(CRI::kMetricTM30));
    AppTestSupport::processEvents();
    for (const int view : {0, 1})
        for (const int version : {0, 1}) {
            SCOPED_TRACE(std::to_string(view) + "/" + std::to_string(version));
            w.TM3015_ShowButton[view]->click();
            w.TM30_VersionButton[version]->click();
            AppTestSupport::processEvents();
            const QImage shown = w.centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            if (const QByteArray dir = qgetenv("VELQUOR_TM30_SCREENSHOTS"); !dir.isEmpty())
                shown.save(QString("%1/tm30-%2-%3.png").arg(QString::fromLocal8Bit(dir)).arg(view).arg(version));
            const auto same = [&](PictureCanvas* c, QPoint p) {
                EXPECT_TRUE(c->isVisible());
                const QImage& picture = w.TM30Picture(c);
                ASSERT_FALSE(picture.isNull());
                EXPECT_EQ(QColor(shown.pixel(c->mapTo(w.centralWidget(), p))), QColor(picture.pixel(p)))
                    << c->objectName().toStdString() << " " << p.x() << "," << p.y();
            };
            if (view == 1) {
                same(w.TM3015_PatchCan, {31, 21});
                same(w.TM3015_PatchCan, {31, 54});
                same(w.TM3015_PatchCan, {768 + 10, 412 + 10});
                EXPECT_FALSE(w.TM3015_RgRfCan->isVisible());
            } else {
                const auto dot = TM30Plot::RfRgGeometry{}.dot(version ? w.processed.TM3015.Ri[99] : w.processed.TM3018.Ri[99],
                                                              version ? w.processed.TM3015.Ri[100] : w.processed.TM3018.Ri[100]);
                same(w.TM3015_RgRfCan, {dot->x, dot->y});
                EXPECT_EQ(QColor(shown.pixel(w.TM3015_RgRfCan->mapTo(w.centralWidget(), QPoint(dot->x, dot->y)))),
                          QColor(255, 0, 0));
                same(w.TM3015_CVGcan, {195, 117});
                same(w.TM3015_BinBarCan, {30, 228});
                same(w.TM3015_BarCan, {26, 228});
                same(w.TM3015_JabCan, {90, 90});
                EXPECT_FALSE(w.TM3015_PatchCan->isVisible());
            }
        }
}

}  // namespace
