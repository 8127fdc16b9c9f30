// The ten tools as the launcher knows them: toolbar caption, list token
// (the window's class name, also stored in the window lists), the titles by
// which the tool in front is recognised, its toolbar button and its Tools
// menu item, in toolbar order. The tool windows live in their own library;
// it installs each tool's accessor here, so the launcher can create, find
// and show them.
#pragma once
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class Toolbar1;
class ToolbarItem;
class ToolWindow;

struct ToolInfo {
    std::string caption;
    std::string token;
    std::vector<std::string> titles;
    ToolbarItem* Toolbar1::*button;
    std::string menuItem;
};

namespace ToolTable {

inline constexpr int kTools = 10;
enum Row { RGB = 0, Munsell, CRI, Density, FC, Graph, ISO3664, MI, RAL, Whiteness };

const std::array<ToolInfo, kTools>& rows();

int rowOfToken(std::string_view token);      // -1 when none
int rowOfCaption(std::string_view caption);  // -1 when none
int rowOfTitle(std::string_view title);      // whole, exact title; -1 when none

struct Accessor {
    std::function<ToolWindow&()> get;          // creates the window on first use
    std::function<ToolWindow*()> existing;     // null while none exists
};
void setAccessor(int row, Accessor accessor);

// The tool's window, created on first use; throws std::logic_error when no
// accessor is installed for the row.
ToolWindow& window(int row);
// The tool's window when it exists, else null.
ToolWindow* existing(int row);

}  // namespace ToolTable
