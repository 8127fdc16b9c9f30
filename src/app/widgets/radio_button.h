// A radio button with the framework's sets: the radio buttons of one parent
// form a set, and turning one on turns the others of that parent off. Code
// can turn a button off, so a set can have none selected. Action is raised
// when a button turns on, by the user or by code.
#pragma once
#include <QRadioButton>

class RadioButton : public QRadioButton {
    Q_OBJECT
public:
    explicit RadioButton(QWidget* parent = nullptr);

    bool Value() const { return isChecked(); }
    void setValue(bool on);

signals:
    void Action();

protected:
    void nextCheckState() override;
    bool hitButton(const QPoint& pos) const override;

private:
    void turnOthersOff();
};
