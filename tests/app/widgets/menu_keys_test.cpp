// The keys of the kit's contextual menus: a canvas, a picture canvas or a
// label with a menu is a Tab stop of its window with a focus frame, and opens
// the menu at itself on the Menu key and Shift+F10, as a text box opens its
// menu at its caret; the window system's contextual event that comes with
// the Menu key opens no second menu, one alone opens it at the control, not
// at the pointer; a control without a menu takes no keys for it.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QScrollBar>
#include <QSpinBox>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>

#include "app/desktop.h"
#include "app/print_dialog.h"
#include "app/widgets/canvas.h"
#include "app/widgets/label.h"
#include "app/widgets/picture_canvas.h"
#include "app/widgets/scroll_bar.h"
#include "app/widgets/text_field.h"
#include "app/widgets/window_history.h"
#include "kit_support.h"
#include "platform/message_dialogs.h"
#include "support/accessibility_on.h"
#include "support/file_dialog_parts.h"
#include "support/dialog_keys.h"
#include "support/focus_keys.h"
#include "support/hook_scope.h"
#include "support/menu_keys.h"
#include "support/temp_files.h"

namespace {

struct Kind {
    const char* name;
    std::function<QWidget*(QWidget* parent, ContextualMenuEvents*& menu)> make;
};

const Kind kKinds[] = {
    {"canvas",
     [](QWidget* p, ContextualMenuEvents*& m) {
         auto* c = new Canvas(p);
         m = &c->menu;
         return c;
     }},
    {"picture canvas",
     [](QWidget* p, ContextualMenuEvents*& m) {
         auto* c = new PictureCanvas(p);
         QImage white(200, 100, QImage::Format_RGB32);
         white.fill(Qt::white);
         c->setPicture(white);
         m = &c->menu;
         return c;
     }},
    {"label",
     [](QWidget* p, ContextualMenuEvents*& m) {
         auto* l = new Label(QStringLiteral("15.6"), p);
         m = &l->menu;
         return l;
     }},
    {"text box",
     [](QWidget* p, ContextualMenuEvents*& m) {
         auto* t = new TextField(p);
         t->setReadOnly(true);
         t->setText(QStringLiteral("12.3 / 4.5"));
         m = &t->menu;
         return t;
     }},
};

// A window of three controls: a button, the control of a kind and a button.
struct Window {
    explicit Window(const Kind& kind, bool withMenu) {
        host.setWindowTitle(QString::fromLatin1(kind.name));
        before = new QPushButton(QStringLiteral("Before"), &host);
        before->setGeometry(10, 10, 80, 24);
        control = kind.make(&host, menu);
        control->setGeometry(10, 60, 200, 100);
        after = new QPushButton(QStringLiteral("After"), &host);
        after->setGeometry(10, 200, 80, 24);
        if (withMenu) {
            menu->ConstructContextualMenu = [this](QMenu& m, int x, int y) {
                ++built;
                at = QPoint(x, y);
                m.addAction(QStringLiteral("Copy"));
                m.addAction(QStringLiteral("CIEDE2000"));
                return true;
            };
            menu->ContextualMenuAction = [this](QAction* a) { return chosen.push_back(a->text()), true; };
        }
        host.resize(300, 260);
        host.show();
    }
    QWidget host;
    QPushButton* before = nullptr;
    QWidget* control = nullptr;
    QPushButton* after = nullptr;
    ContextualMenuEvents* menu = nullptr;
    int built = 0;
    QPoint at;
    std::vector<QString> chosen;
};

// Mended fault: a read-out, label or chart whose contextual menu held a
// choice (Munsell's colour-difference formula, CRI's hue-bin chart) took
// no focus and opened its menu only by a right-click. Each is reached by
// Tab, shows its focus, and the Menu key and Shift+F10 open its menu at the
// control, also when the pointer is elsewhere.
TEST(MenuKeys, AControlWithAMenuIsATabStopThatOpensItByTheKeys) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        Window w(kind, true);
        ASSERT_TRUE(TestSupport::giveKeys(*w.before));
        QCursor::setPos(w.host.mapToGlobal(QPoint(290, 250)));  // the pointer far from the control
        TestSupport::pressIn(*w.before, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), w.control) << "Tab reaches it";
        for (const auto& [key, mods] : {std::pair{Qt::Key_Menu, Qt::KeyboardModifiers{}},
                                        std::pair{Qt::Key_F10, Qt::KeyboardModifiers{Qt::ShiftModifier}}}) {
            SCOPED_TRACE(key == Qt::Key_Menu ? "Menu key" : "Shift+F10");
            const TestSupport::MenuKeys seen = TestSupport::menuOfKey(*w.control, key, mods);
            ASSERT_TRUE(seen.opened);
            EXPECT_EQ(seen.rows, (std::vector<QString>{"Copy", "CIEDE2000"}));
            EXPECT_TRUE(TestSupport::screenRect(*w.control).contains(seen.geometry.topLeft()))
                << "at the control: " << seen.geometry.x() << "," << seen.geometry.y();
            EXPECT_TRUE(w.control->rect().contains(w.at)) << "built for a point of the control";
            EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == w.control; }, 2000))
                << "the keys back on the control";
        }
        EXPECT_EQ(w.built, 2);
        TestSupport::pressIn(*w.control, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), w.after) << "and Tab leaves it";
        TestSupport::pressIn(*w.after, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), w.control) << "Shift+Tab comes back";
    }
}

