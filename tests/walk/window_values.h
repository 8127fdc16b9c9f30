// What a window shows a person as values: the text of every visible text box
// (editable or not), the row of every pop-up and the state of every check
// box and radio button, each under a key that names the control (its object
// name and member number, or its class and place when it has no name).
#pragma once
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>
#include <map>
#include <string>
#include <vector>

#include "app/widgets/control_array.h"

namespace WalkSupport {

struct ShownValue {
    std::string text;
    bool editable = false;  // a box a person types into
    bool operator==(const ShownValue&) const = default;
};
using WindowValues = std::map<std::string, ShownValue>;

// The key of a control: "name(member)" or "name", else "Class@x,y".
inline std::string controlKey(const QWidget& w) {
    std::string name = w.objectName().toStdString();
    name = name.substr(0, name.find('('));
    if (name.empty())
        return std::string(w.metaObject()->className()) + "@" + std::to_string(w.x()) + "," + std::to_string(w.y());
    const int index = ControlIndex::of(&w);
    return index >= 0 ? name + "(" + std::to_string(index) + ")" : name;
}

inline WindowValues valuesOf(const QWidget& window) {
    WindowValues out;
    const auto put = [&out](const QWidget& w, std::string text, bool editable) {
        std::string key = controlKey(w);
        while (out.count(key)) key += "'";
        out[key] = {std::move(text), editable};
    };
    for (const QLineEdit* e : window.findChildren<QLineEdit*>())
        if (e->isVisibleTo(&window) && !qobject_cast<QComboBox*>(e->parentWidget()))
            put(*e, e->text().toStdString(), e->isEnabled() && !e->isReadOnly());
    for (const QComboBox* c : window.findChildren<QComboBox*>())
        if (c->isVisibleTo(&window)) put(*c, c->currentText().toStdString(), c->isEnabled());
    for (const QAbstractButton* b : window.findChildren<QAbstractButton*>())
        if (b->isCheckable() && b->isVisibleTo(&window)) put(*b, b->isChecked() ? "on" : "off", b->isEnabled());
    return out;
}

// The controls whose value differs between two looks ("+key" appeared,
// "-key" disappeared), with the old and new values.
struct ValueChange {
    std::string key, before, after;
    bool editable;
};
inline std::vector<ValueChange> changes(const WindowValues& before, const WindowValues& after) {
    std::vector<ValueChange> out;
    for (const auto& [k, v] : before) {
        const auto it = after.find(k);
        if (it == after.end()) out.push_back({k, v.text, "(gone)", v.editable});
        else if (it->second.text != v.text) out.push_back({k, v.text, it->second.text, v.editable || it->second.editable});
    }
    for (const auto& [k, v] : after)
        if (!before.count(k)) out.push_back({k, "(absent)", v.text, v.editable});
    return out;
}

}  // namespace WalkSupport
