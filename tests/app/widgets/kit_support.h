// Helpers of the widget-kit tests: a parentless host that is shown on the
// offscreen platform, a form that places controls at given places, grabbing
// a widget to an image, and a recorder of the events a control raised.
#pragma once
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

namespace KitTest {

struct Host : QWidget {
    Host() {
        resize(400, 300);
        show();
    }
};

// A window of controls placed where a test puts them (labels beside them).
struct Form {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    template <class T>
    T* add(T* w, QRect r) {
        w->setParent(window.get());
        w->setGeometry(r);
        return w;
    }
    QLabel* label(const QString& text, QRect r) { return add(new QLabel(text), r); }
};

inline QImage grab(QWidget& w) { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); }

struct Events {
    std::vector<std::string> seen;
    void operator()(const std::string& e) { seen.push_back(e); }
    std::size_t count(const std::string& e) const {
        std::size_t n = 0;
        for (const auto& s : seen) n += s == e;
        return n;
    }
};

}  // namespace KitTest
