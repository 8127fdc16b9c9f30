// The Qt boxes behind the message service as the program shows them: the icon
// of each kind, the buttons of a question, and the save dialog's prompt above
// its folder view, and where the file dialogs start.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QApplication>
#include <QCompleter>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QSplitter>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTreeView>
#include <filesystem>

#include "platform/message_dialogs.h"
#include "platform/one_line_names.h"
#include "support/completion_rows.h"
#include "support/desktop_keys.h"
#include "support/focus_keys.h"
#include "support/input_method.h"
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

TEST(MessageDialogs, SaveDialogShowsItsPromptAboveTheFileName) {
    Messages::Request r;
    r.kind = Messages::Kind::SaveFile;
    r.title = "Save a CRI Report";
    r.detail = "CRI Report file name";
    r.fileName = "CRI_Report.txt";
    r.filter = "text (*.txt)";
    const auto dialog = Messages::buildSaveDialog(r);
    dialog->show();
    auto* prompt = dialog->findChild<QLabel*>(QStringLiteral("prompt"));
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->text(), "CRI Report file name");
    EXPECT_TRUE(prompt->isVisible());
    EXPECT_EQ(dialog->windowTitle(), "Save a CRI Report");
    // Above every other part of the dialog, the name field included.
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    EXPECT_LT(prompt->geometry().bottom(), name->mapTo(dialog.get(), QPoint(0, 0)).y());
    EXPECT_EQ(name->text(), "CRI_Report.txt");
    dialog->hide();

    r.detail.clear();
    EXPECT_EQ(Messages::buildSaveDialog(r)->findChild<QLabel*>(QStringLiteral("prompt")), nullptr);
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
    using Build = std::unique_ptr<QFileDialog> (*)(const Messages::Request&);
    const std::pair<const char*, Build> kinds[] = {
        {"Open", Messages::buildOpenDialog}, {"Save", Messages::buildSaveDialog}, {"folder", Messages::buildFolderDialog}};
    for (const double scale : {1.0, 1.5}) {
        QFont font = was;
        font.setPointSizeF(was.pointSizeF() * scale);
        QApplication::setFont(font);
        for (const auto& [what, build] : kinds) {
            SCOPED_TRACE(std::string(what) + " at " + std::to_string(font.pointSizeF()) + " pt");
            const auto dialog = build(openIn(folder));
            dialog->setViewMode(QFileDialog::Detail);
            dialog->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
            auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
            ASSERT_NE(view, nullptr);
            const QHeaderView* header = view->header();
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
            EXPECT_LE(QFontMetrics(view->font()).horizontalAdvance(date), header->sectionSize(3) - 8)
                << date.toStdString() << " cut";
            dialog->reject();
        }
    }
    QApplication::setFont(was);
}

