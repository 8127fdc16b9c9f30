// "Instrument info" as the user opens it: from the Instrument menu and the
// launcher's information button, modal, fixed in size, closed as by "OK"
// by OK, Return, Escape, the close box and Alt+F4, built anew at every opening; the panel chosen by the
// instrument and mode; and grabs that show the controls in their places.
#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "instrument_dialogs_fixture.h"
#include "support/dialog_keys.h"
#include "support/window_close.h"

namespace InstrumentDialogsTest {
namespace {

class InstrumentInfoWindow : public InstrumentDialogTest {
protected:
    // Runs `open`; while the modal window is up, `inspect` looks at it, then
    // `leave` closes it (Return, OK's key, by default); a window still open
    // then is closed by OK. Returns whether the window was seen and `leave`
    // closed it.
    bool whileOpen(const std::function<void()>& open, const std::function<void(InstrumentInfo&)>& inspect,
                   const std::function<void(InstrumentInfo&)>& leave = {}) {
        bool closed = false;
        QTimer::singleShot(0, [&] {
            auto* w = qobject_cast<InstrumentInfo*>(QApplication::activeModalWidget());
            if (!w) return;
            inspect(*w);
            if (leave) leave(*w);
            else TestSupport::pressInDialog(*w, Qt::Key_Return);
            closed = !w->isVisible();
            if (w->isVisible()) w->PushButton1_Action();
        });
        open();
        return closed;
    }
    // Fraction of the pixels of `r` in the grab that differ from the window's background.
    static double inked(const QImage& image, QRect r, QColor background) {
        int n = 0, total = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x, ++total)
                if (image.pixelColor(x, y) != background) ++n;
        return total ? double(n) / total : 0.0;
    }
    static bool hasColour(const QImage& image, QRect r, QColor colour) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (image.pixelColor(x, y) == colour) return true;
        return false;
    }
};

