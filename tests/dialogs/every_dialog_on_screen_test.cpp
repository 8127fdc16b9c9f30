// Every dialog of the program within its screen's available area, as a
// person opens it, on the offscreen platform's screen set to a display's
// sizes and task bars: at 200 % on 1280 by 720 and on 1024 by 768 (the
// 640 by 360 and 512 by 384 the program measures there), the same under a
// task bar, and at 100 % on 1024 by 768 under a panel that leaves less
// than the dialog needs. Each control lies on the available area, the
// dialog's frame too; a control of a dialog whose controls scroll is
// brought into view there as the keys bring it. The dialogs under a window
// manager, and on two screens, are judged in the real program
// (tests/app/dialogs_on_desktop_test.cpp).
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPrintDialog>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/app_fixture.h"
#include "app/load_progress.h"
#include "app/print_dialog.h"
#include "app/tune_timer.h"
#include "app/tune_period_dialog.h"
#include "app/widgets/cut_text.h"
#include "dialogs/white_point_location.h"
#include "io/scale_dialog.h"
#include "platform/message_service.h"
#include "support/load_clock.h"
#include "support/screen_set_to.h"
#include "tools/cri/cri_export_dialog.h"
#include "tools/cri/cri_report_selector.h"
#include "tools/iso3664/iso3664_report_form.h"
#include "tools/iso3664/iso3664_targets_dialog.h"
#include "tools/rgb/deck_select.h"
#include "tools/rgb/please_wait.h"

using TestSupport::ScreenSetTo;

namespace {

std::string text(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

// The scroll area of the dialog's own that holds the control, if any: a
// control in it is reached by scrolling it into view.
QScrollArea* scrolledIn(const QWidget& control, const QDialog& dialog) {
    for (QWidget* up = control.parentWidget(); up && up != &dialog; up = up->parentWidget())
        if (auto* scroll = qobject_cast<QScrollArea*>(up->parentWidget() ? up->parentWidget() : nullptr);
            scroll && scroll->viewport() == up)
            return scroll;
    return nullptr;
}

// Whether the widget lies inside another control of the dialog that scrolls
// its own (a list's rows, a text area's page): that control is judged.
bool insideAControl(const QWidget& w, const QDialog& dialog) {
    for (QWidget* up = w.parentWidget(); up && up != &dialog; up = up->parentWidget()) {
        auto* area = qobject_cast<QAbstractScrollArea*>(up);
        if (area && !qobject_cast<QScrollArea*>(up)) return true;
        if (auto* scroll = qobject_cast<QScrollArea*>(up); scroll && scroll->objectName() != "dialogContentScroll")
            return true;
    }
    return false;
}

// The controls a person reaches (each with a stop of the keys), other
// than the parts of a control that scrolls its own.
std::vector<QWidget*> controlsOf(QDialog& dialog) {
    std::vector<QWidget*> controls;
    for (QWidget* w : dialog.findChildren<QWidget*>())
        if (!w->isWindow() && w->isVisible() && w->focusPolicy() != Qt::NoFocus && !insideAControl(*w, dialog))
            controls.push_back(w);
    return controls;
}

std::string nameOf(const QWidget& w) {
    return (w.objectName().isEmpty() ? QString::fromLatin1(w.metaObject()->className()) : w.objectName())
        .toStdString();
}

// What of the control lies off the area ("" where it is whole on it),
// within its scrolled view where its dialog scrolls it.
std::string offArea(QWidget& w, QDialog& dialog, const QRect& area) {
    std::string off;
    const QRect at(w.mapToGlobal(QPoint()), w.size());
    if (!area.contains(at)) off += " " + nameOf(w) + " at " + text(at);
    if (QScrollArea* scroll = scrolledIn(w, dialog)) {
        const QRect view(scroll->viewport()->mapToGlobal(QPoint()), scroll->viewport()->size());
        if (!area.contains(view)) off += " the scrolled view at " + text(view);
        if (!view.contains(at)) off += " " + nameOf(w) + " out of the view at " + text(view);
    }
    return off;
}

// What of the dialog lies off the area, its controls the dialog does not
// scroll: "" where its frame and each of them lie on it.
std::string offArea(QDialog& dialog, const QRect& area) {
    std::string off;
    if (!area.contains(dialog.frameGeometry())) off += " the frame at " + text(dialog.frameGeometry());
    for (QWidget* w : controlsOf(dialog))
        if (!scrolledIn(*w, dialog)) off += offArea(*w, dialog, area);
    return off;
}

struct Desk {
    const char* what;
    QRect screen, available;
};

// The displays: 200 % on 1280 by 720 and 1024 by 768, those under a task
// bar and a panel, and 100 % on 1024 by 768 under a panel that leaves the
// preferences too little height.
const Desk kDesks[] = {
    {"200 % on 1280 by 720", {0, 0, 640, 360}, {0, 0, 640, 360}},
    {"200 % on 1024 by 768", {0, 0, 512, 384}, {0, 0, 512, 384}},
    {"200 % on 1280 by 720 above a task bar", {0, 0, 640, 360}, {0, 0, 640, 330}},
    {"200 % on 1024 by 768 below a panel", {0, 0, 512, 384}, {0, 24, 512, 360}},
    {"100 % on 1024 by 768 below a large panel", {0, 0, 1024, 768}, {0, 300, 1024, 468}},
};

// A dialog as the program opens it: modally through the shell (`modal`),
// or made and shown (`made`).
struct Opening {
    const char* title;
    std::function<void()> modal;
    std::function<std::unique_ptr<QDialog>()> made;
};

class EveryDialogOnScreen : public AppTestSupport::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        Messages::setHandler({});  // the real modal road
    }

