// The boxes and dialogs behind the message service as the program shows
// them: the icon of each kind, the buttons of a question, the file dialogs'
// prompt above their folder view, their columns and side bar at any font,
// and where they start.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionViewItem>
#include <QApplication>
#include <QListView>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QDialog>
#include <QLabel>
#include <QTextLayout>
#include <QTextEdit>
#include <QClipboard>
#include <QTimer>
#include <QLineEdit>
#include <QSplitter>
#include <QPushButton>
#include <QScrollBar>
#include <QAbstractScrollArea>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QTableView>
#include <algorithm>
#include <filesystem>
#include <functional>

#include "file_dialog/kept_places.h"
#include "platform/message_dialogs.h"
#include "file_dialog/name_completions.h"
#include "io/scale_dialog.h"
#include "file_dialog/places_bar.h"
#include "support/completion_rows.h"
#include "support/desktop_keys.h"
#include "support/modal_closer.h"
#include "support/file_dialog_parts.h"
#include "support/focus_keys.h"
#include "support/input_method.h"
#include "support/screen_set_to.h"
#include "support/temp_files.h"

namespace {

// The Open dialog's request, in the folder.
Messages::Request openIn(const TestSupport::TempDir& folder) {
    Messages::Request r;
    r.kind = Messages::Kind::OpenFile;
    r.title = "Open a File";
    r.directory = folder.path().string();
    return r;
}

TEST(MessageDialogs, EachIconKindGivesItsBoxIcon) {
    const struct {
        Messages::Icon kind;
        QMessageBox::Icon shown;
    } cases[] = {{Messages::Icon::None, QMessageBox::NoIcon},
                 {Messages::Icon::Note, QMessageBox::Information},
                 {Messages::Icon::Caution, QMessageBox::Warning},
                 {Messages::Icon::Stop, QMessageBox::Critical},
                 {Messages::Icon::Question, QMessageBox::Question}};
    for (const auto& c : cases) {
        Messages::Request r;
        r.kind = Messages::Kind::Question;
        r.icon = c.kind;
        r.text = "(M2) Do you want to export the data for ALL 'Measurement types'?";
        r.detail = "Click 'Cancel' to close.";
        r.buttons = {"All", "Current Meas. type", "Cancel"};
        r.cancelButton = 2;
        std::vector<QPushButton*> buttons;
        const auto box = Messages::buildMessageBox(r, buttons);
        EXPECT_EQ(box->icon(), c.shown) << int(c.kind);
        EXPECT_EQ(c.kind == Messages::Icon::None, box->iconPixmap().isNull()) << int(c.kind);
        ASSERT_EQ(buttons.size(), 3u);
        EXPECT_EQ(buttons[1]->text(), "Current Meas. type");
        EXPECT_EQ(box->defaultButton(), buttons[0]);
        EXPECT_EQ(box->escapeButton(), buttons[2]);
        EXPECT_EQ(box->informativeText(), "Click 'Cancel' to close.");
    }
}

// Mended fault: a message of 10,000 failed files was one box 418,014 px
// tall whose OK button was off the screen. A box taller than the screen
// shows the lines that fit and "...", holds the whole text in its details,
// and keeps its buttons on the screen, the details opened too.
TEST(MessageDialogs, ATallMessageKeepsItsButtonsOnTheScreen) {
    std::string text;
    for (int i = 1; i <= 10000; ++i)
        text += "The < Lamp-" + std::to_string(i) +
                ".txt > file may be opened in another program, or access may be restricted.\n"
                "Reason: No space left on device\n";
    text += "The file was NOT saved!";
    for (const auto kind : {Messages::Kind::Message, Messages::Kind::Question}) {
        Messages::Request r;
        r.kind = kind;
        r.icon = Messages::Icon::Caution;
        r.text = text;
        r.detail = "Click 'Cancel' to close.";
        r.buttons = {"Continue", "Cancel"};
        std::vector<QPushButton*> buttons;
        const auto box = Messages::buildMessageBox(r, buttons);
        box->show();
        QCoreApplication::processEvents();
        const QRect area = box->screen()->availableGeometry();
        const auto onScreen = [&] {
            for (QPushButton* b : box->findChildren<QPushButton*>())
                if (b->isVisible() && !area.contains(QRect(b->mapToGlobal(QPoint(0, 0)), b->size()))) return false;
            return area.contains(box->geometry());
        };
        EXPECT_TRUE(onScreen()) << box->geometry().height() << " px on " << area.height();
        EXPECT_TRUE(box->text().startsWith("The < Lamp-1.txt > file"));
        EXPECT_TRUE(box->text().endsWith("\n..."));
        EXPECT_TRUE(box->detailedText().toStdString() == text) << "the whole text in the details";
        EXPECT_EQ(box->informativeText(), "Click 'Cancel' to close.");
        for (QAbstractButton* b : box->buttons())
            if (box->buttonRole(b) == QMessageBox::ActionRole && b->text().startsWith("Show Details")) b->click();
        QCoreApplication::processEvents();
        EXPECT_TRUE(onScreen()) << "details open: " << box->geometry().height() << " px on " << area.height();
        box->hide();
    }
    // One line of 10,000 names: as much of its start as fits.
    std::string names = "Not exported: Lamp-1";
    for (int i = 2; i <= 10000; ++i) names += ", Lamp-" + std::to_string(i);
    Messages::Request line;
    line.text = names;
    std::vector<QPushButton*> okOnly;
    const auto wide = Messages::buildMessageBox(line, okOnly);
    wide->show();
    QCoreApplication::processEvents();
    const QRect area = wide->screen()->availableGeometry();
    EXPECT_TRUE(area.contains(QRect(okOnly[0]->mapToGlobal(QPoint(0, 0)), okOnly[0]->size())));
    EXPECT_TRUE(wide->text().startsWith("Not exported: Lamp-1, Lamp-2, "));
    EXPECT_TRUE(wide->text().endsWith("..."));
    EXPECT_TRUE(area.contains(wide->geometry())) << wide->geometry().height() << " px on " << area.height();
    EXPECT_TRUE(wide->detailedText().toStdString() == names);
    wide->hide();

    // A message that fits is shown as it is: the ten files that a list of
    // many failures names, with how many more.
    Messages::Request r;
    for (int i = 1; i <= 10; ++i)
        r.text += "The < Lamp-" + std::to_string(i) +
                  ".txt > file may be opened in another program, or access may be restricted.\n"
                  "Reason: Permission denied\n";
    r.text += "... and 9990 more.\nThe file was NOT saved!";
    std::vector<QPushButton*> buttons;
    const auto box = Messages::buildMessageBox(r, buttons);
    EXPECT_EQ(box->text().toStdString(), r.text);
    EXPECT_TRUE(box->detailedText().isEmpty());
    box->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(area.contains(QRect(buttons[0]->mapToGlobal(QPoint(0, 0)), buttons[0]->size())));
    box->hide();
}

// Messages of every length round a box's own width (1 to 60 words): each
// shown whole is laid out whole, wrapped as tall as it needs or on one line
// as wide as its text, within the screen's area. Counts in widened those
// whose text line was widened to fit.
void expectEveryLengthWhole(const QRect& area, int* widened = nullptr) {
    QString words;
    for (int n = 1; n <= 60; ++n) {
        SCOPED_TRACE(std::to_string(n) + " words");
        words += QStringLiteral("Lamp-%1 ").arg(n);
        Messages::Request r;
        r.text = words.trimmed().toStdString();
        std::vector<QPushButton*> buttons;
        const auto box = Messages::buildMessageBox(r, buttons);
        box->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
        if (box->text() != words.trimmed()) continue;  // cut, its whole text in its details
        for (QLabel* label : box->findChildren<QLabel*>()) {
            if (label->text() != box->text()) continue;
            if (widened && label->minimumWidth() > 0) ++*widened;
            if (label->wordWrap())
                EXPECT_GE(label->height(), label->heightForWidth(label->width())) << "cut at its foot";
            else
                EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << "cut at its side";
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return area.contains(box->frameGeometry()); }, 10000));
    }
}

// Mended fault: at 200 % on 1024 by 768 at 20 pt bold (a screen of 512 by
// 384, a font of 27 px) a message of three lines' worth was cut to "No
// printer i...", its whole text behind "Show Details...", although a wider
// box showed it whole within the screen: the text was measured wrapped at
// half the screen's width. It shows whole, wrapped, in a box no wider than
// the screen; a message too long for any width is still cut with its
// details, and one that fits as it is keeps the box's own width.
TEST(MessageDialogs, AMessageThatFitsAWiderBoxShowsWholeOnASmallScreenAtALargeFont) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        GTEST_SKIP() << "the test sets the screen's size, which a display and its window manager hold";
    TestSupport::ScreenSetTo screen;
    screen.set(QSize(512, 384));
    const QFont was = QApplication::font();
    QFont large = was;
    large.setPixelSize(27);
    large.setBold(true);
    QApplication::setFont(large);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QString whole = QStringLiteral(
        "No printer is set up on this computer, so there is no page to set up.\n\nPrinting to a PDF file still "
        "works: choose it in the print dialog.");
    const struct {
        QString text;
        bool shownWhole;
    } cases[] = {{whole, true}, {QStringLiteral("Saved."), true}, {(whole + QLatin1Char(' ')).repeated(4), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.left(40).toStdString());
        Messages::Request r;
        r.text = c.text.toStdString();
        std::vector<QPushButton*> buttons;
        const auto box = Messages::buildMessageBox(r, buttons);
        box->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
        EXPECT_TRUE(QTest::qWaitFor([&] { return area.contains(box->frameGeometry()); }, 10000))
            << box->frameGeometry().width() << "x" << box->frameGeometry().height() << " on " << area.width() << "x"
            << area.height();
        EXPECT_TRUE(area.contains(QRect(buttons[0]->mapToGlobal(QPoint(0, 0)), buttons[0]->size())));
        EXPECT_EQ(box->text() == c.text, c.shownWhole) << box->text().toStdString();
        EXPECT_EQ(box->detailedText().isEmpty(), c.shownWhole);
        // The text line laid out whole: as tall as its wrapped text needs.
        for (QLabel* label : box->findChildren<QLabel*>()) {
            if (label->text() == box->text() && label->wordWrap()) {
                EXPECT_GE(label->height(), label->heightForWidth(label->width())) << "the text cut at its foot";
            }
        }
        if (c.text == QLatin1String("Saved.")) {
            EXPECT_LE(box->width(), area.width() / 2 + 1) << "a short message widened";
        }
        // Cut, it keeps the box's own width (its buttons' row), not the screen's.
        if (!c.shownWhole) {
            EXPECT_LT(box->width(), area.width() - 40) << "a cut message widened";
        }
        box->hide();
    }
    expectEveryLengthWhole(area);
    QApplication::setFont(was);
}