// The X11 desktop sends a contextual event from the keyboard with the Menu
// key: it is that key's request, already answered. One that comes alone
// (another window system's menu key) opens the menu at the control, not at
// the pointer it names. A right-click opens it at the pointer.
TEST(MenuKeys, TheMenuKeysContextualEventOpensOneMenuAtTheControl) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        Window w(kind, true);
        ASSERT_TRUE(TestSupport::giveKeys(*w.control));
        std::vector<QPoint> opened;
        ContextualMenu::setChooser([&](QMenu& m) -> QAction* {
            opened.push_back(w.at);
            return m.actions().value(1);
        });
        QTest::keyClick(w.control, Qt::Key_Menu);
        QContextMenuEvent followsTheKey(QContextMenuEvent::Keyboard, QPoint(190, 90), w.control->mapToGlobal(QPoint(190, 90)));
        QApplication::sendEvent(w.control, &followsTheKey);
        EXPECT_EQ(opened.size(), 1u) << "one menu for the Menu key";
        EXPECT_EQ(w.chosen, std::vector<QString>{"CIEDE2000"});

        QContextMenuEvent alone(QContextMenuEvent::Keyboard, QPoint(190, 90), w.control->mapToGlobal(QPoint(190, 90)));
        QApplication::sendEvent(w.control, &alone);
        ASSERT_EQ(opened.size(), 2u);
        EXPECT_LT(opened.back().x(), 100) << "at the control's key point, not at the event's";

        // A canvas opens its menu at the press; a label and a text box on the
        // contextual event that the window system sends with it.
        if (qobject_cast<Canvas*>(w.control)) {
            QTest::mouseClick(w.control, Qt::RightButton, {}, QPoint(150, 70));
        } else {
            QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(150, 70), w.control->mapToGlobal(QPoint(150, 70)));
            QApplication::sendEvent(w.control, &click);
        }
        ASSERT_EQ(opened.size(), 3u);
        EXPECT_EQ(opened.back(), QPoint(150, 70)) << "a right-click's menu at the pointer";
        ContextualMenu::setChooser({});
    }
}

// Mended fault: a menu opened by the keys showed with no row active, so a
// screen reader said nothing of it and went on naming the control behind.
// Opened by the Menu key or Shift+F10 it starts on its first enabled row
// (a disabled one and a separator passed over); opened by the pointer on
// none, as on the desktop, so that Down comes to that first row.
TEST(MenuKeys, AMenuOpenedByTheKeysStartsOnItsFirstEnabledRowAndByThePointerOnNone) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        Window w(kind, true);
        w.menu->ConstructContextualMenu = [](QMenu& m, int, int) {
            m.addAction(QStringLiteral("Paste"))->setEnabled(false);
            m.addSeparator();
            m.addAction(QStringLiteral("Copy"));
            m.addAction(QStringLiteral("CIEDE2000"));
            return true;
        };
        ASSERT_TRUE(TestSupport::giveKeys(*w.control));
        for (const auto& [key, mods] : {std::pair{Qt::Key_Menu, Qt::KeyboardModifiers{}},
                                        std::pair{Qt::Key_F10, Qt::KeyboardModifiers{Qt::ShiftModifier}}}) {
            SCOPED_TRACE(key == Qt::Key_Menu ? "Menu key" : "Shift+F10");
            const TestSupport::MenuKeys seen = TestSupport::keysInMenu(*w.control, key, mods, {Qt::Key_Escape});
            ASSERT_TRUE(seen.opened);
            EXPECT_EQ(seen.active, "Copy");
        }
        const QPoint at(150, 70);
        const TestSupport::MenuKeys clicked = TestSupport::keysInMenuOpenedBy(
            *w.control,
            [&] {
                if (qobject_cast<Canvas*>(w.control)) {
                    QTest::mouseClick(w.control, Qt::RightButton, {}, at);
                } else {
                    QContextMenuEvent click(QContextMenuEvent::Mouse, at, w.control->mapToGlobal(at));
                    QApplication::sendEvent(w.control, &click);
                }
            },
            {Qt::Key_Down, Qt::Key_Escape}, false);
        ASSERT_TRUE(clicked.opened);
        EXPECT_EQ(clicked.active, "") << "no row active under the pointer's menu";
        EXPECT_EQ(clicked.activeAfterKeys, "Copy") << "Down comes to the first enabled row";
    }
}

