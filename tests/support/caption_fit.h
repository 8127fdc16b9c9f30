// Does every caption fit its control? Measures the text of each label,
// button, radio button, check box, group box title, list heading and list
// cell with the control's own font, against the room the style leaves it.
#pragma once
#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTableWidget>
#include <QTextDocument>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/widgets/bevel_button.h"
#include "tools/iso3664/iso3664_fitted_label.h"

namespace CaptionFit {

struct Misfit {
    std::string control;  // class and object name, with the window's title
    std::string text;
    int needed = 0;       // pixels the text takes
    int room = 0;         // pixels the control gives it
};

// The text as a button shows it: "&&" is one ampersand, a single "&" marks the
// mnemonic and is not drawn.
inline QString withoutMnemonic(const QString& caption) {
    QString out;
    for (int i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        out += caption[i];
    }
    return out;
}

// The widest line of a text.
inline int widest(const QFontMetrics& fm, const QString& text) {
    int w = 0;
    for (const QString& line : text.split('\n')) w = std::max(w, fm.horizontalAdvance(line));
    return w;
}

// The window's title, the control's class and its name, or its place in the window.
inline std::string nameOf(const QWidget& w) {
    const QWidget* top = w.window();
    std::string name = w.objectName().toStdString();
    if (name.empty()) {
        const QPoint at = w.mapTo(top, QPoint(0, 0));
        name = "at " + std::to_string(at.x()) + "," + std::to_string(at.y());
    }
    return top->windowTitle().toStdString() + " / " + w.metaObject()->className() + " " + name;
}

class Checker {
public:
    const std::vector<Misfit>& misfits() const { return misfits_; }
    // The titles of the windows looked at.
    const std::set<std::string>& windows() const { return windows_; }

    // Every control of the window that the window shows (on its current pages).
    void check(QWidget& window) {
        window.ensurePolished();
        windows_.insert(window.windowTitle().toStdString());
        std::vector<QWidget*> all{&window};
        for (QWidget* w : window.findChildren<QWidget*>()) all.push_back(w);
        for (QWidget* w : all) {
            if (w != &window && !w->isVisibleTo(&window)) continue;
            if (w->width() <= 0 || w->height() <= 0) continue;
            w->ensurePolished();
            if (auto* l = qobject_cast<QLabel*>(w)) label(*l);
            else if (auto* b = qobject_cast<BevelButton*>(w)) bevel(*b);
            else if (auto* c = qobject_cast<QCheckBox*>(w)) indicator(*c, QStyle::SE_CheckBoxContents);
            else if (auto* r = qobject_cast<QRadioButton*>(w)) indicator(*r, QStyle::SE_RadioButtonContents);
            else if (auto* p = qobject_cast<QPushButton*>(w)) push(*p);
            else if (auto* g = qobject_cast<QGroupBox*>(w)) group(*g);
            else if (auto* t = qobject_cast<QTableWidget*>(w)) table(*t);
        }
    }

    std::string report() const {
        std::ostringstream out;
        for (const Misfit& m : misfits_)
            out << m.control << ": \"" << m.text << "\" needs " << m.needed << " px, has " << m.room << "\n";
        return out.str();
    }

private:
    void add(const QWidget& w, const QString& text, int needed, int room) {
        if (needed <= room) return;
        const std::string name = nameOf(w);
        for (const Misfit& m : misfits_)
            if (m.control == name && m.text == text.toStdString()) return;
        misfits_.push_back({name, text.toStdString(), needed, room});
    }

