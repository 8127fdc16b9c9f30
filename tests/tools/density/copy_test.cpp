// The copy menus of the results list and of the result boxes.
#include "density_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QMenu>

#include "app/widgets/contextual_menu.h"

namespace {

using DensityTest::Fixture;

class DensityCopyTest : public Fixture {
protected:
    void TearDown() override {
        ContextualMenu::setChooser({});
        Fixture::TearDown();
    }

    // Fills every cell of the list with "r<row>c<column>".
    void fillList() {
        for (int r = 0; r < 4; ++r)
            for (int c = 1; c < 5; ++c) window().D_listbox->setCell(r, c, QStringLiteral("r%1c%2").arg(r).arg(c));
    }

    // A point over cell (row, column) in the list's coordinates; row -1 the heading.
    QPoint cell(int row, int column) {
        ListBox& L = *window().D_listbox;
        if (row < 0) {
            const int x = L.horizontalHeader()->sectionViewportPosition(column) + 5;
            return L.horizontalHeader()->mapTo(&L, QPoint(x, 5));
        }
        return L.viewport()->mapTo(&L, L.visualRect(L.model()->index(row, column)).center());
    }

    // The menu texts at a contextual click over the cell; empty: no menu.
    QStringList menuAt(QPoint p) {
        QStringList texts;
        ContextualMenu::setChooser([&](QMenu& m) -> QAction* {
            for (QAction* a : m.actions()) texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
            return nullptr;
        });
        window().D_listbox_MouseDown(p.x(), p.y());
        window().D_listbox->menu.raise(*window().D_listbox, p);
        return texts;
    }

