// The deck selection dialog of a Convert destination side: one check box per
// deck, All, None, Reset and OK. OK with at least one deck hands the choice
// to `apply`, which reads the chosen decks first and writes the database
// only when they loaded.
// Application-modal, shown without blocking; a window-manager close counts
// as OK with no change.
#pragma once
#include <QDialog>
#include <array>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QPushButton;

class DeckSelect : public QDialog {
    Q_OBJECT
public:
    // What OK does with the boxes against the opening states.
    struct Choice {
        enum class Kind { Unchanged, NoneChosen, Apply } kind;
        int menuRow;             // deck pop-up row: the one deck, or u + 1 for several
        std::vector<int> flags;  // per deck, 1 when chosen
    };
    static Choice decide(const std::vector<bool>& boxes, const std::vector<bool>& opening);
    // Height for decks 0..u: 75 + 25 u, at least 100.
    static int heightFor(int lastDeck);

    using Apply = std::function<void(const std::vector<int>& flags, int menuRow)>;
    using Reselect = std::function<void(int menuRow)>;
    DeckSelect(int side, const std::vector<std::string>& names, const std::vector<bool>& loaded, Apply apply,
               Reselect reselect, QWidget* parent = nullptr);

    QCheckBox* DeckCheckBox(int index) const { return boxes_[index]; }
    QPushButton* All_None(int index) const { return allNone_[index]; }
    QPushButton* ResetDeck() const { return reset_; }
    QPushButton* OK() const { return ok_; }

protected:
    void reject() override;  // Escape or the window manager's close

private:
    std::vector<bool> states() const;
    void OK_Action();

    int last_;
    std::vector<bool> DecksDefault;
    std::array<QCheckBox*, 10> boxes_{};
    std::array<QPushButton*, 2> allNone_{};
    QPushButton* reset_ = nullptr;
    QPushButton* ok_ = nullptr;
    Apply apply_;
    Reselect reselect_;
};