// A canvas or label without a menu is no Tab stop; once it has one it is,
// from its next show, and stops being one when the menu goes.
TEST(MenuKeys, TheTabStopFollowsTheMenu) {
    for (const Kind& kind : kKinds) {
        if (QString::fromLatin1(kind.name) == "text box") continue;  // a box is a Tab stop of its own
        SCOPED_TRACE(kind.name);
        Window w(kind, false);
        ASSERT_TRUE(TestSupport::giveKeys(*w.before));
        TestSupport::pressIn(*w.before, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), w.after) << "no menu: no stop";
        w.menu->ConstructContextualMenu = [](QMenu& m, int, int) { return m.addAction(QStringLiteral("Copy")), true; };
        w.control->hide();
        w.control->show();
        ASSERT_TRUE(TestSupport::giveKeys(*w.before));
        TestSupport::pressIn(*w.before, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), w.control) << "a menu: a stop";
        w.menu->ConstructContextualMenu = nullptr;
        w.control->hide();
        w.control->show();
        ASSERT_TRUE(TestSupport::giveKeys(*w.before));
        TestSupport::pressIn(*w.before, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), w.after) << "the menu gone: no stop";
    }
    // A control that takes the keys of its own keeps them without a menu.
    QWidget host;
    Canvas own(&host);
    own.setFocusPolicy(Qt::StrongFocus);
    host.show();
    EXPECT_EQ(own.focusPolicy(), Qt::StrongFocus);
}

// While a canvas or label has the keys a frame in the highlight colour runs
// round its edge over what it draws; it goes with the keys.
TEST(MenuKeys, AFocusFrameShowsWhileTheControlHasTheKeys) {
    for (const Kind& kind : kKinds) {
        if (QString::fromLatin1(kind.name) == "text box") continue;  // the style's own frame
        SCOPED_TRACE(kind.name);
        Window w(kind, true);
        if (auto* c = qobject_cast<Canvas*>(w.control))
            c->Paint = [c](QPainter& g, const QRegion&) { g.fillRect(c->rect(), Qt::white); };
        ASSERT_TRUE(TestSupport::giveKeys(*w.before));
        const QImage without = KitTest::grab(*w.control);
        TestSupport::pressIn(*w.before, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), w.control);
        const QImage with = KitTest::grab(*w.control);
        const QColor highlight = w.control->palette().color(QPalette::Highlight);
        for (const QPoint p : {QPoint(0, 50), QPoint(199, 50), QPoint(100, 0), QPoint(100, 99), QPoint(1, 1)}) {
            EXPECT_EQ(with.pixelColor(p), highlight) << p.x() << "," << p.y();
            EXPECT_NE(without.pixelColor(p), highlight) << p.x() << "," << p.y();
        }
        EXPECT_EQ(with.pixelColor(100, 50), without.pixelColor(100, 50)) << "inside, what it draws";
        TestSupport::pressIn(*w.control, Qt::Key_Tab);
        EXPECT_EQ(KitTest::grab(*w.control), without) << "the frame goes with the keys";
    }
}

// Mended fault: a text box's copy menu opened by the Menu key only, from the
// window system's contextual event. Shift+F10 opens it too, at the caret.
TEST(MenuKeys, ATextBoxOpensItsMenuAtItsCaretByShiftF10) {
    Window w(kKinds[3], true);
    auto& box = static_cast<TextField&>(*w.control);
    ASSERT_TRUE(TestSupport::giveKeys(box));
    box.setCursorPosition(4);
    const TestSupport::MenuKeys seen = TestSupport::menuOfKey(box, Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_TRUE(seen.opened);
    EXPECT_TRUE(box.inputMethodQuery(Qt::ImCursorRectangle).toRect().adjusted(-1, 0, 1, 0).contains(w.at)) << "at the caret";
    EXPECT_EQ(box.text(), "12.3 / 4.5") << "the key typed nothing";
}

// A slider's menu, chosen by `row` from a click at `at` (the kit's chooser),
// then the bar's value.
int afterRow(ScrollBar& bar, QPoint at, const QString& row, std::vector<QString>* rows = nullptr) {
    ContextualMenu::setChooser([&](QMenu& m) -> QAction* {
        QAction* chosen = nullptr;
        for (QAction* a : m.actions()) {
            if (rows) rows->push_back(a->isSeparator() ? QStringLiteral("-") : a->text());
            if (a->text() == row) chosen = a;
        }
        return chosen;
    });
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, bar.mapToGlobal(at));
    QApplication::sendEvent(&bar, &click);
    ContextualMenu::setChooser({});
    return bar.value();
}

