// The toolkit's progress, never asking for more than the room its screen's
// work area leaves it (its window manager's frame taken off). The toolkit
// grows it to the size its label asks as it shows and as its label changes,
// at once and at the place it stands: at 200 % on 1280 by 720, with a long
// file's name, it was mapped 1680 px wide and only then fitted, and each
// new name of a drop's files grew it past the screen again until the next
// fit. Bounded so, it is never larger than the room; its label, wider,
// is cut with "…" (app/widgets/cut_text.h).
#pragma once
#include <QProgressDialog>

class RoomBoundProgress : public QProgressDialog {
public:
    using QProgressDialog::QProgressDialog;

    QSize sizeHint() const override;

    // The label's new text, the dialog grown for it as the toolkit grows
    // it, within its room, and placed onto the area in the same step (up or
    // left as far as its frame needs) where it would grow past it.
    void setLabelWithin(const QString& text);
};
