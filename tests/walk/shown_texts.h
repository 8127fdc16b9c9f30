// The texts a window shows, read from its grabbed picture: for each control
// or label with a text, the colour its text is drawn in and the colour
// actually behind it, with their WCAG contrast.
#pragma once
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/widgets/readable_text.h"
#include "colour/text_contrast.h"

namespace WalkSupport {

struct ShownText {
    std::string key;   // the window's class and the widget's path in it, alike in every run
    std::string what;  // the text, for a failure
    QColor text, behind;
    double ratio = 1;
    bool enabled = true;
    // For a label in a colour of its own: the colour the desktop's palette
    // puts behind it, which the text must read at least as well on.
    std::optional<QColor> desktopBehind;
};

inline double contrast(const QColor& a, const QColor& b) {
    return TextContrast::ratio(TextContrast::luminance(a.red(), a.green(), a.blue()),
                               TextContrast::luminance(b.red(), b.green(), b.blue()));
}

inline std::string hex(const QColor& c) { return c.name().toStdString(); }

namespace detail {

// The widget's place among its parent's children of its class, up to the window.
inline std::string path(const QWidget* w) {
    std::string out;
    for (; w && !w->isWindow(); w = w->parentWidget()) {
        // A control array's members share one name: each is told by its place.
        int index = 0;
        if (const QWidget* p = w->parentWidget())
            for (QObject* sibling : p->children()) {
                if (sibling == w) break;
                if (sibling->metaObject() == w->metaObject() && sibling->objectName() == w->objectName()) ++index;
            }
        const std::string name = w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName().toStdString();
        out = "/" + name + "#" + std::to_string(index) + out;
    }
    return out;
}

inline int channelDistance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// Where the text lies in the widget and the colour the widget draws it in
// (its palette's, which a style sheet sets too; none for a button that
// paints its own face); nullopt for a widget that shows no text.
struct Place {
    QRect rect;
    std::optional<QColor> colour;
    QString text;
};

inline std::optional<Place> textPlace(const QWidget& w) {
    const QPalette::ColorGroup group = w.isEnabled() ? QPalette::Active : QPalette::Disabled;
    const auto colour = [&](QPalette::ColorRole role) { return w.palette().color(group, role); };
    if (const auto* l = qobject_cast<const QLabel*>(&w)) {
        if (l->text().trimmed().isEmpty() || !l->pixmap().isNull()) return std::nullopt;
        const int m = l->margin();
        QRect r = l->contentsRect().adjusted(m, m, -m, -m);
        const bool rich = l->textFormat() == Qt::RichText ||
                          (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
        if (!rich) {
            const int flags = int(l->alignment()) | (l->wordWrap() ? int(Qt::TextWordWrap) : 0);
            r &= l->style()->itemTextRect(l->fontMetrics(), r, flags, l->isEnabled(), l->text());
        }
        return Place{r, colour(l->foregroundRole()), l->text()};
    }
    if (const auto* b = qobject_cast<const QAbstractButton*>(&w)) {
        if (b->text().trimmed().isEmpty()) return std::nullopt;
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        if (qobject_cast<const QCheckBox*>(b) || qobject_cast<const QRadioButton*>(b)) {
            const auto sub = qobject_cast<const QCheckBox*>(b) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents;
            return Place{b->style()->subElementRect(sub, &opt, b), colour(b->foregroundRole()), b->text()};
        }
        return Place{b->rect().adjusted(4, 4, -4, -4), std::nullopt, b->text()};
    }
    if (const auto* g = qobject_cast<const QGroupBox*>(&w)) {
        if (g->title().trimmed().isEmpty()) return std::nullopt;
        QStyleOptionGroupBox opt;
        opt.initFrom(g);
        opt.text = g->title();
        opt.subControls = QStyle::SC_GroupBoxLabel;
        opt.textAlignment = g->alignment();
        const QRect r = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
        return Place{r, colour(QPalette::WindowText), g->title()};
    }
    if (const auto* e = qobject_cast<const QLineEdit*>(&w)) {
        if (e->text().trimmed().isEmpty() || e->echoMode() != QLineEdit::Normal) return std::nullopt;
        return Place{e->rect().adjusted(3, 3, -3, -3), colour(QPalette::Text), e->text()};
    }
    if (const auto* c = qobject_cast<const QComboBox*>(&w)) {
        if (c->isEditable() || c->currentText().trimmed().isEmpty()) return std::nullopt;
        QStyleOptionComboBox opt;
        opt.initFrom(c);
        const QRect r = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
        return Place{r, colour(QPalette::ButtonText), c->currentText()};
    }
    if (const auto* t = qobject_cast<const QTextEdit*>(&w)) {
        if (t->toPlainText().trimmed().isEmpty()) return std::nullopt;
        return Place{t->viewport()->geometry().adjusted(2, 2, -2, -2), colour(QPalette::Text), t->toPlainText()};
    }
    if (const auto* t = qobject_cast<const QPlainTextEdit*>(&w)) {
        if (t->toPlainText().trimmed().isEmpty()) return std::nullopt;
        return Place{t->viewport()->geometry().adjusted(2, 2, -2, -2), colour(QPalette::Text), t->toPlainText()};
    }
    return std::nullopt;
}

}  // namespace detail

// Every text the window shows now: a widget's text where the picture shows
// its place (what another widget covers aside), the colour behind it the
// picture's commonest there, and its colour the widget's own where the
// picture holds it, else the picture's colour farthest from the background.
inline std::vector<ShownText> shownTexts(QWidget& window) {
    const QImage picture = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const double scale = picture.width() / double(std::max(1, window.width()));
    std::vector<ShownText> out;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (w->window() != &window || !w->isVisible()) continue;
        const std::optional<detail::Place> place = detail::textPlace(*w);
        if (!place || place->rect.isEmpty()) continue;
        const QRegion shown = w->visibleRegion() & QRegion(place->rect);
        if (shown.isEmpty()) continue;
        std::map<QRgb, int> counts;
        for (const QRect& r : shown) {
            const QRect inWindow(w->mapTo(&window, r.topLeft()) * scale, r.size() * scale);
            const QRect pixels = inWindow & picture.rect();
            for (int y = pixels.top(); y <= pixels.bottom(); ++y)
                for (int x = pixels.left(); x <= pixels.right(); ++x) ++counts[picture.pixel(x, y) & 0xFFFFFF];
        }
        if (counts.empty()) continue;
        const QRgb behind =
            std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; })
                ->first;
        const QRgb own = place->colour ? place->colour->rgb() & 0xFFFFFF : behind;
        QRgb text = behind;
        double best = 1;
        int ownPixels = 0;
        for (const auto& [rgb, n] : counts) {
            if (detail::channelDistance(rgb, own) <= 24) ownPixels += n;
            const double c = contrast(QColor::fromRgb(rgb), QColor::fromRgb(behind));
            if (c > best) {
                best = c;
                text = rgb;
            }
        }
        if (ownPixels >= 3 && own != behind) text = own;
        ShownText s;
        s.key = std::string(window.metaObject()->className()) + detail::path(w);
        s.what = place->text.left(40).toStdString();
        s.text = QColor::fromRgb(text);
        s.behind = QColor::fromRgb(behind);
        s.ratio = contrast(s.text, s.behind);
        s.enabled = w->isEnabled();
        if (const auto* l = qobject_cast<const QLabel*>(w)) {
            const QPalette::ColorGroup group = l->palette().currentColorGroup();
            if (l->palette().color(group, l->foregroundRole()).rgb() !=
                QApplication::palette(l).color(group, l->foregroundRole()).rgb())
                s.desktopBehind = ReadableText::behind(*l);
        }
        out.push_back(s);
    }
    return out;
}

}  // namespace WalkSupport
