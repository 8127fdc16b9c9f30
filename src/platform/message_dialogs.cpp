#include "platform/message_dialogs.h"

#include "platform/message_details.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QCursor>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <memory>

namespace Messages {
namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

QString titleOf(const Request& r) {
    if (!r.title.empty()) return q(r.title);
    const QString app = QCoreApplication::applicationName();
    return app.isEmpty() ? QStringLiteral("Velquor") : app;
}

// The screen a box without a parent shows on: the one under the pointer.
const QScreen* boxScreen() {
    if (const QScreen* s = QGuiApplication::screenAt(QCursor::pos())) return s;
    return QGuiApplication::primaryScreen();
}

// Room kept on the screen beside the box's own height: its title bar and
// frame, and its details area when the person opens it.
constexpr int kFrameRoom = 40;
constexpr int kDetailsRoom = 220;
// Room kept at the box's sides for its frame.
constexpr int kFrameSides = 20;

// The largest n in [0, most] for which fits(n) holds, fits being true up to
// some n and false after it.
qsizetype largestFitting(qsizetype most, const std::function<bool(qsizetype)>& fits) {
    qsizetype low = 0, high = most;
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        if (fits(mid)) low = mid;
        else high = mid - 1;
    }
    return low;
}

// The widest a message box lays itself out on a screen of this area, and
// the width past which it wraps its text (the toolkit's own limits).
int widestBox(const QRect& area) {
    return area.width() <= 1024 ? area.width() : std::min(area.width() - 480, 1000);
}
int wrapsPast(const QRect& area) { return std::min(area.width() / 2, 500); }

// The text's words in order, each with the spaces after it: a word is what
// lies between two places where the box's wrap may break a line (a space,
// after a hyphen, between CJK characters).
void forEachWord(const QString& text, const std::function<void(const QString& word, const QString& after)>& take) {
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype at = 0;
    while (at < text.size()) {
        qsizetype next = breaks.toNextBoundary();
        if (next <= at) next = text.size();
        qsizetype end = next;
        while (end > at && text.at(end - 1).isSpace()) --end;
        take(text.mid(at, end - at), text.mid(end, next - end));
        at = next;
    }
}

// The widest of the text's words.
int widestWord(const QString& text, const QFontMetrics& fm) {
    int widest = 0;
    forEachWord(text, [&](const QString& word, const QString&) { widest = std::max(widest, fm.horizontalAdvance(word)); });
    return widest;
}

// A text that wrapped at the box's usual width would be taller than the
// screen (a large font on a small screen: at 200 % on 1024 by 768 at 20 pt
// bold, the box at half the screen's width, the message of a missing
// printer was cut to "No printer i...") may fit whole in a wider box: its
// text line given the least width at which the box, no wider than the
// screen less its frame, is no taller than `room`. False, the box as it
// was, where no width lets it fit. The line is found by the text it shows.
bool widenedToFit(QMessageBox& box, const QString& text, const QRect& area, int room) {
    QLayout* layout = box.layout();
    QLabel* line = nullptr;
    for (QLabel* label : box.findChildren<QLabel*>())
        if (label->text() == text) line = label;
    if (!layout || !line) return false;
    const bool wrapped = line->wordWrap();
    line->setWordWrap(true);
    const auto boxFor = [&](int width) {
        line->setMinimumWidth(width);
        layout->invalidate();
        layout->activate();
        const int w = layout->totalMinimumSize().width();
        return QSize(w, layout->hasHeightForWidth() ? layout->totalHeightForWidth(w) : layout->totalMinimumSize().height());
    };
    const int widest = std::min(widestBox(area), area.width() - kFrameSides);
    const int beside = boxFor(widest).width() - widest;  // margins, icon and spacing
    const int most = widest - beside;
    // Wider than where the box starts to wrap, so that it wraps the line,
    // and than its widest word (a name cut to the widest line), which the
    // line's least width would otherwise leave past its side. The word is
    // measured, not taken from the line's least size, which the box gives
    // as its whole line's width (the question at 9 pt on 1280 by 720 was
    // as wide as the widest box, its text in its left half).
    const int word = widestWord(text, line->fontMetrics()) + 1;
    const int least = std::max({1, wrapsPast(area) - beside + 1, std::min(most, word)});
    const auto fits = [&](int width) {
        const QSize size = boxFor(width);
        return size.width() <= widest && size.height() <= room;
    };
    if (most < least || !fits(most)) {
        line->setMinimumWidth(0);
        line->setWordWrap(wrapped);
        return false;
    }
    // The least width that fits: the box no wider than it needs.
    int low = least, high = most;
    while (low < high) {
        const int mid = (low + high) / 2;
        if (fits(mid)) high = mid;
        else low = mid + 1;
    }
    boxFor(low);
    return true;
}

