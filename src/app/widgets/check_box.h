// A check box with the framework's events: Action is raised when its value
// changes, by the user or by code (setValue); setting the value it already
// has raises nothing. A disabled box still takes code changes and raises
// Action; handlers that must stay silent test Enabled themselves.
#pragma once
#include <QCheckBox>

#include "app/widgets/window_history.h"

class CheckBox : public QCheckBox, public HistoryControl {
    Q_OBJECT
public:
    explicit CheckBox(QWidget* parent = nullptr);

    bool Value() const { return isChecked(); }
    void setValue(bool on);

    // A click or Space is a step of the window's history.
    QVariant historyState() const override { return isChecked(); }
    void putHistoryState(const QVariant& state) override;
    void raiseRestored() override { emit Action(); }

signals:
    void Action();

protected:
    void nextCheckState() override;
};
