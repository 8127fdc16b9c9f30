// A long note read over the real accessibility bus as a screen reader reads
// it: TM-30-20's Notes holding 1,000,000 characters, its places in text
// order, its extents, the character at a point, the stretches within a box,
// a flat review's search by halves, and requests at and past the ends.
#include <gtest/gtest.h>

#include <QDBusArgument>
#include <QDBusMessage>
#include <QRect>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/program_on_bus.h"

using namespace TestSupport;

namespace {

constexpr int kNoteLength = 1000000;

// A note of words, figures, lines and paragraphs.
std::string note(int length) {
    static const char* const kWords[] = {"The", "lamp", "reads", "Rf", "92", "and", "Rg", "101,", "its", "CCT",
                                         "2,700", "K", "at", "Duv", "-0.002;", "measured", "twice", "on", "the",
                                         "bench."};
    std::string t;
    for (int k = 0; int(t.size()) < length; ++k) {
        t += kWords[k % 20];
        t += k % 97 == 96 ? "\n\n" : k % 13 == 12 ? "\n" : " ";
    }
    t.resize(std::size_t(length));
    return t;
}

// One lamp (a black body at 2700 K, 10 nm from 380 to 730 nm) as CRI loads it.
std::string oneLamp(const std::filesystem::path& folder) {
    std::ostringstream out;
    out << "CGATS.17\nBEGIN_DATA_FORMAT\nSAMPLE_ID SAMPLE_NAME";
    for (int nm = 380; nm <= 730; nm += 10) out << " nm" << nm;
    out << "\nEND_DATA_FORMAT\nBEGIN_DATA\n1 Lamp";
    const auto planck = [](int nm) { const double m = nm * 1e-9; return 1 / (std::pow(m, 5) * (std::exp(1.4388e-2 / (m * 2700)) - 1)); };
    for (int nm = 380; nm <= 730; nm += 10) out << " " << 0.9 * planck(nm) / planck(560);
    out << "\nEND_DATA\n";
    const std::filesystem::path file = folder / "lamp.txt";
    std::ofstream(file) << out.str();
    return file.string();
}

class LongNoteOnBus : public ProgramOnBus {
protected:
    // The program with the note in its preferences, a lamp in CRI, and the
    // report selector open: its Notes.
    void openNotes() {
        const std::filesystem::path preferences = home_.path() / "data" / "Orvanel";
        std::filesystem::create_directories(preferences);
        std::ofstream(preferences / "data8.kzp") << "PrefCRI_RptNotes: \"" << note(kNoteLength) << "\"\n \n\n";
        ASSERT_NO_FATAL_FAILURE(start(true, {"VELQUOR_PROBE_OPEN=" + oneLamp(home_.path())}));
        pressMenuItem(QStringLiteral("CRI , CQS, CRI2012, TM-30"));
        const std::optional<AtspiObject> cri = client_->waitForWindow(app_, QStringLiteral("frame"), QStringLiteral("CRI"));
        ASSERT_TRUE(cri);
        const AtspiObject lamps = inWindow(*cri, "table", "Lamps");
        client_->pressAsync(inWindow(*cri, "push button", "Load..."));
        ASSERT_TRUE(client_->waitFor([&] { return rows(lamps) == 1; }, 90s)) << program_->output();
        client_->pressAsync(inWindow(*cri, "push button", "TM-30-20 reports..."));
        const std::optional<AtspiObject> selector =
            client_->waitForWindow(app_, QStringLiteral("dialog"), QStringLiteral("TM-30-20 report selector"));
        ASSERT_TRUE(selector) << program_->output();
        selector_ = *selector;
        notes_ = inWindow(selector_, "text", "Notes");
        ASSERT_FALSE(notes_.isNull());
    }

    QDBusMessage text(const char* member, const QVariantList& args) {
        const QDBusMessage reply = client_->call(notes_, QStringLiteral("org.a11y.atspi.Text"), QLatin1String(member), args);
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage)
            << member << ": " << reply.errorName().toStdString() << " " << reply.errorMessage().toStdString();
        return reply;
    }
    static QRect rectOf(const QDBusMessage& reply) {
        const QList<QVariant> a = reply.arguments();
        if (a.size() != 4) return QRect(-9, -9, 0, 0);
        return QRect(a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toInt());
    }
    QRect place(int offset) { return rectOf(text("GetCharacterExtents", {offset, 0u})); }
    QRect extent(int start, int end) { return rectOf(text("GetRangeExtents", {start, end, 0u})); }
    QRect boxOf(const AtspiObject& object) { return client_->extents(object); }
    std::pair<int, int> lineAt(int offset) {
        const QList<QVariant> a = text("GetTextAtOffset", {offset, 4u}).arguments();  // ATSPI_TEXT_BOUNDARY_LINE_START
        return a.size() == 3 ? std::pair{a[1].toInt(), a[2].toInt()} : std::pair{-9, -9};
    }

    AtspiObject selector_;
    AtspiObject notes_;
};