// Mended fault: the kit's slider kept the framework's scroll-bar menu: the
// Menu key opened it with no row active (a screen reader said nothing),
// Shift+F10 opened nothing, and a row of it moved the slider outside the
// window's history, which then started anew. The kit's menu opens by either
// key on its first row, "Top"; a chosen row is one step, which Ctrl+Z undoes
// with the steps before it kept; Escape changes nothing.
TEST(MenuKeys, ASlidersMenuIsTheKitsAndItsRowAStepOfTheWindowsHistory) {
    QWidget host;
    host.setWindowTitle(QStringLiteral("slider"));
    auto* bar = new ScrollBar(Qt::Vertical, &host);
    bar->setRange(0, 255);
    bar->setPageStep(10);
    bar->setFocusPolicy(Qt::StrongFocus);
    bar->setGeometry(10, 10, 22, 220);
    host.resize(200, 240);
    host.show();
    ASSERT_TRUE(TestSupport::giveKeys(*bar));
    WindowHistory& history = WindowHistory::of(bar);
    for (Qt::Key k : {Qt::Key_Home, Qt::Key_PageDown, Qt::Key_PageDown}) TestSupport::pressIn(*bar, k);
    ASSERT_EQ(bar->value(), 20);
    const std::size_t steps = history.undoCount();
    ASSERT_GE(steps, 2u);

    const std::vector<QString> rows = {"Top", "Bottom", "-", "Page up", "Page down", "-", "Scroll up", "Scroll down"};
    for (const auto& [key, mods] : {std::pair{Qt::Key_Menu, Qt::KeyboardModifiers{}},
                                    std::pair{Qt::Key_F10, Qt::KeyboardModifiers{Qt::ShiftModifier}}}) {
        SCOPED_TRACE(key == Qt::Key_Menu ? "Menu key" : "Shift+F10");
        const TestSupport::MenuKeys seen = TestSupport::keysInMenu(*bar, key, mods, {Qt::Key_Escape});
        ASSERT_TRUE(seen.opened);
        EXPECT_EQ(seen.rows, rows) << "the keys name no place for \"Scroll here\"";
        EXPECT_EQ(seen.active, "Top");
        EXPECT_EQ(bar->value(), 20) << "Escape changes nothing";
        EXPECT_EQ(history.undoCount(), steps);
    }
    const TestSupport::MenuKeys bottom = TestSupport::keysInMenu(*bar, Qt::Key_Menu, {}, {Qt::Key_Down, Qt::Key_Return});
    EXPECT_EQ(bottom.activeAfterKeys, "Bottom");
    ASSERT_EQ(bar->value(), 255);
    EXPECT_EQ(history.undoCount(), steps + 1) << "one step, the steps before it kept";
    TestSupport::pressIn(*bar, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(bar->value(), 20);
    TestSupport::pressIn(*bar, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(bar->value(), 10) << "the step before it";

    // A click's menu: "Scroll here" first, no row active, and it puts the
    // thumb's middle at the pointer, one step too.
    const TestSupport::MenuKeys clicked = TestSupport::keysInMenuOpenedBy(
        *bar,
        [&] {
            QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(11, 110), bar->mapToGlobal(QPoint(11, 110)));
            QApplication::sendEvent(bar, &click);
        },
        {Qt::Key_Escape}, false);
    ASSERT_TRUE(clicked.opened);
    EXPECT_EQ(clicked.rows.front(), "Scroll here");
    EXPECT_EQ(clicked.active, "");
    const std::size_t before = history.undoCount();
    EXPECT_NEAR(afterRow(*bar, QPoint(11, 110), QStringLiteral("Scroll here")), 128, 2) << "the bar's middle";
    EXPECT_EQ(history.undoCount(), before + 1);
    history.undo();
    EXPECT_EQ(bar->value(), 10);
}

// Across, the rows point as the arrow keys do: left toward the smaller
// end, right to left toward the larger one.
TEST(MenuKeys, ASlidersRowsAcrossPointAsItsArrowKeys) {
    QWidget host;
    auto* bar = new ScrollBar(Qt::Horizontal, &host);
    bar->setRange(0, 100);
    bar->setPageStep(10);
    bar->setValue(50);
    bar->setGeometry(10, 10, 200, 16);
    host.resize(240, 60);
    host.show();
    std::vector<QString> rows;
    EXPECT_EQ(afterRow(*bar, QPoint(100, 8), QStringLiteral("Page right"), &rows), 60);
    EXPECT_EQ(rows, (std::vector<QString>{"Scroll here", "-", "Left edge", "Right edge", "-", "Page left", "Page right", "-",
                                          "Scroll left", "Scroll right"}));
    EXPECT_EQ(afterRow(*bar, QPoint(100, 8), QStringLiteral("Scroll left")), 59);
    EXPECT_EQ(afterRow(*bar, QPoint(100, 8), QStringLiteral("Left edge")), 0);
    bar->setLayoutDirection(Qt::RightToLeft);
    EXPECT_EQ(afterRow(*bar, QPoint(100, 8), QStringLiteral("Left edge")), 100);
    EXPECT_EQ(afterRow(*bar, QPoint(100, 8), QStringLiteral("Page right")), 90);
}

// Whether a contextual event sent to a widget showed a menu: one that the
// framework runs in a loop of its own is closed from a timer and counted.
int menusOfEvent(QWidget& to, QContextMenuEvent::Reason reason, QPoint at) {
    int seen = 0;
    QTimer look;
    look.setInterval(5);
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            ++seen;
            popup->close();
        }
    });
    look.start();
    QContextMenuEvent event(reason, at, to.mapToGlobal(at));
    QApplication::sendEvent(&to, &event);
    if (QWidget* popup = QApplication::activePopupWidget()) {  // one shown without a loop of its own
        ++seen;
        popup->close();
    }
    return seen;
}

