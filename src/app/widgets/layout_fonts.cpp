#include "app/widgets/layout_fonts.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QWidget>

namespace {

// The framework's controls put less space around their text than Qt's
// default style; these metrics keep captions inside the table sizes.
class CompactStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        switch (metric) {
            case PM_CheckBoxLabelSpacing:
            case PM_RadioButtonLabelSpacing: return 3;
            case PM_ButtonMargin: return 2;
            case PM_ComboBoxFrameWidth: return 1;
            default: return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
};

QStyle* compactStyle() {
    static QPointer<QStyle> style;
    if (!style) {
        style = new CompactStyle;
        style->setParent(qApp);
    }
    return style;
}

}  // namespace

namespace LayoutFonts {

QFont system() {
    QFont f;
    f.setPixelSize(13);
    return f;
}

QFont smallSystem() {
    QFont f;
    f.setPixelSize(11);
    return f;
}

QFont of(bool small, bool bold) {
    QFont f = small ? smallSystem() : system();
    f.setBold(bold);
    return f;
}

void applyCompactStyle(QWidget& root) {
    QStyle* style = compactStyle();
    root.setStyle(style);
    for (QWidget* w : root.findChildren<QWidget*>()) w->setStyle(style);
}

}  // namespace LayoutFonts
