// The full-screen measuring target of a monitor Take-all sequence: the
// monitor under test turns black with one circle of the chosen patch tone
// at the grid position measured next, and white instructions. The ISO 3664
// window polls the instrument's button, measures and moves the circle; the
// arrow keys here move it too, any other key asks to stop the sequence.
// One instance per sequence: it is created and shown by the Take-all start
// and closed only when the sequence ends.
#pragma once
#include <QLabel>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "app/widgets/oval.h"
#include "tools/iso3664/iso3664_store.h"

class TakeFive : public QWidget {
    Q_OBJECT
public:
    // The window of the running sequence; the first call creates it, runs its
    // opening (poll on, placement, full screen) and shows it.
    static TakeFive& instance();
    static TakeFive* existing();

    Oval* CalTarget = nullptr;
    QLabel* instructionsText = nullptr;

    // The side of the target for a full-screen width: 70 below 640, else W / 8.
    static int targetSide(int width);
    // Fill and text of the target for a patch tone (0 white, 1 grey, 2 dark grey).
    static QColor toneColour(ISO3664Model::Integer tone);
    static QString instructions(ISO3664Model::Integer tone);

    // Where the ISO 3664 window goes so that it leaves the calibrated screen:
    // the screens' left edges, the other screen's available height and the
    // window's place and size. moved is false when it already stands clear.
    struct WindowMove {
        bool moved = false;
        int x = 0, y = 0;
    };
    static WindowMove moveClear(int leftD, int leftO, int availableHeightO, int x, int y, int w, int h);

    void Event_Open();
    void Event_Activate();
    bool Event_KeyDown(const QString& key);
    // Closes the window at the end of the sequence (it has no close box).
    void closeForSequenceEnd();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    TakeFive();
    bool closing_ = false;
};
