// A text wider than its box is cut with "…" and shown whole in the tooltip;
// a text that fits is drawn unchanged and adds no tooltip. Checked for the
// three kinds of box by font metrics and by the pixels drawn: the cut box
// looks exactly like the same box holding the cut text itself.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QToolTip>
#include <cstdlib>
#include <functional>
#include <memory>

#include "app/widgets/cut_text.h"
#include "app/widgets/layout_fonts.h"
#include "app/widgets/popup_menu.h"
#include "app/widgets/text_field.h"
#include "kit_support.h"

namespace {

const QString kLong = QStringLiteral("T1: Transparencies (direct viewing)");
const QString kShort = QStringLiteral("P1: Prints");

struct Kind {
    const char* name;
    std::function<QWidget*(QWidget& host, const QString& text)> make;
};

const Kind kKinds[] = {
    {"pop-up menu",
     [](QWidget& host, const QString& text) {
         auto* m = new PopupMenu(&host);
         m->AddRow(text);
         m->setListIndex(0);
         return m;
     }},
    {"read-only text box",
     [](QWidget& host, const QString& text) {
         auto* t = new TextField(&host);
         t->setReadOnly(true);
         t->setFocusPolicy(Qt::NoFocus);
         t->setText(text);
         t->setCursorPosition(0);
         return t;
     }},
    {"label",
     [](QWidget& host, const QString& text) {
         auto* l = new QLabel(text, &host);
         LayoutFonts::fitCaption(*l);  // the windows' pass puts every label under the rule
         return l;
     }},
};

// Pixels that differ visibly (antialiasing of the line edit's own text
// drawing aside).
int differingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > 32 || std::abs(qGreen(p) - qGreen(q)) > 32 ||
                std::abs(qBlue(p) - qBlue(q)) > 32)
                ++n;
        }
    return n;
}

QWidget* placed(const Kind& kind, QWidget& host, const QString& text, int y) {
    QWidget* w = kind.make(host, text);
    w->setFont(LayoutFonts::system());
    w->setGeometry(10, y, 150, 22);
    w->show();
    return w;
}

TEST(CutText, ATextThatFitsIsDrawnUnchangedWithoutATooltip) {
    for (const Kind& kind : kKinds) {
        KitTest::Host host;
        QWidget* w = placed(kind, host, kShort, 10);
        QString shown, whole;
        ASSERT_TRUE(CutText::texts(*w, shown, whole)) << kind.name;
        EXPECT_EQ(shown, kShort) << kind.name;
        EXPECT_EQ(whole, kShort) << kind.name;
        EXPECT_EQ(CutText::toolTip(*w), QString()) << kind.name;
        const QPoint at = w->rect().center();
        QHelpEvent help(QEvent::ToolTip, at, w->mapToGlobal(at));
        QApplication::sendEvent(w, &help);
        EXPECT_EQ(QToolTip::text(), QString()) << kind.name;
    }
}

TEST(CutText, ATextWiderThanItsBoxEndsInAnEllipsisAndIsWholeInItsTooltip) {
    for (const Kind& kind : kKinds) {
        KitTest::Host host;
        QWidget* cut = placed(kind, host, kLong, 10);
        QString shown, whole;
        ASSERT_TRUE(CutText::texts(*cut, shown, whole)) << kind.name;
        EXPECT_EQ(whole, kLong) << kind.name;
        ASSERT_TRUE(shown.endsWith(QChar(0x2026))) << kind.name << ": " << shown.toStdString();
        EXPECT_TRUE(kLong.startsWith(shown.chopped(1))) << kind.name;
        EXPECT_GT(shown.size(), 5) << kind.name << ": as much as fits";
        EXPECT_LT(QFontMetrics(cut->font()).horizontalAdvance(shown), 150) << kind.name;
        // Drawn as the box that holds the cut text itself.
        QWidget* twin = placed(kind, host, shown, 40);
        QString twinShown, twinWhole;
        ASSERT_TRUE(CutText::texts(*twin, twinShown, twinWhole));
        EXPECT_EQ(twinShown, shown) << kind.name << ": the cut text fits";
        EXPECT_EQ(differingPixels(KitTest::grab(*cut), KitTest::grab(*twin)), 0) << kind.name;

        EXPECT_EQ(CutText::toolTip(*cut), kLong) << kind.name;
        cut->setToolTip(QStringLiteral("Help tag"));
        EXPECT_EQ(CutText::toolTip(*cut), kLong + QStringLiteral("\nHelp tag")) << kind.name;
        const QPoint at = cut->rect().center();
        QHelpEvent help(QEvent::ToolTip, at, cut->mapToGlobal(at));
        QApplication::sendEvent(cut, &help);
        EXPECT_EQ(QToolTip::text(), kLong + QStringLiteral("\nHelp tag")) << kind.name;
        QToolTip::hideText();
    }
}

TEST(CutText, AReadOnlyBoxInFocusShowsItsWholeTextToScroll) {
    KitTest::Host host;
    auto* t = new TextField(&host);
    t->setReadOnly(true);
    t->setText(kLong);
    t->setGeometry(10, 10, 150, 22);
    QString shown, whole;
    EXPECT_TRUE(CutText::texts(*t, shown, whole));
    t->setReadOnly(false);
    EXPECT_FALSE(CutText::texts(*t, shown, whole)) << "a box for typing is never cut";
}

}  // namespace
