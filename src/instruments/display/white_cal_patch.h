// The white-patch window of a display white-point calibration: the chosen
// display turns black with a white square in its centre and instructions
// below it; any key (or, for the i1Pro family, the instrument's button)
// runs the connected instrument's white-point reading, after which the
// window closes. The callers read the outcome from the white-point globals.
#pragma once
#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <string>
#include <vector>

class WhiteCalPatch : public QWidget {
    Q_OBJECT
public:
    // The single window: the first call creates it, runs its open handler
    // (text, placement on the chosen display, full screen, beep, focus) and
    // shows it; after it has closed a later call creates it anew.
    static WhiteCalPatch& instance();
    static bool exists();
    // The callers' road: the window, shown modally until it closes.
    static void showModal();

    // Controls, in the order of their creation.
    QLabel* Message = nullptr;
    QFrame* Rectangle1 = nullptr;
    QTimer* TimerCalPatch = nullptr;  // the instrument button poll, 100 ms

    double RectScale = 1.0;  // patch scale of the activate handler

    // Title and lines of Message for an instrument (InstrumentNameInternal)
    // and its display type or calibration matrix settings.
    struct Texts {
        std::string title;
        std::vector<std::string> lines;
    };
    static Texts textsFor(const std::string& instrumentNameInternal);

    // Patch and label placement for a window of width x height pixels.
    struct Layout {
        int side = 0, patchLeft = 0, patchTop = 0, messageLeft = 0, messageTop = 0;
    };
    static Layout layoutFor(int width, int height, double rectScale);

    // Handlers.
    void Event_Open();
    void Event_Activate();
    bool Event_KeyDown(const QString& key);  // false: the key is not marked handled
    void Event_Close();
    void TimerCalPatch_Action();

signals:
    void closed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    WhiteCalPatch();
    bool closed_ = false;  // closed: deleted later, a new call makes a new window
};