// Whether every part of a text line of a box can be seen on the work area:
// the line shown there, or, in a scrolling area on it, each of its parts
// brought into its view by scrolling, the line never wider than the view.
bool wholeInReach(QLabel& label, const QRect& area) {
    const auto globalRect = [](const QWidget& w) { return QRect(w.mapToGlobal(QPoint(0, 0)), w.size()); };
    QAbstractScrollArea* scroll = nullptr;
    for (QWidget* w = label.parentWidget(); w && !scroll; w = w->parentWidget()) scroll = qobject_cast<QAbstractScrollArea*>(w);
    if (!scroll) return area.contains(globalRect(label));
    const QRect view = globalRect(*scroll->viewport());
    if (!area.contains(view)) return false;
    QScrollBar* bar = scroll->verticalScrollBar();
    int seenTo = 0;  // the label's rows seen so far, from its top
    for (int at = bar->minimum();; at = std::min(bar->maximum(), at + std::max(1, bar->pageStep()))) {
        bar->setValue(at);
        const QRect shown = globalRect(label);
        if (shown.left() < view.left() || shown.right() > view.right()) return false;
        if (view.top() > shown.top() + seenTo) return false;  // a part scrolled past unseen
        seenTo = std::max(seenTo, view.bottom() + 1 - shown.top());
        if (at == bar->maximum()) break;
    }
    bar->setValue(bar->minimum());
    return seenTo >= label.height();
}

// What a box shows of a text that names a file: on the work area, each
// button on it, no word of its text wider than the text's line (cut at its
// side), its text and informative text each in reach whole, and, where a
// word was cut, its start and end kept with the whole text in the details.
struct BoxSeen {
    QString text, details, spoken;  // spoken: the text line's name, as a screen reader says it
    bool onArea = false, buttonsOnArea = true, wordsInLine = true, inReach = true;
    bool scrolls = false;  // its text in a scrolling area
    QString scrollTold;    // that area's name, as a screen reader says it as it takes the keys
    int height = 0;        // its frame's
};
BoxSeen seenOf(QMessageBox& box, const QRect& area) {
    // The box as its layouts have it once the requests they posted are
    // served (a scrolling area sizes its page on such a request).
    QCoreApplication::sendPostedEvents();
    BoxSeen seen{box.text(), box.detailedText(), {}, area.contains(box.frameGeometry())};
    seen.height = box.frameGeometry().height();
    for (QAbstractButton* b : box.buttons())
        if (b->isVisible()) seen.buttonsOnArea &= area.contains(QRect(b->mapToGlobal(QPoint(0, 0)), b->size()));
    for (QLabel* label : box.findChildren<QLabel*>()) {
        if (!box.informativeText().isEmpty() && label->text() == box.informativeText())
            seen.inReach &= wholeInReach(*label, area);
        if (label->text() != box.text()) continue;
        seen.inReach &= wholeInReach(*label, area);
        for (QWidget* w = label->parentWidget(); w && w != &box; w = w->parentWidget()) {
            auto* scroll = qobject_cast<QAbstractScrollArea*>(w);
            if (!scroll) continue;
            seen.scrolls = true;
            if (QAccessibleInterface* told = QAccessible::queryAccessibleInterface(scroll))
                seen.scrollTold = told->text(QAccessible::Name);
        }
        if (QAccessibleInterface* told = QAccessible::queryAccessibleInterface(label))
            seen.spoken = told->text(QAccessible::Name);
        // Laid out as the label lays it out, wrapped at its words: each
        // line within the label's width.
        QTextLayout layout(label->text(), label->font());
        QTextOption option;
        option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(label->contentsRect().width());
            seen.wordsInLine &= line.naturalTextWidth() <= label->contentsRect().width();
        }
        layout.endLayout();
    }
    return seen;
}

// Mended fault: a message naming a file by a long name or path that no
// wrap breaks (no space, no hyphen) showed the name cut at the box's side
// at 100 % and 200 %, its end, where names differ, lost: the import's "Rref
// is scaled to 100" question, the file dialogs' "File not found" and their
// refusals, every box of the message service. The name is shown cut in its
// middle with "…", its start and end kept, the whole text in the details;
// a name that fits is shown whole. Mended fault too: at 200 % of 1024 by
// 768 at 20 pt bold the import's question, given no details, was taller
// than the screen, its buttons below it; it widens to fit, and at 28 pt its
// text scrolls above its buttons, in reach whole by scrolling and told
// whole as its area takes the keys.
TEST(MessageDialogs, AFileNameNoLineCanHoldIsCutInItsMiddleInEveryBoxAndTheBoxStaysOnTheScreen) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        GTEST_SKIP() << "the test sets the screen's size, which a display and its window manager hold";
    TestSupport::ScreenSetTo screen;
    const QFont was = QApplication::font();
    QFont large = was;
    large.setPixelSize(27);
    large.setBold(true);
    QFont largest = large;  // as the desktop's font (qt6ct) gives it
    largest.setFamily(QStringLiteral("DejaVu Sans"));
    largest.setPointSize(28);
    const QString name =
        QStringLiteral("/home/a/") + QStringLiteral("Lamp_measurements_").repeated(12) + QStringLiteral("last.txt");
    const QString notFound = QStringLiteral("The file \u201c%1\u201d was not found.");
    const QString shortName = QStringLiteral("/home/a/Lamp-1.txt");
    const struct {
        const char* road;
        QSize screen;
        QFont font;
        bool scaleOnly = false;  // the import's question alone
        bool scrolls = false;    // the import's question's text scrolls
        Qt::LayoutDirection direction = Qt::LeftToRight;
    } screens[] = {{"1280 by 720", QSize(1280, 720), was},
                   {"200 % of 1024 by 768 at 20 pt bold", QSize(512, 384), large},
                   {"200 % of 1024 by 768 at 28 pt bold", QSize(512, 384), largest, true, true},
                   {"200 % of 1024 by 768 at 28 pt bold, right to left", QSize(512, 384), largest, true, true,
                    Qt::RightToLeft},
                   {"1024 by 768 at 28 pt bold", QSize(1024, 768), largest},
                   {"200 % of 1280 by 720", QSize(640, 360), was},
                   {"200 % of 1280 by 720 at 28 pt bold", QSize(640, 360), largest, false, true}};
    // Each box of the program, shown with a text naming the file.
    const struct {
        const char* box;
        std::function<BoxSeen(const QString& file, const QRect& area)> shown;
        QString text;       // %1 the file's name
        bool detailsHeld = true;  // the whole text in its details
        bool scale = false;       // the import's question
    } boxes[] = {
        {"the message service's question",
         [&](const QString& file, const QRect& area) {
             Messages::Request r;
             r.kind = Messages::Kind::Question;
             r.text = notFound.arg(file).toStdString();
             r.buttons = {"Yes", "No"};
             std::vector<QPushButton*> buttons;
             const auto box = Messages::buildMessageBox(r, buttons);
             box->show();
             EXPECT_TRUE(QTest::qWaitForWindowExposed(box.get()));
             return seenOf(*box, area);
         },
         notFound},
        {"a warning over a dialog",
         [&](const QString& file, const QRect& area) {
             QDialog over;
             over.show();
             BoxSeen seen;
             TestSupport::ModalCloser closer([&](QWidget& w) {
                 if (auto* box = qobject_cast<QMessageBox*>(&w)) seen = seenOf(*box, area);
             });
             Messages::warningOver(&over, QStringLiteral("Open"), notFound.arg(file), QMessageBox::Yes | QMessageBox::No);
             return seen;
         },
         notFound},
        {"the import's question of its scale",
         [&](const QString& file, const QRect& area) {
             ScaleCheckDialog box(file.toStdString());
             box.show();
             EXPECT_TRUE(QTest::qWaitForWindowExposed(&box));
             return seenOf(box, area);
         },
         QStringLiteral("File: %1\nSpectral data will be used for input and it appears Rref is scaled to 100!"),
         // Its name cut with no details: its own two buttons fill its row on
         // a small screen, which a "Show Details..." would widen past it. On
         // 512 by 384 at 27 px bold its question is widened to fit; at 28 pt
         // it is taller than the screen and scrolls above its buttons, which
         // stand one above the other.
         false, true},
    };
    for (const auto& s : screens) {
        SCOPED_TRACE(s.road);
        screen.set(s.screen);
        QApplication::setFont(s.font);
        QApplication::setLayoutDirection(s.direction);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        for (const auto& b : boxes) {
            if (s.scaleOnly && !b.scale) continue;
            SCOPED_TRACE(b.box);
            const QString whole = b.text.arg(name);
            const BoxSeen seen = b.shown(name, area);
            EXPECT_TRUE(seen.onArea && seen.buttonsOnArea) << "off the work area: " << seen.text.toStdString();
            EXPECT_TRUE(seen.wordsInLine) << "cut at its side: " << seen.text.toStdString();
            EXPECT_TRUE(seen.inReach) << "a part of its text out of reach: " << seen.text.toStdString();
            // Only a question taller than the screen at its widest scrolls,
            // its scrolling area as tall as the screen leaves room for: the
            // box leaves less than two lines of the screen's height unused.
            EXPECT_EQ(seen.scrolls, b.scale && s.scrolls) << "scrolled: " << seen.scrolls;
            if (seen.scrolls)
                EXPECT_EQ(seen.scrollTold, whole + QStringLiteral("\nThis program requires Rref=1. Do you want to rescale spectral data?"))
                    << "the scrolling area not told by the whole question";
            if (seen.scrolls)
                EXPECT_GT(seen.height + 2 * QFontMetrics(s.font).lineSpacing(), area.height())
                    << "a scrolling area smaller than its room: " << seen.height << " px";
            const qsizetype cut = seen.text.indexOf(QStringLiteral("\u2026"));
            EXPECT_TRUE(cut > 0 && whole.startsWith(seen.text.left(cut)) && whole.endsWith(seen.text.mid(cut + 1)) &&
                        seen.text.contains(QStringLiteral("/home/a/L")) && seen.text.contains(QStringLiteral("last.txt")))
                << seen.text.toStdString();
            EXPECT_EQ(seen.details, b.detailsHeld ? whole : QString()) << "the whole text in the details";
            EXPECT_EQ(seen.spoken, whole) << "a screen reader told the text as cut";
            const BoxSeen fits = b.shown(shortName, area);
            EXPECT_TRUE(fits.onArea && fits.buttonsOnArea && fits.wordsInLine && fits.inReach)
                << "a name that fits: " << fits.text.toStdString();
            EXPECT_EQ(fits.text, b.text.arg(shortName)) << "a name that fits cut";
            EXPECT_TRUE(fits.details.isEmpty());
        }
    }
    QApplication::setLayoutDirection(Qt::LeftToRight);
    QApplication::setFont(was);
}

