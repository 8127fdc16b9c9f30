// A file dragged from another program of the desktop onto CRI's list of
// lamps, as a file manager drags it (XDND), while a load of lamps runs
// under its Loading dialog (held there until the test lets it go on): the
// drop is refused with one beep and loads nothing; once the load has ended,
// the same drop loads its lamps.
#include <gtest/gtest.h>

#include <QRect>
#include <filesystem>
#include <vector>

#include "platform/program_on_bus.h"
#include "support/atspi_states.h"
#include "support/file_drag.h"

using namespace TestSupport;
using namespace TestSupport::AtspiState;

namespace {

TEST_F(ProgramOnBus, AFileDroppedOnAWindowALoadHoldsBeepsOnceAndLoadsNothing) {
    constexpr int kLamps = 300;
    const std::string lamps = lampFile(home_.path(), kLamps, 10);
    // The file dropped during the load (three lamps), and the one after it
    // (two), each in a folder of its own.
    std::string dropped[2];
    for (int i = 0; i < 2; ++i) {
        const std::filesystem::path folder = home_.path() / ("dropped" + std::to_string(i));
        std::filesystem::create_directories(folder);
        dropped[i] = lampFile(folder, 3 - i);
    }
    ASSERT_NO_FATAL_FAILURE(start(false, {"VELQUOR_PROBE_OPEN=" + lamps, heldLoad()}));
    XClient x(desktop_->display());
    ASSERT_TRUE(x.connected());
    FileDrag drag(x);
    pressMenuItem(QStringLiteral("CRI , CQS, CRI2012, TM-30"));
    const std::optional<AtspiObject> cri = client_->waitForWindow(app_, QStringLiteral("frame"), QStringLiteral("CRI"));
    ASSERT_TRUE(cri);
    const AtspiObject list = inWindow(*cri, "table", "Lamps");
    const QRect place = extents(list);
    ASSERT_FALSE(place.isEmpty()) << "the list has no place on the screen";

    const AtspiObject loading = pressForLoading(inWindow(*cri, "push button", "Load..."));
    ASSERT_FALSE(loading.isNull());
    // A place on the list that the Loading dialog does not cover.
    const QRect dialog = extents(loading);
    std::optional<QPoint> at;
    for (const QPoint p : {place.topLeft() + QPoint(8, 8), place.bottomLeft() + QPoint(8, -8),
                           place.topRight() + QPoint(-8, 8), place.bottomRight() - QPoint(8, 8)})
        if (!at && !dialog.contains(p)) at = p;
    ASSERT_TRUE(at) << "the Loading dialog covers the whole list";

    const int bellsBefore = bells();
    const DragEnd refused = drag.dropAt(at->x(), at->y(), dropped[0]);
    EXPECT_EQ(refused, DragEnd::Refused) << "the drop during the load: " << describe(refused);
    EXPECT_EQ(bells(), bellsBefore + 1) << "the refused drop did not beep once";
    ASSERT_TRUE(isUp(loading)) << "the load ended before it was let go on";
    releaseLoad();
    ASSERT_TRUE(waitForGone(loading, 100s)) << "the load never ended";
    EXPECT_EQ(rows(list), kLamps) << "the list is not the loaded file's";

    // A drop with no load is taken: its two lamps join the list right after
    // those of the load (the drops load in turn: a refused drop's three
    // lamps, had it been kept, would come first).
    const DragEnd taken = drag.dropAt(at->x(), at->y(), dropped[1]);
    EXPECT_EQ(taken, DragEnd::Dropped) << "the drop after the load: " << describe(taken);
    EXPECT_TRUE(client_->waitFor([&] { return rows(list) == kLamps + 2; }, 60s))
        << "the dropped file's lamps never came alone: " << rows(list) << " rows";
    expectNoDialog();
    EXPECT_TRUE(answers());
}

// A file dragged onto a text box of RGB vs RGB in CRI's load's first
// moment, before its progress shows (the windows' events let in, the
// person's input held; the load held there until the test lets it go on):
// taken over as on a window the progress holds, and refused on the drop
// with one beep, the box as it was. (Let through, the drag went to the
// box's own handling during the load, which turned the file away without a
// sound.)
TEST_F(ProgramOnBus, AFileDroppedOnABoxInALoadsFirstMomentBeepsOnceAndChangesNothing) {
    constexpr int kLamps = 300;
    const std::string lamps = lampFile(home_.path(), kLamps, 10);
    ASSERT_NO_FATAL_FAILURE(start(false, {"VELQUOR_PROBE_OPEN=" + lamps, heldLoadFirstMoment()}));
    XClient x(desktop_->display());
    ASSERT_TRUE(x.connected());
    FileDrag drag(x);
    // RGB vs RGB, whose boxes take text, and CRI beside it.
    const AtspiObject rgb = openWindowByLastMenuItem(QStringLiteral("RGB vs RGB"), 2);
    ASSERT_FALSE(rgb.isNull());
    pressMenuItem(QStringLiteral("CRI , CQS, CRI2012, TM-30"));
    const std::optional<AtspiObject> cri = client_->waitForWindow(app_, QStringLiteral("frame"), QStringLiteral("CRI"));
    ASSERT_TRUE(cri);
    const std::vector<AtspiObject> boxes = client_->find(rgb, [&](const AtspiObject& o) {
        return client_->roleName(o) == QLatin1String("text") && (client_->states(o) & kEditable) &&
               (client_->states(o) & kShowing);
    });
    ASSERT_FALSE(boxes.empty()) << "RGB vs RGB shows no text box";
    const AtspiObject box = boxes.front();
    const auto text = [&] {
        const QDBusMessage reply = client_->call(box, QStringLiteral("org.a11y.atspi.Text"), QStringLiteral("GetText"), {0, -1});
        return reply.arguments().isEmpty() ? QStringLiteral("(no answer)") : reply.arguments().first().toString();
    };
    const QString before = text();
    const QRect place = extents(box);
    ASSERT_FALSE(place.isEmpty()) << "the box has no place on the screen";
    const int bellsBefore = bells();

    const std::optional<AtspiObject> load = client_->waitForObject(*cri, QStringLiteral("push button"), QStringLiteral("Load..."));
    ASSERT_TRUE(load);
    client_->pressAsync(*load);
    ASSERT_TRUE(program_->waitForLine("HELD", 120s)) << "the load never held at its first step";
    const DragEnd end = drag.dropAt(place.center().x(), place.center().y(), lamps);
    EXPECT_EQ(end, DragEnd::Refused) << "the drop in the load's first moment: " << describe(end);
    EXPECT_EQ(bells(), bellsBefore + 1) << "the refused drop did not beep once";
    EXPECT_EQ(text().toStdString(), before.toStdString()) << "the drop changed the box";
    ASSERT_TRUE(goOnWithLoad(*program_)) << "the load was not held";
    const AtspiObject list = inWindow(*cri, "table", "Lamps");
    EXPECT_TRUE(client_->waitFor([&] { return rows(list) == kLamps; }, 200s)) << rows(list) << " lamps listed";
    expectNoDialog();
    EXPECT_TRUE(answers());
}

}  // namespace
