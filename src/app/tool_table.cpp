#include "app/tool_table.h"

#include <stdexcept>

#include "app/toolbar.h"

namespace ToolTable {
namespace {

std::array<Accessor, kTools>& accessors() {
    static std::array<Accessor, kTools> a;
    return a;
}

}  // namespace

const std::array<ToolInfo, kTools>& rows() {
    static const std::array<ToolInfo, kTools> table = {{
        {"RGB vs RGB", "Window1", {"RGB vs RGB"}, &Toolbar1::ToolButtonRGB, "ToolsRGB"},
        {"Munsell", "Munsell", {"Munsell"}, &Toolbar1::ToolButtonMunsell, "ToolsMunsell"},
        {"CRI", "CRI", {"CRI", "CRI (Instrument with NO ambient adapter!)"}, &Toolbar1::ToolButtonCRI, "ToolsCRI"},
        {"Density", "Density", {"Density"}, &Toolbar1::ToolButtonDensity, "ToolsDensity"},
        {"RereRadod",
         "FC",
         {"RereRadod", "RereRadod (N.A., i1Pro 2 or 3 not detected!)", "RereRadod (N.A., i1Pro 2 M2/UV-cut only!)"},
         &Toolbar1::ToolButtonFC,
         "ToolsFC"},
        {"Graph", "Graph", {"Graph"}, &Toolbar1::ToolButtonGraph, "ToolsGraph"},
        {"ISO 3664+", "ISO3664", {"ISO 3664+"}, &Toolbar1::ToolButtonISO3664, "ToolsISO3664"},
        {"MI", "MI", {"Metamerism Index"}, &Toolbar1::ToolButtonMI, "ToolsMI"},
        {"RAL Design", "RAL", {"RAL Design"}, &Toolbar1::ToolButtonRAL, "ToolsRAL"},
        {"Whiteness",
         "Whiteness",
         {"Whiteness", "Whiteness (M0/Ill-A)", "Whiteness (M2/UV-cut)", "Whiteness (M0/Ill-A, M2/UV-cut)"},
         &Toolbar1::ToolButtonWhiteness,
         "ToolsWhiteness"},
    }};
    return table;
}

int rowOfToken(std::string_view token) {
    for (int i = 0; i < kTools; ++i)
        if (rows()[i].token == token) return i;
    return -1;
}

int rowOfCaption(std::string_view caption) {
    for (int i = 0; i < kTools; ++i)
        if (rows()[i].caption == caption) return i;
    return -1;
}

int rowOfTitle(std::string_view title) {
    for (int i = 0; i < kTools; ++i)
        for (const std::string& t : rows()[i].titles)
            if (t == title) return i;
    return -1;
}

void setAccessor(int row, Accessor accessor) { accessors().at(row) = std::move(accessor); }

ToolWindow& window(int row) {
    const Accessor& a = accessors().at(row);
    if (!a.get) throw std::logic_error("The " + rows()[row].caption + " window is not available.");
    return a.get();
}

ToolWindow* existing(int row) {
    const Accessor& a = accessors().at(row);
    return a.existing ? a.existing() : nullptr;
}

}  // namespace ToolTable