// Mended fault: the framework's own menus went round the kit's. A view's
// scroll bar (a text area's, a list's) opened "Scroll here / Top / ..."
// with no row active, whose rows no history holds; a main window's menu
// bar opened a menu that hid its toolbar; a read-only text of the
// framework's opened its standard menu by the Menu key with no row active,
// said by no screen reader, and by Shift+F10 not at all. A view's bar and a
// main window offer no menu; the framework's box opens its standard menu
// as the kit's open, on its first enabled row.
TEST(MenuKeys, TheFrameworksOwnMenusGoThroughTheKitOrAreNone) {
    QMainWindow main;
    main.setWindowTitle(QStringLiteral("frame"));
    main.addToolBar(QStringLiteral("Tools"))->addAction(QStringLiteral("RGB vs RGB"));
    main.menuBar()->addMenu(QStringLiteral("File"));
    auto* page = new QWidget;
    main.setCentralWidget(page);
    auto* area = new QPlainTextEdit(page);
    area->setGeometry(10, 10, 150, 60);
    area->setPlainText(QStringLiteral("line\n").repeated(40));
    auto* text = new QTextEdit(page);
    text->setReadOnly(true);
    text->setPlainText(QStringLiteral("sRGB IEC61966-2.1"));
    text->setGeometry(10, 80, 150, 40);
    auto* line = new QLineEdit(QStringLiteral("Display profiles"), page);
    line->setGeometry(10, 130, 150, 24);
    main.resize(300, 260);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));

    QScrollBar* bar = area->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    EXPECT_EQ(menusOfEvent(*bar, QContextMenuEvent::Mouse, QPoint(5, 20)), 0) << "a view's scroll bar";
    EXPECT_EQ(area->verticalScrollBar()->value(), 0);
    EXPECT_EQ(menusOfEvent(*main.menuBar(), QContextMenuEvent::Mouse, QPoint(200, 5)), 0) << "the menu bar";
    EXPECT_EQ(menusOfEvent(main, QContextMenuEvent::Mouse, QPoint(290, 250)), 0) << "the main window";

    QApplication::clipboard()->clear();  // no Paste row enabled
    for (QWidget* box : std::initializer_list<QWidget*>{text, line}) {
        SCOPED_TRACE(box->metaObject()->className());
        ASSERT_TRUE(TestSupport::giveKeys(*box));
        line->deselect();  // Tab selects a line's text: nothing selected, no Cut or Copy row enabled
        for (const auto& [key, mods] : {std::pair{Qt::Key_Menu, Qt::KeyboardModifiers{}},
                                        std::pair{Qt::Key_F10, Qt::KeyboardModifiers{Qt::ShiftModifier}}}) {
            SCOPED_TRACE(key == Qt::Key_Menu ? "Menu key" : "Shift+F10");
            const TestSupport::MenuKeys seen = TestSupport::keysInMenu(*box, key, mods, {Qt::Key_Escape});
            ASSERT_TRUE(seen.opened);
            EXPECT_FALSE(seen.active.isEmpty()) << "a row active as it opens";
            EXPECT_TRUE(seen.active.startsWith(QLatin1String("Select All"))) << seen.active.toStdString()
                                                                              << ": the first enabled row (nothing selected)";
        }
        const QPoint at(20, 10);
        const TestSupport::MenuKeys clicked = TestSupport::keysInMenuOpenedBy(
            *box,
            [&] {
                QContextMenuEvent click(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
                QApplication::sendEvent(box, &click);
            },
            {Qt::Key_Escape}, false);
        ASSERT_TRUE(clicked.opened);
        EXPECT_EQ(clicked.active, "") << "a click's menu: no row active";
    }
    // A row chosen from the standard menu does what it says.
    ASSERT_TRUE(TestSupport::giveKeys(*line));
    line->deselect();
    TestSupport::keysInMenu(*line, Qt::Key_Menu, {}, {Qt::Key_Return});
    EXPECT_EQ(line->selectedText(), "Display profiles") << "Select All selected all";
}

