#include "app/widgets/cut_text.h"

#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOption>
#include <QStylePainter>
#include <QTextDocument>
#include <QToolTip>

namespace {

// Qt's line edit keeps this many pixels between its frame and its text.
constexpr int kLineEditMargin = 2;

bool plainLabel(const QLabel& l) {
    if (l.text().isEmpty() || l.wordWrap() || !l.pixmap().isNull()) return false;
    if (l.textFormat() == Qt::RichText || (l.textFormat() == Qt::AutoText && Qt::mightBeRichText(l.text())))
        return false;
    const Qt::TextInteractionFlags selectable =
        Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable;
    return !l.buddy() && !l.text().contains('\n') && !(l.textInteractionFlags() & selectable);
}

// The room a label gives its text, as QLabel lays it out.
QRect labelRoom(const QLabel& l) {
    int margin = l.margin();
    int indent = l.indent();
    if (indent < 0 && l.frameWidth()) indent = l.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin;
    QRect r = l.contentsRect().adjusted(margin, margin, -margin, -margin);
    if (indent > 0) {
        const Qt::Alignment a = QStyle::visualAlignment(l.layoutDirection(), l.alignment());
        if (a & Qt::AlignLeft) r.setLeft(r.left() + indent);
        if (a & Qt::AlignRight) r.setRight(r.right() - indent);
        if (a & Qt::AlignTop) r.setTop(r.top() + indent);
        if (a & Qt::AlignBottom) r.setBottom(r.bottom() - indent);
    }
    return r;
}

QRect comboRoom(const QComboBox& c, QStyleOptionComboBox& opt) {
    QRect r = c.style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, &c);
    if (!opt.currentIcon.isNull()) r.setLeft(r.left() + opt.iconSize.width() + 4);
    return r.adjusted(1, 0, -1, 0);  // as the style draws the label
}

class StyleOptionCombo : public QComboBox {
public:
    static void init(const QComboBox& c, QStyleOptionComboBox& opt) {
        static_cast<const StyleOptionCombo&>(c).initStyleOption(&opt);
    }
};
class FrameOfLabel : public QLabel {
public:
    static void draw(QLabel& l, QPainter& p) { static_cast<FrameOfLabel&>(l).drawFrame(&p); }
};
class StyleOptionLine : public QLineEdit {
public:
    static void init(const QLineEdit& e, QStyleOptionFrame& opt) {
        static_cast<const StyleOptionLine&>(e).initStyleOption(&opt);
    }
};

QRect lineRoom(const QLineEdit& e, const QStyleOptionFrame& opt) {
    QRect r = e.style()->subElementRect(QStyle::SE_LineEditContents, &opt, &e);
    r = r.marginsRemoved(e.textMargins());
    return r.adjusted(kLineEditMargin, 0, -kLineEditMargin, 0);
}

bool cutLineEdit(const QLineEdit& e) {
    return e.isReadOnly() && !e.hasFocus() && e.echoMode() == QLineEdit::Normal && !e.hasSelectedText();
}

// Draws a cut text where the control would draw it whole; false when the
// text fits and the control draws it itself.
bool paintCut(QWidget& w) {
    QString shown, whole;
    if (!CutText::texts(w, shown, whole) || shown == whole) return false;
    if (auto* c = qobject_cast<QComboBox*>(&w)) {
        QStylePainter p(c);
        p.setPen(c->palette().color(QPalette::Text));
        QStyleOptionComboBox opt;
        StyleOptionCombo::init(*c, opt);
        p.drawComplexControl(QStyle::CC_ComboBox, opt);
        opt.currentText = shown;
        p.drawControl(QStyle::CE_ComboBoxLabel, opt);
        return true;
    }
    if (auto* l = qobject_cast<QLabel*>(&w)) {
        QPainter p(l);
        FrameOfLabel::draw(*l, p);
        l->style()->drawItemText(&p, labelRoom(*l),
                                 int(QStyle::visualAlignment(l->layoutDirection(), l->alignment())), l->palette(),
                                 l->isEnabled(), shown, l->foregroundRole());
        return true;
    }
    if (auto* e = qobject_cast<QLineEdit*>(&w)) {
        QPainter p(e);
        QStyleOptionFrame opt;
        StyleOptionLine::init(*e, opt);
        e->style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opt, &p, e);
        const QRect room = lineRoom(*e, opt);
        p.setClipRect(room);
        p.setFont(e->font());
        p.setPen(e->palette().color(e->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
        const QFontMetrics fm(e->font());
        const int top = room.y() + (room.height() - fm.height() + 1) / 2;
        const Qt::Alignment a = QStyle::visualAlignment(e->layoutDirection(), e->alignment());
        p.drawText(QRect(room.x(), top, room.width(), fm.height()), int((a & Qt::AlignHorizontal_Mask) | Qt::AlignTop),
                   shown);
        return true;
    }
    return false;
}

class Rule : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w) return false;
        if (event->type() == QEvent::Paint) return paintCut(*w);
        if (event->type() == QEvent::ToolTip) {
            QString shown, whole;
            if (!CutText::texts(*w, shown, whole) || shown == whole) return false;
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), CutText::toolTip(*w), w);
            return true;
        }
        return false;
    }
};

Rule& rule() {
    static QPointer<Rule> r;
    if (!r) r = new Rule;
    return *r;
}

}  // namespace

namespace CutText {

QString fitted(const QFontMetrics& metrics, const QString& text, int room) {
    if (metrics.horizontalAdvance(text) <= room) return text;
    return metrics.elidedText(text, Qt::ElideRight, std::max(0, room));
}

bool texts(const QWidget& control, QString& shown, QString& whole) {
    if (control.property(kDrawnBySelf).toBool()) return false;
    if (auto* c = qobject_cast<const QComboBox*>(&control)) {
        if (c->isEditable() || c->currentIndex() < 0) return false;
        QStyleOptionComboBox opt;
        StyleOptionCombo::init(*c, opt);
        whole = opt.currentText;
        shown = fitted(c->fontMetrics(), whole, comboRoom(*c, opt).width());
        return true;
    }
    if (auto* l = qobject_cast<const QLabel*>(&control)) {
        if (!plainLabel(*l)) return false;
        whole = l->text();
        shown = fitted(l->fontMetrics(), whole, labelRoom(*l).width());
        return true;
    }
    if (auto* e = qobject_cast<const QLineEdit*>(&control)) {
        if (!cutLineEdit(*e)) return false;
        QStyleOptionFrame opt;
        StyleOptionLine::init(*e, opt);
        whole = e->text();
        shown = fitted(e->fontMetrics(), whole, lineRoom(*e, opt).width());
        return true;
    }
    return false;
}

QString toolTip(const QWidget& control) {
    QString shown, whole;
    if (!texts(control, shown, whole) || shown == whole) return control.toolTip();
    return control.toolTip().isEmpty() ? whole : whole + QLatin1Char('\n') + control.toolTip();
}

void watch(QWidget& control) { control.installEventFilter(&rule()); }

}  // namespace CutText
