// A file dragged from another program of the desktop onto CRI's list of
// lamps, as a file manager drags it (XDND), while a load of many lamps runs
// under its Loading dialog: the drop is refused with one beep and loads
// nothing; once the load has ended, the same drop loads its lamps.
#include <gtest/gtest.h>

#include <QRect>
#include <filesystem>

#include "platform/program_on_bus.h"
#include "support/file_drag.h"

using namespace TestSupport;

namespace {

TEST_F(ProgramOnBus, AFileDroppedOnAWindowALoadHoldsBeepsOnceAndLoadsNothing) {
    constexpr int kLamps = 30000;
    const std::string lamps = lampFile(home_.path(), kLamps, 10);
    // The file dropped during the load (three lamps), and the one after it
    // (two), each in a folder of its own.
    std::string dropped[2];
    for (int i = 0; i < 2; ++i) {
        const std::filesystem::path folder = home_.path() / ("dropped" + std::to_string(i));
        std::filesystem::create_directories(folder);
        dropped[i] = lampFile(folder, 3 - i);
    }
    ASSERT_NO_FATAL_FAILURE(start(false, {"VELQUOR_PROBE_OPEN=" + lamps}));
    XClient x(desktop_->display());
    ASSERT_TRUE(x.connected());
    FileDrag drag(x);
    ASSERT_TRUE(client_->listen({QStringLiteral("window:")}, app_));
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
    ASSERT_TRUE(isUp(loading)) << "the load ended before the drop: the test needs a longer one";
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

}  // namespace