// Mended fault: the program's Open dialog (the framework's, not native)
// opened its list's menu (Rename, Delete, ...) by the Menu key with no row
// active, a screen reader silent, and by Shift+F10 not at all; its empty
// name box opened a menu of disabled rows that no reader says. The list's
// menu opens by Shift+F10 on its first row; a box's menu with no row to
// choose does not open, and the bell rings.
TEST(MenuKeys, TheOpenDialogsListAndNameBoxOpenTheirMenusAsTheKitsDo) {
    // The program's own dialog, in a folder of the test's.
    const TestSupport::TempDir folder;
    TestSupport::writeFile(folder / "lamp.txt", "x");
    Messages::Request r;
    r.kind = Messages::Kind::OpenFile;
    r.title = "Open";
    r.directory = folder.path().string();
    const std::unique_ptr<FileDialog::Dialog> made = TestSupport::buildFileDialog(r);
    FileDialog::Dialog& dialog = *made;
    dialog.show();
    QAbstractItemView* files = TestSupport::shownView(dialog);
    ASSERT_NE(files, nullptr);
    // The folder listed (off the main thread), so that the menu is the one
    // of its file, Rename first, not the one of no file.
    ASSERT_TRUE(QTest::qWaitFor([&] { return files->model()->rowCount(files->rootIndex()) == 1; }, 30000));
    files->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(TestSupport::waitForFocus(*files));
    // Its menu is made anew each time over the same rows: in each, the row
    // that takes the focus is one a screen reader can read (the framework
    // kept the row's object of the first menu, invalid from then on).
    static std::vector<bool> rowsValid;
    rowsValid.clear();
    const TestSupport::AccessibilityOn on([](QAccessibleEvent* e) {
        if (e->type() == QAccessible::Focus && qobject_cast<QMenu*>(e->object()) && e->child() >= 0)
            rowsValid.push_back(e->accessibleInterface() && e->accessibleInterface()->isValid());
    });
    for (int open = 0; open < 2; ++open) {
        SCOPED_TRACE(open);
        const TestSupport::MenuKeys seen = TestSupport::keysInMenu(*files, Qt::Key_F10, Qt::ShiftModifier, {Qt::Key_Escape});
        ASSERT_TRUE(seen.opened) << "Shift+F10 opened nothing";
        ASSERT_FALSE(seen.rows.empty());
        EXPECT_EQ(seen.active, seen.rows.front()) << "its first row";
    }
    EXPECT_EQ(rowsValid, (std::vector<bool>{true, true})) << "the rows told the focus, valid or not";

    QLineEdit* name = TestSupport::nameBox(dialog);
    ASSERT_NE(name, nullptr);
    name->clear();
    name->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(TestSupport::waitForFocus(*name));
    QApplication::clipboard()->clear();  // no Paste row
    int rung = 0;
    const TestSupport::HookScope bell(&Desktop::setBeepHook, std::function<void()>([&rung] { ++rung; }));
    int shown = 0;
    QTimer look;
    look.setInterval(5);
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (QWidget* popup = QApplication::activePopupWidget()) ++shown, popup->close();
    });
    look.start();
    TestSupport::pressIn(*name, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(shown, 0) << "a menu of disabled rows opened";
    EXPECT_EQ(rung, 1);
}

