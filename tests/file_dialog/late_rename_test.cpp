// A rename that a stopped share answers late, its answer and the listing
// that shows it put in a set order (the answer's post held on its thread
// until the listing shows the rename, or the listing's looks held until
// the answer has come): the
// entry stays current under its new name where the person did not move,
// even where the listing, showing the rename first, moved the row on; the
// person's own move meanwhile (a key, a click, a type that lists nothing)
// keeps the row they went to, as does one made once the answer came and
// before the listing shows it, the rows sorted either way. Run in a fresh
// copy of the test executable with the shims that make one folder such a
// share and hold a post.
#include <dlfcn.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMouseEvent>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/widgets/popup_menu.h"
#include "app/widgets/text_field.h"
#include "file_dialog/bounded_write.h"
#include "file_dialog/detail_view.h"
#include "file_dialog/dialog_driving.h"
#include "file_dialog/file_dialog.h"
#include "file_dialog/folder_on_disk.h"
#include "file_dialog/test_copy.h"
#include "support/preload_shim.h"

namespace {

using TestSupport::shimSymbol;

using namespace FolderTest;

constexpr const char* kChild = "VELQUOR_LATE_RENAME_CHILD";

// Whether the rename's answer (a call posted to the dialog's writes) has
// come to the main thread.
class Answers : public QObject {
public:
    Answers() { qApp->installEventFilter(this); }
    ~Answers() override { qApp->removeEventFilter(this); }
    bool came = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MetaCall && dynamic_cast<FileDialog::BoundedWrite*>(watched)) came = true;
        return false;
    }
};

