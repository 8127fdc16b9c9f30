// A folder on a share that answers late (100 ms a look) or stops answering
// (its server gone) holds only its own listing: while a person moves
// through its rows, sorts by each column, switches views, types a name,
// goes by Look in, the side bar, a typed folder and Back, opens a dialog
// there, opens a file of it and closes the dialog, the main thread goes on
// answering a timer's ping and never looks at the share, nor waits on it.
// Run in a fresh copy of the test executable with a shim that makes one
// folder such a share; a watch on a thread of its own lets the share
// answer again as soon as the main thread is held in a look at it, so that
// a held dialog fails the test instead of hanging it. (How long the main
// thread stands still there is measured in bench/, on the same roads.)
#include <dlfcn.h>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QUrl>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "file_dialog/detail_view.h"
#include "file_dialog/dialog_driving.h"
#include "file_dialog/file_dialog.h"
#include "file_dialog/folder_on_disk.h"
#include "file_dialog/list_view.h"
#include "file_dialog/places_bar.h"
#include "app/desktop.h"
#include "app/widgets/list_box.h"
#include "app/widgets/popup_menu.h"
#include "app/widgets/text_field.h"
#include "platform/message_service.h"
#include "file_dialog/test_copy.h"
#include "support/preload_shim.h"
#include "support/paint_count.h"
#include "support/window_close.h"

