#include "tools/rgb/print_text.h"

#include <QFontDatabase>
#include <cmath>

namespace RgbPrintText {

QFont font(const std::string& family, int pixelSize, bool bold) {
    const QString name = QString::fromStdString(family);
    QFont f = QFontDatabase::hasFamily(name) ? QFont(name) : QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setStyleHint(QFont::TypeWriter);
    f.setHintingPreference(QFont::PreferNoHinting);  // widths from the design, as on paper
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

int textSize(int nominal, double pageWidth, double ruleWidth) {
    const double r = 0.55 * pageWidth / ruleWidth;
    return int(std::floor(double(nominal) * r));
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t end = text.find('\n', from);
        if (end == std::string::npos) {
            out.push_back(text.substr(from));
            break;
        }
        out.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    return out;
}

std::vector<Place> placeLines(std::size_t count, int size, int bottom) {
    std::vector<Place> out;
    out.reserve(count);
    const double step = 1.2 * size;
    Place p{0, size};
    for (std::size_t i = 0; i < count; ++i) {
        // A page holds at least one line, however small the page.
        if (p.y > bottom && p.y != size) p = {p.page + 1, size};
        out.push_back(p);
        p.y = int(std::trunc(p.y + step));
    }
    return out;
}

}  // namespace RgbPrintText