    // The top-level dialog of the title shown.
    static QDialog* shown(const char* title) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible() && d->windowTitle() == QLatin1String(title))
                return d;
        return nullptr;
    }

    // Waits for the dialog to lie on the area, then gives each control it
    // scrolls the keys, as Tab does, and waits for it to come whole into
    // view on the area.
    static void expectOnArea(QDialog& dialog, const QRect& area) {
        std::string off;
        EXPECT_TRUE(QTest::qWaitFor([&] { return (off = offArea(dialog, area)).empty(); }, 10000))
            << "of the area " << text(area) << ":" << off;
        for (QWidget* w : controlsOf(dialog)) {
            if (!scrolledIn(*w, dialog) || !w->isEnabled()) continue;
            w->setFocus(Qt::TabFocusReason);
            EXPECT_TRUE(QTest::qWaitFor([&] { return (off = offArea(*w, dialog, area)).empty(); }, 10000))
                << "of the area " << text(area) << ", given the keys:" << off;
        }
    }

    void expectEachOnEachDesk(const std::vector<Opening>& openings,
                              const std::vector<Desk>& desks = std::vector<Desk>(std::begin(kDesks), std::end(kDesks))) {
        ScreenSetTo screen;
        for (const Desk& desk : desks) {
            SCOPED_TRACE(desk.what);
            screen.set(desk.screen, desk.available);
            for (const Opening& o : openings) {
                SCOPED_TRACE(o.title);
                if (o.made) {
                    std::unique_ptr<QDialog> d = o.made();
                    d->show();
                    ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
                    expectOnArea(*d, desk.available);
                    d->hide();
                    continue;
                }
                bool seen = false;
                QTimer::singleShot(0, [&] {
                    QDialog* d = nullptr;
                    seen = QTest::qWaitFor([&] { return (d = shown(o.title)) != nullptr; }, 10000);
                    if (!seen) return;
                    expectOnArea(*d, desk.available);
                    d->reject();
                });
                o.modal();
                EXPECT_TRUE(seen) << "the dialog never showed";
                AppTestSupport::processEvents();
            }
        }
    }
};

// Mended fault: at 200 % the preferences opened 792 by 1075 from the
// screen's top on 1280 by 720, OK, Cancel and Default-All and the four
// "Open the ... profiles folder" buttons below it; the instrument
// information's OK likewise; and nothing kept a dialog off a task bar.
TEST_F(EveryDialogOnScreen, TheShellsDialogsOpenWithEveryControlOnTheAvailableArea) {
    App& a = app();
    ASSERT_NO_FATAL_FAILURE(expectEachOnEachDesk({
        {"Velquor Preferences", [&a] { a._FileOptions_Action(); }, {}},
        {"Instrument info", [&a] { a._InstrumentAbout_Action(); }, {}},
        {"Chromatic Adaptation Transform matrix", [&a] { a._RGBtablesCAT_Action(); }, {}},
        {"Illuminant data", [&a] { a._RGBtablesIlluminant_Action(); }, {}},
        {"RGB to XYZ matrices", [&a] { a._RGBtablesRGB2XYZ_Action(); }, {}},
        {"Space data", [&a] { a._RGBtablesSpace_Action(); }, {}},
        {"About Velquor", [&a] { a._HelpAbout_Action(); }, {}},
        {"Custom RGB space", [&a] { a._RGBcustomRGB_Action(); }, {}},
    }));
}