// The Detail View of an Open dialog on the folder, its rows listed and
// drawn: null where either never came.
std::unique_ptr<QFileDialog> detailViewOn(const TestSupport::TempDir& folder, int rows) {
    auto dialog = Messages::buildOpenDialog(openIn(folder));
    dialog->setViewMode(QFileDialog::Detail);
    dialog->show();
    auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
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
int neededFor(const QTreeView& view, const QModelIndex& cell) {
    const int margins = 2 * (view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1);
    return QFontMetrics(view.font()).horizontalAdvance(cell.data().toString()) + margins;
}

// The width the file dialog's side bar needs for its widest place whole, as
// the toolkit measures the row it draws; and whether its list has it.
int placesNeed(const QListView& places) {
    int widest = 0;
    for (int row = 0; row < places.model()->rowCount(); ++row)
        widest = std::max(widest, places.sizeHintForIndex(places.model()->index(row, 0)).width());
    return widest;
}

bool placesWhole(const QListView& places) { return places.viewport()->width() >= placesNeed(places); }

// Whether the side bar shows its places whole or has the third of the
// splitter it may take (the test's screen is small, a home folder's name
// of any length).
bool placesRoomy(const QListView& places) {
    const auto* splitter = qobject_cast<const QSplitter*>(places.parentWidget());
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
        auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        QHeaderView* header = view->header();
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
    // Widths an earlier test or run saved (at a larger font) would be
    // restored by the 9 pt dialog and saved again, the columns never
    // narrowing: it starts from the toolkit's own.
    QSettings(QSettings::UserScope, QStringLiteral("QtProject")).remove(QStringLiteral("FileDialog/treeViewHeader"));
    const QFont was = QApplication::font();
    QFont font = was;
    font.setPointSizeF(9);
    QApplication::setFont(font);
    {
        const auto small = detailViewOn(folder, 3);
        ASSERT_NE(small, nullptr) << "the folder's rows never shown";
        ASSERT_TRUE(postedEventsHandled(*small));
    }  // its columns' widths saved as it closes
    QSettings saved(QSettings::UserScope, QStringLiteral("QtProject"));
    ASSERT_FALSE(saved.value(QStringLiteral("FileDialog/treeViewHeader")).toByteArray().isEmpty());

    for (const double points : {20.0, 28.0}) {
        SCOPED_TRACE(points);
        font.setPointSizeF(points);
        QApplication::setFont(font);
        const auto dialog = detailViewOn(folder, 3);
        ASSERT_NE(dialog, nullptr) << "the folder's rows never shown";
        auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        QHeaderView* header = view->header();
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
        if (points == 20.0) {
            ASSERT_LT(header->sectionSize(1), neededFor(*view, big)) << "the saved widths cut nothing at 20 pt";
        }
        for (const int column : {1, 2, 3})
            EXPECT_TRUE(QTest::qWaitFor([&] { return whole(column); }, 30000))
                << "column " << column << " " << header->sectionSize(column) << " wide for "
                << big.sibling(0, column).data().toString().toStdString();
        auto* places = dialog->findChild<QListView*>(QStringLiteral("sidebar"));
        ASSERT_NE(places, nullptr);
        if (points == 20.0) {
            ASSERT_LT(saved.value(QStringLiteral("FileDialog/sidebarWidth")).toInt() - 2 * places->frameWidth(),
                      placesNeed(*places))
                << "the saved side bar cuts no place at 20 pt";
        }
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
    auto* places = dialog->findChild<QListView*>(QStringLiteral("sidebar"));
    auto* splitter = dialog->findChild<QSplitter*>(QStringLiteral("splitter"));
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
    auto* places = dialog->findChild<QListView*>(QStringLiteral("sidebar"));
    auto* splitter = dialog->findChild<QSplitter*>(QStringLiteral("splitter"));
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
    // The columns' widths the dialog saves as it ends, put back once it has
    // (the guard ends after the dialog).
    struct PutBack {
        const QString key = QStringLiteral("FileDialog/treeViewHeader");
        const QVariant widths = QSettings(QSettings::UserScope, QStringLiteral("QtProject")).value(key);
        ~PutBack() {
            QSettings saved(QSettings::UserScope, QStringLiteral("QtProject"));
            if (widths.isValid()) saved.setValue(key, widths);
            else saved.remove(key);
        }
    } putBack;
    // From the toolkit's own widths, not those an earlier dialog saved.
    QSettings(QSettings::UserScope, QStringLiteral("QtProject")).remove(putBack.key);
    const TestSupport::TempDir folder;
    TestSupport::writeFile(folder / "lamp.txt", "x");
    TestSupport::writeFile(folder / "readings.cgats", "x");
    const auto dialog = detailViewOn(folder, 2);
    ASSERT_NE(dialog, nullptr) << "the folder's rows never shown";
    auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    QHeaderView* header = view->header();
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
    dialog->reject();
}

// Mended fault: a file name holding a line break, sorted first, made every
// row of the Detail View two lines tall (its rows are of the first one's
// height). Each line break shows as "⏎", every row one line as in a folder
// without such a name; the name the row stands for is the file's own, as a
// screen reader is told.
TEST(MessageDialogs, ANameHoldingALineBreakKeepsEveryRowOfTheDetailViewOneLine) {
    EXPECT_EQ(Messages::oneLineName(QStringLiteral("a\nb\r\nc\u2028d\u2029e\vf\fg\u0085h.cgats")),
              QStringLiteral("a\u23CEb\u23CE\u23CEc\u23CEd\u23CEe\u23CEf\u23CEg\u23CEh.cgats"));
    EXPECT_EQ(Messages::oneLineName(QStringLiteral("plain name.txt")), QStringLiteral("plain name.txt"));
    const TestSupport::TempDir plain, broken;
    for (const TestSupport::TempDir* folder : {&plain, &broken}) {
        TestSupport::writeFile(*folder / "b.cgats", "x");
        TestSupport::writeFile(*folder / "c.txt", "x");
    }
    TestSupport::writeFile(broken / "a\nb.cgats", "x");
    const auto reference = detailViewOn(plain, 2);
    ASSERT_NE(reference, nullptr);
    const auto* plainView = reference->findChild<QTreeView*>(QStringLiteral("treeView"));
    const int oneLine = plainView->visualRect(plainView->model()->index(0, 0, plainView->rootIndex())).height();
    ASSERT_GT(oneLine, 0);
    reference->reject();

    const auto dialog = detailViewOn(broken, 3);
    ASSERT_NE(dialog, nullptr);
    auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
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
    // Chosen, the row names the file whole.
    view->setCurrentIndex(first);
    view->selectionModel()->select(first, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->selectedFiles().value(0).endsWith(QStringLiteral("/a\nb.cgats")); },
                                30000))
        << dialog->selectedFiles().value(0).toStdString();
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
    Messages::Request r;
    r.kind = Messages::Kind::ChooseFolder;
    r.title = "Select a FOLDER to save the separate files";
    r.detail = "Do not select a file or write a file name!";
    const auto dialog = Messages::buildFolderDialog(r);
    auto* prompt = dialog->findChild<QLabel*>(QStringLiteral("prompt"));
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->text(), "Do not select a file or write a file name!");
    EXPECT_EQ(dialog->fileMode(), QFileDialog::Directory);
    EXPECT_EQ(dialog->windowTitle(), "Select a FOLDER to save the separate files");
}

