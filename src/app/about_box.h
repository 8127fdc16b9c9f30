// The about box: the program's name and version, the maker's logo and
// copyright notice and two links (web page and e-mail). A modal dialog with
// a close box only; OK, Return, Escape, the close box and Alt+F4 close it
// alike; each opening builds a fresh box.
#pragma once
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <array>

class About : public QDialog {
    Q_OBJECT
public:
    static About& instance();
    static bool exists();

    // The maker's links; neutral placeholder addresses.
    static constexpr const char* kWebAddress = "www.orvanel.example";
    static constexpr const char* kWebUrl = "https://www.orvanel.example";
    static constexpr const char* kMailAddress = "info@orvanel.example";
    static constexpr const char* kMailUrl = "mailto:info@orvanel.example";

    QPushButton* OK = nullptr;
    QWidget* Canvas1 = nullptr;
    std::array<QLabel*, 2> StaticText1{};  // 0 the version, 1 the copyright notice
    std::array<QLabel*, 2> BlueText{};     // 0 the web link, 1 the mail link

    void Event_Open();
    void StaticText1_Open(QLabel* label);
    bool BlueText_MouseDown(int index, int x, int y);
    void OK_Action();
    // Draws the logo picture at the canvas's top-left corner, unscaled and cut at 180 x 32.
    void Canvas1_Paint(QPainter& g);

protected:
    // Escape, the close box and Alt+F4 close the box as OK does.
    void reject() override { OK_Action(); }

private:
    About();
};
