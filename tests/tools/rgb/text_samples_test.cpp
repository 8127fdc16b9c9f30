// The six text-sample rows: layout by window size, the composed text and
// its size class, the rows' colours and marks, and the contextual menu.
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QTest>

#include "app/widgets/contextual_menu.h"
#include "controller_fixture.h"
#include "platform/message_service.h"

namespace {

using RgbWindowTest::ControllerFixture;
namespace GV = GlobalVariables;

class TextSamples : public ControllerFixture {
protected:
    Messages::Recorder messages;
    void SetUp() override {
        ControllerFixture::SetUp();
        window().Show();
    }
    void TearDown() override {
        ContextualMenu::setChooser({});
        ControllerFixture::TearDown();
    }
    // Opens row i's menu and picks the item with this caption (in any submenu).
    QStringList choose(int row, const QString& caption) {
        QStringList fonts;
        ContextualMenu::setChooser([&](QMenu& menu) -> QAction* {
            QAction* found = nullptr;
            for (QAction* a : menu.actions()) {
                if (a->menu()) {
                    for (QAction* b : a->menu()->actions()) {
                        if (a->text() == "Font Name") fonts << b->text();
                        if (!found && b->text() == caption) found = b;
                    }
                } else if (!found && a->text() == caption) {
                    found = a;
                }
            }
            return found;
        });
        QTest::mouseClick(window().LoremCan[row], Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        return fonts;
    }
    static QColor at(const DisplayBuffer& b, int x, int y) {
        const auto& p = b.packed();
        const std::size_t i = (std::size_t(y) * b.picture().width() + x) * 3;
        return QColor(p[i], p[i + 1], p[i + 2]);
    }
};

TEST_F(TextSamples, RowsStandInThreePairsBelowTheContrastCanvas) {
    Window1& w = window();
    size(1000, 700);
    const int tops[6] = {559, 579, 606, 626, 653, 673};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(w.LoremCan[i]->isHidden());
        EXPECT_EQ(w.windowRect(w.LoremCan[i]), QRect(800, tops[i], 190, 16));
        EXPECT_EQ(w.loremBuffer(i).packed().size(), 190u * 16 * 3);
    }
    size(833, 700);
    EXPECT_TRUE(w.LoremCan[0]->isHidden()) << "833 wide";
    size(1000, 554 + 125);
    EXPECT_TRUE(w.LoremCan[5]->isHidden()) << "679 high";
    size(1000, 554 + 126);
    EXPECT_EQ(w.LoremCan[0]->height(), 13);
}

TEST_F(TextSamples, DefaultTextLabelAndClassOfTheFirstLine) {
    Window1& w = window();
    GV::hideCanvasMode = 1;
    size(1000, 700);
    EXPECT_TRUE(w.LoremCan[0]->isHidden());
    EXPECT_EQ(w.loremWords().size(), 178u) << "filled even while hidden";
    EXPECT_EQ(w.loremFontName(), "System");
    GV::hideCanvasMode = 0;
    w.displayCanvas(true);
    EXPECT_EQ(w.loremString().rfind("System / WCAG-Normal text:", 0), 0u);
    EXPECT_NE(w.loremString().find("Lorem ipsum"), std::string::npos);

    choose(3, "WCAG-Large (14+, Bold)");
    EXPECT_EQ(w.loremFontSize(), 14);
    EXPECT_TRUE(w.loremFontBold());
    EXPECT_EQ(w.loremString().rfind("System / WCAG-Large text:", 0), 0u);
    choose(0, "Bold");
    EXPECT_EQ(w.loremString().rfind("System / WCAG-Normal text:", 0), 0u) << "14 without bold";
    choose(0, "18");
    EXPECT_EQ(w.loremString().rfind("System / WCAG-Large text:", 0), 0u);
    choose(0, "Default System Font");
    EXPECT_EQ(w.loremFontSize(), 0);
    EXPECT_FALSE(w.loremFontBold());
}

// Mended fault: at the default window width the caption ran past the rows'
// right edge, its final ":" cut off.
TEST_F(TextSamples, CaptionStaysWholeAtTheDefaultWidth) {
    Window1& w = window();
    w.displayCanvas(true);
    const int W = w.contentWidth();
    ASSERT_EQ(W, 1008) << "the default width";
    const struct {
        const char* choice;
        const char* caption;
    } cases[] = {{"Default System Font", "System / WCAG-Normal text:"},
                 {"WCAG-Large (18+, Regular)", "System / WCAG-Large text:"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice);
        choose(0, c.choice);
        ASSERT_EQ(w.loremString().rfind(c.caption, 0), 0u);
        EXPECT_LE(QFontMetrics(w.loremLabelFont()).horizontalAdvance(c.caption), W - 831);
        // No ink in the five columns the lines leave free at the right.
        for (int k = 0; k < 6; ++k) {
            const DisplayBuffer& b = w.loremBuffer(k);
            const int width = b.picture().width(), height = b.picture().height();
            const QColor back = at(b, 13, 1);
            int ink = 0;
            for (int y = 0; y < height; ++y)
                for (int x = width - 5; x < width; ++x) ink += at(b, x, y) != back;
            EXPECT_EQ(ink, 0) << "row " << k;
        }
    }
}

TEST_F(TextSamples, RowColoursAndMarksFollowTheirPairs) {
    Window1& w = window();
    GV::sp1color = 0x112233;
    GV::sp2color = 0xEEDDCC;
    GV::xyY[0][2] = 1;   // dark: passes on white, fails on black
    GV::xyY[1][2] = 90;  // light
    size(1000, 700);
    const QColor green(0, 0xBF, 0), red(0xFF, 0, 0);
    struct Row {
        QColor back, aa;
    };
    const Row rows[6] = {{Qt::white, green}, {Qt::white, red}, {Qt::black, red},
                         {Qt::black, green}, {QColor(0xEE, 0xDD, 0xCC), green}, {QColor(0x11, 0x22, 0x33), green}};
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        const DisplayBuffer& b = w.loremBuffer(k);
        EXPECT_EQ(at(b, 13, 1), rows[k].back);
        EXPECT_EQ(at(b, 2, 8), rows[k].aa) << "AA mark";
        EXPECT_EQ(at(b, 5, 8), QColor(Qt::black));
        EXPECT_EQ(at(b, 11, 8), QColor(Qt::black));
    }
}