// The tools' dialogs, a message box and the toolkit's print dialog, each
// as its window makes it.
TEST_F(EveryDialogOnScreen, TheToolsDialogsAMessageAndThePrintDialogOpenWithEveryControlOnTheAvailableArea) {
    static bool cancel = false, resample = false;
    static double period = 1.5;
    static TuneTimer timer;
    static QPrinter printer;
    ASSERT_NO_FATAL_FAILURE(expectEachOnEachDesk({
        {"ISO Report data fields", [] { ISOReportForm::showModal(ISOReportForm::Kind::Print); }, {}},
        {"ISO Report data fields", [] { ISOReportForm::showModal(ISOReportForm::Kind::Monitor); }, {}},
        {"ISO 12646 targets", [] { ISO_Targets::showModal(nullptr); }, {}},
        {"CRI file options", {}, [] { return std::make_unique<CRIexport>(cancel, resample); }},
        {"TM-30-20 report selector", {},
         [] {
             return std::make_unique<CRI_TM3018reports>(cancel, [] { return std::optional<QString>(); });
         }},
        {"Deck #1 selection (Convert To...)", {},
         [] {
             return std::make_unique<DeckSelect>(
                 0, std::vector<std::string>{"Deck A", "Deck B", "Deck C"}, std::vector<bool>{true, false, true},
                 [](const std::vector<int>&, int) {}, [](int) {});
         }},
        {"Please wait...", {}, [] { return std::make_unique<PleaseWait>(); }},
        {"White Point calibration - Display selection", [] { InstrumentDialogs::WhitePointLocation::showModal(); }, {}},
        {"Tune period", {},
         [] {
             return std::make_unique<TunePeriodDialog>(
                 timer, period, TunePeriodDialog::Setup{"Tune period", "The period of each tune step", 1000, 10000, 500});
         }},
        {"Scale", {}, [] { return std::make_unique<ScaleCheckDialog>("a file of values above 1.txt"); }},
        {"Print", {}, [] { return PrintDialog::build(printer); }},
    }));
}

// Mended faults: at 20 pt bold on 1024 by 768 the ISO report's fields
// opened 1162 by 671, 138 px past the screen's right edge, three boxes and
// OK cut; and the preferences opened at their own place, 218,250, their
// foot at 781, below a task bar.
TEST_F(EveryDialogOnScreen, AtTwentyPointBoldOn1024By768ThePreferencesAndTheISOReportFieldsOpenOnTheWorkArea) {
    const QFont was = QApplication::font();
    QFont large = was;
    large.setPointSize(20);
    large.setBold(true);
    QApplication::setFont(large);
    App& a = app();
    expectEachOnEachDesk(
        {
            {"ISO Report data fields", [] { ISOReportForm::showModal(ISOReportForm::Kind::Print); }, {}},
            {"ISO Report data fields", [] { ISOReportForm::showModal(ISOReportForm::Kind::Monitor); }, {}},
            {"Velquor Preferences", [&a] { a._FileOptions_Action(); }, {}},
        },
        {{"1024 by 768", {0, 0, 1024, 768}, {0, 0, 1024, 768}},
         {"1024 by 768 above a task bar", {0, 0, 1024, 768}, {0, 0, 1024, 728}}});
    QApplication::setFont(was);
}

// Mended fault: a dialog of no parent that its code does not place (the
// print dialog) was fitted from the screen's corner, where Qt leaves it for
// the window manager to place, and opened there. It opens centred on the
// work area of the screen it opens on.
TEST_F(EveryDialogOnScreen, ADialogNobodyPlacesOpensCentredOnTheWorkArea) {
    ScreenSetTo screen;
    screen.set(QRect(0, 0, 1024, 768), QRect(0, 40, 1024, 688));
    QDialog dialog;
    dialog.resize(300, 200);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QPoint centre = QRect(0, 40, 1024, 688).center();
    EXPECT_TRUE(QTest::qWaitFor([&] { return (dialog.geometry().center() - centre).manhattanLength() <= 2; }, 10000))
        << "the dialog at " << text(dialog.geometry());
}

