// The Open dialog's List View as a screen reader reads it over the real
// accessibility bus: the program on a desktop of its own
// (platform/program_on_bus.h), CRI's "Load...", a folder of 3 files and
// one of 3,000 typed into the File name box, the List View chosen, the keys
// taken into the files and moved by the desktop's keyboard (xdotool). The
// list is a table of the shown folder's files, one column: its child count
// and rows the files, each child a file's name; the file the keys move to
// is the one selected child, focused, and the one named at its point.
// Mended fault: the list told the model's top level, one row (the "/"
// drive) of four columns, whatever folder it showed: Orca said "List with 4
// items" of both folders, and read one file's name, size, kind and date as
// its items.
#include <gtest/gtest.h>

#include <QDBusMessage>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/program_on_bus.h"
#include "support/atspi_states.h"
#include "support/desktop_keymap.h"

using namespace TestSupport;
using namespace TestSupport::AtspiState;
using namespace std::chrono_literals;

namespace {

std::string fileName(int i) {
    char name[32];
    std::snprintf(name, sizeof name, "file%04d.txt", i);
    return name;
}

class FileListOnBus : public ProgramOnBus {
protected:
    void SetUp() override {
        ProgramOnBus::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        SKIP_UNLESS_XDOTOOL();
    }

    int intProperty(const AtspiObject& o, const char* interface, const char* name) {
        return client_->property(o, QLatin1String(interface), QLatin1String(name)).toInt();
    }
    AtspiObject childAt(const AtspiObject& o, int i) {
        return AtspiClient::reference(
            client_->call(o, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetChildAtIndex"), {i}));
    }
    int indexInParent(const AtspiObject& o) {
        const QDBusMessage reply =
            client_->call(o, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetIndexInParent"));
        return reply.arguments().isEmpty() ? -2 : reply.arguments().first().toInt();
    }
    // The list's selected children, as a reader takes them.
    std::vector<AtspiObject> selected(const AtspiObject& list) {
        std::vector<AtspiObject> out;
        const int n = intProperty(list, "org.a11y.atspi.Selection", "NSelectedChildren");
        for (int i = 0; i < n; ++i)
            out.push_back(AtspiClient::reference(
                client_->call(list, QStringLiteral("org.a11y.atspi.Selection"), QStringLiteral("GetSelectedChild"), {i})));
        return out;
    }
    AtspiObject atPoint(const AtspiObject& list, QPoint p) {
        return AtspiClient::reference(client_->call(list, QStringLiteral("org.a11y.atspi.Component"),
                                                    QStringLiteral("GetAccessibleAtPoint"), {p.x(), p.y(), 0u}));
    }
};

TEST_F(FileListOnBus, TheListViewIsATableOfTheShownFoldersFilesAndTheKeysSelectTheFileTheyReach) {
    const TempDir few, many;
    for (int i = 0; i < 3; ++i) writeFile(few / fileName(i), "");
    for (int i = 0; i < 3000; ++i) writeFile(many / fileName(i), "");
    ASSERT_NO_FATAL_FAILURE(start(/*realMessages=*/true));
    pressMenuItem(QStringLiteral("CRI , CQS, CRI2012, TM-30"));
    const std::optional<AtspiObject> cri = client_->waitForWindow(app_, QStringLiteral("frame"), QStringLiteral("CRI"));
    ASSERT_TRUE(cri) << "CRI never showed";
    (void)client_->pressAsync(inWindow(*cri, "push button", "Load..."));
    const std::optional<AtspiObject> dialog = dialogShown();
    ASSERT_TRUE(dialog) << "the Open dialog never showed";
    ASSERT_TRUE(client_->press(inWindow(*dialog, "push button", "List View")));
    const AtspiObject box = inWindow(*dialog, "text", "File name");
    for (const TempDir* folder : {&few, &many}) {
        const int count = folder == &few ? 3 : 3000;
        SCOPED_TRACE(count);
        // The folder typed into the box, and Return: the dialog goes there
        // (the keys come back to the box from the files by Tab).
        if (folder != &few) {
            ASSERT_TRUE(pressOnDesktop(desktop_->display(), "Tab"));
        }
        ASSERT_TRUE(client_->waitFor([&] { return hasKeys(box); }, 60s)) << "the box never had the keys";
        ASSERT_TRUE(pressOnDesktop(desktop_->display(), "ctrl+a BackSpace"));
        ASSERT_TRUE(typeOnDesktop(desktop_->display(), folder->path().string() + "/", 10));
        ASSERT_TRUE(pressOnDesktop(desktop_->display(), "Return"));
        std::optional<AtspiObject> files;
        ASSERT_TRUE(client_->waitFor([&] {
            for (const AtspiObject& o : client_->find(
                     *dialog,
                     [&](const AtspiObject& x) {
                         return client_->name(x) == QLatin1String("Files") &&
                                client_->roleName(x) == QLatin1String("table") && (client_->states(x) & kShowing);
                     },
                     [&](const AtspiObject& x) { return client_->name(x) != QLatin1String("Files"); }))
                if (intProperty(o, "org.a11y.atspi.Table", "NRows") == count) files = o;
            return files.has_value();
        }, 60s)) << "no shown table \"Files\" of the folder's files";
        ASSERT_TRUE(client_->waitFor([&] { return client_->name(childAt(*files, 0)).toStdString() == fileName(0); }, 30s))
            << "the files never came sorted";
        EXPECT_EQ(intProperty(*files, "org.a11y.atspi.Accessible", "ChildCount"), count) << "the files";
        EXPECT_EQ(intProperty(*files, "org.a11y.atspi.Table", "NColumns"), 1);
        for (const int row : {0, 1, count - 1}) {
            const AtspiObject child = childAt(*files, row);
            EXPECT_EQ(client_->name(child).toStdString(), fileName(row));
            EXPECT_EQ(client_->roleName(child), QLatin1String("cell"));
            EXPECT_EQ(indexInParent(child), row);
        }

        // The keys into the files (Shift+Tab from the box), then Down, Down, Right, Down.
        ASSERT_TRUE(pressOnDesktop(desktop_->display(), "shift+Tab"));
        ASSERT_TRUE(client_->waitFor([&] { return hasKeys(*files); }, 30s)) << "the files never had the keys";
        int at = 0;
        std::vector<int> reached;
        const std::vector<const char*> keys{"Down", "Down", "Right", "Down"};
        for (std::size_t k = 0; k < keys.size(); ++k) {
            SCOPED_TRACE(keys[k]);
            ASSERT_TRUE(pressOnDesktop(desktop_->display(), keys[k]));
            // The keys' file: the focused child; the one selected child is
            // it. In the folder of 3 the last two keys have no file to go
            // to (a move would be seen within the shorter wait).
            const bool stays = count == 3 && k >= 2;
            AtspiObject focused;
            const bool moved = client_->waitFor([&] {
                for (const AtspiObject& s : selected(*files))
                    if ((client_->states(s) & kFocused) && indexInParent(s) != at) focused = s;
                return !focused.isNull();
            }, stays ? 3s : 60s);
            if (moved) at = indexInParent(focused);
            reached.push_back(at);
            if (!moved) continue;  // the key moved nothing: the list's last file or column
            const std::vector<AtspiObject> chosen = selected(*files);
            ASSERT_EQ(chosen.size(), 1u) << "one file, one cell";
            EXPECT_EQ(chosen.front(), focused);
            EXPECT_EQ(client_->name(focused).toStdString(), fileName(at));
            EXPECT_NE(client_->states(focused) & kSelected, 0u) << "said \"not selected\"";
            EXPECT_NE(client_->states(focused) & kShowing, 0u);
            const QRect drawn = client_->extents(focused);
            ASSERT_FALSE(drawn.isEmpty());
            EXPECT_EQ(atPoint(*files, drawn.center()), focused) << "the point on the file names another";
        }
        if (count == 3) {
            EXPECT_EQ(reached, (std::vector<int>{1, 2, 2, 2}));
        } else {
            ASSERT_EQ(reached.size(), 4u);
            EXPECT_EQ(reached[0], 1);
            EXPECT_EQ(reached[1], 2);
            EXPECT_GT(reached[2], 3) << "Right moved to no file of the next column";
            EXPECT_EQ(reached[3], reached[2] + 1);
        }
    }
    EXPECT_TRUE(answers());
}

}  // namespace
