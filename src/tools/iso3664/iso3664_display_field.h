// A display-only text field of the ISO 3664 window (value boxes and
// verdict fields): it never takes the keyboard focus and swallows clicks.
#pragma once
#include <QMouseEvent>

#include "app/widgets/text_field.h"

class DisplayField : public TextField {
public:
    explicit DisplayField(QWidget* parent = nullptr) : TextField(parent) {
        setFocusPolicy(Qt::NoFocus);
        setReadOnly(true);
        setAlignment(Qt::AlignCenter);
        setFocusRing(false);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
};