// The print dialog's Printer Properties, each a dialog of the program the
// piece keeps as it shows (a queued move of the Properties onto the screen
// beside it reached no road, and is gone): on each desk as they open, and
// as the font grows to 20 pt bold while they show, their frame and every
// control on the area.
TEST_F(EveryDialogOnScreen, ThePrintersPropertiesOpenOnTheAvailableAreaAndStayOnItAsTheFontGrows) {
    const QFont was = QApplication::font();
    ScreenSetTo screen;
    for (const Desk& desk : kDesks) {
        SCOPED_TRACE(desk.what);
        screen.set(desk.screen, desk.available);
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QStringLiteral("/print.pdf"));  // never written
        const std::unique_ptr<QPrintDialog> print = PrintDialog::build(printer);
        print->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(print.get()));
        auto* button = print->findChild<QPushButton*>(QStringLiteral("properties"));
        ASSERT_TRUE(button && button->isEnabled()) << "no Properties button";
        bool seen = false;
        QTimer::singleShot(0, [&] {
            QDialog* shown = nullptr;
            seen = QTest::qWaitFor([&] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* d = qobject_cast<QDialog*>(w); d && d != print.get() && d->isVisible()) shown = d;
                return shown != nullptr;
            }, 10000);
            if (!seen) return;
            {
                SCOPED_TRACE("as they open");
                expectOnArea(*shown, desk.available);
            }
            QFont large = was;
            large.setPointSize(20);
            large.setBold(true);
            const int before = shown->sizeHint().height();
            QApplication::setFont(large);
            // The layouts measure the new font, and the window takes their
            // least size (grown past the area), before the fit is awaited.
            EXPECT_TRUE(QTest::qWaitFor([&] {
                const QSize least = shown->minimumSizeHint();
                return shown->sizeHint().height() > before && shown->width() >= least.width() &&
                       shown->height() >= least.height();
            }, 10000)) << "the font no longer grows the Properties";
            {
                SCOPED_TRACE("at 20 pt bold");
                expectOnArea(*shown, desk.available);
            }
            QApplication::setFont(was);
            shown->reject();
        });
        button->click();
        EXPECT_TRUE(seen) << "the Properties never showed";
        QApplication::setFont(was);
        print->reject();
        AppTestSupport::processEvents();
    }
}

// What of the control the person does not see whole on the area: "" where
// it lies whole on it, within each part of its dialog that holds it (a
// scrolled view among them).
std::string unseen(const QWidget& control, const QRect& area) {
    const QRect at(control.mapToGlobal(QPoint()), control.size());
    std::string off;
    if (!area.contains(at)) off += " " + nameOf(control) + " at " + text(at) + " off the area;";
    for (const QWidget* up = control.parentWidget(); up; up = up->isWindow() ? nullptr : up->parentWidget())
        if (const QRect in(up->mapToGlobal(QPoint()), up->size()); !in.contains(at))
            off += " " + nameOf(control) + " at " + text(at) + " beyond " + nameOf(*up) + " at " + text(in) + ";";
    return off;
}

// Whether the label is drawn as the program's one rule for a text wider
// than its place draws it (app/widgets/cut_text.h): as a label of the text
// it shows, at the same place, font and alignment, is drawn.
bool drawnByTheRule(QLabel& label) {
    QString shown, whole;
    if (!CutText::texts(label, shown, whole)) return false;
    QLabel same(shown);
    same.setFont(label.font());
    same.setAlignment(label.alignment());
    same.setPalette(label.palette());
    same.resize(label.size());
    QImage drawn(label.size(), QImage::Format_ARGB32_Premultiplied), meant(drawn);
    drawn.fill(Qt::transparent);
    meant.fill(Qt::transparent);
    label.render(&drawn);
    same.render(&meant);
    return drawn == meant;
}

