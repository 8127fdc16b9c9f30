// The sign of a toolbar's "»" button (the framework's extension button),
// drawn in the button's own text colour from its palette, pointing the way
// the toolbar runs (left where it runs right to left, as the framework's own
// sign does), drawn anew as the palette or the direction changes. A desktop
// theme's own sign is a picture in
// a fixed dark grey (qt6ct's), which a dark or high-contrast palette leaves
// nearly invisible; drawn from the palette it stands out as the captions
// beside it do.
#pragma once
#include <QObject>

class QToolButton;

class MoreSign : public QObject {
public:
    // Draws the button's sign now and keeps it drawn; owned by the button.
    explicit MoreSign(QToolButton& button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void draw();

    QToolButton& button_;
};
