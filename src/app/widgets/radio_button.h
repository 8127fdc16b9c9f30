// A radio button with the framework's sets: the radio buttons of one parent
// form a set, and turning one on turns the others of that parent off. Code
// can turn a button off, so a set can have none selected. Action is raised
// when a button turns on, by the user or by code.
#pragma once
#include <QRadioButton>

#include "app/widgets/window_history.h"

class RadioButton : public QRadioButton, public HistoryControl {
    Q_OBJECT
public:
    explicit RadioButton(QWidget* parent = nullptr);

    bool Value() const { return isChecked(); }
    void setValue(bool on);

    // A click is a step of the window's history.
    QVariant historyState() const override { return isChecked(); }
    void putHistoryState(const QVariant& state) override;
    void raiseRestored() override {
        if (isChecked()) emit Action();
    }

signals:
    void Action();

protected:
    void nextCheckState() override;
    bool hitButton(const QPoint& pos) const override;

private:
    void turnOthersOff();
};
