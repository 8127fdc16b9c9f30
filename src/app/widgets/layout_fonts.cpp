#include "app/widgets/layout_fonts.h"

#include <QWidget>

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

void applyCompactStyle(QWidget& root) {
    // The framework's controls draw their text with a few pixels of margin;
    // Qt's default paddings would clip the table sizes (20-25 pixel boxes).
    root.setStyleSheet(QStringLiteral(
        "QLineEdit { padding: 0px 1px; border: 1px solid #7a7a7a; }"
        "QComboBox { padding: 0px 4px; min-height: 0px; }"
        "QPushButton { padding: 0px 4px; min-height: 0px; }"
        "QCheckBox, QRadioButton { spacing: 3px; }"
        "QGroupBox { margin-top: 7px; padding-top: 0px; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 7px; padding: 0px 2px; }"));
}

}  // namespace LayoutFonts