    // Chooses an item of the list's menu at a cell; returns the clipboard.
    QString copyAt(QPoint p, const QString& item) {
        QApplication::clipboard()->setText(QStringLiteral("untouched"));
        ContextualMenu::setChooser([&](QMenu& m) -> QAction* {
            for (QAction* a : m.actions())
                if (a->text() == item) return a;
            return nullptr;
        });
        window().D_listbox_MouseDown(p.x(), p.y());
        window().D_listbox->menu.raise(*window().D_listbox, p);
        return QApplication::clipboard()->text();
    }
};

TEST_F(DensityCopyTest, ListMenuOnlyOverDataCells) {
    window();
    fillList();
    EXPECT_TRUE(menuAt(cell(1, 0)).isEmpty());
    EXPECT_TRUE(menuAt(cell(-1, 2)).isEmpty());
    const QStringList full{QStringLiteral("Copy CELL data"), QStringLiteral("Copy ROW data"),
                           QStringLiteral("Copy COLUMN data"), QStringLiteral("-"), QStringLiteral("Copy ALL data")};
    EXPECT_EQ(menuAt(cell(1, 2)), full);
    chooseTest(1);
    window().D_EqSel->setListIndex(2);
    QStringList sctv = full;
    sctv.removeAt(2);
    EXPECT_EQ(menuAt(cell(0, 1)), sctv);
}

TEST_F(DensityCopyTest, ReflectionDensityTextsOfMeasurementThree) {
    Density& w = window();
    w.D_measNum[2]->setValue(true);
    fillList();
    w.D_listbox->setCell(2, 1, QStringLiteral("  0.08"));
    const QString eol = QStringLiteral("\n");
    EXPECT_EQ(copyAt(cell(1, 2), QStringLiteral("Copy CELL data")), QStringLiteral("r1c2"));
    EXPECT_EQ(copyAt(cell(1, 2), QStringLiteral("Copy ROW data")), QStringLiteral("M\tr1c1\tr1c2\tr1c3"));
    EXPECT_EQ(copyAt(cell(3, 3), QStringLiteral("Copy COLUMN data")),
              QStringLiteral("D rel.\tr0c3\tr1c3\tr2c3\tr3c3"));
    EXPECT_EQ(copyAt(cell(0, 1), QStringLiteral("Copy ALL data")),
              QStringLiteral("#3\tD paper\tD abs.\tD rel.") + eol + QStringLiteral("C\tr0c1\tr0c2\tr0c3") + eol +
                  QStringLiteral("M\tr1c1\tr1c2\tr1c3") + eol + QStringLiteral("Y\t  0.08\tr2c2\tr2c3") + eol +
                  QStringLiteral("K\tr3c1\tr3c2\tr3c3") + eol);
    // A first field that begins with blanks loses them.
    EXPECT_EQ(copyAt(cell(2, 1), QStringLiteral("Copy CELL data")), QStringLiteral("  0.08"));
}

TEST_F(DensityCopyTest, TrapLinesHaveFiveFields) {
    chooseTest(2);
    fillList();
    const QString all = copyAt(cell(0, 4), QStringLiteral("Copy ALL data"));
    const QStringList lines = all.split(QStringLiteral("\n"));
    ASSERT_EQ(lines.size(), 6);  // five lines, each ended
    EXPECT_TRUE(lines[5].isEmpty());
    for (int i = 0; i < 5; ++i) EXPECT_EQ(lines[i].split(QLatin1Char('\t')).size(), 5) << i;
    EXPECT_EQ(lines[0], QStringLiteral("#1\tD paper\tOver-Print\t2nd ink (D2)\t1st ink (D1)"));
    EXPECT_EQ(copyAt(cell(2, 4), QStringLiteral("Copy ROW data")).split(QLatin1Char('\t')).size(), 5);
}

TEST_F(DensityCopyTest, SCTVCopiesTwoLinesWithTheFilterLetter) {
    Density& w = window();
    chooseTest(1);
    w.D_EqSel->setListIndex(2);
    fillList();
    const QString eol = QStringLiteral("\n");
    EXPECT_EQ(copyAt(cell(0, 1), QStringLiteral("Copy ALL data")),
              QStringLiteral("#1\tFilter\tD paper\tD solid\tlambda\tTV") + eol +
                  QStringLiteral("Sp\tn.a.\tr0c1\tr0c2\tr0c3\tr0c4") + eol);
    w.D_data.testStatus[1][0][0] = true;
    w.D_data.DAin[0][0][4] = 1;
    EXPECT_TRUE(copyAt(cell(0, 1), QStringLiteral("Copy ALL data")).contains(QStringLiteral("Sp\tM\t")));
    // The M3 set is read while it is active; the measurement index is shared.
    w.DM3_mode = true;
    EXPECT_TRUE(copyAt(cell(0, 1), QStringLiteral("Copy ALL data")).contains(QStringLiteral("Sp\tn.a.\t")));
    w.DM3_data.DAout[5][4] = 2;
    w.D_showAvg->setValue(true);
    EXPECT_TRUE(copyAt(cell(0, 1), QStringLiteral("Copy ALL data")).contains(QStringLiteral("Sp\tY\t")));
}

TEST_F(DensityCopyTest, ResultBoxMenusOfTrapAndHueGraynessSaturation) {
    Density& w = window();
    QString chosen;
    auto menuOf = [&](int box) {
        QStringList texts;
        ContextualMenu::setChooser([&](QMenu& m) -> QAction* {
            for (QAction* a : m.actions()) texts << a->text();
            return m.actions().isEmpty() ? nullptr : m.actions().first();
        });
        QApplication::clipboard()->setText(QStringLiteral("untouched"));
        w.densityData[box]->menu.raise(*w.densityData[box], QPoint(5, 5));
        chosen = QApplication::clipboard()->text();
        return texts;
    };
    EXPECT_TRUE(menuOf(0).isEmpty());  // reflection density
    chooseTest(2);
    EXPECT_EQ(w.densityData[0]->Text(), QStringLiteral("..."));
    EXPECT_TRUE(menuOf(1).isEmpty());
    w.densityData[0]->setText(QStringLiteral(" 85.2 %"));
    EXPECT_EQ(menuOf(1), QStringList{QStringLiteral("Copy Trap results")});
    EXPECT_EQ(chosen, QStringLiteral("85.2 %\t..."));
    chooseTest(4);
    for (int i = 0; i < 4; ++i) w.densityData[i]->setText(QStringLiteral("v%1").arg(i));
    EXPECT_EQ(menuOf(3), QStringList{QStringLiteral("Copy Hue-Grayness-Saturation results")});
    EXPECT_EQ(chosen, QStringLiteral("v0\tv1\tv2\tv3"));
}

}  // namespace