TEST_F(TextSamples, MenuPastesResetsAndPicksFonts) {
    Window1& w = window();
    size(1000, 700);
    QApplication::clipboard()->clear();
    choose(2, "Paste");
    ASSERT_EQ(messages.texts().size(), 1u);
    EXPECT_EQ(messages.texts()[0], "The CLIPBOARD TEXT content is empty!\nThe current text will not be replaced.");
    EXPECT_EQ(w.loremWords().size(), 178u);

    QApplication::clipboard()->setText("one  two\nthree");
    choose(5, "Paste");
    EXPECT_EQ(w.loremWords(), (std::vector<std::string>{"one", "", "two\nthree"}));
    choose(1, "Default Text");
    EXPECT_EQ(w.loremWords().size(), 178u) << "filled again by the redraw";

    const QStringList fonts = choose(0, "Italic");
    EXPECT_TRUE(w.loremFontItalic());
    EXPECT_FALSE(fonts.isEmpty());
    for (const QString& f : fonts) EXPECT_FALSE(f.startsWith('@'));
    QStringList sorted = fonts;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(fonts, sorted);
    choose(0, fonts.back());
    EXPECT_EQ(w.loremFontName(), fonts.back().toStdString());
    EXPECT_EQ(w.loremString().rfind(fonts.back().toStdString() + " / ", 0), 0u);
}

}  // namespace
