#include "tools/rgb/deck_select.h"
#include <QCheckBox>
#include <QPushButton>
#include <algorithm>
#include "app/widgets/layout_fonts.h"
#include "platform/message_service.h"

DeckSelect::Choice DeckSelect::decide(const std::vector<bool>& boxes, const std::vector<bool>& opening) {
    int changed = 0, chosen = 0, last = 0;
    std::vector<int> flags(boxes.size(), 0);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        changed += boxes[i] != (i < opening.size() && opening[i]);
        if (boxes[i]) {
            ++chosen;
            last = int(i);
            flags[i] = 1;
        }
    }
    const int row = chosen > 1 ? int(boxes.size()) : last;
    if (changed == 0) return {Choice::Kind::Unchanged, row, flags};
    if (chosen == 0) return {Choice::Kind::NoneChosen, row, flags};
    return {Choice::Kind::Apply, row, flags};
}

int DeckSelect::heightFor(int lastDeck) { return std::max(100, 75 + 25 * lastDeck); }

DeckSelect::DeckSelect(int side, const std::vector<std::string>& names, const std::vector<bool>& loaded, Apply apply,
                       Reselect reselect, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      last_(std::min<int>(int(names.size()), 10) - 1),
      DecksDefault(loaded),
      apply_(std::move(apply)),
      reselect_(std::move(reselect)) {
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(side == 0 ? "Deck #1 selection (Convert To...)" : "Deck #2 selection (Convert To...)");
    setFixedSize(300, heightFor(last_));
    move(255, 370);
    // In the layout fonts, as the frame is drawn for them, whatever the desktop's font.
    const QFont small = LayoutFonts::smallSystem();
    for (int i = 0; i < 10; ++i) {
        boxes_[i] = new QCheckBox(this);
        boxes_[i]->setGeometry(15, 10 + 25 * i, 265, 20);
        boxes_[i]->setFont(small);
        if (i <= last_) {
            boxes_[i]->setText(QString::fromStdString(names[i]));
            boxes_[i]->setChecked(i < int(loaded.size()) && loaded[i]);
        } else {
            boxes_[i]->hide();
        }
        connect(boxes_[i], &QCheckBox::toggled, this, [this] { reset_->setEnabled(true); });
    }
    DecksDefault.resize(std::size_t(last_ + 1), false);
    const int top = 270 - 25 * (9 - last_);
    allNone_[0] = new QPushButton("All", this);
    allNone_[1] = new QPushButton("None", this);
    reset_ = new QPushButton("Reset", this);
    ok_ = new QPushButton("OK", this);
    allNone_[0]->setGeometry(15, top, 55, 20);
    allNone_[1]->setGeometry(74, top, 55, 20);
    reset_->setGeometry(133, top, 55, 20);
    ok_->setGeometry(216, top, 69, 20);
    ok_->setDefault(true);
    for (QPushButton* b : {allNone_[0], allNone_[1], reset_, ok_}) b->setFont(LayoutFonts::system());
    for (int b = 0; b < 2; ++b)
        connect(allNone_[b], &QPushButton::clicked, this, [this, b] {
            for (int i = 0; i <= last_; ++i) boxes_[i]->setChecked(b == 0);
        });
    connect(reset_, &QPushButton::clicked, this, [this] {
        for (int i = 0; i <= last_; ++i) boxes_[i]->setChecked(DecksDefault[i]);
        reset_->setEnabled(false);
    });
    connect(ok_, &QPushButton::clicked, this, [this] { OK_Action(); });
    reset_->setEnabled(false);
}

std::vector<bool> DeckSelect::states() const {
    std::vector<bool> s;
    for (int i = 0; i <= last_; ++i) s.push_back(boxes_[i]->isChecked());
    return s;
}

void DeckSelect::OK_Action() {
    const Choice c = decide(states(), DecksDefault);
    if (c.kind == Choice::Kind::NoneChosen) {
        Messages::show("(EM-30) Please select at least one deck!");
        return;
    }
    if (c.kind == Choice::Kind::Apply && apply_) apply_(c.flags, c.menuRow);
    else if (reselect_) reselect_(c.menuRow);
    accept();
}

void DeckSelect::reject() {
    // Closed without OK: the loaded choice stands, shown again in the pop-up.
    if (reselect_) reselect_(decide(DecksDefault, DecksDefault).menuRow);
    QDialog::reject();
}
