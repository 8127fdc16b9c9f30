// CRI's lamp load by the keys alone, as a person with a screen reader does
// it: Tab to Load..., Space, the lamp file's path typed into the open
// dialog key by key (its completions pop up under the name meanwhile),
// Return. After the load CRI is the active window again, its control with
// the keys is the focus told last to the accessibility bus, no focus is told
// for a control of CRI that does not have the keys, and the next Tab moves
// the keys and is told too.
// Mended faults: the dialog closed while its completions were up, and a
// window manager gave the focus back to CRI at once, while the pop-up still
// held it (a desktop's manager does, as the dialog's window goes): the
// widgets never made CRI active again, no window of the program was, and no
// focus was told until a menu opened. And the list told the bus that its
// new row's tick cell had the focus while the keys stayed on Load....
#include <QAccessible>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include "cri_fixture.h"
#include "file_dialog/file_dialog.h"
#include "support/accessibility_on.h"
#include "support/focus_keys.h"

namespace {

using namespace CriTest;

// The focus events told to the bus, by widget (the focus of a list's cell
// is the list's).
std::vector<QPointer<QObject>>& focusTold() {
    static std::vector<QPointer<QObject>> told;
    return told;
}

// Focus told for a widget that does not have the keys.
std::vector<std::string>& falseFocus() {
    static std::vector<std::string> told;
    return told;
}

void spyFocus(QAccessibleEvent* event) {
    if (event->type() != QAccessible::Focus) return;
    focusTold().emplace_back(event->object());
    const auto* w = qobject_cast<const QWidget*>(event->object());
    if (w && qobject_cast<CRI*>(w->window()) && event->object() != QApplication::focusWidget()) {
        const QObject* o = event->object();
        falseFocus().push_back(std::string(o->metaObject()->className()) + " " + o->objectName().toStdString());
    }
}

// The widget a person's keys reach now: an open pop-up's, else the focus widget.
QWidget* keysNow() {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup->focusWidget() ? popup->focusWidget() : popup;
    return QApplication::focusWidget();
}

// Types into the open dialog once it has the keys, key by key as a person
// types (the completions come and go meanwhile), then Return.
class OpenDialogTypist {
public:
    explicit OpenDialogTypist(const QString& path) : path_(path) {
        timer_.setInterval(40);
        QObject::connect(&timer_, &QTimer::timeout, [this] { step(); });
        timer_.start();
    }
    bool done() const { return done_; }

private:
    void step() {
        auto* dialog = qobject_cast<FileDialog::Dialog*>(QApplication::activeModalWidget());
        if (!dialog || done_) return;
        if (QApplication::activeWindow() != dialog && !QApplication::activePopupWidget()) return;
        QWidget* keys = keysNow();
        if (!keys) return;
        if (typed_ < path_.size()) {
            const qsizetype n = path_.at(typed_).isHighSurrogate() ? 2 : 1;
            TestSupport::typeText(*keys, path_.mid(typed_, n));
            typed_ += n;
            return;
        }
        if (++settle_ < 10) return;  // the completions of the whole path pop up
        done_ = true;
        QTest::keyClick(keys, Qt::Key_Return);
    }

    QString path_;
    qsizetype typed_ = 0;
    int settle_ = 0;
    bool done_ = false;
    QTimer timer_;
};

// The window manager of a desktop: as the dialog's window goes, the
// window below gets the focus at once, before the program has run on.
class GivesFocusBack : public QObject {
public:
    explicit GivesFocusBack(QWidget& below) : below_(below) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && qobject_cast<FileDialog::Dialog*>(watched) && below_.windowHandle()) {
            QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(
                below_.windowHandle(), Qt::ActiveWindowFocusReason);
        }
        return false;
    }

private:
    QWidget& below_;
};

std::string told() {
    std::string out;
    for (const QPointer<QObject>& o : focusTold())
        out += (o ? std::string(o->metaObject()->className()) + " " + o->objectName().toStdString() : "gone") + "; ";
    return out;
}

class CriLoadByKeys : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        Messages::setHandler({});  // the real dialogs
    }
};

TEST_F(CriLoadByKeys, AfterTheLoadCriHasTheKeysAgainAndTellsItsFocus) {
    const std::string file = write("lamp.txt", {illuminant("A", 500)}, 10);
    const TestSupport::AccessibilityOn bus(spyFocus);
    CRI& w = window();
    w.Show();
    ASSERT_TRUE(TestSupport::waitForActiveWindow(w));
    ASSERT_EQ(w.MeasList->ListCount(), 0);
    for (int i = 0; i < 40 && QApplication::focusWidget() != w.CRI_loadData; ++i)
        if (QWidget* keys = TestSupport::keysInWindow(w)) QTest::keyClick(keys, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w.CRI_loadData) << "Tab never reached Load...";
    const GivesFocusBack manager(w);
    const OpenDialogTypist typist(QString::fromStdString(file));
    focusTold().clear();
    falseFocus().clear();
    QTest::keyClick(w.CRI_loadData, Qt::Key_Space);  // the road runs its dialog inside
    ASSERT_TRUE(typist.done()) << "the open dialog was not answered";
    ASSERT_EQ(w.MeasList->ListCount(), 1) << "the lamp was not loaded";
    // (The dialog's own list of completions closes as Return goes on to
    // Open, and never takes the keys: the dialog goes without it up.)
    EXPECT_TRUE(QTest::qWaitFor([&w] { return QApplication::activeWindow() == &w; }, 5000))
        << "after the load the active window is "
        << (QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle().toStdString() : "none");
    QWidget* keys = QApplication::focusWidget();
    ASSERT_TRUE(keys && keys->window() == &w) << "no control of CRI has the keys";
    const auto lastTold = [] { return focusTold().empty() ? nullptr : focusTold().back().data(); };
    EXPECT_TRUE(QTest::qWaitFor([&] { return lastTold() == keys; }, 2000))
        << "the focus told last is not " << keys->objectName().toStdString() << "; told: " << told();
    EXPECT_TRUE(falseFocus().empty()) << "focus told for a control without the keys: " << falseFocus().front();
    QTest::keyClick(keys, Qt::Key_Tab);
    QWidget* next = QApplication::focusWidget();
    EXPECT_NE(next, keys);
    EXPECT_TRUE(QTest::qWaitFor([&] { return lastTold() == next; }, 2000)) << "the next Tab was not told: " << told();
}

}  // namespace