// The widest the box's text line can be on a screen of this area: the
// widest box, less its frame and what lies beside the line (margins, icon,
// spacing), measured by the box's own layout.
int widestLine(QMessageBox& box, const QRect& area) {
    const int widest = std::min(widestBox(area), area.width() - kFrameSides);
    QLayout* layout = box.layout();
    QLabel* line = nullptr;
    for (QLabel* label : box.findChildren<QLabel*>())
        if (label->text() == box.text()) line = label;
    if (!layout || !line) return widest;
    const int was = line->minimumWidth();
    line->setMinimumWidth(widest);
    layout->invalidate();
    layout->activate();
    const int beside = layout->totalMinimumSize().width() - widest;
    line->setMinimumWidth(was);
    layout->invalidate();
    return std::max(1, widest - std::max(0, beside));
}

// A word wider than the box's text line can be (a long file's name or path,
// which no wrap breaks) is laid out past the line's side, its end cut off,
// the box as wide as the screen lets it: such a word is shown cut in its
// middle with "…", its start and its end kept (where names are told apart).
// A word is what lies between two places where the box's wrap may break a
// line (a space, after a hyphen, between CJK characters), so that a name
// the box wraps on its own is shown whole. The line may then break after
// the "…", its two parts each whole.
QString withWordsThatFit(const QString& text, const QFontMetrics& fm, int most) {
    QString shown;
    forEachWord(text, [&](const QString& word, const QString& after) {
        shown += fm.horizontalAdvance(word) > most ? fm.elidedText(word, Qt::ElideMiddle, most) : word;
        shown += after;
    });
    return shown;
}

// A text shown with a word cut is told whole by a screen reader, as it was
// before the cut: the box's text line named by the whole text (a name that
// is heard, unlike one seen, is not read from its ends).
void speaksWhole(QMessageBox& box, const QString& whole) {
    for (QLabel* label : box.findChildren<QLabel*>())
        if (label->text() == box.text()) label->setAccessibleName(whole);
}

// A text taller than the screen would push the box's buttons off it: the
// box shows as many of the text's first lines as fit (of one long line, as
// much of its start as fits), then "...", and holds the whole text in its
// details (a scrolling area behind "Show Details..."). The text's height is
// taken as the box lays it out: wrapped a little narrower than the box's
// widest text line on that screen, so that the estimate errs on the tall side.
// A word too wide for any line is cut as withWordsThatFit says, the whole
// text in the details.
void fitOnScreen(QMessageBox& box, const QString& whole) {
    const QScreen* screen = box.parentWidget() ? box.parentWidget()->screen() : boxScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const int room = area.height() - kFrameRoom;
    const QFontMetrics fm(box.font());
    const QString text = withWordsThatFit(whole, fm, widestLine(box, area));
    if (text != whole) box.setDetailedText(whole);
    const int wrapWidth = std::max(200, std::min(500, area.width() / 2) - 50);
    const auto textHeight = [&fm, wrapWidth](const QString& t) {
        return fm.boundingRect(QRect(0, 0, wrapWidth, 1 << 24), Qt::TextWordWrap, t).height();
    };
    // The box without its text: icon, margins, informative text, buttons.
    box.setText(QStringLiteral("X"));
    const int chrome = std::max(0, box.sizeHint().height() - fm.lineSpacing());
    box.setText(text);
    const QStringList lines = text.split(QLatin1Char('\n'));
    // More lines than the screen can hold never fit: no need to lay them out.
    const qsizetype most = room / std::max(1, fm.lineSpacing()) + 1;
    if (lines.size() <= most && (chrome + textHeight(text) <= room || widenedToFit(box, text, area, room))) {
        if (text != whole) speaksWhole(box, whole);
        return;
    }
    box.setDetailedText(whole);
    const QString& first = lines.constFirst();
    const auto start = [&first](qsizetype k) { return first.left(k) + QStringLiteral("..."); };
    // The room of the details once opened is kept below the box, unless it
    // would leave not one character of the text to show (28 pt on 200 % of
    // 1024 by 768, where a question of deleting a file showed "..." alone):
    // the text then shows as far as the screen holds it, the opened details
    // reaching past the screen's foot below the buttons.
    int detailsRoom = kDetailsRoom;
    const auto fits = [&](const QString& shown) { return chrome + textHeight(shown) + detailsRoom <= room; };
    if (!fits(start(1))) detailsRoom = 0;
    const auto firstLines = [&lines](qsizetype n) {
        return QStringList(lines.mid(0, n)).join(QLatin1Char('\n')) + QStringLiteral("\n...");
    };
    const qsizetype n = largestFitting(std::min(lines.size(), most), [&](qsizetype k) { return fits(firstLines(k)); });
    if (n > 0) {
        box.setText(firstLines(n));
        return;
    }
    const qsizetype perLine = wrapWidth / std::max(1, fm.horizontalAdvance(QLatin1Char('i')));
    const qsizetype chars =
        largestFitting(std::min(first.size(), most * perLine), [&](qsizetype k) { return fits(start(k)); });
    box.setText(start(chars));
}

