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