// Mended fault: the details holding a box's whole text (a long name cut in
// its line) were out of the keys' reach, as the toolkit leaves them: Tab
// went round the buttons only, and a person without a mouse could neither
// scroll to the end of the text there nor select a part of it. They are
// reached by Tab, selected by keys and copied by Ctrl+C, and stay
// read-only: a letter typed there, a button's mnemonic ("y" of "&Yes")
// too, changes nothing and presses nothing; Return answers the default
// button and Escape the way out, as from the buttons. A screen reader says
// them by their label, "Details", where it said a bare "read only text".
TEST(MessageDialogs, TheDetailsOfABoxAreReachedByTabSelectedByKeysAndTypingThereChangesNothing) {
    const QString name =
        QStringLiteral("/home/a/") + QStringLiteral("Lamp_measurements_").repeated(14) + QStringLiteral("last.txt");
    const QString whole = QStringLiteral("\"%1\" already exists.\nDo you want to replace it?").arg(name);
    const struct {
        Qt::Key key;
        QMessageBox::StandardButton answer;
    } ends[] = {{Qt::Key_Return, QMessageBox::Yes}, {Qt::Key_Escape, QMessageBox::No}};
    for (const auto& end : ends) {
        SCOPED_TRACE(end.key == Qt::Key_Return ? "Return" : "Escape");
        QDialog over;
        over.show();
        QString reached, afterTyping, copied, detailsName;
        bool focusReached = false, upAfterTyping = false;
        QTimer drive;
        drive.setInterval(20);
        QObject::connect(&drive, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            drive.stop();
            QTextEdit* details = box->findChild<QTextEdit*>();
            if (!details || !TestSupport::waitForActiveWindow(*box)) return box->reject();
            const auto focusOn = [](const QString& caption) {
                auto* b = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
                return b && b->text() == caption;
            };
            for (int i = 0; i < 8 && !focusOn(QStringLiteral("Show Details...")); ++i) TestSupport::pressTab();
            TestSupport::pressInFocus(Qt::Key_Space);
            for (int i = 0; i < 8 && QApplication::focusWidget() != details; ++i) TestSupport::pressTab();
            focusReached = QApplication::focusWidget() == details && details->isVisible();
            if (QAccessibleInterface* told = QAccessible::queryAccessibleInterface(details))
                detailsName = told->text(QAccessible::Name);
            reached = details->toPlainText();
            if (focusReached) QTest::keyClicks(details, QStringLiteral("yYn e"));
            afterTyping = details->toPlainText();
            // A button pressed by a key is held down until its click comes.
            const QList<QAbstractButton*> buttons = box->buttons();
            upAfterTyping = box->isVisible() && std::none_of(buttons.begin(), buttons.end(),
                                                             [](QAbstractButton* b) { return b->isDown(); });
            if (!upAfterTyping) return;
            // The first line of the details selected by keys, and copied.
            QGuiApplication::clipboard()->clear();
            TestSupport::pressInFocus(Qt::Key_Home, Qt::ControlModifier);
            TestSupport::pressInFocus(Qt::Key_End, Qt::ShiftModifier);
            TestSupport::pressInFocus(Qt::Key_C, Qt::ControlModifier);
            copied = QGuiApplication::clipboard()->text();
            TestSupport::pressInFocus(end.key);
            if (box->isVisible()) box->reject();
        });
        drive.start();
        const QMessageBox::StandardButton answer =
            Messages::warningOver(&over, QStringLiteral("Save"), whole, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        drive.stop();
        EXPECT_TRUE(focusReached) << "Tab never reached the details; "
                                  << TestSupport::detail::widgetName(QApplication::focusWidget()) << " had the keys";
        EXPECT_EQ(reached, whole);
        EXPECT_EQ(detailsName, QStringLiteral("Details")) << "a screen reader said the details by no label";
        EXPECT_EQ(afterTyping, whole) << "typing changed the details";
        EXPECT_TRUE(upAfterTyping) << "a letter typed into the details pressed a button of the box";
        EXPECT_FALSE(copied.isEmpty());
        EXPECT_TRUE(whole.startsWith(copied)) << copied.toStdString();
        EXPECT_EQ(answer, end.answer);
    }
}

// Mended fault: at 28 pt bold on 200 % of 1024 by 768 a box holding its
// whole text in its details kept the details' room below it and so had no
// room for one character of its text: the file dialog's question of
// deleting a file of a long name showed "..." alone above its Yes and No,
// where the toolkit's own box had shown the question. The text shows as far
// as the screen holds it, the whole in the details, at 28 pt as at 20.
TEST(MessageDialogs, ABoxAtTheLargestFontOnASmallScreenShowsItsTextNotAnEllipsisAlone) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        GTEST_SKIP() << "the test sets the screen's size, which a display and its window manager hold";
    TestSupport::ScreenSetTo screen;
    const QFont was = QApplication::font();
    QFont largest = was;  // as the desktop's font (qt6ct) gives it
    largest.setFamily(QStringLiteral("DejaVu Sans"));
    largest.setPointSize(28);
    largest.setBold(true);
    QFont large = largest;
    large.setPointSize(20);
    const QString name = QStringLiteral("Lamp_measurements_").repeated(3) + QStringLiteral("long_name_e\u0301\u0301_\u65e5\u672c\u8a9e_\U0001F600.txt");
    const QString questions[] = {QStringLiteral("Are you sure you want to delete '%1'?").arg(name),
                                 QStringLiteral("'%1' is write protected.\nDo you want to delete it anyway?").arg(name)};
    const struct {
        const char* road;
        QFont font;
    } roads[] = {{"28 pt bold", largest}, {"20 pt bold", large}};
    screen.set(QSize(512, 384));
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        QApplication::setFont(road.font);
        for (const QString& question : questions) {
            SCOPED_TRACE(question.toStdString());
            QDialog over;
            over.show();
            QString shown, details;
            TestSupport::ModalCloser closer([&](QWidget& w) {
                auto* box = qobject_cast<QMessageBox*>(&w);
                if (!box) return;
                shown = box->text();
                details = box->detailedText();
            });
            Messages::warningOver(&over, QStringLiteral("Delete"), question, QMessageBox::Yes | QMessageBox::No,
                                  QMessageBox::No);
            EXPECT_EQ(details, question) << "the whole question not in the details";
            // More than an ellipsis: the question's first words as it reads.
            const QString opening = question.left(5);
            EXPECT_TRUE(shown.startsWith(opening)) << "shown: " << shown.toStdString();
        }
    }
    QApplication::setFont(was);
}

// Mended fault: the import's question of its scale at 9 pt on 1280 by 720,
// which fits the screen as the toolkit lays it out, was as wide as the
// widest box (800 px), its text in its left part: its least width was taken
// for its widest word. It is as wide as the toolkit's box, within a letter.
TEST(MessageDialogs, TheScaleQuestionThatFitsIsAsWideAsTheToolkitsBox) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        GTEST_SKIP() << "the test sets the screen's size, which a display and its window manager hold";
    TestSupport::ScreenSetTo screen;
    screen.set(QSize(1280, 720));
    const QFont was = QApplication::font();
    QFont small = was;
    small.setFamily(QStringLiteral("DejaVu Sans"));
    small.setPointSize(9);
    for (const bool bold : {false, true}) {
        SCOPED_TRACE(bold ? "bold" : "regular");
        small.setBold(bold);
        QApplication::setFont(small);
        ScaleCheckDialog box("/home/a/Lamp-1.txt");
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        QMessageBox toolkit(QMessageBox::Warning, box.windowTitle(), box.text());
        toolkit.setInformativeText(box.informativeText());
        toolkit.addButton(QStringLiteral("No change"), QMessageBox::RejectRole);
        toolkit.addButton(QStringLiteral("Scale R to 1"), QMessageBox::AcceptRole);
        toolkit.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&toolkit));
        EXPECT_LE(box.width(), toolkit.width() + QFontMetrics(small).averageCharWidth())
            << "the toolkit's box " << toolkit.width() << " px wide";
        EXPECT_EQ(box.findChild<QAbstractScrollArea*>(), nullptr);
    }
    QApplication::setFont(was);
}

