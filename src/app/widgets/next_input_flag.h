// The next-input flag of a tool with several inputs: a small oval beside a
// measure button that marks which input the instrument's button measures
// next. A left click released on it (or up to one pixel outside it) moves
// the next input there; a contextual click toggles the tool's lock, which
// the border shows (blue unlocked, red locked). The pointer is a pointing
// hand over it. The tool decides what a click and a lock mean.
#pragma once
#include <functional>

#include "app/widgets/oval.h"

class NextInputFlag : public Oval {
    Q_OBJECT
public:
    static constexpr QRgb kFill = 0x79FFFF;
    static constexpr QRgb kUnlocked = 0x0000FF;
    static constexpr QRgb kLocked = 0xFF0000;

    explicit NextInputFlag(QWidget* parent = nullptr);

    // Border colour of the lock state.
    void showLock(bool locked);
    bool showsLock() const;

    // Whether a release at x, y (flag coordinates) counts as a click: inside
    // the flag enlarged by one pixel on every side, bounds included.
    bool releaseHits(int x, int y) const;

    std::function<void()> Clicked;         // a release that hits
    std::function<void()> ContextClicked;  // a contextual click; no release follows

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