// Buttons too wide together for a row of the widest box on the screen (a
// question's two at 28 pt on 200 % of 1024 by 768) stand one above another,
// each as wide as the widest of them, so that no row passes the screen.
void stackButtonsPastTheScreen(QMessageBox& box, const QRect& area) {
    auto* buttons = box.findChild<QDialogButtonBox*>();
    QLayout* layout = box.layout();
    if (!buttons || !layout) return;
    const QMargins margins = layout->contentsMargins();
    const int widest = std::min(widestBox(area), area.width() - kFrameSides);
    if (buttons->minimumSizeHint().width() + margins.left() + margins.right() > widest)
        buttons->setOrientation(Qt::Vertical);
}

// A question taller than the screen whose row of buttons has no room for a
// "Show Details..." (see cutWordsToScreen): its text and informative text go
// into one scrolling area as wide as the box may be on the screen, no taller
// than the screen leaves beside the buttons, so that the buttons stay on the
// screen and the whole question is read there, by the wheel, its scroll bar
// or the arrow keys once Tab has given it the keys; a screen reader tells
// each of its lines whole, as before. Its page is as wide as its lines, so
// that they only wrap in it, never scroll sideways, and no row of the box
// is wider than the screen.
void scrollTextOnScreen(QMessageBox& box, const QRect& area, int room) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    const int widest = std::min(widestBox(area), area.width() - kFrameSides);
    const int lineWidth = widestLine(box, area);
    const int bar = box.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &box);
    const int textWidth = std::max(1, lineWidth - bar);
    QLabel *line = nullptr, *info = nullptr;
    for (QLabel* label : box.findChildren<QLabel*>()) {
        if (label->text() == box.text()) line = label;
        else if (!box.informativeText().isEmpty() && label->text() == box.informativeText()) info = label;
    }
    const int at = grid && line ? grid->indexOf(line) : -1;
    if (at < 0) return;
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(at, &row, &column, &rows, &columns);

    auto* scroll = new QScrollArea(&box);
    scroll->setObjectName(QStringLiteral("velquor_msgbox_text_scroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* page = new QWidget;
    auto* lines = new QVBoxLayout(page);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(0);
    for (QLabel* label : {line, info}) {
        if (!label) continue;
        grid->removeWidget(label);
        lines->addWidget(label);
    }
    lines->addStretch();
    scroll->setWidget(page);
    // Given the keys by Tab, the area is told by the whole question it holds.
    const QString told = line->accessibleName().isEmpty() ? line->text() : line->accessibleName();
    scroll->setAccessibleName(info ? told + QLatin1Char('\n') + info->text() : told);
    grid->addWidget(scroll, row, column, info ? 2 : 1, 1);

    // The text wraps in the area's width less its scroll bar (the box wraps
    // it as it shows, being wider than where it starts to wrap); the area is
    // as tall as the room the rest of the box leaves, which the text, too
    // tall for the widest box, fills.
    scroll->setFixedWidth(lineWidth);
    // The page as wide as the lines, whatever least width the box gives its
    // labels when it shows (the informative text's own hint, past the area).
    page->setFixedWidth(textWidth);
    scroll->setFixedHeight(0);
    grid->invalidate();
    grid->activate();
    const int rest = grid->hasHeightForWidth() ? grid->totalHeightForWidth(widest) : grid->totalMinimumSize().height();
    scroll->setFixedHeight(std::max(line->fontMetrics().lineSpacing(), room - rest));
    grid->invalidate();
}

}  // namespace

void listCompletionsAsRows(QLineEdit* box) {
    QCompleter* completer = box ? box->completer() : nullptr;
    if (!completer) return;
    if (auto* list = qobject_cast<QListView*>(completer->popup())) list->setUniformItemSizes(true);
    // An emptied box (the dialog gone into the folder typed, its name
    // cleared for a name there) completes nothing: the list closes, and
    // keeps no match of the folder being listed to redo as its rows come.
    QObject::connect(box, &QLineEdit::textChanged, completer, [completer](const QString& text) {
        if (!text.isEmpty()) return;
        completer->setCompletionPrefix(QString());
        completer->popup()->hide();
    });
}