// A name the box's own wrap breaks (at its hyphens, between CJK characters
// or emoji) fits its lines whole and is shown whole, as the box showed it
// before names were cut; one no wrap breaks is cut in its middle, each of
// its characters whole (a letter with its combining marks, one beyond the
// first plane), the box's words on their lines.
TEST(MessageDialogs, ANameTheBoxWrapsIsShownWholeAndACutNameKeepsEachCharacterWhole) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        GTEST_SKIP() << "the test sets the screen's size, which a display and its window manager hold";
    TestSupport::ScreenSetTo screen;
    screen.set(QSize(1024, 768));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const auto shown = [&](const QString& text) {
        Messages::Request r;
        r.kind = Messages::Kind::Message;
        r.text = text.toStdString();
        r.buttons = {"OK"};
        std::vector<QPushButton*> buttons;
        const auto box = Messages::buildMessageBox(r, buttons);
        box->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(box.get()));
        return seenOf(*box, area);
    };
    const QString notFound = QStringLiteral("The file \u201c%1\u201d was not found.");
    const struct {
        const char* name;
        QString file;
    } whole[] = {
        {"hyphens", QStringLiteral("/home/a/") + QStringLiteral("Lamp-measurements-").repeated(12) + QStringLiteral("last.txt")},
        {"CJK without spaces", QStringLiteral("/home/a/") + QStringLiteral("\u5149\u6e90\u6e2c\u5b9a").repeated(30) + QStringLiteral(".txt")},
        {"emoji of several code points", QStringLiteral("/home/a/") + QStringLiteral("\U0001F469\u200D\U0001F52C").repeated(80) + QStringLiteral(".txt")},
        {"long words with spaces", QStringLiteral("Lamp measurements of the second bench ").repeated(6) + QStringLiteral("last.txt")},
    };
    for (const auto& w : whole) {
        SCOPED_TRACE(w.name);
        const BoxSeen seen = shown(notFound.arg(w.file));
        EXPECT_EQ(seen.text.toStdString(), notFound.arg(w.file).toStdString()) << "a name the box wraps cut";
        EXPECT_TRUE(seen.details.isEmpty());
        EXPECT_EQ(seen.spoken, seen.text);
        EXPECT_TRUE(seen.wordsInLine && seen.onArea && seen.buttonsOnArea);
    }
    const struct {
        const char* name;
        QString unit;
    } cut[] = {
        {"combining marks", QStringLiteral("e\u0301\u0323")},
        {"a letter beyond the first plane", QStringLiteral("\U0001D49C")},
    };
    for (const auto& c : cut) {
        SCOPED_TRACE(c.name);
        const QString file = QStringLiteral("/home/a/") + c.unit.repeated(200) + QStringLiteral(".txt");
        const BoxSeen seen = shown(notFound.arg(file));
        EXPECT_EQ(seen.details, notFound.arg(file));
        EXPECT_EQ(seen.spoken, notFound.arg(file));
        EXPECT_TRUE(seen.wordsInLine && seen.onArea && seen.buttonsOnArea);
        const qsizetype at = seen.text.indexOf(QStringLiteral("\u2026"));
        ASSERT_GT(at, 0) << seen.text.toStdString();
        // Before and after the cut, the name's characters each whole.
        const QString before = seen.text.left(at).mid(seen.text.indexOf(QStringLiteral("/home/a/")) + 8);
        const QString after = seen.text.mid(at + 1).chopped(QStringLiteral(".txt\u201d was not found.").size());
        EXPECT_EQ(before.size() % c.unit.size(), 0) << before.toStdString();
        EXPECT_EQ(after.size() % c.unit.size(), 0) << after.toStdString();
        EXPECT_TRUE(c.unit.repeated(before.size() / c.unit.size()) == before && c.unit.repeated(after.size() / c.unit.size()) == after);
    }
}

// A style of thin margins and no room for an icon: a message box whose
// text and margins come to less beside its text than the program's own
// measure keeps for them. Widened to fit, such a box's text must still be
// wider than where the toolkit wraps it, or the toolkit lays it out on one
// line, cut at the screen's edge.
class ThinMargins : public QProxyStyle {
public:
    ThinMargins() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        switch (metric) {
        case PM_LayoutLeftMargin:
        case PM_LayoutRightMargin:
        case PM_LayoutHorizontalSpacing:
            return 0;
        case PM_MessageBoxIconSize:
            return 1;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
};

TEST(MessageDialogs, AMessageWidenedToFitUnderAStyleOfThinMarginsStaysWrappedAndWhole) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        GTEST_SKIP() << "the test sets the screen's size, which a display and its window manager hold";
    const struct PutBack {
        const QFont font = QApplication::font();
        const QString style = QApplication::style()->name();
        ~PutBack() {
            QApplication::setStyle(QStyleFactory::create(style));
            QApplication::setFont(font);
        }
    } putBack;
    TestSupport::ScreenSetTo screen;
    screen.set(QSize(512, 384));
    QApplication::setStyle(new ThinMargins);
    QFont large = putBack.font;
    large.setPixelSize(27);
    large.setBold(true);
    QApplication::setFont(large);
    int widened = 0;
    expectEveryLengthWhole(QGuiApplication::primaryScreen()->availableGeometry(), &widened);
    EXPECT_GT(widened, 0) << "no message was widened to fit: the sweep shows nothing";
}

TEST(MessageDialogs, SaveDialogShowsItsPromptAboveTheFileName) {
    Messages::Request r;
    r.kind = Messages::Kind::SaveFile;
    r.title = "Save a CRI Report";
    r.detail = "CRI Report file name";
    r.fileName = "CRI_Report.txt";
    r.filter = "text (*.txt)";
    const auto dialog = TestSupport::buildFileDialog(Messages::Kind::SaveFile, r);
    dialog->show();
    auto* prompt = dialog->findChild<QLabel*>(QStringLiteral("prompt"));
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->text(), "CRI Report file name");
    EXPECT_TRUE(prompt->isVisible());
    EXPECT_EQ(dialog->windowTitle(), "Save a CRI Report");
    // Above every other part of the dialog, the name field included.
    auto* name = TestSupport::nameBox(*dialog);
    ASSERT_NE(name, nullptr);
    EXPECT_LT(prompt->geometry().bottom(), name->mapTo(dialog.get(), QPoint(0, 0)).y());
    EXPECT_EQ(name->text(), "CRI_Report.txt");
    dialog->hide();

    r.detail.clear();
    EXPECT_EQ(TestSupport::buildFileDialog(Messages::Kind::SaveFile, r)->findChild<QLabel*>(QStringLiteral("prompt")), nullptr);
}

// Mended faults: the file dialogs opened at one size whatever the font, so
// that at 20 pt the Detail View showed its Name column alone (Size, Type
// and Date Modified beyond its edge); and the date column, sized for
// "10/29/81 02:02PM", cut a date of the C locale ("2 Jan 2...4:46"). At
// the test's font and at half as large again, each dialog opens with its
// columns in view (or as wide as its screen lets it), each file's date whole.
TEST(MessageDialogs, FileDialogsOpenWithTheirColumnsInViewAtAnyFont) {
    const TestSupport::TempDir folder;
    std::filesystem::create_directory(folder.path() / "measurements");
    TestSupport::writeFile(folder / "lamp.txt", "x");
    const QFont was = QApplication::font();
    const std::pair<const char*, Messages::Kind> kinds[] = {{"Open", Messages::Kind::OpenFile},
                                                           {"Save", Messages::Kind::SaveFile},
                                                           {"folder", Messages::Kind::ChooseFolder}};
    for (const double scale : {1.0, 1.5}) {
        QFont font = was;
        font.setPointSizeF(was.pointSizeF() * scale);
        QApplication::setFont(font);
        for (const auto& [what, kind] : kinds) {
            SCOPED_TRACE(std::string(what) + " at " + std::to_string(font.pointSizeF()) + " pt");
            const auto dialog = TestSupport::buildFileDialog(kind, openIn(folder));
            dialog->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
            auto* view = TestSupport::showDetailView(*dialog);
            ASSERT_NE(view, nullptr);
            const QHeaderView* header = view->horizontalHeader();
            const int last = header->logicalIndex(header->count() - 1);
            const int end = header->sectionViewportPosition(last) + header->sectionSize(last);
            const int most = int(dialog->screen()->availableGeometry().width() * 0.9);
            EXPECT_TRUE(end <= view->viewport()->width() || dialog->width() >= most)
                << "the columns end at " << end << " of " << view->viewport()->width() << ", the dialog "
                << dialog->width() << " wide";
            EXPECT_LE(dialog->width(), dialog->screen()->availableGeometry().width());
            // A folder's row (the folder dialog shows folders alone) or the file's, listed.
            QAbstractItemModel* model = view->model();
            const QModelIndex root = view->rootIndex();
            ASSERT_TRUE(QTest::qWaitFor([&] { return model->rowCount(root) > 0; }, 10000));
            const QString date = model->index(0, 3, root).data().toString();
            ASSERT_FALSE(date.isEmpty());
            // Whole once its row is drawn: the text and the cell's margins.
            const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
            const int needed = QFontMetrics(view->font()).horizontalAdvance(date) + margins;
            EXPECT_TRUE(QTest::qWaitFor([&] { return needed <= header->sectionSize(3); }, 10000))
                << date.toStdString() << " cut: " << needed << " in " << header->sectionSize(3);
            dialog->reject();
        }
    }
    QApplication::setFont(was);
}

