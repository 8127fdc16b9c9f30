// The setup of a plain Open dialog in a folder of the test's.
#pragma once
#include <QString>

#include "file_dialog/file_dialog.h"

namespace FolderTest {

inline FileDialog::Setup openIn(const QString& folder) {
    FileDialog::Setup s;
    s.title = QStringLiteral("Open");
    s.folder = folder;
    return s;
}

}  // namespace FolderTest