// Mended fault: a file dialog's side bar of places ("home", "Computer")
// opened its menu ("Remove") by a right-click only: the Menu key and
// Shift+F10 opened nothing. In the program's Open, Save (the print
// dialog's "..." chooser too) and folder dialogs each opens it on its
// first row at the place that has the keys:
// the place the dialog selected as it went there (the side bar then has
// no current item), or the one the arrow keys moved to; a place whose
// "Remove" is disabled ("Computer") opens no menu of no row to choose, and
// the bell rings.
TEST(MenuKeys, TheFileDialogsSideBarOpensItsMenuByTheKeysOnItsFirstRow) {
    const TestSupport::TempDir folder;
    TestSupport::writeFile(folder / "lamp.txt", "x");
    int rung = 0;
    const TestSupport::HookScope bell(&Desktop::setBeepHook, std::function<void()>([&rung] { ++rung; }));
    const std::pair<const char*, Messages::Kind> kinds[] = {{"Open", Messages::Kind::OpenFile},
                                                           {"Save", Messages::Kind::SaveFile},
                                                           {"folder", Messages::Kind::ChooseFolder}};
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {{Qt::Key_Menu, {}}, {Qt::Key_F10, Qt::ShiftModifier}};
    for (const auto& [what, kind] : kinds) {
        SCOPED_TRACE(what);
        Messages::Request r;
        r.title = "Places";
        r.directory = folder.path().string();
        const std::unique_ptr<FileDialog::Dialog> dialog = TestSupport::buildFileDialog(kind, r);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        QAbstractItemView* places = TestSupport::placesList(*dialog);
        ASSERT_NE(places, nullptr);
        const int count = places->model()->rowCount();
        ASSERT_GE(count, 2);
        // Whether a place's "Remove" is enabled: a place other than Computer.
        const auto removable = [&](int row) {
            return places->model()->index(row, 0).data().toString() != QLatin1String("Computer");
        };
        ASSERT_FALSE(removable(0)) << "the first place is Computer";
        ASSERT_TRUE(TestSupport::giveKeys(*places));
        // The last place selected as the dialog selects the place it goes
        // to, with no current item; then Home, which goes to Computer (the
        // dialog there selects it anew).
        places->selectionModel()->clear();
        places->selectionModel()->select(places->model()->index(count - 1, 0), QItemSelectionModel::Select);
        ASSERT_FALSE(places->currentIndex().isValid());
        for (const bool down : {false, true}) {
            SCOPED_TRACE(down ? "Computer" : "the last place");
            if (down) ASSERT_TRUE(TestSupport::pressIn(*places, Qt::Key_Home));
            const QModelIndexList selected = places->selectionModel()->selectedIndexes();
            ASSERT_EQ(selected.size(), 1);
            ASSERT_EQ(selected.front().row(), down ? 0 : count - 1);
            const bool opens = removable(selected.front().row());
            for (const auto& [key, mods] : keys) {
                SCOPED_TRACE(key == Qt::Key_Menu ? "Menu key" : "Shift+F10");
                const int rungBefore = rung;
                const TestSupport::MenuKeys seen = TestSupport::keysInMenu(*places, key, mods, {Qt::Key_Escape}, opens);
                EXPECT_TRUE(dialog->isVisible()) << "the keys closed the dialog";
                if (!opens) {
                    EXPECT_EQ(seen.active, "") << "a disabled row active";
                    EXPECT_EQ(rung, rungBefore + 1) << "a menu of no row to choose, and no bell";
                    ASSERT_TRUE(TestSupport::activeAgainAfterPopup(*places));
                    ASSERT_TRUE(TestSupport::waitForFocus(*places));
                    continue;
                }
                ASSERT_TRUE(seen.opened) << "no menu";
                ASSERT_FALSE(seen.rows.empty());
                EXPECT_EQ(seen.rows.front().toStdString(), "Remove");
                EXPECT_EQ(seen.active, seen.rows.front()) << "on its first row";
                EXPECT_EQ(rung, rungBefore);
            }
        }
        dialog->reject();
    }
}

// Whether the rows hold the number box's own two, their marks aside.
bool stepsAmong(const std::vector<QString>& rows) {
    const auto has = [&rows](const char* row) {
        return std::any_of(rows.begin(), rows.end(), [row](QString r) { return r.remove(QLatin1Char('&')) == row; });
    };
    return has("Step up") && has("Step down");
}