namespace {

using TestSupport::shimSymbol;

using namespace FolderTest;

constexpr const char* kChild = "VELQUOR_HELD_SHARE_CHILD";

struct Share {
    std::atomic<int>* stopped = shimSymbol<std::atomic<int>>("velquorShareStopped");
    std::atomic<int>* lateMs = shimSymbol<std::atomic<int>>("velquorShareLateMs");
    std::atomic<int>* mainLooks = shimSymbol<std::atomic<int>>("velquorShareMainLooks");
    std::atomic<int>* heldNow = shimSymbol<std::atomic<int>>("velquorShareHeldNow");
    std::atomic<int>* mainHeldNow = shimSymbol<std::atomic<int>>("velquorShareMainHeldNow");
    const char* firstMainLook = shimSymbol<const char>("velquorShareFirstMainLook");
    bool there() const { return stopped && lateMs && mainLooks && heldNow && mainHeldNow && firstMainLook; }
    void answer() {
        stopped->store(0);
        lateMs->store(0);
    }
};

qint64 now() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The main thread's ping: a timer every 20 ms counting its runs and noting
// the longest it did not run; and the watch that lets the share answer
// where the main thread is held in a look at it.
class Pings {
public:
    explicit Pings(Share& share) : share_(share) {
        last_ = now();
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const qint64 at = now();
            longest_ = std::max(longest_, at - last_.load());
            last_ = at;
            ++ticks_;
        });
        timer_.start(20);
        watch_ = std::thread([this] {
            while (!end_) {
                if (share_.mainHeldNow->load() > 0) {
                    letGo_ = true;
                    share_.answer();
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
    }
    ~Pings() {
        end_ = true;
        watch_.join();
    }
    void restart() {
        letGo_ = false;
        longest_ = 0;
        last_ = now();
    }
    qint64 longest() const { return longest_; }
    int ticks() const { return ticks_; }
    bool letGo() const { return letGo_; }

private:
    Share& share_;
    QTimer timer_;
    std::atomic<qint64> last_{0};
    qint64 longest_ = 0;
    int ticks_ = 0;
    std::atomic<bool> end_{false};
    std::atomic<bool> letGo_{false};
    std::thread watch_;
};

using Paints = TestSupport::PaintCount;

QPoint middleOf(const QHeaderView& heading, int column) {
    return {heading.sectionViewportPosition(column) + heading.sectionSize(column) / 2, heading.height() / 2};
}

struct Road {
    const char* name;
    std::function<void()> act;
    std::function<bool()> shown;  // what the road ends in, once drawn
};

// Walks the roads with the share as it now is: each must end in what it
// shows with the main thread answering, never looking at the share.
void walk(Share& share, Pings& pings, const std::vector<Road>& roads, const char* how) {
    for (const Road& road : roads) {
        SCOPED_TRACE(testing::Message() << how << ", " << road.name);
        share.mainLooks->store(0);
        pings.restart();
        road.act();
        const int ticks = pings.ticks();
        // Drawn, and the timer has run since (twice, so that a ping put off
        // by the road's paint is counted); or the share made to answer.
        const bool ended =
            waitFor([&] { return pings.letGo() || (road.shown() && pings.ticks() >= ticks + 2); }, 60000);
        EXPECT_EQ(share.mainLooks->load(), 0) << "the main thread looked at the share, first at "
                                               << (share.mainLooks->load() ? share.firstMainLook : "")
                                               << " (and did not answer for " << pings.longest() << " ms)";
        // A held road fails once: the roads after it would find the share answering.
        ASSERT_FALSE(pings.letGo()) << "the share had to answer for the main thread to go on";
        ASSERT_TRUE(ended) << "never shown; looks held now: " << share.heldNow->load();
    }
}

TEST(HeldShareInChild, TheMainThreadAnswersAndNeverLooksAtAShareThatIsLateOrStopped) {
    if (!std::getenv(kChild)) GTEST_SKIP() << "run by HeldShare in a copy with the shim";
    Share share;
    ASSERT_TRUE(share.there()) << "the shim is not in this process";
    const QString shareRoot = QString::fromLocal8Bit(std::getenv("VELQUOR_SHARE"));
    const QString files = shareRoot + QStringLiteral("/files");
    const QString other = QString::fromLocal8Bit(std::getenv("VELQUOR_OTHER_FOLDER"));

    FileDialog::Setup setup;
    setup.mode = FileDialog::Mode::Open;
    setup.folder = files;
    FileDialog::Dialog dialog(setup);
    dialog.resize(900, 700);
    auto* detail = dialog.findChild<FileDialog::DetailView*>();
    auto* list = dialog.findChild<FileDialog::ListView*>();
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* listButton = dialog.findChild<QAbstractButton*>(QStringLiteral("listModeButton"));
    auto* detailButton = dialog.findChild<QAbstractButton*>(QStringLiteral("detailModeButton"));
    auto* back = dialog.findChild<QAbstractButton*>(QStringLiteral("backButton"));
    auto* lookIn = dialog.findChild<PopupMenu*>(QStringLiteral("lookInCombo"));
    auto* places = dialog.findChild<FileDialog::PlacesBar*>();
    ASSERT_TRUE(detail && list && name && listButton && detailButton && back && lookIn && places);
    // The share is a place of the side bar too, as a person puts it there.
    ASSERT_TRUE(places->putIn({shareRoot}, -1));
    Paints inDetail(*detail->viewport()), inList(*list->viewport());
    detailButton->click();
    dialog.show();
    ASSERT_TRUE(listedAt(dialog, files));
    ASSERT_TRUE(waitFor([&] { return detail->isVisible() && inDetail.count > 0; }));
    Pings pings(share);

    const auto drawn = [](Paints& paints, QWidget& view) {
        const int before = paints.count;
        return std::function<bool()>([&paints, &view, before] { return view.isVisible() && paints.count > before; });
    };
    std::vector<Road> roads;
    // Each road's act notes the paints before it, and its end waits for one after.
    const auto keyRoad = [&](const char* what, QAbstractItemView& view, Paints& paints, Qt::Key k) {
        auto seen = std::make_shared<std::function<bool()>>();
        roads.push_back({what,
                         [&drawn, seen, k, v = &view, p = &paints] {
                             *seen = drawn(*p, *v);
                             v->setFocus();
                             key(*v, k);
                         },
                         [seen] { return (*seen)(); }});
    };
    const auto sortRoad = [&](const char* what, int column) {
        auto seen = std::make_shared<std::function<bool()>>();
        roads.push_back({what,
                         [&, seen, column] {
                             *seen = drawn(inDetail, *detail);
                             QHeaderView* heading = detail->horizontalHeader();
                             QTest::mouseClick(heading->viewport(), Qt::LeftButton, {}, middleOf(*heading, column));
                         },
                         [&, seen, column] { return (*seen)() && dialog.model().sortColumn() == column; }});
    };
    keyRoad("Down", *detail, inDetail, Qt::Key_Down);
    keyRoad("PageDown", *detail, inDetail, Qt::Key_PageDown);
    keyRoad("End", *detail, inDetail, Qt::Key_End);
    keyRoad("Home", *detail, inDetail, Qt::Key_Home);
    sortRoad("a sort by Size", 1);
    sortRoad("a sort by Type", 2);
    sortRoad("a sort by Date Modified", 3);
    sortRoad("a sort by Name", 0);
    {
        auto seen = std::make_shared<std::function<bool()>>();
        roads.push_back({"the List View", [&, seen] {
                             *seen = drawn(inList, *list);
                             listButton->click();
                         },
                         [seen] { return (*seen)(); }});
    }
    keyRoad("Down in the List View", *list, inList, Qt::Key_Down);
    keyRoad("PageDown in the List View", *list, inList, Qt::Key_PageDown);
    keyRoad("End in the List View", *list, inList, Qt::Key_End);
    keyRoad("Home in the List View", *list, inList, Qt::Key_Home);
    {
        auto seen = std::make_shared<std::function<bool()>>();
        roads.push_back({"the Detail View", [&, seen] {
                             *seen = drawn(inDetail, *detail);
                             detailButton->click();
                         },
                         [seen] { return (*seen)(); }});
    }

    // Each walk starts in the Detail View by name, at the first row, drawn
    // (the share answering).
    const auto start = [&] {
        detailButton->click();
        detail->sortByColumn(0, Qt::AscendingOrder);
        const auto seen = drawn(inDetail, *detail);
        detail->setCurrentIndex(dialog.model().index(0, 0));
        detail->scrollToTop();
        detail->viewport()->update();
        return waitFor(seen);
    };
    ASSERT_TRUE(start());
    share.lateMs->store(100);
    walk(share, pings, roads, "a share 100 ms late");
    share.answer();
    ASSERT_TRUE(start());
    share.stopped->store(1);
    walk(share, pings, roads, "a stopped share");
    share.answer();
    ASSERT_TRUE(start());

    // Still stopped: another folder is gone to and lists, the share is gone
    // back to (its listing held), and Escape closes the dialog.
    const std::vector<Road> away = {
        {"a name typed, its completions shown",
         [&] {
             name->setFocus();
             name->selectAll();
             type(*name, QStringLiteral("f01"));
         },
         [&] { return name->text() == QLatin1String("f01"); }},
        {"a path on the share typed, its folder's completions asked",
         [&] {
             name->selectAll();
             type(*name, shareRoot + QStringLiteral("/fi"));
         },
         [&] { return name->text() == shareRoot + QStringLiteral("/fi"); }},
        {"Look in: the share", [&] { lookIn->setListIndex(1); },
         [&] { return dialog.folder() == shareRoot && share.heldNow->load() > 0; }},
        {"another folder typed",
         [&] {
             name->setFocus();
             name->setText(other);
             key(*name, Qt::Key_Return);
         },
         [&] { return dialog.folder() == other && dialog.model().complete(); }},
        {"Back to the stopped share", [&] { back->click(); }, [&] { return dialog.folder() == shareRoot; }},
        {"Back to its files", [&] { back->click(); }, [&] { return dialog.folder() == files && share.heldNow->load() > 1; }},
        {"the share's place clicked",
         [&] {
             ListBox& rows = places->list();
             const int row = int(places->places().indexOf(shareRoot));
             QTest::mouseClick(rows.viewport(), Qt::LeftButton, {}, rows.visualRect(rows.model()->index(row, 0)).center());
         },
         [&] { return places->list().currentIndex().row() == int(places->places().indexOf(shareRoot)); }},
        {"Escape", [&] { key(*detail, Qt::Key_Escape); }, [&] { return !dialog.isVisible(); }},
    };
    share.stopped->store(1);
    walk(share, pings, away, "a stopped share");
    share.answer();

    // A dialog opened at the stopped share (the folder last read from) opens
    // there, its listing held, and Escape closes it.
    std::unique_ptr<FileDialog::Dialog> opened;
    share.stopped->store(1);
    walk(share, pings,
         {{"a dialog opened at the stopped share",
           [&] {
               opened = std::make_unique<FileDialog::Dialog>(setup);
               opened->show();
           },
           [&] { return opened->isVisible() && opened->folder() == files; }},
          {"Escape", [&] { key(*opened->findChild<FileDialog::DetailView*>(), Qt::Key_Escape); },
           [&] { return !opened->isVisible(); }}},
         "a stopped share");
    share.answer();
    opened.reset();

    // An Open and a Save of a file typed on the stopped share from another
    // folder: the look at it held, the dialog answers and Escape closes it.
    for (const FileDialog::Mode mode : {FileDialog::Mode::Open, FileDialog::Mode::Save}) {
        FileDialog::Setup elsewhere;
        elsewhere.mode = mode;
        elsewhere.folder = other;
        FileDialog::Dialog typedIn(elsewhere);
        typedIn.show();
        ASSERT_TRUE(listedAt(typedIn, other));
        auto* box = typedIn.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(box);
        box->setText(files + (mode == FileDialog::Mode::Open ? QStringLiteral("/f0002.pdf") : QStringLiteral("/new.txt")));
        const int held = share.heldNow->load();
        share.stopped->store(1);
        walk(share, pings,
             {{"Open or Save typed on the share", [&] { key(*box, Qt::Key_Return); },
               [&] { return typedIn.isVisible() && share.heldNow->load() > held; }},
              {"Escape while the look is held", [&] { key(*box, Qt::Key_Escape); },
               [&] { return !typedIn.isVisible(); }}},
             mode == FileDialog::Mode::Open ? "an Open on a stopped share" : "a Save on a stopped share");
        share.answer();
        EXPECT_EQ(typedIn.result(), QDialog::Rejected);
    }

    // On a share 700 ms late, the Open of a file typed there goes on past
    // the dialog's wait for its look and opens it as the look answers.
    {
        FileDialog::Setup elsewhere;
        elsewhere.folder = other;
        FileDialog::Dialog lateOpen(elsewhere);
        lateOpen.show();
        ASSERT_TRUE(listedAt(lateOpen, other));
        auto* box = lateOpen.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(box);
        box->setText(files + QStringLiteral("/f0002.pdf"));
        share.lateMs->store(700);
        walk(share, pings,
             {{"Open typed on the share", [&] { key(*box, Qt::Key_Return); },
               [&] { return !lateOpen.isVisible() && lateOpen.result() == QDialog::Accepted; }}},
             "a share 700 ms late");
        share.answer();
        EXPECT_EQ(lateOpen.chosenPath(), files + QStringLiteral("/f0002.pdf"));
    }

    // Open on a file of the stopped share, chosen by Return on its row,
    // takes it as the listing has it.
    FileDialog::Dialog open(setup);
    open.show();
    ASSERT_TRUE(listedAt(open, files));
    auto* openDetail = open.findChild<FileDialog::DetailView*>();
    ASSERT_TRUE(openDetail);
    openDetail->setCurrentIndex(open.model().index(open.model().rowOfName(QStringLiteral("f0001.csv")), 0));
    ASSERT_EQ(open.model().rowOfName(QStringLiteral("f0001.csv")), openDetail->currentIndex().row());
    share.stopped->store(1);
    walk(share, pings,
         {{"Return on a file's row", [&] { key(*openDetail, Qt::Key_Return); },
           [&] { return !open.isVisible() && open.result() == QDialog::Accepted; }}},
         "a stopped share");
    share.answer();
    EXPECT_EQ(open.chosenPath(), files + QStringLiteral("/f0001.csv"));
    std::fputs("WALKED EVERY ROAD\n", stderr);
}

// The environment of a copy of the test executable that runs its own part
// with the shim holding the folder's "share"; empty (and `why`) where the
// shim cannot be preloaded.
std::vector<std::string> copyEnvironment(FolderOnDisk& dir, std::string& why) {
    std::vector<std::string> env = TestSupport::preloadShim(VELQUOR_HELD_SHARE_SHIM, why);
    if (env.empty()) return env;
    env.push_back(std::string(kChild) + "=1");
    env.push_back("VELQUOR_SHARE=" + dir.at(QStringLiteral("share")).toStdString());
    env.push_back("ASAN_OPTIONS=verify_asan_link_order=0");
    return env;
}

// Runs the copy's tests of `filter` in that environment: it ends by itself,
// its one test passed and said `walked`, the line it writes at its end.
void expectCopyPassed(const char* filter, const std::vector<std::string>& env, FolderOnDisk& dir, const char* walked) {
    const CopyEnd end = runTestCopy(filter, env, dir.at(QStringLiteral("child.log")), 300000);
    ASSERT_TRUE(end.started) << "the copy could not be started";
    ASSERT_TRUE(end.ended) << "the copy was held:\n" << end.said.toStdString();
    EXPECT_TRUE(end.passed()) << end.said.toStdString();
    EXPECT_TRUE(end.said.contains(QLatin1String(walked))) << end.said.toStdString();
    EXPECT_TRUE(end.said.contains(QLatin1String("[  PASSED  ] 1 test"))) << end.said.toStdString();
}

TEST(HeldShare, AShareThatIsLateOrStoppedHoldsOnlyItsListingNeverTheMainThread) {
    if (std::getenv(kChild)) GTEST_SKIP() << "the copy runs only its own part";
    FolderOnDisk dir;
    ASSERT_TRUE(dir.valid());
    ASSERT_TRUE(dir.folder(QStringLiteral("share")) && dir.folder(QStringLiteral("share/files")) &&
                dir.folder(QStringLiteral("other")));
    ASSERT_TRUE(dir.file(QStringLiteral("other/lamp.txt")));
    // 2,000 entries of several kinds, sizes and dates, a few of them folders.
    const char* endings[] = {".txt", ".csv", ".pdf", ".icc", ""};
    for (int i = 0; i < 2000; ++i) {
        const QString n = QStringLiteral("share/files/f%1%2").arg(i, 4, 10, QLatin1Char('0')).arg(QLatin1String(endings[i % 5]));
        ASSERT_TRUE(i % 100 == 7 ? dir.folder(n) : dir.file(n, i % 37, 86400 * (1 + i % 23)));
    }
    std::string why;
    std::vector<std::string> env = copyEnvironment(dir, why);
    if (env.empty()) GTEST_SKIP() << why;
    env.push_back("VELQUOR_OTHER_FOLDER=" + dir.at(QStringLiteral("other")).toStdString());
    expectCopyPassed("HeldShareInChild.*", env, dir, "WALKED EVERY ROAD");
}

// A folder made, an entry renamed or deleted and a folder dropped on the
// side bar, each on a share that stops answering as it is asked: the
// dialog answers meanwhile and never waits on the share, a second change
// of the same entry is refused saying so, Escape and the close box close
// the dialog, and each change is done and shown (a new folder's name
// opened on its row, a renamed entry current under its new name, a refusal
// told) once the share answers, even where its dialog has gone.
TEST(HeldShareWritesInChild, WritesOnAStoppedShareLeaveTheDialogAnsweringAndAreDoneAsItAnswers) {
    if (!std::getenv(kChild)) GTEST_SKIP() << "run by HeldShare in a copy with the shim";
    Share share;
    ASSERT_TRUE(share.there()) << "the shim is not in this process";
    const QString shareRoot = QString::fromLocal8Bit(std::getenv("VELQUOR_SHARE"));
    const QString files = shareRoot + QStringLiteral("/files");
    const auto at = [&](const char* name) { return files + QLatin1Char('/') + QLatin1String(name); };
    std::vector<std::string> told;
    Messages::setHandler([&told](const Messages::Request& r) {
        told.push_back(r.text);
        return Messages::Answer{};
    });
    struct Unhandle {
        ~Unhandle() { Messages::setHandler({}); }
    } unhandle;

    FileDialog::Setup setup;
    setup.mode = FileDialog::Mode::Open;
    setup.folder = files;
    const auto opened = [&] {
        auto dialog = std::make_unique<FileDialog::Dialog>(setup);
        dialog->resize(900, 700);
        dialog->findChild<QAbstractButton*>(QStringLiteral("detailModeButton"))->click();
        dialog->show();
        return dialog;
    };
    std::unique_ptr<FileDialog::Dialog> dialog = opened();
    ASSERT_TRUE(listedAt(*dialog, files));
    auto* detail = dialog->findChild<FileDialog::DetailView*>();
    auto* make = dialog->findChild<QAbstractButton*>(QStringLiteral("newFolderButton"));
    auto* places = dialog->findChild<FileDialog::PlacesBar*>();
    ASSERT_TRUE(detail && make && places);
    Pings pings(share);
    const auto rowOf = [&](const char* name) { return dialog->model().rowOfName(QLatin1String(name)); };
    const auto editor = [&]() -> TextField* {
        // (A field closed is let go later: hidden until then.)
        if (dialog)
            for (TextField* field : dialog->findChildren<TextField*>(QStringLiteral("nameEditor")))
                if (field->isVisible()) return field;
        return static_cast<TextField*>(nullptr);
    };
    const auto current = [&](const char* name) {
        detail->setFocus();
        detail->setCurrentIndex(dialog->model().index(rowOf(name), 0));
        return detail->currentIndex().row() == rowOf(name);
    };
    const auto stillChanged = [](const char* name) {
        return QStringLiteral("\"%1\" is still being changed: its folder has not answered yet.\nPlease try again once it answers.")
            .arg(QLatin1String(name));
    };
    const auto heldMore = [&] {
        const int held = share.heldNow->load();
        return [&share, held] { return share.heldNow->load() > held; };
    };

    std::function<bool()> out;  // the write of the road walked is out
    // F2 on the current entry, a name typed and Return: the field closes
    // as the rename is out.
    const auto renameRoad = [&](const char* what, const char* to) {
        return Road{what,
                    [&, to] {
                        out = heldMore();
                        key(*detail, Qt::Key_F2);
                        TextField* field = editor();
                        ASSERT_NE(field, nullptr);
                        field->selectAll();
                        type(*field, QLatin1String(to));
                        key(*field, Qt::Key_Return);
                    },
                    [&] { return out() && !editor(); }};
    };
    // Delete on the current entry, its question answered Yes as the share stops.
    const std::function<void()> deleteAsTheShareStops = [&] {
        out = heldMore();
        FolderTest::answerBox([&] { key(*detail, Qt::Key_Delete); },
                              [&](QMessageBox& box) {
                                  share.stopped->store(1);
                                  box.button(QMessageBox::Yes)->click();
                              });
    };
    // A path dragged in below the side bar's places and dropped: whether the drop was taken.
    const auto dropOnBar = [&](const QString& path) {
        ListBox& list = places->list();
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        const QPoint point(5, list.viewport()->height() - 3);
        QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(list.viewport(), &enter);
        QDragMoveEvent move(point, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(list.viewport(), &move);
        QDropEvent drop(QPointF(point), Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(list.viewport(), &drop);
        return drop.isAccepted();
    };

    // New Folder: a second one there refused while the first is out; the
    // folder's name opened on its row once it is made.
    QString second;
    share.stopped->store(1);
    walk(share, pings,
         {{"New Folder",
           [&] {
               out = heldMore();
               make->click();
           },
           [&] { return out() && dialog->isVisible(); }},
          {"New Folder again", [&] { second = FolderTest::boxText([&] { make->click(); }); },
           [&] { return !second.isEmpty(); }}},
         "a stopped share");
    EXPECT_EQ(second, QStringLiteral("A new folder is still being made in \"%1\": the folder has not answered yet.\n"
                                     "Please try again once it answers.")
                          .arg(files));
    EXPECT_EQ(rowOf("New Folder"), -1);
    share.answer();
    ASSERT_TRUE(waitFor([&] { return editor() && rowOf("New Folder") >= 0; }));
    EXPECT_TRUE(QFileInfo(at("New Folder")).isDir());
    EXPECT_FALSE(QFileInfo::exists(at("New Folder 2"))) << "the second New Folder was made too";
    EXPECT_EQ(editor()->text(), QStringLiteral("New Folder"));
    EXPECT_TRUE(detail->visualRect(dialog->model().index(rowOf("New Folder"), 0)).contains(editor()->geometry().center()))
        << "the name opened on another row";
    key(*editor(), Qt::Key_Escape);

    // F2 and a name: the field closes as the rename is out; F2 and Delete
    // on the entry meanwhile are refused; it is renamed, listed and current.
    ASSERT_TRUE(current("a.txt"));
    QString again, deleted;
    share.stopped->store(1);
    walk(share, pings,
         {renameRoad("F2, a name and Return", "c.txt"),
          {"F2 again", [&] { again = FolderTest::boxText([&] { key(*detail, Qt::Key_F2); }); },
           [&] { return !again.isEmpty(); }},
          {"Delete meanwhile", [&] { deleted = FolderTest::boxText([&] { key(*detail, Qt::Key_Delete); }); },
           [&] { return !deleted.isEmpty(); }}},
         "a stopped share");
    EXPECT_EQ(again, stillChanged("a.txt"));
    EXPECT_EQ(deleted, stillChanged("a.txt"));
    share.answer();
    EXPECT_TRUE(waitFor([&] {
        const FileDialog::FolderEntry* entry = dialog->model().entryAt(detail->currentIndex().row());
        return rowOf("a.txt") < 0 && entry && entry->name == QLatin1String("c.txt");
    }));
    EXPECT_TRUE(QFileInfo::exists(at("c.txt")));
    EXPECT_FALSE(QFileInfo::exists(at("a.txt")));

    // A rename refused as the share answers: the refusal told, the field
    // open again with the name as typed.
    ASSERT_TRUE(current("b.txt"));
    share.stopped->store(1);
    walk(share, pings,
         {renameRoad("F2, a name taken and Return", "c.txt")},
         "a stopped share");
    QString refusal;
    FolderTest::answerBox(
        [&] {
            share.answer();
            waitFor([&] { return !refusal.isEmpty() && editor(); });
        },
        [&](QMessageBox& box) {
            refusal = box.text();
            box.button(QMessageBox::Ok)->click();
        });
    EXPECT_EQ(refusal, QStringLiteral("\"b.txt\" could not be renamed: \"c.txt\" already exists.\nPlease type another name."));
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(editor()->text(), QStringLiteral("c.txt"));
    EXPECT_TRUE(detail->visualRect(dialog->model().index(rowOf("b.txt"), 0)).contains(editor()->geometry().center()));
    key(*editor(), Qt::Key_Escape);
    EXPECT_TRUE(QFileInfo::exists(at("b.txt")) && QFileInfo::exists(at("c.txt")));

    // A share that cannot be asked not to replace (NFS, SMB, FUSE): a
    // rename there is done all the same, and one over another entry still
    // refused, keeping both.
    {
        auto* refused = shimSymbol<std::atomic<int>>("velquorShareNoReplaceRefused");
        ASSERT_NE(refused, nullptr);
        refused->store(1);
        const auto renamed = [&](const char* from, const char* to) {
            EXPECT_TRUE(current(from));
            key(*detail, Qt::Key_F2);
            TextField* field = editor();
            if (!field) return QStringLiteral("(no field)");
            field->selectAll();
            type(*field, QLatin1String(to));
            const QString said = FolderTest::boxText([&] { key(*field, Qt::Key_Return); });
            if (editor()) key(*editor(), Qt::Key_Escape);
            return said;
        };
        EXPECT_EQ(renamed("c.txt", "d.txt"), QStringLiteral("(no box)"));
        EXPECT_TRUE(QFileInfo::exists(at("d.txt")) && !QFileInfo::exists(at("c.txt")));
        ASSERT_TRUE(waitFor([&] { return rowOf("d.txt") >= 0; }));
        EXPECT_EQ(renamed("b.txt", "d.txt"),
                  QStringLiteral("\"b.txt\" could not be renamed: \"d.txt\" already exists.\nPlease type another name."));
        EXPECT_TRUE(QFileInfo::exists(at("b.txt")) && QFileInfo::exists(at("d.txt")));
        refused->store(0);
    }

    // Delete answered Yes as the share stops: gone from the disk and the
    // listing once it answers.
    ASSERT_TRUE(current("gone.txt"));
    walk(share, pings,
         {{"Delete, Yes", deleteAsTheShareStops,
           [&] { return out() && dialog->isVisible(); }}},
         "a share stopped at the question");
    share.answer();
    EXPECT_TRUE(waitFor([&] { return !QFileInfo::exists(at("gone.txt")) && rowOf("gone.txt") < 0; }));

    // A folder of the share dragged onto the side bar and dropped: put in
    // as a place once the share answers.
    const QString dropped = shareRoot + QStringLiteral("/dropped");
    ASSERT_FALSE(places->places().contains(dropped));
    share.stopped->store(1);
    walk(share, pings,
         {{"a folder of the share dropped on the side bar",
           [&] {
               out = heldMore();
               EXPECT_TRUE(dropOnBar(dropped));
           },
           [&] { return out() && dialog->isVisible(); }}},
         "a stopped share");
    EXPECT_FALSE(places->places().contains(dropped));
    share.answer();
    EXPECT_TRUE(waitFor([&] { return places->places().contains(dropped); }));
    // A file of the share dropped so: refused with the bell as it answers,
    // nothing put in.
    {
        int bells = 0;
        const auto hook = Desktop::setBeepHook([&bells] { ++bells; });
        const QStringList before = places->places();
        share.stopped->store(1);
        walk(share, pings,
             {{"a file of the share dropped on the side bar",
               [&] {
                   out = heldMore();
                   dropOnBar(at("b.txt"));
               },
               [&] { return out() && dialog->isVisible(); }}},
             "a stopped share");
        EXPECT_EQ(bells, 0);
        share.answer();
        EXPECT_TRUE(waitFor([&] { return bells == 1; }));
        EXPECT_EQ(places->places(), before);
        Desktop::setBeepHook(hook);
    }

    // The close box while a New Folder is out: the folder is made as the
    // share answers, its dialog closed.
    share.stopped->store(1);
    walk(share, pings,
         {{"New Folder",
           [&] {
               out = heldMore();
               make->click();
           },
           [&] { return out(); }},
          {"the close box", [&] { TestSupport::closeByWindowManager(*dialog); }, [&] { return !dialog->isVisible(); }}},
         "a stopped share");
    share.answer();
    EXPECT_TRUE(waitFor([&] { return QFileInfo(at("New Folder 2")).isDir(); }));

    // Delete of a folder that is not empty, answered Yes as the share stops,
    // and Escape: its dialog gone, the refusal is still told.
    dialog = opened();
    ASSERT_TRUE(listedAt(*dialog, files));
    detail = dialog->findChild<FileDialog::DetailView*>();
    ASSERT_TRUE(detail && current("full"));
    walk(share, pings,
         {{"Delete, Yes", deleteAsTheShareStops,
           [&] { return out(); }},
          {"Escape", [&] { key(*detail, Qt::Key_Escape); }, [&] { return !dialog->isVisible(); }}},
         "a share stopped at the question");
    dialog.reset();
    EXPECT_TRUE(told.empty());
    share.answer();
    EXPECT_TRUE(waitFor([&] { return !told.empty(); }));
    EXPECT_EQ(told, std::vector<std::string>{"\"full\" could not be deleted.\nDirectory not empty."});
    EXPECT_TRUE(QFileInfo::exists(at("full/inner.txt")));

    // A rename over a name taken, out as the share stops, and Escape: its
    // dialog closed but kept (as a caller keeps it to read its result), the
    // refusal the share gives is told once by the message service, no box
    // put up over the closed dialog.
    told.clear();
    dialog = opened();
    ASSERT_TRUE(listedAt(*dialog, files));
    detail = dialog->findChild<FileDialog::DetailView*>();
    ASSERT_TRUE(detail && current("b.txt"));
    share.stopped->store(1);
    walk(share, pings,
         {renameRoad("F2, a name taken and Return", "d.txt"),
          {"Escape", [&] { key(*detail, Qt::Key_Escape); }, [&] { return !dialog->isVisible(); }}},
         "a stopped share");
    EXPECT_TRUE(told.empty());
    QString boxed;
    FolderTest::answerBox(
        [&] {
            share.answer();
            EXPECT_TRUE(waitFor([&] { return !told.empty() || !boxed.isEmpty(); })) << "the refusal was never told";
        },
        [&](QMessageBox& box) {
            boxed = box.text();
            box.button(QMessageBox::Ok)->click();
        });
    EXPECT_TRUE(boxed.isEmpty()) << "told in a box over the closed dialog: " << boxed.toStdString();
    EXPECT_EQ(told, std::vector<std::string>{
                        "\"b.txt\" could not be renamed: \"d.txt\" already exists.\nPlease type another name."});
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(QFileInfo::exists(at("b.txt")) && QFileInfo::exists(at("d.txt")));
    dialog.reset();
    std::fputs("WROTE ON EVERY ROAD\n", stderr);
}

TEST(HeldShare, WritesOnAStoppedShareHoldNeitherTheMainThreadNorTheirAnswer) {
    if (std::getenv(kChild)) GTEST_SKIP() << "the copy runs only its own part";
    FolderOnDisk dir;
    ASSERT_TRUE(dir.valid());
    ASSERT_TRUE(dir.folder(QStringLiteral("share")) && dir.folder(QStringLiteral("share/files")) &&
                dir.folder(QStringLiteral("share/dropped")) && dir.folder(QStringLiteral("share/files/full")));
    for (const char* name : {"share/files/a.txt", "share/files/b.txt", "share/files/gone.txt", "share/files/full/inner.txt"})
        ASSERT_TRUE(dir.file(QLatin1String(name)));
    std::string why;
    const std::vector<std::string> env = copyEnvironment(dir, why);
    if (env.empty()) GTEST_SKIP() << why;
    expectCopyPassed("HeldShareWritesInChild.*", env, dir, "WROTE ON EVERY ROAD");
}

}  // namespace