// The Detail View of an Open dialog on the folder, its rows listed and
// drawn: null where either never came.
std::unique_ptr<FileDialog::Dialog> detailViewOn(const TestSupport::TempDir& folder, int rows) {
    auto dialog = TestSupport::buildFileDialog(openIn(folder));
    dialog->show();
    auto* view = TestSupport::showDetailView(*dialog);
    if (!QTest::qWaitForWindowExposed(dialog.get()) || !view) return nullptr;
    QAbstractItemModel* model = view->model();
    if (!QTest::qWaitFor([&] { return model->rowCount(view->rootIndex()) == rows; }, 30000)) return nullptr;
    view->viewport()->repaint();
    return dialog;
}

// Whether every event posted before now has been handled (a widening of a
// column asked for in a paint among them).
bool postedEventsHandled(QObject& to) {
    bool handled = false;
    QMetaObject::invokeMethod(&to, [&handled] { handled = true; }, Qt::QueuedConnection);
    return QTest::qWaitFor([&] { return handled; }, 30000);
}

// The width the Detail View's cell needs for its text whole: the text and
// the cell's margins.
int neededFor(const QTableView& view, const QModelIndex& cell) {
    const int margins = 2 * (view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1);
    return QFontMetrics(view.font()).horizontalAdvance(cell.data().toString()) + margins;
}

// The width the file dialog's side bar needs for its widest place whole, as
// its list measures the row it draws; and whether its list has it.
int placesNeed(const QAbstractItemView& places) {
    int widest = 0;
    for (int row = 0; row < places.model()->rowCount(); ++row)
        widest = std::max(widest, places.sizeHintForIndex(places.model()->index(row, 0)).width());
    return widest;
}

bool placesWhole(const QAbstractItemView& places) { return places.viewport()->width() >= placesNeed(places); }

// Whether the side bar shows its places whole or has the third of the
// splitter it may take (the test's screen is small, a home folder's name
// of any length).
// The splitter between the side bar and the files.
QSplitter* splitterOf(const QWidget& places) {
    for (QWidget* w = places.parentWidget(); w; w = w->parentWidget())
        if (auto* splitter = qobject_cast<QSplitter*>(w)) return splitter;
    return nullptr;
}

bool placesRoomy(const QAbstractItemView& places) {
    const QSplitter* splitter = splitterOf(places);
    const QList<int> sizes = splitter ? splitter->sizes() : QList<int>{};
    return placesWhole(places) || (sizes.size() == 2 && sizes[0] >= (sizes[0] + sizes[1]) / 3);
}

// The column's edge in the header dragged by the mouse to the width.
void dragEdge(QHeaderView& header, int section, int width) {
    const int edge = header.sectionViewportPosition(section) + header.sectionSize(section) - 1;
    const int y = header.height() / 2;
    QWidget* grip = header.viewport();
    const QPoint to(edge - (header.sectionSize(section) - width), y);
    QTest::mousePress(grip, Qt::LeftButton, {}, QPoint(edge, y));
    QTest::mouseMove(grip, to);
    QTest::mouseRelease(grip, Qt::LeftButton, {}, to);
}

// Mended fault: the Detail View's Type column kept the toolkit's width for
// "mp3Folder" and cut the kinds it showed ("pla…ent" for "plain text
// document"). At the test's font and at half as large again, the column
// grows to the widest kind its rows show, and no further once the person
// gives it a width of their own.
TEST(MessageDialogs, TheDetailViewsTypeColumnShowsEveryKindWholeUntilThePersonSizesIt) {
    const TestSupport::TempDir folder;
    TestSupport::writeFile(folder / "lamp.txt", "x");
    TestSupport::writeFile(folder / "readings.cgats", "x");
    std::filesystem::create_directory(folder.path() / "measurements");
    const QFont was = QApplication::font();
    for (const double scale : {1.0, 1.5}) {
        QFont font = was;
        font.setPointSizeF(was.pointSizeF() * scale);
        QApplication::setFont(font);
        SCOPED_TRACE(font.pointSizeF());
        const auto dialog = detailViewOn(folder, 3);
        ASSERT_NE(dialog, nullptr) << "the folder's rows never shown";
        auto* view = TestSupport::detailView(*dialog);
        QHeaderView* header = view->horizontalHeader();
        QAbstractItemModel* model = view->model();
        const QModelIndex root = view->rootIndex();
        // The width each kind needs: its text and the cell's margins.
        const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
        int widest = 0;
        for (int row = 0; row < 3; ++row) {
            const QString kind = model->index(row, 2, root).data().toString();
            ASSERT_FALSE(kind.isEmpty());
            widest = std::max(widest, QFontMetrics(view->font()).horizontalAdvance(kind) + margins);
        }
        ASSERT_GT(widest, QFontMetrics(view->font()).horizontalAdvance(QStringLiteral("mp3Folder")))
            << "no kind wider than the toolkit's width";
        EXPECT_TRUE(QTest::qWaitFor([&] { return header->sectionSize(2) >= widest; }, 30000))
            << "the Type column " << header->sectionSize(2) << " wide, its widest kind " << widest;
        // The columns still in view: the dialog grew with the column.
        const int most = int(dialog->screen()->availableGeometry().width() * 0.9);
        EXPECT_TRUE(QTest::qWaitFor([&] { return header->length() <= view->viewport()->width() || dialog->width() >= most; },
                                    30000))
            << "the columns end at " << header->length() << " of " << view->viewport()->width();

        // A width of the person's own, given by a drag of the column's edge;
        // the Size column's, by a double click on its edge, kept as well.
        dragEdge(*header, 2, widest / 2);
        ASSERT_EQ(header->sectionSize(2), widest / 2) << "the drag missed the column's edge";
        const int size = header->sectionSize(1);
        QTest::mouseDClick(header->viewport(), Qt::LeftButton, {},
                           QPoint(header->sectionViewportPosition(1) + size - 1, header->height() / 2));
        const int given = header->sectionSize(1);
        QFont larger = font;
        larger.setPointSizeF(font.pointSizeF() * 2);
        QApplication::setFont(larger);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFontMetrics(view->font()) == QFontMetrics(larger); }, 30000));
        view->viewport()->repaint();
        ASSERT_TRUE(postedEventsHandled(*view));
        EXPECT_EQ(header->sectionSize(2), widest / 2) << "the person's width not kept";
        EXPECT_EQ(header->sectionSize(1), given) << "the width of the person's double click not kept";
        dialog->reject();
    }
    QApplication::setFont(was);
}

