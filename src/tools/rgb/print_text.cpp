#include "tools/rgb/print_text.h"

#include <cmath>

#include "app/output_fonts.h"

namespace RgbPrintText {

QFont font(const std::string& family, int pixelSize, bool bold) {
    return OutputFonts::columns(QString::fromStdString(family), pixelSize, bold);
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

bool separatorOnly(const std::string& line) {
    return line.find_first_not_of(" -\r") == std::string::npos;
}

namespace {

// The plain layout, with a new page forced before each line of `breaks`.
std::vector<Place> layout(std::size_t count, int size, int bottom, const std::vector<bool>& breaks) {
    std::vector<Place> out;
    out.reserve(count);
    const double step = 1.2 * size;
    Place p{0, size};
    for (std::size_t i = 0; i < count; ++i) {
        // A page holds at least one line, however small the page.
        if ((p.y > bottom || breaks[i]) && p.y != size) p = {p.page + 1, size};
        out.push_back(p);
        p.y = int(std::trunc(p.y + step));
    }
    return out;
}

}  // namespace

std::vector<Place> placeLines(const std::vector<std::string>& lines, int size, int bottom) {
    std::vector<bool> breaks(lines.size(), false);
    std::vector<Place> out = layout(lines.size(), size, bottom, breaks);
    for (std::size_t first = 1; first < out.size(); ++first) {
        if (out[first].page == out[first - 1].page) continue;
        // `first` opens a page: does that page hold anything but separators?
        std::size_t end = first;
        bool text = false;
        for (; end < out.size() && out[end].page == out[first].page; ++end) text = text || !separatorOnly(lines[end]);
        if (text) continue;
        // Break before the last line of text of the page before, unless it opens that page.
        std::size_t k = first;
        while (k > 0 && out[k - 1].page == out[first - 1].page && separatorOnly(lines[k - 1])) --k;
        if (k == 0 || out[k - 1].page != out[first - 1].page) continue;
        --k;
        if (k == 0 || out[k - 1].page != out[k].page) continue;
        breaks[k] = true;
        out = layout(lines.size(), size, bottom, breaks);
    }
    return out;
}

}  // namespace RgbPrintText
