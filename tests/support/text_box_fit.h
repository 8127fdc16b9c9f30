// Does every text box show its text whole? A caption's lines against its
// control's height; a one-line field's text against the room its frame and
// margins leave, in width and height; a multi-line box that cannot scroll
// against its view.
#pragma once
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyleOptionFrame>
#include <QTextEdit>
#include <QWidget>
#include <sstream>
#include <string>
#include <vector>

#include "support/caption_fit.h"

namespace TextBoxFit {

class Checker {
public:
    // Every shown text box of the window.
    void check(QWidget& window) {
        window.ensurePolished();
        for (QWidget* w : window.findChildren<QWidget*>()) {
            if (!w->isVisibleTo(&window) || w->width() <= 0 || w->height() <= 0) continue;
            if (auto* l = qobject_cast<QLabel*>(w)) label(*l);
            else if (auto* b = qobject_cast<QAbstractButton*>(w)) button(*b);
            else if (auto* field = qobject_cast<QLineEdit*>(w)) line(*field);
            else if (auto* area = qobject_cast<QTextEdit*>(w)) unscrolled(*area, area->document()->size().toSize());
            else if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
                unscrolled(*plain, QSize(0, plain->blockCount() * QFontMetrics(plain->font()).lineSpacing()));
        }
    }

    bool empty() const { return misfits_.empty(); }
    std::string report() const { return report_.str(); }

private:
    void add(const QWidget& w, const QString& text, int needed, int room) {
        if (needed <= room) return;
        const std::string line = CaptionFit::nameOf(w) + ": \"" + text.toStdString() + "\" needs " +
                                 std::to_string(needed) + " px, has " + std::to_string(room) + "\n";
        for (const std::string& seen : misfits_)
            if (seen == line) return;
        misfits_.push_back(line);
        report_ << line;
    }

    // A caption's lines in its height (their widths are the captions' check).
    void label(const QLabel& l) {
        if (l.text().isEmpty() || !l.pixmap().isNull() || l.wordWrap()) return;
        if (l.textFormat() == Qt::RichText || (l.textFormat() == Qt::AutoText && Qt::mightBeRichText(l.text())))
            return;
        const QFontMetrics fm(l.font());
        const int lines = int(l.text().count('\n')) + 1;
        const int margin = l.margin();
        add(l, l.text(), (lines - 1) * fm.lineSpacing() + fm.ascent() + fm.descent(),
            l.contentsRect().height() - 2 * margin);
    }

    void button(const QAbstractButton& b) {
        if (b.text().isEmpty()) return;
        const QFontMetrics fm(b.font());
        add(b, b.text(), fm.ascent() + fm.descent(), b.height());
    }

    // The field draws its text inside the style's contents rectangle, less
    // its text margins and the two pixels the kit keeps at each side.
    void line(const QLineEdit& field) {
        const QString text = field.displayText();
        QStyleOptionFrame opt;
        opt.initFrom(&field);
        opt.lineWidth = field.hasFrame() ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, &field) : 0;
        const QRect contents = field.style()->subElementRect(QStyle::SE_LineEditContents, &opt, &field);
        const QMargins margins = field.textMargins();
        const QFontMetrics fm(field.font());
        if (!text.isEmpty())
            add(field, text, fm.horizontalAdvance(text), contents.width() - margins.left() - margins.right() - 4);
        // The letters' own height (ascent and descent) must show, empty or not.
        add(field, text.isEmpty() ? QStringLiteral("(its line)") : text, fm.ascent() + fm.descent(),
            contents.height() - margins.top() - margins.bottom());
    }

    // A box that shows no scroll bar shows all its text or cuts it.
    void unscrolled(const QAbstractScrollArea& box, QSize used) {
        const QWidget* view = box.viewport();
        if (box.verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
            add(box, QStringLiteral("(its lines)"), used.height(), view->height());
        if (box.horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff && used.width() > 0)
            add(box, QStringLiteral("(its width)"), used.width(), view->width());
    }

    std::vector<std::string> misfits_;
    std::ostringstream report_;
};

}  // namespace TextBoxFit