// Mended fault: the toolkit restores the widths of the Detail View's columns
// that the last dialog saved, at whatever font that one had: at 20 pt after
// a dialog at 9 pt the Size column showed only "…". The Size, Type and Date
// Modified columns grow to their texts at the font shown, and again as the
// font grows while the dialog is open. So does the side bar to its places,
// whose saved width cut them to "Co…" and "hom", until the person drags the
// splitter.
// Mended fault: the first step of a drag of the splitter's handle was put
// back to the side bar's width (its places' or a third of the splitter),
// the splitter laying the side bar out before it tells of the move: after
// a drag in one step, as a fast pointer's compressed moves make it, the
// side bar stood over the files' view, which the drag had moved under it,
// hiding the Name column.
TEST(MessageDialogs, TheDetailViewsColumnsAndTheSideBarsPlacesShowWholeWhateverWidthsAnEarlierDialogSaved) {
    const TestSupport::TempDir folder;
    TestSupport::writeFile(folder / "readings.cgats", std::string(123456, 'x'));
    TestSupport::writeFile(folder / "lamp.txt", "x");
    std::filesystem::create_directory(folder.path() / "measurements");
    // A width the person dragged is kept for the run's later dialogs at the
    // font it was dragged at: none is left from an earlier test (or an
    // earlier run of this one, which drags at 20 pt below), and none left
    // behind.
    const struct PutBack {
        const QFont font = QApplication::font();
        PutBack() { FileDialog::PlacesBar::forgetDraggedWidth(); }
        ~PutBack() {
            QApplication::setFont(font);
            FileDialog::PlacesBar::forgetDraggedWidth();
        }
    } putBack;
    const QFont was = putBack.font;
    QFont font = was;
    font.setPointSizeF(9);
    QApplication::setFont(font);
    {
        // The side bar dragged narrow at 9 pt: a width that would cut the
        // places at the larger fonts below.
        const auto small = detailViewOn(folder, 3);
        ASSERT_NE(small, nullptr) << "the folder's rows never shown";
        auto* places = TestSupport::placesList(*small);
        QSplitter* splitter = places ? splitterOf(*places) : nullptr;
        ASSERT_TRUE(places && splitter && splitter->count() == 2);
        QSplitterHandle* handle = splitter->handle(1);
        const int before = splitter->sizes().value(0);
        const QPoint grip(handle->width() / 2, handle->height() / 2), to = grip - QPoint(before / 3, 0);
        QTest::mousePress(handle, Qt::LeftButton, {}, grip);
        QTest::mouseMove(handle, to);
        QTest::mouseRelease(handle, Qt::LeftButton, {}, to);
        ASSERT_TRUE(QTest::qWaitFor([&] { return splitter->sizes().value(0) < before; }, 30000))
            << "the drag at 9 pt moved nothing";
        ASSERT_TRUE(postedEventsHandled(*small));
    }  // whatever of its widths a dialog keeps, kept as it closes

    for (const double points : {20.0, 28.0}) {
        SCOPED_TRACE(points);
        font.setPointSizeF(points);
        QApplication::setFont(font);
        const auto dialog = detailViewOn(folder, 3);
        ASSERT_NE(dialog, nullptr) << "the folder's rows never shown";
        auto* view = TestSupport::detailView(*dialog);
        QHeaderView* header = view->horizontalHeader();
        const QModelIndex root = view->rootIndex();
        QModelIndex big;  // the size of "readings.cgats"
        for (int row = 0; row < 3; ++row)
            if (view->model()->index(row, 0, root).data().toString() == QStringLiteral("readings.cgats"))
                big = view->model()->index(row, 1, root);
        ASSERT_TRUE(big.isValid());
        const auto whole = [&](int column) {
            for (int row = 0; row < 3; ++row)
                if (header->sectionSize(column) < neededFor(*view, view->model()->index(row, column, root)))
                    return false;
            return true;
        };
        for (const int column : {1, 2, 3})
            EXPECT_TRUE(QTest::qWaitFor([&] { return whole(column); }, 30000))
                << "column " << column << " " << header->sectionSize(column) << " wide for "
                << big.sibling(0, column).data().toString().toStdString();
        auto* places = TestSupport::placesList(*dialog);
        ASSERT_NE(places, nullptr);
        EXPECT_TRUE(QTest::qWaitFor([&] { return placesRoomy(*places); }, 30000))
            << "the side bar " << places->viewport()->width() << " wide for " << placesNeed(*places);
        // The font grown while the dialog is open: measured anew.
        QFont larger = font;
        larger.setPointSizeF(points * 1.5);
        QApplication::setFont(larger);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFontMetrics(view->font()) == QFontMetrics(larger); }, 30000));
        view->viewport()->update();
        for (const int column : {1, 2, 3})
            EXPECT_TRUE(QTest::qWaitFor([&] { return whole(column); }, 30000))
                << "at the larger font, column " << column << " " << header->sectionSize(column) << " wide";
        EXPECT_TRUE(QTest::qWaitFor([&] { return placesRoomy(*places); }, 30000))
            << "at the larger font, the side bar " << places->viewport()->width() << " wide for "
            << placesNeed(*places);
        dialog->reject();
    }

    // The person's drag of the splitter kept as the font changes after it
    // and as the dialog grows: dragged in one step to half the side bar's
    // width, below the third of the splitter that the side bar's widening
    // would give it.
    font.setPointSizeF(20);
    QApplication::setFont(font);
    const auto dialog = detailViewOn(folder, 3);
    ASSERT_NE(dialog, nullptr);
    auto* places = TestSupport::placesList(*dialog);
    QSplitter* splitter = places ? splitterOf(*places) : nullptr;
    ASSERT_TRUE(places && splitter && splitter->count() == 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return placesRoomy(*places); }, 30000));
    const auto across = [&] { return splitter->sizes().value(0) + splitter->sizes().value(1); };
    QSplitterHandle* handle = splitter->handle(1);
    const int before = splitter->sizes().value(0);
    const QPoint grip(handle->width() / 2, handle->height() / 2), to = grip - QPoint(before / 2, 0);
    QTest::mousePress(handle, Qt::LeftButton, {}, grip);
    QTest::mouseMove(handle, to);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, to);
    ASSERT_TRUE(QTest::qWaitFor([&] { return splitter->sizes().value(0) < before; }, 30000))
        << "the drag moved nothing";
    const int dragged = splitter->sizes().value(0);
    EXPECT_EQ(dragged, before - before / 2) << "the drag was put back from where the person left it";
    ASSERT_LT(dragged, across() / 3) << "the side bar dragged to a third of the splitter, as wide as it widens anyway";
    font.setPointSizeF(24);
    QApplication::setFont(font);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFontMetrics(places->font()) == QFontMetrics(font); }, 30000));
    ASSERT_TRUE(postedEventsHandled(*dialog));
    ASSERT_FALSE(placesWhole(*places)) << "the places fit the dragged side bar: it would not widen anyway";
    EXPECT_EQ(splitter->sizes().value(0), dragged) << "the font change widened the dragged side bar";
    const int wide = across();
    dialog->resize(dialog->width() + 60, dialog->height());
    ASSERT_TRUE(QTest::qWaitFor([&] { return across() > wide; }, 30000)) << "the dialog never grew";
    ASSERT_TRUE(postedEventsHandled(*dialog));
    EXPECT_EQ(splitter->sizes().value(0), dragged) << "the dialog's growth widened the dragged side bar";
    dialog->reject();
    QApplication::setFont(was);
}

// The side bar widens as the font of a shown dialog changes, by the font
// change itself: the desktop's font made bold, whose names are wider at
// the same height, in a dialog as wide as it may grow (nine tenths of its
// screen), resizes neither the dialog nor the splitter, whose resizes
// widen the side bar too.
TEST(MessageDialogs, TheSideBarWidensAsTheFontOfADialogThatGrowsNoMoreChanges) {
    const struct PutBack {
        const QFont font = QApplication::font();
        ~PutBack() { QApplication::setFont(font); }
    } putBack;
    const TestSupport::TempDir folder;
    TestSupport::writeFile(folder / "lamp.txt", "x");
    const auto dialog = detailViewOn(folder, 1);
    ASSERT_NE(dialog, nullptr);
    auto* places = TestSupport::placesList(*dialog);
    QSplitter* splitter = places ? splitterOf(*places) : nullptr;
    ASSERT_TRUE(places && splitter && splitter->count() == 2);
    const QRect area = dialog->screen()->availableGeometry();
    const QSize most(int(area.width() * 0.9), int(area.height() * 0.9));
    dialog->resize(most);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->size() == most && placesRoomy(*places); }, 30000));
    ASSERT_TRUE(postedEventsHandled(*dialog));
    // The side bar as wide as its places at this font, as an earlier
    // dialog may have left it.
    const int fit = placesNeed(*places) + 2 * places->frameWidth();
    const int across = splitter->sizes().value(0) + splitter->sizes().value(1);
    ASSERT_LT(fit, across / 3) << "the places take a third of the splitter: the side bar would widen no more";
    splitter->setSizes({fit, across - fit});
    ASSERT_TRUE(QTest::qWaitFor([&] { return splitter->sizes().value(0) == fit; }, 30000));
    const QSize room = splitter->size();
    QFont bold = putBack.font;
    bold.setBold(true);
    QApplication::setFont(bold);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFontMetrics(places->font()) == QFontMetrics(bold); }, 30000));
    ASSERT_TRUE(postedEventsHandled(*dialog));
    ASSERT_EQ(splitter->size(), room) << "the font change resized the splitter, whose resize widens the side bar";
    EXPECT_TRUE(QTest::qWaitFor([&] { return splitter->sizes().value(0) > fit && placesRoomy(*places); }, 30000))
        << "the side bar " << places->viewport()->width() << " wide for " << placesNeed(*places);
    EXPECT_EQ(dialog->size(), most) << "the dialog grew, which widens the side bar too";
    dialog->reject();
}

// Mended fault: the dialog grows as its columns grow to the texts drawn, and
// one the person had put at its screen's bottom right corner grew past the
// screen's edges, its Open and Cancel buttons off the screen. It moves left
// and up as far as its grown frame needs.
TEST(MessageDialogs, ADialogGrownByItsColumnsAtItsScreensCornerStaysOnTheScreen) {
    const TestSupport::TempDir folder;
    TestSupport::writeFile(folder / "lamp.txt", "x");
    TestSupport::writeFile(folder / "readings.cgats", "x");
    const auto dialog = detailViewOn(folder, 2);
    ASSERT_NE(dialog, nullptr) << "the folder's rows never shown";
    auto* view = TestSupport::detailView(*dialog);
    QHeaderView* header = view->horizontalHeader();
    const QRect area = dialog->screen()->availableGeometry();
    ASSERT_TRUE(postedEventsHandled(*view));
    // Made small by the person and put at the screen's corner, with room to
    // grow.
    const int small = std::max(area.width() / 2, dialog->minimumSizeHint().width());
    ASSERT_LT(small, area.width() * 0.8) << "no room for the dialog to grow";
    dialog->resize(small, std::max(area.height() / 2, dialog->minimumSizeHint().height()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->width() == small; }, 30000));
    const QRect before = dialog->frameGeometry();
    dialog->move(area.right() - before.width() + 1, area.bottom() - before.height() + 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->frameGeometry().bottomRight() == area.bottomRight(); }, 30000))
        << "the dialog never came to the screen's corner";
    // The Type column narrowed other than by the person (as a width an
    // earlier dialog saved): it grows back to its kinds, the dialog with it.
    // The Name and Size columns narrowed so that the Type column is in view
    // and drawn.
    const int type = header->sectionSize(2);
    header->resizeSection(0, header->minimumSectionSize());
    header->resizeSection(1, header->minimumSectionSize());
    header->resizeSection(2, header->minimumSectionSize());
    view->viewport()->update();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->width() > before.width(); }, 30000))
        << "the dialog never grew; its Type column " << type << " wide, then " << header->sectionSize(2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return area.contains(dialog->frameGeometry()); }, 30000))
        << "the dialog's frame at " << dialog->frameGeometry().x() << "," << dialog->frameGeometry().y() << " "
        << dialog->frameGeometry().width() << "x" << dialog->frameGeometry().height() << ", past its screen's "
        << area.width() << "x" << area.height();
    // Narrowed by the person below its columns' room, the dialog keeps the
    // size given: a new size of the view grows no column.
    ASSERT_TRUE(postedEventsHandled(*dialog));
    const int narrow = dialog->width() - 60;
    ASSERT_GE(narrow, dialog->minimumSizeHint().width()) << "no room to narrow the dialog";
    dialog->resize(narrow, dialog->height());
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->width() == narrow; }, 30000));
    ASSERT_TRUE(postedEventsHandled(*dialog));
    EXPECT_EQ(dialog->width(), narrow) << "the dialog grew back from the person's narrowing";
    EXPECT_GT(header->length(), view->viewport()->width()) << "the columns fit the narrowed dialog: no case";
    dialog->reject();
}

