// A display-only text field of the ISO 3664 window (value boxes and
// verdict fields): it swallows clicks, is no Tab stop, and hands the keys
// to its window where code or a screen reader gives it them.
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
    void focusInEvent(QFocusEvent* event) override {
        if (QWidget* w = window(); w && w != this) w->setFocus(event->reason());
    }
};