// Mended fault: without a Documents folder an open dialog started in the home
// folder with "Documents" already typed as the file name.
TEST(MessageDialogs, FileDialogsWithoutTheirFolderStartAtHomeWithAnEmptyName) {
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

        const auto dialog = Messages::buildOpenDialog(rec.requests()[0]);
        EXPECT_EQ(dialog->directory().absolutePath(), QDir(QString::fromStdString(home.path().string())).absolutePath());
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text(), "");
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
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
    for (const auto& build : {Messages::buildOpenDialog, Messages::buildSaveDialog}) {
        const auto dialog = build(r);
        dialog->show();
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        const QString inSub = QString::fromStdString((home / "sub" / "x.txt").string());
        const QString here = QString::fromStdString((home / "here.txt").string());
        for (const auto& [typed, file] : {std::pair{inSub, inSub}, std::pair{QStringLiteral("here.txt"), here}}) {
            name->clearFocus();  // as in the moment no window is active
            TestSupport::press(*name, TestSupport::kSelectAll);
            QTest::keyClick(name, Qt::Key_Backspace);
            TestSupport::typeText(*name, typed);
            EXPECT_EQ(name->text().toStdString(), typed.toStdString());
            EXPECT_EQ(dialog->selectedFiles().join(QLatin1Char('|')).toStdString(), file.toStdString()) << typed.toStdString();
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
    const QString home = QDir::homePath();
    // The side bar's places as the desktop's first run has them (the
    // framework keeps a dialog's places for the next); the program's own
    // dialog, which judges no file by its contents.
    Messages::buildOpenDialog(openIn(TestSupport::TempDir()))
        ->setSidebarUrls({QUrl(QStringLiteral("file:")), QUrl::fromLocalFile(home)});
    for (const auto& build : {Messages::buildOpenDialog, Messages::buildSaveDialog, Messages::buildFolderDialog}) {
        Messages::Request r;
        r.title = "At home";
        r.directory = home.toStdString();
        const auto dialog = build(r);
        dialog->show();
        auto* places = dialog->findChild<QListView*>(QStringLiteral("sidebar"));
        ASSERT_NE(places, nullptr);
        int row = -1;
        for (int i = 0; i < places->model()->rowCount(); ++i)
            if (places->model()->index(i, 0).data(Qt::UserRole + 1).toUrl() == QUrl::fromLocalFile(home)) row = i;
        ASSERT_GT(row, 0) << "home is a place of the side bar, after Computer";
        ASSERT_TRUE(TestSupport::giveKeys(*places));
        const QModelIndexList selected = places->selectionModel()->selectedIndexes();
        ASSERT_EQ(selected.size(), 1) << "no place shows selected";
        EXPECT_EQ(selected.front().row(), row);
        EXPECT_EQ(places->currentIndex().row(), row);
        ASSERT_TRUE(TestSupport::pressIn(*places, Qt::Key_Up));
        EXPECT_TRUE(QTest::qWaitFor([&] { return places->currentIndex().row() == row - 1; }, 10000))
            << "Up went to " << places->currentIndex().row();
        dialog->hide();
    }
    const TestSupport::TempDir first, second;
    const QString a = QString::fromStdString(first.path().string()), b = QString::fromStdString(second.path().string());
    for (const auto& build : {Messages::buildOpenDialog, Messages::buildSaveDialog, Messages::buildFolderDialog}) {
        // Made in the second folder, then gone to the first: the side bar selects it.
        const auto dialog = build(openIn(second));
        dialog->setSidebarUrls({QUrl(QStringLiteral("file:")), QUrl::fromLocalFile(a), QUrl::fromLocalFile(b)});
        dialog->setDirectory(a);
        dialog->show();
        auto* places = dialog->findChild<QListView*>(QStringLiteral("sidebar"));
        ASSERT_NE(places, nullptr);
        ASSERT_TRUE(TestSupport::giveKeys(*places));
        const auto at = [&](int row) { return places->currentIndex().isValid() && places->currentIndex().row() == row; };
        ASSERT_TRUE(QTest::qWaitFor([&] { return at(1); }, 10000)) << "no current place where the dialog is";
        // Down to the second folder, Up back, Up to Computer, Down again.
        const std::pair<Qt::Key, int> steps[] = {{Qt::Key_Down, 2}, {Qt::Key_Up, 1}, {Qt::Key_Up, 0}, {Qt::Key_Down, 1}};
        for (const auto& [key, row] : steps) {
            SCOPED_TRACE(row);
            ASSERT_TRUE(TestSupport::pressIn(*places, key));
            const QString folder = row == 0 ? QString() : row == 1 ? a : b;
            ASSERT_TRUE(QTest::qWaitFor([&] { return at(row) && (row == 0 || dialog->directory().absolutePath() == folder); },
                                        10000))
                << "at " << places->currentIndex().row() << " in " << dialog->directory().absolutePath().toStdString();
            const QModelIndexList selected = places->selectionModel()->selectedIndexes();
            ASSERT_EQ(selected.size(), 1);
            EXPECT_EQ(selected.front().row(), row) << "the place selected is not the current one";
        }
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
    for (const auto& build : {Messages::buildOpenDialog, Messages::buildSaveDialog}) {
        const auto dialog = build(r);
        dialog->show();
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* list = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"));
        ASSERT_TRUE(name && list && list->selectionModel());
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
    for (const char* name : {"lamp-1.txt", "lamp-2.txt", "lamp-3.txt"}) TestSupport::writeFile(home / name, "x");
    const Messages::Request r = openIn(home);
    for (const auto& build : {Messages::buildOpenDialog, Messages::buildSaveDialog, Messages::buildFolderDialog}) {
        const auto dialog = build(r);
        dialog->show();
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(name && name->completer());
        QCompleter* completer = name->completer();
        name->setFocus();
        TestSupport::typeText(*name, QString::fromStdString(home.path().string() + "/lamp"));
        completer->complete();  // the list as it comes up, once its folder is read
        ASSERT_FALSE(completer->completionPrefix().isEmpty());
        name->clear();  // as the dialog clears it on going into a folder
        EXPECT_FALSE(completer->popup()->isVisible());
        EXPECT_TRUE(completer->completionPrefix().isEmpty()) << completer->completionPrefix().toStdString();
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
    const QString folder = QString::fromStdString(home.path().string());
    const Messages::Request r = openIn(home);
    for (const auto& build : {Messages::buildOpenDialog, Messages::buildSaveDialog, Messages::buildFolderDialog}) {
        const auto dialog = build(r);
        dialog->show();
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        const QFileSystemModel* files = dialog->findChild<QFileSystemModel*>();
        ASSERT_TRUE(name && name->completer() && files);
        ASSERT_TRUE(QTest::qWaitFor([&] { return files->rowCount(files->index(folder)) == kEntries; }, 60000))
            << "the folder's " << kEntries << " entries were never listed";
        name->setFocus();
        const int measured = TestSupport::rowsMeasuredAsTyped(*name, QStringLiteral("lamp-"), kEntries);
        ASSERT_GE(measured, 0) << "the list never came up laid out with the folder's " << kEntries << " entries";
        EXPECT_LT(measured, kEntries / 10) << "rows measured for a list of " << kEntries;
        dialog->hide();
    }
}

}  // namespace