// Mended fault: a file name holding a line break, sorted first, made every
// row of the Detail View two lines tall (its rows are of the first one's
// height). Each line break shows as "⏎", every row one line as in a folder
// without such a name; the name the row stands for is the file's own, as a
// screen reader is told.
TEST(MessageDialogs, ANameHoldingALineBreakKeepsEveryRowOfTheDetailViewOneLine) {
    const TestSupport::TempDir plain, broken;
    for (const TestSupport::TempDir* folder : {&plain, &broken}) {
        TestSupport::writeFile(*folder / "b.cgats", "x");
        TestSupport::writeFile(*folder / "c.txt", "x");
    }
    TestSupport::writeFile(broken / "a\nb.cgats", "x");
    const auto reference = detailViewOn(plain, 2);
    ASSERT_NE(reference, nullptr);
    const auto* plainView = TestSupport::detailView(*reference);
    const int oneLine = plainView->visualRect(plainView->model()->index(0, 0, plainView->rootIndex())).height();
    ASSERT_GT(oneLine, 0);
    reference->reject();

    const auto dialog = detailViewOn(broken, 3);
    ASSERT_NE(dialog, nullptr);
    auto* view = TestSupport::detailView(*dialog);
    const QModelIndex root = view->rootIndex();
    const QModelIndex first = view->model()->index(0, 0, root);
    ASSERT_EQ(first.data().toString(), QStringLiteral("a\nb.cgats")) << "the name with its newline sorts first";
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(view->visualRect(view->model()->index(row, 0, root)).height(), oneLine) << "row " << row;
    QStyleOptionViewItem option;
    option.initFrom(view);
    QAbstractItemDelegate* names = view->itemDelegateForIndex(first);
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(names->sizeHint(option, first).height(), view->itemDelegateForIndex(view->model()->index(1, 0, root))
                                                           ->sizeHint(option, view->model()->index(1, 0, root))
                                                           .height());
    // What a screen reader is told of the row: the file's true name.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view);
    ASSERT_NE(table, nullptr);
    QAccessibleTableInterface* cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    QAccessibleInterface* cell = cells->cellAt(0, 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("a\nb.cgats"));
    // Chosen and opened, the row names the file whole.
    view->setCurrentIndex(first);
    view->selectionModel()->select(first, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QPushButton* open = TestSupport::acceptButton(*dialog);
    ASSERT_NE(open, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return open->isEnabled(); }, 30000)) << "Open never enabled for the row";
    open->click();
    EXPECT_TRUE(dialog->chosenPath().endsWith(QStringLiteral("/a\nb.cgats"))) << dialog->chosenPath().toStdString();
    dialog->reject();
}

// Mended fault: a name typed without an extension was saved without one.
TEST(MessageDialogs, ANameWithoutItsOwnExtensionGetsTheChosenTypes) {
    const struct {
        const char *typed, *filter, *saved;
    } cases[] = {
        {"report", "text (*.txt)", "report.txt"},
        {"report.csv", "text (*.txt)", "report.csv"},
        {"report.final", "text (*.txt)", "report.final"},
        {"CustomRGB_Rec. 2020 (UHDTV)", "text (*.txt)", "CustomRGB_Rec. 2020 (UHDTV).txt"},
        {"sRGB IEC61966-2.1", "ICC profile/ICC (*.icc)", "sRGB IEC61966-2.1.icc"},
        {"report.", "text (*.txt)", "report.txt"},
        {"a.b/report", "text (*.txt)", "a.b/report.txt"},
        {"/home/me/plots", "JPEG image (*.jpg *.jpeg)", "/home/me/plots.jpg"},
        {"plots.tiff", "PNG image (*.png)", "plots.tiff"},
        {".profile", "text (*.txt)", ".profile.txt"},
        {"report", "All Files (*)", "report"},
        {"folder/", "text (*.txt)", "folder/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Messages::nameWithExtension(QString::fromUtf8(c.typed), QString::fromUtf8(c.filter)),
                  QString::fromUtf8(c.saved))
            << c.typed << " / " << c.filter;
}

TEST(MessageDialogs, FolderDialogShowsItsPromptAndOffersFolders) {
    const TestSupport::TempDir folder;
    TestSupport::writeFile(folder / "lamp.txt", "x");
    std::filesystem::create_directory(folder.path() / "measurements");
    Messages::Request r;
    r.kind = Messages::Kind::ChooseFolder;
    r.title = "Select a FOLDER to save the separate files";
    r.detail = "Do not select a file or write a file name!";
    r.directory = folder.path().string();
    const auto dialog = TestSupport::buildFileDialog(r);
    auto* prompt = dialog->findChild<QLabel*>(QStringLiteral("prompt"));
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->text(), "Do not select a file or write a file name!");
    EXPECT_EQ(dialog->windowTitle(), "Select a FOLDER to save the separate files");
    // Its files are its folders alone.
    dialog->show();
    QAbstractItemView* files = TestSupport::shownView(*dialog);
    ASSERT_NE(files, nullptr);
    QAbstractItemModel* model = files->model();
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->rowCount(files->rootIndex()) > 0; }, 30000));
    EXPECT_EQ(model->rowCount(files->rootIndex()), 1);
    EXPECT_EQ(model->index(0, 0, files->rootIndex()).data().toString(), QStringLiteral("measurements"));
    dialog->hide();
}

// Mended fault: without a Documents folder an open dialog started in the home
// folder with "Documents" already typed as the file name.
TEST(MessageDialogs, FileDialogsWithoutTheirFolderStartAtHomeWithAnEmptyName) {
    // The side bar's places the run reads under this home (its home a
    // place) are forgotten with it, so that the tests after this one read
    // them under the run's own.
    struct ForgetPlaces {
        ForgetPlaces() { FileDialog::KeptPlaces::readAgain(); }
        ~ForgetPlaces() { FileDialog::KeptPlaces::readAgain(); }
    } forgetPlaces;
    TestSupport::TempDir home;
    TestSupport::ScopedEnv homeVar("HOME", home.path().string());
    TestSupport::ScopedEnv config("XDG_CONFIG_HOME", (home / ".config").string());
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_FALSE(QFileInfo::exists(documents));
    {
        Messages::Recorder rec;
        Messages::openFile("Open a File", documents.toStdString(), "All Files (*)");  // the import's fallback
        Messages::openFile("Open a File", (home / "gone").string(), "");               // a remembered folder removed
        Messages::chooseFolder("Select a FOLDER", (home / "gone").string());
        Messages::saveFile("Save", documents.toStdString(), "a.txt", "");
        ASSERT_EQ(rec.requests().size(), 4u);
        for (const Messages::Request& r : rec.requests()) EXPECT_EQ(r.directory, home.path().string()) << r.title;

        const auto dialog = TestSupport::buildFileDialog(rec.requests()[0]);
        EXPECT_EQ(QDir(dialog->folder()).absolutePath(), QDir(QString::fromStdString(home.path().string())).absolutePath());
        auto* name = TestSupport::nameBox(*dialog);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text(), "");
        QPushButton* open = TestSupport::acceptButton(*dialog);
        ASSERT_NE(open, nullptr);
        EXPECT_EQ(open->text().remove(QLatin1Char('&')), "Open");
        EXPECT_EQ(dialog->windowTitle(), "Open a File");
    }
    std::filesystem::create_directory(home / "Documents");
    Messages::Recorder rec;
    Messages::openFile("Open a File", "", "");
    Messages::openFile("Open a File", "/tmp", "");  // a folder that exists is kept
    ASSERT_EQ(rec.requests().size(), 2u);
    EXPECT_EQ(rec.requests()[0].directory, (home / "Documents").string());
    EXPECT_EQ(rec.requests()[1].directory, "/tmp");
}

// Mended fault: keys that came together as the box's list of completions
// closed were taken while no window of the program was active yet, and the
// dialog, selecting in its list the file the typed path names, wrote that
// file's bare name over the box: "/proc/kmsg" typed quickly became "kmsg",
// a file Open looked for in the dialog's own folder. The box keeps what was
// typed (a path to another folder, or a name here), the file selected.
TEST(MessageDialogs, ATypedPathIsKeptWhileTheBoxHasNotTheKeys) {
    TestSupport::TempDir home;
    std::filesystem::create_directory(home / "sub");
    TestSupport::writeFile(home / "sub" / "x.txt", "x");
    TestSupport::writeFile(home / "here.txt", "h");
    const Messages::Request r = openIn(home);
    for (const Messages::Kind kind : {Messages::Kind::OpenFile, Messages::Kind::SaveFile}) {
        const auto dialog = TestSupport::buildFileDialog(kind, r);
        dialog->show();
        auto* name = TestSupport::nameBox(*dialog);
        QListView* list = TestSupport::listView(*dialog);
        ASSERT_TRUE(name && list && list->selectionModel());
        QAbstractItemModel* model = list->model();
        ASSERT_TRUE(QTest::qWaitFor([&] { return model->rowCount(list->rootIndex()) == 2; }, 30000));
        const QString inSub = QString::fromStdString((home / "sub" / "x.txt").string());
        const QString here = QString::fromStdString((home / "here.txt").string());
        // The names the list selects (a file of the folder shown, or none).
        const auto selected = [&] {
            QStringList names;
            for (const QModelIndex& row : list->selectionModel()->selectedRows()) names << row.data().toString();
            return names.join(QLatin1Char('|'));
        };
        for (const auto& [typed, file] : {std::pair{inSub, QString()}, std::pair{QStringLiteral("here.txt"), here}}) {
            name->clearFocus();  // as in the moment no window is active
            TestSupport::press(*name, TestSupport::kSelectAll);
            QTest::keyClick(name, Qt::Key_Backspace);
            TestSupport::typeText(*name, typed);
            EXPECT_EQ(name->text().toStdString(), typed.toStdString());
            const QString shown = file.isEmpty() ? QString() : QFileInfo(file).fileName();
            EXPECT_TRUE(QTest::qWaitFor([&] { return selected() == shown; }, 10000))
                << typed.toStdString() << " selected " << selected().toStdString();
            EXPECT_EQ(name->text().toStdString(), typed.toStdString()) << "the selection wrote over the box";
        }
        dialog->hide();
    }
}