TEST_F(InstrumentInfoWindow, OpensModallyFromTheMenuAndTheLauncher) {
    GV::PrefInstrument = "SpyderX";
    addSpyder(Sdk::SpyderX);  // connected: the opening shows no message box
    top();
    Messages::setHandler({});  // the real modal road
    InstrumentInfo* first = nullptr;
    auto check = [&](InstrumentInfo& w) {
        EXPECT_EQ(w.windowTitle(), "Instrument info");
        EXPECT_TRUE(w.isModal());
        EXPECT_EQ(w.size(), QSize(390, 428));
        EXPECT_EQ(w.minimumSize(), w.maximumSize());
        EXPECT_TRUE(w.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_TRUE(w.PushButton1()->isDefault());
        EXPECT_EQ(row(w, 0), "SpyderX") << "the panel filled before the window shows";
        EXPECT_NE(&w, first) << "a new window at every opening";
        first = &w;
    };
    EXPECT_TRUE(whileOpen([this] { app()._InstrumentAbout_Action(); }, check));
    AppTestSupport::processEvents();
    EXPECT_EQ(InstrumentInfo::existing(), nullptr);
    first = nullptr;
    EXPECT_TRUE(whileOpen([this] { top().InfoButton_Action(); }, check));
    AppTestSupport::processEvents();
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_EQ(qobject_cast<InstrumentInfo*>(w), nullptr);
    Messages::setHandler([](const Messages::Request&) { return Messages::Answer{0}; });
}

// Mended fault: only OK closed the window; Escape, the close box and Alt+F4
// left it open. Each closes it as OK does: the modal show ends and the next
// opening builds a new window.
TEST_F(InstrumentInfoWindow, EscapeTheCloseBoxAndAltF4CloseItAsOk) {
    GV::PrefInstrument = "SpyderX";
    addSpyder(Sdk::SpyderX);
    top();
    Messages::setHandler({});
    const std::pair<const char*, std::function<void(InstrumentInfo&)>> ways[] = {
        {"Escape", [](InstrumentInfo& w) { TestSupport::pressInDialog(w, Qt::Key_Escape); }},
        {"the close box or Alt+F4", [](InstrumentInfo& w) { TestSupport::closeByWindowManager(w); }},
    };
    for (const auto& [way, leave] : ways) {
        EXPECT_TRUE(whileOpen([this] { app()._InstrumentAbout_Action(); }, [](InstrumentInfo&) {}, leave)) << way;
        AppTestSupport::processEvents();
        EXPECT_EQ(InstrumentInfo::existing(), nullptr) << way;
        for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_EQ(qobject_cast<InstrumentInfo*>(w), nullptr) << way;
    }
    Messages::setHandler([](const Messages::Request&) { return Messages::Answer{0}; });
}

TEST_F(InstrumentInfoWindow, OpenHandlerPicksThePanelByInstrumentAndMode) {
    const struct {
        const char* instrument;
        int mode;
        int row;
        const char* text;
    } cases[] = {
        {"i1Display Pro", 2, 2, "Instrument type: COLORIMETER (emission & ambient meas.)"},
        {"i1Pro / i1Pro 2 (XRGA)", 3, 4, "Measurement speed: N.A."},
        {"i1Pro / i1Pro 2 (XRGA)", 2, 3, "Zebra ruler sensor: N.A."},
        {"i1Pro 3", 1, 4, "Measurement speed: N.A."},
        {"i1Pro 3", 3, 4, "Measurement speed: N.A."},
        {"i1Pro 3", 2, 4, "Low resolution target capable: N.A."},
        {"Spyder5", 2, 0, "Spyder5"},
        {"SpyderX", 0, 0, "SpyderX"},
        {"i1Pro 3", 4, 0, "Instrument name"},  // no panel: the initial texts
    };
    top();
    for (const auto& c : cases) {
        GV::PrefInstrument = c.instrument;
        GV::i1_measureMode = c.mode;
        InstrumentInfo& w = InstrumentInfo::instance();
        EXPECT_EQ(row(w, c.row), c.text) << c.instrument << " " << c.mode;
        w.PushButton1_Action();
    }
    InstrumentInfo& none = InstrumentInfo::instance();
    EXPECT_EQ(rows(none), (std::vector<std::string>{"Instrument name", "CONNECTED ?", "Instrument type:",
                                                    "Display type:", "Measurement speed:", "Calibration matrix:",
                                                    "?:", "?:", "?:", "?:"}));
    EXPECT_EQ(none.messageText(), "");
    for (const PopupMenu* p : {none.DisplayTypeSelect(), none.MeasSpeedSelect(), none.CalSelect()})
        EXPECT_EQ(p->ListCount(), 0);
}

TEST_F(InstrumentInfoWindow, GrabShowsTheControlsInTheirPlaces) {
    GV::PrefInstrument = "i1Display Pro";
    std::filesystem::create_directories(dir.path() / "app" / "i1d3 Support Files");
    addI1d3(3);
    GV::Prefi1D3_CalSource = "Second (Internal)";
    InstrumentInfo& w = open();
    ASSERT_EQ(row(w, 1), "CONNECTED");
    EXPECT_EQ(w.InfoLabel(0)->geometry(), QRect(5, 9, 380, 20));
    EXPECT_EQ(w.InfoLabel(9)->geometry(), QRect(5, 261, 380, 20));
    EXPECT_EQ(w.DisplayTypeSelect()->geometry(), QRect(135, 93, 235, 20));
    EXPECT_EQ(w.MeasSpeedSelect()->geometry(), QRect(135, 121, 235, 20));
    EXPECT_EQ(w.CalSelect()->geometry(), QRect(135, 149, 235, 20));
    EXPECT_EQ(w.StaticText1()->geometry(), QRect(20, 289, 100, 20));
    EXPECT_EQ(w.InfoMessage()->geometry(), QRect(20, 309, 350, 70));
    EXPECT_EQ(w.PushButton1()->geometry(), QRect(160, 392, 70, 22));

    w.show();
    AppTestSupport::processEvents();
    const QImage image = w.grab().toImage();
    const QColor background = image.pixelColor(2, 2);
    EXPECT_TRUE(hasColour(image, QRect(5, 37, 380, 20), QColor(0x00, 0x80, 0x00))) << "row 1 in green";
    EXPECT_GT(inked(image, QRect(135, 93, 235, 20), background), 0.3) << "display type pop-up";
    EXPECT_GT(inked(image, QRect(160, 392, 70, 22), background), 0.3) << "OK button";
    EXPECT_EQ(image.pixelColor(40, 360), QColor(Qt::white)) << "the message area's white";
    EXPECT_EQ(inked(image, QRect(5, 284, 12, 4), background), 0.0) << "nothing between the rows and the message";
}

TEST_F(InstrumentInfoWindow, WhitePointLocationGrab) {
    screens.push_back({1440, 0, 1920, 1080, std::nullopt});
    WhitePointLocation& d = WhitePointLocation::instance();
    d.show();
    AppTestSupport::processEvents();
    const QImage image = d.grab().toImage();
    const QColor background = image.pixelColor(2, 2);
    for (QRect r : {QRect(20, 115, 110, 20), QRect(170, 115, 110, 20), QRect(320, 115, 110, 20)})
        EXPECT_GT(inked(image, r, background), 0.3) << r.x();
    EXPECT_GT(inked(image, QRect(10, 14, 430, 20), background), 0.01) << "the first line of the message";
    EXPECT_EQ(inked(image, QRect(170, 92, 110, 16), background), 0.0) << "no Measure button yet";
}

}  // namespace
}  // namespace InstrumentDialogsTest
