#include "app/widgets/fixed_background.h"

#include <QApplication>
#include <QWidget>

#include "app/widgets/readable_text.h"

namespace FixedBackground {

void set(QWidget& area, const QColor& background) {
    QPalette p = area.palette();
    p.setColor(QPalette::Window, background);
    const QColor text =
        ReadableText::contrast(Qt::black, background) >= ReadableText::contrast(Qt::white, background) ? Qt::black : Qt::white;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) p.setColor(group, QPalette::WindowText, text);
    area.setPalette(p);
    area.setAutoFillBackground(true);
}

void clear(QWidget& area) {
    const QPalette desktop = QApplication::palette(&area);
    QPalette p = area.palette();
    p.setColor(QPalette::Window, desktop.color(QPalette::Window));
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        p.setColor(group, QPalette::WindowText, desktop.color(group, QPalette::WindowText));
    area.setPalette(p);
    area.setAutoFillBackground(false);
}

}  // namespace FixedBackground
