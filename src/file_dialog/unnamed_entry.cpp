#include "file_dialog/unnamed_entry.h"

namespace FileDialog {

bool mayBeUnnamed(const QString& name) { return name.contains(QChar::ReplacementCharacter); }

QString unnamedRefusal(const QString& name, bool folder, const QString& done) {
    return QStringLiteral("%1\nThe name holds bytes that are not UTF-8, shown as \"\uFFFD\", and the %2 cannot be %3 by "
                          "the name shown.\nPlease rename it with a file manager.")
        .arg(name, folder ? QStringLiteral("folder") : QStringLiteral("file"), done);
}

}  // namespace FileDialog