// A toolkit number box opens its whole menu by the Menu key and Shift+F10 on
// its first enabled row, and by a right-click on its text with no row active.
void opensItsWholeMenu(QAbstractSpinBox& box) {
    SCOPED_TRACE(box.objectName().toStdString());
    ASSERT_TRUE(TestSupport::giveKeys(box));
    const int value = box.property("value").toInt();
    for (const auto& [key, mods] : {std::pair{Qt::Key_Menu, Qt::KeyboardModifiers{}},
                                    std::pair{Qt::Key_F10, Qt::KeyboardModifiers{Qt::ShiftModifier}}}) {
        SCOPED_TRACE(key == Qt::Key_Menu ? "Menu key" : "Shift+F10");
        const TestSupport::MenuKeys seen = TestSupport::keysInMenu(box, key, mods, {Qt::Key_Escape});
        EXPECT_TRUE(seen.opened) << "no menu";
        if (!seen.opened) continue;
        EXPECT_TRUE(stepsAmong(seen.rows)) << "no Step up and Step down";
        EXPECT_FALSE(seen.firstEnabled.isEmpty());
        EXPECT_EQ(seen.active, seen.firstEnabled) << "on its first row";
        EXPECT_EQ(box.property("value").toInt(), value) << "Escape changes nothing";
    }
    auto* text = box.findChild<QLineEdit*>();
    ASSERT_NE(text, nullptr);
    QWindow* window = box.window()->windowHandle();
    const QPoint at = text->mapTo(box.window(), QPoint(4, text->height() / 2));
    const TestSupport::MenuKeys clicked = TestSupport::keysInMenuOpenedBy(
        box, [&] { QTest::mouseClick(window, Qt::RightButton, {}, at); }, {Qt::Key_Escape}, false);
    EXPECT_TRUE(clicked.opened) << "a right-click opened no menu";
    EXPECT_TRUE(stepsAmong(clicked.rows)) << "a right-click's menu without Step up and Step down";
    EXPECT_EQ(clicked.active, "");
}

// Mended fault: the print dialog's number boxes (Copies, the page range's,
// Printer Properties' margins) opened no menu by Shift+F10, and a
// right-click on one opened its text's menu without Step up and Step down.
// Each opens the toolkit's whole menu of a number box by every road.
TEST(MenuKeys, TheToolkitsNumberBoxesOpenTheirWholeMenuByEveryRoad) {
    const TestSupport::TempDir folder;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString((folder / "page.pdf").string()));
    const auto dialog = PrintDialog::build(printer);
    dialog->show();
    ASSERT_TRUE(TestSupport::waitForKeys(*dialog));
    for (QPushButton* b : dialog->findChildren<QPushButton*>())
        if (b->text().contains(QLatin1String("Options")) && b->text().contains(QLatin1String(">>"))) b->click();
    auto* copies = dialog->findChild<QSpinBox*>(QStringLiteral("copies"));
    ASSERT_NE(copies, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return copies->isVisible(); }, 5000)) << "Options >> showed no Copies";
    opensItsWholeMenu(*copies);

    auto* properties = dialog->findChild<QPushButton*>(QStringLiteral("properties"));
    ASSERT_NE(properties, nullptr);
    ASSERT_TRUE(properties->isEnabled());
    bool margins = false;
    const bool shown = TestSupport::answerModal<QDialog>(
        [&] { properties->click(); },
        [&](QDialog& props) {
            if (auto* top = props.findChild<QDoubleSpinBox*>(QStringLiteral("topMargin")); top && top->isVisible()) {
                margins = true;
                opensItsWholeMenu(*top);
            }
            props.reject();
        },
        [](const QDialog& d) { return d.windowTitle() == QLatin1String("Printer Properties"); });
    EXPECT_TRUE(shown) << "no Printer Properties";
    EXPECT_TRUE(margins) << "no margin box shown";
    dialog->reject();
}

// The number box's rows act as the toolkit's own: a step where the box can
// step (at its top, down alone), and Select All selects the number, not its
// prefix or suffix.
TEST(MenuKeys, ANumberBoxesRowsActAsTheToolkitsOwn) {
    QWidget host;
    auto* box = new QSpinBox(&host);
    box->setRange(0, 12);
    box->setValue(12);
    box->setPrefix(QStringLiteral("x"));
    box->setSuffix(QStringLiteral(" mm"));
    box->setGeometry(10, 10, 120, 28);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    auto* text = box->findChild<QLineEdit*>();
    ASSERT_NE(text, nullptr);
    const auto choose = [&](const char* row) {
        std::map<QString, bool> enabled;
        ContextualMenu::setChooser([&](QMenu& m) -> QAction* {
            QAction* chosen = nullptr;
            for (QAction* a : m.actions()) {
                const QString name = a->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
                enabled[name] = a->isEnabled();
                if (name == QLatin1String(row)) chosen = a;
            }
            return chosen;
        });
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), text->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(text, &click);
        ContextualMenu::setChooser({});
        return enabled;
    };
    std::map<QString, bool> rows = choose("Step up");
    EXPECT_FALSE(rows["Step up"]) << "at its top";
    EXPECT_TRUE(rows["Step down"]);
    EXPECT_EQ(box->value(), 12);
    choose("Step down");
    EXPECT_EQ(box->value(), 11);
    rows = choose("Step up");
    EXPECT_TRUE(rows["Step up"]);
    EXPECT_EQ(box->value(), 12);
    text->deselect();
    choose("Select All");
    EXPECT_EQ(text->selectedText().toStdString(), "12");
}

}  // namespace