    void label(const QLabel& l) {
        if (l.text().isEmpty() || !l.pixmap().isNull()) return;
        if (l.textFormat() == Qt::RichText || (l.textFormat() == Qt::AutoText && Qt::mightBeRichText(l.text())))
            return;
        const QString shown = l.buddy() ? withoutMnemonic(l.text()) : l.text();
        if (auto* fitted = dynamic_cast<const FittedLabel*>(&l)) {
            // Drawn in the size that fits, down to its smallest.
            add(l, shown, widest(QFontMetrics(fitted->fittedFont()), shown), l.contentsRect().width() - 2);
            return;
        }
        const QFontMetrics fm(l.font());
        const int margin = l.margin() + std::max(0, l.indent());
        const QRect room = l.contentsRect().adjusted(margin, margin, -margin, -margin);
        if (l.wordWrap()) {
            const QRect used = fm.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap | l.alignment(), shown);
            // A word wider than the line, or more lines than the box holds.
            add(l, shown, used.width(), room.width());
            add(l, shown, used.height(), std::max(room.height(), fm.height()));
        } else {
            add(l, shown, widest(fm, shown), room.width());
        }
    }

    void bevel(const BevelButton& b) {
        if (b.text().isEmpty()) return;
        const QFontMetrics fm(b.font());
        // The caption is centred between the two-pixel bevels (less the arrow of a
        // pop-up at the right).
        const int arrow = b.menuStyle() == BevelButton::MenuAtRight ? 14 : 0;
        add(b, b.text(), widest(fm, b.text()), b.width() - 4 - arrow);
    }

    void indicator(const QAbstractButton& b, QStyle::SubElement contents) {
        if (b.text().isEmpty()) return;
        QStyleOptionButton opt;
        opt.initFrom(&b);
        opt.text = b.text();
        const QRect room = b.style()->subElementRect(contents, &opt, &b);
        const QString shown = withoutMnemonic(b.text());
        add(b, shown, widest(QFontMetrics(b.font()), shown), room.width());
    }

    void push(const QPushButton& b) {
        if (b.text().isEmpty()) return;
        QStyleOptionButton opt;
        opt.initFrom(&b);
        opt.text = b.text();
        if (b.isFlat()) opt.features |= QStyleOptionButton::Flat;
        QRect room = b.style()->subElementRect(QStyle::SE_PushButtonContents, &opt, &b);
        int iconRoom = 0;
        if (!b.icon().isNull()) iconRoom = b.iconSize().width() + 4;
        const QString shown = withoutMnemonic(b.text());
        add(b, shown, widest(QFontMetrics(b.font()), shown) + iconRoom, room.width());
    }

    void group(const QGroupBox& g) {
        if (g.title().isEmpty()) return;
        QStyleOptionGroupBox opt;
        opt.initFrom(&g);
        opt.text = g.title();
        opt.textAlignment = g.alignment();
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (g.isCheckable()) opt.subControls |= QStyle::SC_GroupBoxCheckBox;
        const QRect label = g.style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, &g);
        const QString shown = withoutMnemonic(g.title());
        // The title starts where the style puts it and must end inside the frame.
        add(g, shown, label.left() + QFontMetrics(g.font()).horizontalAdvance(shown), g.width());
    }

    void table(const QTableWidget& t) {
        const QHeaderView* header = t.horizontalHeader();
        const int headerMargin = t.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        const int cellMargin = t.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &t) + 1;
        const int indicatorRoom = t.style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &t) + 2 * cellMargin;
        for (int c = 0; c < t.columnCount(); ++c) {
            if (t.isColumnHidden(c)) continue;
            const int width = t.columnWidth(c);
            if (width <= 0) continue;
            if (header->isVisibleTo(&t) && t.horizontalHeaderItem(c)) {
                const QString text = t.horizontalHeaderItem(c)->text();
                add(t, text, widest(QFontMetrics(header->font()), text), width - 2 * headerMargin);
            }
            for (int r = 0; r < t.rowCount(); ++r) {
                const QTableWidgetItem* item = t.item(r, c);
                if (!item || item->text().isEmpty()) continue;
                const QFont font = item->data(Qt::FontRole).isValid() ? item->font() : t.font();
                const bool check = item->data(Qt::CheckStateRole).isValid();
                add(t, item->text(), widest(QFontMetrics(font), item->text()) + (check ? indicatorRoom : 0),
                    width - 2 * cellMargin);
            }
        }
    }

    std::vector<Misfit> misfits_;
    std::set<std::string> windows_;
};

}  // namespace CaptionFit