TEST(LateRenameInChild, ARenameAnsweredLateKeepsTheEntryCurrentUnderItsNewNameUnlessThePersonMoved) {
    if (!std::getenv(kChild)) GTEST_SKIP() << "run by LateRename in a copy with the shim";
    auto* stopped = shimSymbol<std::atomic<int>>("velquorShareStopped");
    auto* looksStopped = shimSymbol<std::atomic<int>>("velquorShareLooksStopped");
    auto* heldNow = shimSymbol<std::atomic<int>>("velquorShareHeldNow");
    auto* postHeldTo = shimSymbol<std::atomic<void*>>("velquorHeldHandTo");
    auto* letGo = shimSymbol<std::atomic<bool>>("velquorIndexGone");
    auto* postsHeld = shimSymbol<std::atomic<int>>("velquorHandsHeld");
    auto* tillLetGo = shimSymbol<std::atomic<bool>>("velquorHeldTillLetGo");
    ASSERT_TRUE(stopped && looksStopped && heldNow && postHeldTo && letGo && postsHeld && tillLetGo)
        << "the shims are not in this process";
    tillLetGo->store(true);
    const QString files = QString::fromLocal8Bit(std::getenv("VELQUOR_SHARE")) + QStringLiteral("/files");
    const auto at = [&](const char* name) { return QFile::encodeName(files + QLatin1Char('/') + QLatin1String(name)); };

    FileDialog::Setup setup;
    setup.mode = FileDialog::Mode::Open;
    setup.folder = files;
    setup.filter = QStringLiteral("Text (*.txt);;Pictures (*.png)");
    FileDialog::Dialog dialog(setup);
    dialog.resize(900, 700);
    dialog.findChild<QAbstractButton*>(QStringLiteral("detailModeButton"))->click();
    dialog.show();
    ASSERT_TRUE(listedAt(dialog, files));
    auto* detail = dialog.findChild<FileDialog::DetailView*>();
    auto* types = dialog.findChild<PopupMenu*>(QStringLiteral("fileTypeCombo"));
    FileDialog::BoundedWrite* writes = nullptr;
    for (QObject* o : dialog.findChildren<QObject*>())
        if (auto* w = dynamic_cast<FileDialog::BoundedWrite*>(o)) writes = w;
    ASSERT_TRUE(detail && types && writes);
    const auto rowOf = [&](const char* name) { return dialog.model().rowOfName(QLatin1String(name)); };
    const auto currentName = [&] {
        const FileDialog::FolderEntry* entry = dialog.model().entryAt(detail->currentIndex().row());
        return entry ? entry->name : QString();
    };
    const auto editor = [&]() -> TextField* {
        for (TextField* field : dialog.findChildren<TextField*>(QStringLiteral("nameEditor")))
            if (field->isVisible()) return field;
        return nullptr;
    };
    const auto click = [&](const char* name) {
        const QRect cell = detail->visualRect(dialog.model().index(rowOf(name), 0));
        QTest::mouseClick(detail->viewport(), Qt::LeftButton, {}, cell.center());
    };
    const QStringList before{QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("d.txt")};
    const QStringList after{QStringLiteral("b.txt"), QStringLiteral("c.txt"), QStringLiteral("d.txt")};

    struct Case {
        const char* road;
        bool listingFirst;            // else the answer first
        std::function<void()> moves;  // the person's, while the rename is out
        const char* kept;             // the current row's name at the end ("": none)
        // The person's, once the answer has come and before the listing
        // shows the rename (the answer first only).
        std::function<void()> answered = {};
        Qt::SortOrder order = Qt::AscendingOrder;  // by name
    };
    const std::vector<Case> cases = {
        {"the person still, the listing first", true, [] {}, "c.txt"},
        {"Down, the listing first", true, [&] { key(*detail, Qt::Key_Down); }, "b.txt"},
        {"Down and back Up, the listing first", true,
         [&] {
             key(*detail, Qt::Key_Down);
             key(*detail, Qt::Key_Up);
         },
         "c.txt"},
        {"a click on another row, the answer first", false, [&] { click("d.txt"); }, "d.txt"},
        {"Down and back Up, the answer first", false,
         [&] {
             key(*detail, Qt::Key_Down);
             key(*detail, Qt::Key_Up);
         },
         "c.txt"},
        {"Down once the answer came, before the listing", false, [] {}, "b.txt",
         [&] { key(*detail, Qt::Key_Down); }},
        {"End and back Home once the answer came, before the listing", false, [] {}, "c.txt",
         [&] {
             key(*detail, Qt::Key_End);
             key(*detail, Qt::Key_Home);
         }},
        {"the person still, the answer first, sorted Z to A", false, [] {}, "c.txt", {}, Qt::DescendingOrder},
        {"Up once the answer came, before the listing, sorted Z to A", false, [] {}, "b.txt",
         [&] { key(*detail, Qt::Key_Up); }, Qt::DescendingOrder},
        {"the person still, the listing first, sorted Z to A", true, [] {}, "c.txt", {}, Qt::DescendingOrder},
        {"Down, then a type that lists nothing, the answer first", false,
         [&] {
             key(*detail, Qt::Key_Down);
             types->setListIndex(1);
             ASSERT_TRUE(waitFor([&] { return dialog.model().rowCount() == 0; })) << "the type listed files still";
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        // a.txt back, of the Text type, current.
        if (::access(at("c.txt").constData(), F_OK) == 0) {
            ASSERT_EQ(::rename(at("c.txt").constData(), at("a.txt").constData()), 0);
        }
        detail->sortByColumn(0, c.order);
        types->setListIndex(0);
        const auto shows = [&](QStringList names) {
            if (c.order == Qt::DescendingOrder) std::reverse(names.begin(), names.end());
            return dialog.model().complete() && namesOf(dialog.model()) == names;
        };
        ASSERT_TRUE(waitFor([&] { return shows(before); }))
            << namesOf(dialog.model()).join(u' ').toStdString() << (dialog.model().complete() ? "" : ", not complete");
        detail->setFocus();
        detail->setCurrentIndex(dialog.model().index(rowOf("a.txt"), 0));
        ASSERT_EQ(currentName(), QStringLiteral("a.txt"));

        // F2, c.txt and Return as the share stops: the field closes, the
        // rename held by the share.
        stopped->store(1);
        const int held = heldNow->load();
        key(*detail, Qt::Key_F2);
        TextField* field = editor();
        ASSERT_NE(field, nullptr);
        field->selectAll();
        type(*field, QStringLiteral("c.txt"));
        key(*field, Qt::Key_Return);
        ASSERT_TRUE(waitFor([&] { return !editor() && heldNow->load() > held; })) << "the rename was never out";
        c.moves();

        Answers answers;
        if (c.listingFirst) {
            // The answer's post held on its thread until the listing has
            // shown the rename.
            const int posts = postsHeld->load();
            letGo->store(false);
            postHeldTo->store(writes);
            stopped->store(0);
            ASSERT_TRUE(waitFor([&] { return postsHeld->load() > posts; })) << "the rename never answered";
            EXPECT_TRUE(waitFor([&] { return shows(after); })) << "the listing never showed the rename";
            EXPECT_FALSE(answers.came);
            letGo->store(true);
        } else {
            // The rename done and answered while every look waits.
            looksStopped->store(1);
            stopped->store(0);
            const bool came = waitFor([&] { return answers.came; });
            if (came && c.answered) c.answered();
            looksStopped->store(0);
            ASSERT_TRUE(came) << "the rename never answered";
            EXPECT_LT(rowOf("c.txt"), 0) << "the listing showed the rename first";
        }
        ASSERT_TRUE(waitFor([&] { return answers.came; })) << "the rename's answer never came";
        ASSERT_TRUE(waitFor([&] { return c.kept[0] == '\0' ? dialog.model().complete() : shows(after); }))
            << namesOf(dialog.model()).join(u' ').toStdString();
        EXPECT_EQ(currentName().toStdString(), c.kept) << "the current row at the end";
    }
    std::fputs("KEPT ON EVERY ROAD\n", stderr);
}

TEST(LateRename, ARenameAShareAnswersLateKeepsThePersonsRowInEitherOrderOfItsAnswerAndItsListing) {
    if (std::getenv(kChild)) GTEST_SKIP() << "the copy runs only its own part";
    FolderOnDisk dir;
    ASSERT_TRUE(dir.valid());
    ASSERT_TRUE(dir.folder(QStringLiteral("share")) && dir.folder(QStringLiteral("share/files")));
    for (const char* name : {"share/files/a.txt", "share/files/b.txt", "share/files/d.txt"})
        ASSERT_TRUE(dir.file(QLatin1String(name)));
    std::string why;
    std::vector<std::string> env = TestSupport::preloadShims({VELQUOR_HELD_SHARE_SHIM, VELQUOR_LISTING_HAND_SHIM}, why);
    if (env.empty()) GTEST_SKIP() << why;
    env.push_back(std::string(kChild) + "=1");
    env.push_back("VELQUOR_SHARE=" + dir.at(QStringLiteral("share")).toStdString());
    env.push_back("ASAN_OPTIONS=verify_asan_link_order=0");
    const CopyEnd end = runTestCopy("LateRenameInChild.*", env, dir.at(QStringLiteral("child.log")), 300000);
    ASSERT_TRUE(end.started) << "the copy could not be started";
    ASSERT_TRUE(end.ended) << "the copy was held:\n" << end.said.toStdString();
    EXPECT_TRUE(end.passed()) << end.said.toStdString();
    EXPECT_TRUE(end.said.contains(QLatin1String("KEPT ON EVERY ROAD"))) << end.said.toStdString();
    EXPECT_TRUE(end.said.contains(QLatin1String("[  PASSED  ] 1 test"))) << end.said.toStdString();
}

}  // namespace