// Mended fault: the side bar of places selects the place the dialog goes to
// with no current item, and its arrow keys step from the current item or,
// with none, to the first place: Down from "Computer" went nowhere, and no
// place below it could be reached by the keys. In the Open, Save and folder
// dialogs the keys step from the place the dialog is in, down and up.
// Mended fault: a dialog made in a place of the side bar (home, where the
// program's dialogs start) showed no place selected, and Down went to
// Computer, leaving the folder. The place shows selected and is the
// current one; Up goes to Computer.
TEST(MessageDialogs, TheSideBarsArrowsStepFromThePlaceTheDialogIsIn) {
    FileDialog::KeptPlaces::readAgain();  // the places as the run's home has them
    const QString home = QDir::homePath();
    for (const Messages::Kind kind : {Messages::Kind::OpenFile, Messages::Kind::SaveFile, Messages::Kind::ChooseFolder}) {
        SCOPED_TRACE(int(kind));
        Messages::Request r;
        r.title = "At home";
        r.directory = home.toStdString();
        const auto dialog = TestSupport::buildFileDialog(kind, r);
        dialog->show();
        QAbstractItemView* places = TestSupport::placesList(*dialog);
        ASSERT_NE(places, nullptr);
        ASSERT_TRUE(TestSupport::giveKeys(*places));
        // Home is a place of the side bar, after Computer: shown selected
        // and current as the dialog is made there.
        const QModelIndexList selected = places->selectionModel()->selectedRows();
        ASSERT_EQ(selected.size(), 1) << "no place shows selected";
        const int row = selected.front().row();
        ASSERT_GT(row, 0) << "home is a place after Computer";
        EXPECT_EQ(places->currentIndex().row(), row);
        // Up to the place above (Computer, or a place the person put
        // there), leaving home; Down back to home.
        ASSERT_TRUE(TestSupport::pressIn(*places, Qt::Key_Up));
        EXPECT_TRUE(QTest::qWaitFor([&] { return places->currentIndex().row() == row - 1; }, 10000))
            << "Up went to " << places->currentIndex().row();
        EXPECT_TRUE(QTest::qWaitFor([&] { return QDir(dialog->folder()) != QDir(home); }, 10000))
            << "Up left the dialog at home";
        ASSERT_TRUE(TestSupport::pressIn(*places, Qt::Key_Down));
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return places->currentIndex().row() == row && QDir(dialog->folder()) == QDir(home); }, 10000))
            << "Down went to " << places->currentIndex().row() << ", the dialog in "
            << dialog->folder().toStdString();
        const QModelIndexList now = places->selectionModel()->selectedRows();
        ASSERT_EQ(now.size(), 1);
        EXPECT_EQ(now.front().row(), row) << "the place selected is not the current one";
        dialog->hide();
    }
}

// Mended fault: text an input method committed while the dialog was still
// selecting the file that the box named was lost, the box set back to what
// it held before (keys an input method answers come one by one in its own
// time, and one may come then). The box keeps every character, and the
// list selects what the box holds at the end: here no file.
TEST(MessageDialogs, TextCommittedWhileTheDialogSelectsIsKept) {
    TestSupport::TempDir home;
    TestSupport::writeFile(home / "x.txt", "x");
    const Messages::Request r = openIn(home);
    for (const Messages::Kind kind : {Messages::Kind::OpenFile, Messages::Kind::SaveFile}) {
        const auto dialog = TestSupport::buildFileDialog(kind, r);
        dialog->show();
        auto* name = TestSupport::nameBox(*dialog);
        QAbstractItemView* list = TestSupport::listView(*dialog);
        ASSERT_TRUE(name && list && list->selectionModel());
        ASSERT_TRUE(QTest::qWaitFor([&] { return list->model()->rowCount(list->rootIndex()) == 1; }, 30000));
        const QString path = QString::fromStdString((home / "x.txt").string());
        bool committed = false;
        // The commit comes as the dialog selects the file the box names.
        QObject::connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, name, [&] {
            if (committed || name->text() != path || list->selectionModel()->selectedRows().isEmpty()) return;
            committed = true;
            TestSupport::commit(name, QStringLiteral("y"));
        });
        for (const bool keys : {true, false}) {
            committed = false;
            if (keys) name->setFocus();
            else name->clearFocus();  // as in the moment no window is active
            TestSupport::press(*name, TestSupport::kSelectAll);
            QTest::keyClick(name, Qt::Key_Backspace);
            TestSupport::typeText(*name, path);
            EXPECT_TRUE(committed) << "the dialog never selected the file";
            EXPECT_EQ(name->text().toStdString(), (path + QLatin1Char('y')).toStdString()) << "keys: " << keys;
            EXPECT_TRUE(list->selectionModel()->selectedRows().isEmpty()) << "keys: " << keys;
        }
        dialog->hide();
    }
}

// Mended fault: after Return had taken the dialog into the folder typed
// (its box emptied), the box's list of completions stayed open over that
// folder, matching its rows again as each batch of them came in: over
// 100,000 files the program was held for minutes. The emptied box closes
// the list and leaves it nothing to match.
TEST(MessageDialogs, AnEmptiedBoxClosesItsListOfCompletions) {
    TestSupport::TempDir home;
    // Folders, which the folder dialog lists and completes too.
    for (const char* name : {"lamp-1", "lamp-2", "lamp-3"}) std::filesystem::create_directory(home / name);
    const Messages::Request r = openIn(home);
    for (const Messages::Kind kind : {Messages::Kind::OpenFile, Messages::Kind::SaveFile, Messages::Kind::ChooseFolder}) {
        const auto dialog = TestSupport::buildFileDialog(kind, r);
        dialog->show();
        auto* name = TestSupport::nameBox(*dialog);
        QListView* completions = TestSupport::completionsList();
        ASSERT_TRUE(name && completions);
        ASSERT_TRUE(TestSupport::giveKeys(*name));
        TestSupport::typeText(*name, QString::fromStdString(home.path().string() + "/lamp"));
        // The list as it comes up, once its folder is read.
        ASSERT_TRUE(QTest::qWaitFor([&] { return completions->isVisible() && completions->model()->rowCount() == 3; },
                                    30000))
            << "the list never came up with the three lamps";
        name->clear();  // as the dialog clears it on going into a folder
        EXPECT_FALSE(completions->isVisible());
        // Nothing left to match as the folder's rows come in again.
        std::filesystem::create_directory(home / "lamp-4");
        QAbstractItemView* files = TestSupport::listView(*dialog);
        ASSERT_NE(files, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return files->model()->rowCount(files->rootIndex()) == 4; }, 30000));
        EXPECT_FALSE(completions->isVisible()) << "the list came back over the emptied box";
        std::filesystem::remove(home / "lamp-4");
        dialog->hide();
    }
}

// Mended fault: the box's list of completions measured each of its rows
// anew each time it was laid out, and it was laid out again as each batch of
// a folder's rows came in: over 100,000 files the program was held for
// minutes. The list's rows are of one height, so one measure lays them all
// out: what is counted is the list's requests for a row's size, while the
// list over a folder of 3,000 entries comes up and is laid out to its end.
TEST(MessageDialogs, ABoxsListOfCompletionsMeasuresOneRowForAll) {
    constexpr int kEntries = 3000;
    TestSupport::TempDir home;
    // Folders, which the folder dialog lists and completes too.
    for (int i = 0; i < kEntries; ++i) std::filesystem::create_directory(home / ("lamp-" + std::to_string(i)));
    const Messages::Request r = openIn(home);
    for (const Messages::Kind kind : {Messages::Kind::OpenFile, Messages::Kind::SaveFile, Messages::Kind::ChooseFolder}) {
        const auto dialog = TestSupport::buildFileDialog(kind, r);
        dialog->show();
        auto* name = TestSupport::nameBox(*dialog);
        QAbstractItemView* list = TestSupport::listView(*dialog);
        QListView* completions = TestSupport::completionsList();
        ASSERT_TRUE(name && completions && list);
        const QAbstractItemModel* files = list->model();
        ASSERT_TRUE(QTest::qWaitFor([&] { return files->rowCount(list->rootIndex()) == kEntries; }, 60000))
            << "the folder's " << kEntries << " entries were never listed";
        ASSERT_TRUE(TestSupport::giveKeys(*name));
        // As many as the list holds (it holds at most its own share of them).
        const int rows = std::min(kEntries, FileDialog::NameCompletions::kMost);
        const int measured = TestSupport::rowsMeasuredAsTyped(*name, *completions, QStringLiteral("lamp-"), rows);
        ASSERT_GE(measured, 0) << "the list never came up laid out with the folder's " << rows << " entries";
        EXPECT_LT(measured, rows / 10) << "rows measured for a list of " << rows;
        dialog->hide();
    }
}

}  // namespace
