// A temporary folder for tests that speak Qt's paths: a TempDir (made under
// the temporary folder, removed at the end, and left to the run's sweeper
// should the test end early) with QTemporaryDir's few calls.
#pragma once
#include <QString>

#include "support/temp_files.h"

namespace TestSupport {

class SweptQtDir : public TempDir {
public:
    // Made (one that cannot be made throws) and still there.
    bool isValid() const { return std::filesystem::is_directory(TempDir::path()); }
    QString path() const { return QString::fromStdString(TempDir::path().string()); }
    QString filePath(const QString& name) const { return path() + QLatin1Char('/') + name; }
};

}  // namespace TestSupport
