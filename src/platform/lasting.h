// A static that no exit destroys: made at its first use as any
// function-local static is, and never destroyed. An exit runs its handlers
// after destroying every static made since their registration; one that a
// handler reads (the save of the preferences when the display's connection
// is lost, which tells the save dialogs' memory of the file it wrote) is
// whole there, whenever it was made. Its storage is its own, so nothing
// of it is left to free either.
#pragma once
#include <new>
#include <utility>

template <class T>
class Lasting {
public:
    template <class... Args>
    explicit Lasting(Args&&... args) {
        new (storage_) T(std::forward<Args>(args)...);
    }
    Lasting(const Lasting&) = delete;
    Lasting& operator=(const Lasting&) = delete;

    T& operator*() { return *std::launder(reinterpret_cast<T*>(storage_)); }
    T* operator->() { return &**this; }

private:
    alignas(T) unsigned char storage_[sizeof(T)];
};
