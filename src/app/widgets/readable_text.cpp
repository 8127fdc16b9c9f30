#include "app/widgets/readable_text.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>

#include "colour/text_contrast.h"

namespace ReadableText {

namespace {

double luminance(const QColor& c) { return TextContrast::luminance(c.red(), c.green(), c.blue()); }

// The colour under the widget, and whether the program fixed it (it
// differs from the palette's).
struct Behind {
    QColor colour;
    bool fixed = false;
};

Behind under(const QWidget& widget, QPalette::ColorGroup group) {
    const QWidget* w = &widget;
    while (!w->isWindow() && !w->autoFillBackground() && w->parentWidget()) w = w->parentWidget();
    const QColor colour = w->palette().color(group, w->backgroundRole());
    return {colour, colour.rgb() != QApplication::palette(w).color(group, w->backgroundRole()).rgb()};
}

// Where the label draws its text, a little room around it.
QRect textArea(const QLabel& label) {
    const int m = label.margin();
    QRect r = label.contentsRect().adjusted(m, m, -m, -m);
    const bool rich = label.textFormat() == Qt::RichText ||
                      (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
    if (!rich) {
        const int flags = int(label.alignment()) | (label.wordWrap() ? int(Qt::TextWordWrap) : 0);
        r = label.style()->itemTextRect(label.fontMetrics(), r, flags, label.isEnabled(), label.text());
    }
    return r.adjusted(-2, -1, 2, 1) & label.rect();
}

class Rule : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint) return false;
        auto* label = qobject_cast<QLabel*>(watched);
        if (!label) return false;
        if (const std::optional<QColor> own = ownBackground(*label)) {
            QPainter p(label);
            p.fillRect(textArea(*label), *own);
        }
        return false;  // the label draws its text on it
    }
};

}  // namespace

double contrast(const QColor& a, const QColor& b) { return TextContrast::ratio(luminance(a), luminance(b)); }

std::optional<QColor> betterBackground(const QColor& text, const QColor& own, const QColor& standard) {
    if (contrast(text, standard) > contrast(text, own)) return standard;
    return std::nullopt;  // the desktop's own reads as well or better
}

QColor behind(const QWidget& widget) { return under(widget, widget.palette().currentColorGroup()).colour; }

std::optional<QColor> backgroundFor(const QWidget& widget, const QColor& text) {
    const Behind area = under(widget, widget.palette().currentColorGroup());
    if (area.fixed) return std::nullopt;  // the program's own pair
    const QColor standard = QApplication::style()->standardPalette().color(QPalette::Active, QPalette::Window);
    if (area.colour.rgb() == standard.rgb()) return std::nullopt;
    return betterBackground(text, area.colour, standard);
}

std::optional<QColor> ownBackground(const QLabel& label) {
    if (label.text().isEmpty() || !label.pixmap().isNull()) return std::nullopt;
    const QPalette::ColorGroup group = label.palette().currentColorGroup();
    const QPalette::ColorRole role = label.foregroundRole();
    const QColor text = label.palette().color(group, role);
    if (text.rgb() == QApplication::palette(&label).color(group, role).rgb()) return std::nullopt;  // the palette's own
    return backgroundFor(label, text);
}

void install() {
    static Rule* rule = nullptr;  // lives until the program ends
    if (rule || !qApp) return;
    rule = new Rule;
    qApp->installEventFilter(rule);
}

}  // namespace ReadableText
