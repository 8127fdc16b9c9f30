// The data texts after a reading: their copy menu through a contextual click,
// the colour space of the second line, and the recomputation under another
// illuminant or observer.
#include <QApplication>
#include <QClipboard>
#include <QMenu>

#include "app/widgets/contextual_menu.h"
#include "graph_fixture.h"

namespace {

namespace GV = GlobalVariables;

class GraphCopy : public GraphTest::Fixture {
protected:
    void TearDown() override {
        ContextualMenu::setChooser({});
        Fixture::TearDown();
    }
    // The items of a data line's menu, and the clipboard after choosing `item` there.
    QStringList menuOf(int index, const QString& item, QString& clipboard) {
        QStringList texts;
        QApplication::clipboard()->setText(QStringLiteral("untouched"));
        ContextualMenu::setChooser([&](QMenu& m) -> QAction* {
            QAction* pick = nullptr;
            for (QAction* a : m.actions()) {
                texts << a->text();
                if (a->text() == item) pick = a;
            }
            return pick;
        });
        TextField* f = window().GraphData[index];
        f->menu.raise(*f, QPoint(5, 5));
        clipboard = QApplication::clipboard()->text();
        return texts;
    }
    void measureS1() {
        connect();
        chooseMode("Reflectance");
        std::array<float, 36> s{};
        for (int i = 0; i < 36; ++i) s[i] = 0.1f + 0.6f * i / 35.0f;
        spectrum(s);
        window().GraphGetData[0]->click();
    }
};

TEST_F(GraphCopy, MenusOfTheDataLines) {
    QString clip;
    EXPECT_TRUE(menuOf(0, {}, clip).isEmpty());  // an empty side offers nothing
    measureS1();
    Graph& w = window();
    EXPECT_EQ(menuOf(0, QStringLiteral("Copy S1 data: L*a*b*"), clip), QStringList{"Copy S1 data: L*a*b*"});
    EXPECT_EQ(clip.toStdString(), GraphModel::copyText(w.data.GraphSpaceData[0], true, ""));
    EXPECT_EQ(clip.count('\t'), 2);
    w.GraphList->setListIndex(4);
    EXPECT_EQ(menuOf(1, QStringLiteral("Copy S1 data: xyY"), clip), QStringList{"Copy S1 data: xyY"});
    EXPECT_TRUE(clip.startsWith('.'));  // x below 1 shows no zero before the point
    EXPECT_TRUE(menuOf(2, {}, clip).isEmpty());
    EXPECT_TRUE(menuOf(4, {}, clip).isEmpty());
}

TEST_F(GraphCopy, ColourSpaceRewritesTheSecondLineOnly) {
    measureS1();
    Graph& w = window();
    const QString lab = w.GraphData[0]->Text();
    w.GraphList->setListIndex(3);  // XYZ
    EXPECT_EQ(w.GraphData[0]->Text(), lab);
    EXPECT_EQ(w.GraphData[1]->Text().count(" / "), 2);
    EXPECT_NEAR(w.data.GraphSpaceData[1][1], 100 * std::pow((w.data.GraphSpaceData[0][0] + 16) / 116, 3), 0.01);
    EXPECT_TRUE(w.GraphData[3]->Text().isEmpty());
}

// A new emission white after the reading: the space menu recomputes the
// second line only, so the L*a*b* copy and the colour difference keep the
// values the screen shows.
TEST_F(GraphCopy, ColourSpaceLeavesTheShownLabValuesStored) {
    connect();
    chooseMode("Emission");
    spectrum(2.0f);
    Graph& w = window();
    w.GraphGetData[0]->click();
    chooseMode("Reflectance");
    spectrum(0.4f);
    w.GraphGetData[1]->click();
    ASSERT_EQ(w.GraphText[0]->text(), "S1: Emission");
    const QString lab = w.GraphData[0]->Text();
    const auto rows = w.data.GraphSpaceData;
    const QString dE = w.GraphData[4]->Text();
    QString before;
    menuOf(0, QStringLiteral("Copy S1 data: L*a*b*"), before);

    GV::i1_EmissionK2 *= 0.5;  // the emission white measured again
    GV::i1_EmissionK10 *= 0.5;
    w.GraphList->setListIndex(3);  // XYZ
    EXPECT_EQ(w.GraphData[0]->Text(), lab);
    for (int row : {0, 2, 3, 5}) EXPECT_EQ(w.data.GraphSpaceData[row], rows[row]) << row;
    EXPECT_NE(w.data.GraphSpaceData[1], rows[1]) << "the second line in the new space";
    QString after;
    menuOf(0, QStringLiteral("Copy S1 data: L*a*b*"), after);
    EXPECT_EQ(after, before);
    w.GRAPH_DeltaE();
    EXPECT_EQ(w.GraphData[4]->Text(), dE);
}

TEST_F(GraphCopy, IlluminantAndObserverRecomputeMeasuredSides) {
    measureS1();
    Graph& w = window();
    const QString d50 = w.GraphData[0]->Text();
    w.Graph_illSel->setListIndex(0);  // A
    EXPECT_NE(w.GraphData[0]->Text(), d50);
    const QString a2 = w.GraphData[0]->Text();
    w.GraphObserver[1]->click();
    EXPECT_NE(w.GraphData[0]->Text(), a2);
    EXPECT_TRUE(w.GraphData[2]->Text().isEmpty());
}

}  // namespace