// Mended fault: the places of characters out of view stood on lines in view,
// out of text order, so a reader's search by halves for the lines shown
// walked every line ("5123 lines found"), and a whole text's extent asked
// every character's place; at 1,000,000 characters the program froze for
// 129 s and 13-25 s.
TEST_F(LongNoteOnBus, ANotesTextIsPlacedInOrderAndEveryRequestIsAnswered) {
    ASSERT_NO_FATAL_FAILURE(openNotes());
    const int n = client_->property(notes_, QStringLiteral("org.a11y.atspi.Text"), QStringLiteral("CharacterCount")).toInt();
    ASSERT_EQ(n, kNoteLength);

    // In text order, in view and far out of it.
    QRect previous;
    for (const int o : {0, 1, 40, 1000, n / 4, n / 2, 3 * n / 4, n - 40, n - 2, n - 1}) {
        const QRect r = place(o);
        ASSERT_GT(r.height(), 0) << "no place for " << o;
        if (o > 0) {
            EXPECT_TRUE(r.top() > previous.top() || (r.top() == previous.top() && r.left() > previous.left()))
                << o << " at (" << r.left() << ", " << r.top() << "), before it at (" << previous.left() << ", "
                << previous.top() << ")";
        }
        previous = r;
    }
    // The whole text's extent, from its first line to its last.
    const QRect whole = extent(0, -1);
    EXPECT_EQ(whole.top(), place(0).top());
    EXPECT_EQ(whole.bottom(), place(n - 1).bottom());
    EXPECT_TRUE(whole.contains(place(n / 2)));

    // The characters in view: each the character at its place, and the
    // stretches within the view those of its lines.
    const QRect view = boxOf(notes_);
    int inView = 0;
    for (int o = 0; o < 300; o += 7) {
        const QRect r = place(o);
        if (!view.contains(r) || r.width() < 2) continue;
        ++inView;
        const QList<QVariant> at = text("GetOffsetAtPoint", {r.center().x(), r.center().y(), 0u}).arguments();
        ASSERT_FALSE(at.isEmpty());
        EXPECT_EQ(at.first().toInt(), o);
    }
    EXPECT_GT(inView, 10);
    const QDBusMessage within = text("GetBoundedRanges", {view.x(), view.y(), view.width(), view.height(), 0u, 0u, 0u});
    ASSERT_FALSE(within.arguments().isEmpty());
    const QDBusArgument ranges = within.arguments().first().value<QDBusArgument>();
    std::vector<std::pair<int, int>> lines;
    ranges.beginArray();
    while (!ranges.atEnd()) {
        int start = 0, end = 0;
        QString content;
        QDBusVariant data;
        ranges.beginStructure();
        ranges >> start >> end >> content >> data;
        ranges.endStructure();
        lines.emplace_back(start, end);
        EXPECT_EQ(content, text("GetText", {start, end}).arguments().value(0).toString());
    }
    ranges.endArray();
    ASSERT_FALSE(lines.empty()) << "no stretch within the view";
    EXPECT_EQ(lines.front().first, 0);
    EXPECT_LE(int(lines.size()), view.height() / place(0).height() + 1);

    // A flat review's search by halves for the first and the last character
    // within the window: the lines between are those of the window.
    const QRect window = boxOf(selector_);
    const auto lastAtOrAbove = [&](int limit) {
        int upperMax = n, upperMin = 0, mid = n / 2;
        for (int oldMid = -1; oldMid != mid;) {
            oldMid = mid;
            if (extent(mid, mid + 1).y() > limit) upperMax = mid;
            else upperMin = mid;
            mid = (upperMax - upperMin) / 2 + upperMin;
        }
        return std::pair{upperMin, upperMax};
    };
    const int from = lastAtOrAbove(window.top()).first, to = lastAtOrAbove(window.bottom()).second;
    int found = 0;
    for (int o = from; o < std::min(to, n); ++found) o = std::max(lineAt(o).second, o + 1);
    EXPECT_LE(found, window.height() / place(0).height() + 8) << "lines between " << from << " and " << to;

    // At and past the ends: answered, within the text.
    for (const int o : {n, n + 5, -1, -7}) EXPECT_TRUE(place(o).isEmpty()) << o;
    for (const int o : {n, n + 10, -5}) {
        const std::pair<int, int> line = lineAt(o);
        EXPECT_TRUE(0 <= line.first && line.first <= line.second && line.second <= n) << o;
    }
    EXPECT_EQ(extent(n - 1, n + 10), place(n - 1));
    EXPECT_EQ(extent(n, n + 5), QRect(-1, -1, 0, 0));
    EXPECT_EQ(text("GetText", {n - 5, n + 100}).arguments().value(0).toString().size(), 5);
    EXPECT_EQ(text("GetOffsetAtPoint", {window.right() + 500, window.bottom() + 500, 0u}).arguments().value(0).toInt(), -1);
    EXPECT_TRUE(answers());
}

}  // namespace
