// Control arrays: several controls of one kind under one name, each with a
// fixed member number (gaps allowed). Every member carries its number, so a
// handler shared by the array reads it from the control that raised the event.
#pragma once
#include <QObject>
#include <QVariant>
#include <map>
#include <vector>

namespace ControlIndex {

// The member number of a control array member; -1 for a single control.
inline int of(const QObject* control) {
    const QVariant v = control ? control->property("controlIndex") : QVariant();
    return v.isValid() ? v.toInt() : -1;
}
inline void set(QObject* control, int index) { control->setProperty("controlIndex", index); }

}  // namespace ControlIndex

template <class T>
class ControlArray {
public:
    // Adds a member under its number (which it then carries).
    T* add(int index, T* control) {
        ControlIndex::set(control, index);
        members_[index] = control;
        return control;
    }
    // The member, or null where the array has no such number.
    T* at(int index) const {
        const auto it = members_.find(index);
        return it == members_.end() ? nullptr : it->second;
    }
    T* operator[](int index) const { return at(index); }
    bool has(int index) const { return members_.count(index) != 0; }
    // Member numbers in ascending order.
    std::vector<int> indexes() const {
        std::vector<int> out;
        for (const auto& [i, c] : members_) out.push_back(i);
        return out;
    }
    std::size_t size() const { return members_.size(); }
    auto begin() const { return members_.begin(); }
    auto end() const { return members_.end(); }

private:
    std::map<int, T*> members_;
};