// Mended faults: at 200 % on 1280 by 720, the progress of a load of a file
// of a long name (Reading, then Loading the spectra of it) was put into a
// scroll area as its screen's room fitted it, and the progress placed its
// controls for its own size, not the view's: Cancel lay under the scroll
// bar across, cut, and the label, centred, showed the name's middle
// (":tra of < many_lamps_…_third_o"). The progress, fitted while the
// load's rows arrive (only the load's own passes of events between them)
// as it shows and as its label changes, lies on the area with its label,
// bar and Cancel whole there; its label cut at its end with "…" where the
// name is wider than the room, its text whole.
TEST_F(EveryDialogOnScreen, TheLoadsProgressLiesOnTheAreaItsControlsWholeWhileTheRowsArrive) {
    const QString name = QStringLiteral(
        "many_lamps_measured_in_the_viewing_booth_of_the_second_floor_laboratory_on_the_third_of_january.txt");
    ScreenSetTo screen;
    TestSupport::LoadClock clock;
    QProgressDialog* loading = nullptr;
    LoadProgress::testHook() = [&loading](QProgressDialog& d, int) { loading = &d; };
    for (const Desk& desk : kDesks) {
        SCOPED_TRACE(desk.what);
        screen.set(desk.screen, desk.available);
        QWidget owner;
        owner.setGeometry(desk.available);
        owner.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
        LoadProgress progress(&owner, QStringLiteral("Reading < %1 >…").arg(name), 0);
        // Rows arrive until the state holds (a row each update's time; no
        // event loop but the load's own), for 10 s at most.
        int row = 0;
        const auto rowsUntil = [&](const std::function<bool()>& state) {
            QElapsedTimer waited;
            waited.start();
            while (!state() && waited.elapsed() < 10000) {
                clock.pass(LoadProgress::kUpdateEveryMs);
                if (!progress.advance(++row)) return false;
            }
            return state();
        };
        ASSERT_TRUE(rowsUntil([&] { return loading && loading->isVisible(); })) << "the progress never showed";
        std::string off;
        const auto onArea = [&] {
            off.clear();
            if (!desk.available.contains(loading->frameGeometry()))
                off += " the frame at " + text(loading->frameGeometry()) + ";";
            auto* label = loading->findChild<QLabel*>();
            auto* bar = loading->findChild<QProgressBar*>();
            auto* cancel = loading->findChild<QPushButton*>();
            if (!label || !bar || !cancel) return (off += " a control missing;"), false;
            for (const QWidget* w : {static_cast<QWidget*>(label), static_cast<QWidget*>(bar),
                                     static_cast<QWidget*>(cancel)})
                off += unseen(*w, desk.available);
            if (!drawnByTheRule(*label)) off += " the label drawn whole past its place;";
            return off.empty();
        };
        for (const char* step : {"reading", "loading its spectra"}) {
            SCOPED_TRACE(step);
            if (std::string(step) != "reading")
                progress.next(QStringLiteral("Loading the spectra of < %1 >…").arg(name), 100000);
            EXPECT_TRUE(rowsUntil(onArea)) << "of the area " << text(desk.available) << ":" << off;
            QString shown, whole;
            ASSERT_TRUE(CutText::texts(*loading->findChild<QLabel*>(), shown, whole));
            EXPECT_EQ(whole, loading->labelText()) << "the label's text no longer whole";
            if (desk.screen.width() < 1000) EXPECT_NE(shown, whole) << "the name no longer passes the room";
        }
        loading = nullptr;
    }
    LoadProgress::testHook() = nullptr;
}