void withoutCompleter(QLineEdit* box, const std::function<void()>& show) {
    QPointer<QCompleter> completer = box ? box->completer() : nullptr;
    if (completer) box->setCompleter(nullptr);
    show();
    if (completer && box) box->setCompleter(completer);
}

void refuseOver(QDialog& dialog, QLineEdit* box, const QString& reason) {
    withoutCompleter(box, [&] { warningOver(&dialog, dialog.windowTitle(), reason); });
}

void fitToScreen(QMessageBox& box) {
    fitOnScreen(box, box.text());
    detailsByKeys(box);
}

void cutWordsToScreen(QMessageBox& box) {
    const QScreen* screen = box.parentWidget() ? box.parentWidget()->screen() : boxScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QString whole = box.text();
    const QString text = withWordsThatFit(whole, QFontMetrics(box.font()), widestLine(box, area));
    if (text != whole) {
        box.setText(text);
        speaksWhole(box, whole);
    }
    const int room = area.height() - kFrameRoom;
    stackButtonsPastTheScreen(box, area);
    if (!widenedToFit(box, text, area, room)) scrollTextOnScreen(box, area, room);
}

QMessageBox::StandardButton warningOver(QWidget* parent, const QString& title, const QString& text,
                                        QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton) {
    QMessageBox box(QMessageBox::Warning, title, text, buttons, parent);
    if (defaultButton != QMessageBox::NoButton) box.setDefaultButton(defaultButton);
    fitToScreen(box);
    if (box.exec() == -1) return QMessageBox::Cancel;
    return box.standardButton(box.clickedButton());
}

QString filterExtension(const QString& nameFilter) {
    const QString filter = nameFilter.section(QStringLiteral(";;"), 0, 0);
    const qsizetype open = filter.indexOf(QLatin1Char('('));
    const qsizetype close = filter.indexOf(QLatin1Char(')'), open + 1);
    const QString patterns = open >= 0 && close > open ? filter.mid(open + 1, close - open - 1) : filter;
    const QString first = patterns.simplified().section(QLatin1Char(' '), 0, 0);
    return first.startsWith(QLatin1String("*.")) && first.size() >= 3 ? first.mid(1) : QString();
}

QString nameWithExtension(const QString& typed, const QString& nameFilter) {
    const QString extension = filterExtension(nameFilter);
    if (extension.isEmpty()) return typed;
    const qsizetype slash = typed.lastIndexOf(QLatin1Char('/'));
    const QString base = typed.mid(slash + 1);
    if (base.isEmpty()) return typed;
    if (base.endsWith(QLatin1Char('.'))) return typed.left(typed.size() - 1) + extension;
    const qsizetype dot = base.lastIndexOf(QLatin1Char('.'));
    if (dot > 0) {
        const QString own = base.mid(dot + 1);
        bool letters = false, plain = own.size() <= 5;
        for (const QChar c : own) {
            plain = plain && c.isLetterOrNumber();
            letters = letters || c.isLetter();
        }
        if (plain && letters) return typed;
    }
    return typed + extension;
}

QMessageBox::Icon qtIcon(Icon icon) {
    switch (icon) {
        case Icon::Note: return QMessageBox::Information;
        case Icon::Caution: return QMessageBox::Warning;
        case Icon::Stop: return QMessageBox::Critical;
        case Icon::Question: return QMessageBox::Question;
        case Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

std::unique_ptr<QMessageBox> buildMessageBox(const Request& r, std::vector<QPushButton*>& buttons) {
    auto box = std::make_unique<QMessageBox>();
    box->setWindowTitle(titleOf(r));
    box->setIcon(qtIcon(r.icon));
    box->setText(q(r.text));
    if (!r.detail.empty()) box->setInformativeText(q(r.detail));
    buttons.clear();
    if (r.kind == Kind::Question) {
        for (const auto& caption : r.buttons) buttons.push_back(box->addButton(q(caption), QMessageBox::ActionRole));
        if (r.defaultButton >= 0 && r.defaultButton < int(buttons.size()))
            box->setDefaultButton(buttons[r.defaultButton]);
        if (r.cancelButton >= 0 && r.cancelButton < int(buttons.size()))
            box->setEscapeButton(buttons[r.cancelButton]);
    } else {
        buttons.push_back(box->addButton(QMessageBox::Ok));
    }
    fitOnScreen(*box, q(r.text));
    detailsByKeys(*box);
    return box;
}

}  // namespace Messages
