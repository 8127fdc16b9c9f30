// Each dialog opened as the user opens it, from the RGB vs RGB menu command
// and from the launcher's Tables drop-down: modal, at its place and size,
// its cells light grey and read-only, the silver background gone once
// active, Return closing it, and a fresh dialog at every opening.
#include <QGroupBox>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <functional>

#include "tables_fixture.h"

using namespace TablesTest;
using ReferenceTables::ReferenceDialog;

namespace {

struct Expected {
    const char* name;
    const char* title;
    QSize size;
    QPoint place;
    int cells;
};

// Runs `open`; while the modal dialog is up, `inspect` looks at it, then
// Return presses OK. Returns whether a dialog was seen.
bool whileOpen(const std::function<void()>& open, const std::function<void(ReferenceDialog&)>& inspect) {
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<ReferenceDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        seen = true;
        d->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(d));
        inspect(*d);
        QTest::keyClick(d, Qt::Key_Return);
        if (d->isVisible()) d->close();
    });
    open();
    return seen;
}

}  // namespace

TEST_F(Tables, EachDialogOpensModallyFromTheMenuAndTheTablesDropDown) {
    Messages::setHandler({});  // the real modal road
    const Expected dialogs[] = {
        {"CATdata", "Chromatic Adaptation Transform matrix", {400, 200}, {120, 125}, 9},
        {"IlluminantData", "Illuminant data", {420, 185}, {120, 125}, 7},
        {"RGB2XYZdata", "RGB to XYZ matrices", {400, 200}, {120, 125}, 9},
        {"SpaceData", "Space data", {450, 250}, {120, 120}, 12},
    };
    const std::function<bool()> commands[] = {[this] { return app()._RGBtablesCAT_Action(); },
                                              [this] { return app()._RGBtablesIlluminant_Action(); },
                                              [this] { return app()._RGBtablesRGB2XYZ_Action(); },
                                              [this] { return app()._RGBtablesSpace_Action(); }};
    const char* const entries[] = {"CAT matrices...", "Illuminant data...", "RGB to XYZ matrices...", "Space data..."};
    for (int i = 0; i < 4; ++i) {
        const Expected& e = dialogs[i];
        auto check = [&](ReferenceDialog& d) {
            EXPECT_EQ(d.objectName().toStdString(), e.name);
            EXPECT_EQ(d.windowTitle().toStdString(), e.title);
            EXPECT_TRUE(d.isModal());
            EXPECT_EQ(d.size(), e.size);
            EXPECT_EQ(d.minimumSize(), d.maximumSize()) << "not resizable";
            EXPECT_FALSE(d.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
            EXPECT_EQ(d.pos(), e.place);
            EXPECT_NE(d.palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0)) << "standard background once active";
            ASSERT_TRUE(d.OK->isDefault());
            int cells = 0;
            for (const TextField* c : d.findChildren<TextField*>()) {
                ++cells;
                EXPECT_TRUE(c->isReadOnly());
                EXPECT_EQ(c->palette().color(QPalette::Base), QColor(0xDA, 0xDA, 0xDA));
                EXPECT_EQ(c->focusPolicy(), Qt::StrongFocus);
            }
            EXPECT_EQ(cells, e.cells);
            for (const QLabel* l : d.findChildren<QLabel*>()) EXPECT_EQ(l->focusPolicy(), Qt::NoFocus);
            d.move(300, 300);  // a moved dialog opens at its place again
        };
        EXPECT_TRUE(whileOpen([&] { commands[i](); }, check)) << e.name;
        AppTestSupport::processEvents();
        EXPECT_TRUE(whileOpen(
            [&] { top().ToolbarMain_DropDownMenuAction(top().ToolbarMain->ToolButtonTables, QString::fromLatin1(entries[i])); },
            check))
            << e.name;
        AppTestSupport::processEvents();
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_EQ(qobject_cast<ReferenceDialog*>(w), nullptr) << "closed dialogs are destroyed";
    }
}

TEST_F(Tables, ControlsStandWhereTheDialogsPutThem) {
    auto& cat = ReferenceTables::CATdata::instance();
    EXPECT_EQ(cat.data[4]->geometry(), QRect(162, 95, 76, 20));
    EXPECT_EQ(cat.XYZlabel[4]->text().toStdString(), "x   Ys");
    EXPECT_EQ(cat.XYZlabel[1]->text().toStdString(), "Yd  =");
    EXPECT_EQ(cat.illuminSel[1]->geometry(), QRect(232, 20, 136, 20));
    EXPECT_EQ(cat.StaticText2->text().toStdString(), "This CAT selection does not affect the Preferences!");
    auto& ill = ReferenceTables::IlluminantData::instance();
    // Window coordinates also inside a group box.
    EXPECT_EQ(ill.CapXYZ[1]->mapTo(&ill, QPoint(0, 0)), QPoint(285, 97));
    EXPECT_EQ(ill.StaticText1[3]->mapTo(&ill, QPoint(0, 0)), QPoint(245, 120));
    auto& space = ReferenceTables::SpaceData::instance();
    EXPECT_EQ(space.gammaInfo[2]->mapTo(&space, QPoint(0, 0)), QPoint(352, 160));
    EXPECT_EQ(space.primary[4]->mapTo(&space, QPoint(0, 0)), QPoint(102, 151));
    EXPECT_EQ(space.simpleGamma->geometry(), QRect(179, 144, 92, 50));
    // Tab order: OK first, then the dialog's order.
    EXPECT_EQ(nextFocus(cat.OK), cat.CATbutton[0]);
    EXPECT_EQ(nextFocus(cat.data[8]), cat.illuminSel[0]);
    EXPECT_EQ(nextFocus(ill.illuminID), ill.LCxyz[0]);
    EXPECT_EQ(nextFocus(space.gammaInfo[3]), space.simpleGamma);
    // A leaving cell drops its selection; typing changes nothing.
    ill.show();
    ill.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ill));
    ill.LCxyz[1]->setFocus();
    ill.LCxyz[1]->setSelection(0, 3);
    const QString before = ill.LCxyz[1]->text();
    QTest::keyClicks(ill.LCxyz[1], "9");
    EXPECT_EQ(ill.LCxyz[1]->text(), before);
    ill.LCxyz[2]->setFocus();
    EXPECT_EQ(ill.LCxyz[1]->SelLength(), 0);
    EXPECT_EQ(ill.LCxyz[1]->text(), before);
}
