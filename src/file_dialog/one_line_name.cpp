#include "file_dialog/one_line_name.h"

namespace FileDialog {

namespace {

bool breaksLine(QChar c) {
    switch (c.unicode()) {
        case u'\n':
        case u'\r':
        case u'\v':
        case u'\f':
        case 0x0085:  // next line
        case 0x2028:  // line separator
        case 0x2029:  // paragraph separator
            return true;
        default:
            return false;
    }
}

}  // namespace

QString oneLineName(const QString& name) {
    QString shown = name;
    for (QChar& c : shown)
        if (breaksLine(c)) c = QChar(0x23CE);  // ⏎
    return shown;
}

}  // namespace FileDialog
