#include "file_dialog/places_bar.h"

namespace FileDialog {

PlacesBar::PlacesBar(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("sidebar")); }

void PlacesBar::setFolder(const QString&) {}

}  // namespace FileDialog