// Mended fault: the toolkit grows its progress to the size its label asks
// as it shows and as its label changes, at once and where it stands. At
// 200 % on 1280 by 720 the progress of a file of a long name was mapped
// 1680 px wide at 0,258 and only fitted after, and each new name of a
// drop's files grew it past the screen again (846 px wide at 222,136 on
// the 640 by 360 measured) until the next fit. At every size and place it
// takes, from before it shows, through names long and short, it lies on
// the area.
TEST_F(EveryDialogOnScreen, TheLoadsProgressNeverPassesTheAreaAsItShowsOrItsNameChanges) {
    const QString name = QStringLiteral(
        "many_lamps_measured_in_the_viewing_booth_of_the_second_floor_laboratory_on_the_third_of_january.txt");
    // Each size and place the dialog took past the area once the window
    // system shows it: as it is mapped, and as it is moved or resized after.
    struct PastTheArea : QObject {
        // Held as a widget: the filter still hears the dialog as it is
        // destroyed, when it is no longer a progress dialog.
        QPointer<QWidget> dialog;
        QRect area;
        std::vector<std::string> seen;
        void watch(QProgressDialog& d) {
            dialog = &d;
            d.installEventFilter(this);
        }
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (!dialog) return false;
            // The window made as it shows: its showing by the window system watched.
            if (watched == dialog && event->type() == QEvent::Show && dialog->windowHandle())
                dialog->windowHandle()->installEventFilter(this);
            const bool mapped = dialog->windowHandle() && dialog->windowHandle()->isVisible();
            const QEvent::Type t = event->type();
            const bool changed = t == QEvent::Resize || t == QEvent::Move || t == QEvent::Expose;
            if (changed && mapped && !area.contains(dialog->frameGeometry()))
                seen.push_back(text(dialog->frameGeometry()) + (t == QEvent::Expose ? " shown" : ""));
            return false;
        }
    };
    ScreenSetTo screen;
    TestSupport::LoadClock clock;
    PastTheArea past;
    QProgressDialog* loading = nullptr;
    LoadProgress::testHook() = [&](QProgressDialog& d, int) {
        if (!loading) past.watch(d);
        loading = &d;
    };
    for (const Desk& desk : kDesks) {
        SCOPED_TRACE(desk.what);
        screen.set(desk.screen, desk.available);
        past.area = desk.available;
        past.seen.clear();
        QWidget owner;
        owner.setGeometry(desk.available);
        owner.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
        for (const bool longFirst : {true, false}) {
            SCOPED_TRACE(longFirst ? "shown with the long name" : "shown with a short name");
            loading = nullptr;
            LoadProgress progress(&owner, QStringLiteral("Reading < %1 >…").arg(longFirst ? name : "a.txt"), 0);
            int row = 0;
            const auto rows = [&](int n) {
                for (int i = 0; i < n; ++i) {
                    clock.pass(LoadProgress::kUpdateEveryMs);
                    progress.advance(++row);
                }
            };
            for (int i = 0; i < 500 && !(loading && loading->isVisible()); ++i) rows(1);
            ASSERT_TRUE(loading && loading->isVisible()) << "the progress never showed";
            rows(3);
            for (int f = 0; f < 3; ++f) {
                progress.next(QStringLiteral("Loading the spectra of < %1%2 >…").arg(name).arg(f), 100);
                rows(3);
                progress.next(QStringLiteral("Reading < b%1.txt >…").arg(f), 0);
                rows(3);
            }
            std::string seen;
            for (const std::string& s : past.seen) seen += " " + s + ";";
            EXPECT_TRUE(past.seen.empty()) << "past the area " << text(desk.available) << ":" << seen;
            past.seen.clear();
        }
    }
    LoadProgress::testHook() = nullptr;
}

// The order in which Tab reaches the dialog's controls.
std::vector<std::string> tabOrder(QDialog& dialog) {
    std::vector<std::string> order;
    QWidget* w = &dialog;
    for (int i = 0; i < 500; ++i) {
        w = w->nextInFocusChain();
        if (w == &dialog) break;
        if (w->focusPolicy() & Qt::TabFocus && w->isVisible() && !insideAControl(*w, dialog))
            order.push_back(nameOf(*w));
    }
    return order;
}

// A dialog whose controls scroll keeps the keys' order of its controls:
// moved into the scroll area, they are Tab's stops as before.
TEST_F(EveryDialogOnScreen, ScrolledControlsKeepTheirTabOrder) {
    App& a = app();
    ScreenSetTo screen;
    std::vector<std::string> orders[2];
    const QSize sizes[2] = {QSize(1920, 1080), QSize(640, 360)};
    for (int i = 0; i < 2; ++i) {
        screen.set(sizes[i]);
        QTimer::singleShot(0, [&] {
            QDialog* d = nullptr;
            ASSERT_TRUE(QTest::qWaitFor([&] { return (d = shown("Velquor Preferences")) != nullptr; }, 10000));
            ASSERT_TRUE(QTest::qWaitFor([&] { return offArea(*d, d->screen()->availableGeometry()).empty(); }, 10000));
            orders[i] = tabOrder(*d);
            d->reject();
        });
        a._FileOptions_Action();
    }
    ASSERT_GT(orders[0].size(), 5u);
    EXPECT_EQ(orders[0], orders[1]);
}

}  // namespace
