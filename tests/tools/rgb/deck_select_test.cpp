#include "tools/rgb/deck_select.h"
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QPushButton>
#include "platform/message_service.h"

using Kind = DeckSelect::Choice::Kind;

TEST(RgbDeckSelect, HeightsAndOkRules) {
    EXPECT_EQ(DeckSelect::heightFor(9), 300);
    EXPECT_EQ(DeckSelect::heightFor(5), 200);
    EXPECT_EQ(DeckSelect::heightFor(3), 150);
    EXPECT_EQ(DeckSelect::heightFor(0), 100) << "one deck: raised to the minimum";

    auto c = DeckSelect::decide({true, false, true}, {true, false, true});
    EXPECT_EQ(c.kind, Kind::Unchanged);
    EXPECT_EQ(c.menuRow, 3) << "several decks: the row after the names";
    c = DeckSelect::decide({false, false, false}, {true, false, false});
    EXPECT_EQ(c.kind, Kind::NoneChosen);
    c = DeckSelect::decide({false, true, false}, {true, false, false});
    EXPECT_EQ(c.kind, Kind::Apply);
    EXPECT_EQ(c.menuRow, 1);
    EXPECT_EQ(c.flags, (std::vector<int>{0, 1, 0}));
}

TEST(RgbDeckSelect, DialogButtonsAndClose) {
    std::vector<std::vector<int>> applied;
    std::vector<int> reselected;
    std::vector<std::string> shown;
    Messages::setHandler([&](const Messages::Request& r) { shown.push_back(r.text); return Messages::Answer{}; });
    DeckSelect d(1, {"A", "B", "C", "D"}, {false, true, false, false},
                 [&](const std::vector<int>& f, int) { applied.push_back(f); }, [&](int row) { reselected.push_back(row); });
    EXPECT_EQ(d.windowTitle(), "Deck #2 selection (Convert To...)");
    EXPECT_EQ(d.height(), 150);
    EXPECT_EQ(d.OK()->y(), 120);
    EXPECT_TRUE(d.DeckCheckBox(3)->isVisibleTo(&d));
    EXPECT_FALSE(d.DeckCheckBox(4)->isVisibleTo(&d));
    EXPECT_FALSE(d.ResetDeck()->isEnabled());
    d.All_None(1)->click();
    EXPECT_TRUE(d.ResetDeck()->isEnabled());
    d.OK()->click();
    EXPECT_EQ(shown, std::vector<std::string>{"(EM-30) Please select at least one deck!"});
    EXPECT_TRUE(applied.empty());
    d.ResetDeck()->click();
    EXPECT_TRUE(d.DeckCheckBox(1)->isChecked());
    EXPECT_FALSE(d.ResetDeck()->isEnabled());
    d.All_None(0)->click();
    d.OK()->click();
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0], (std::vector<int>{1, 1, 1, 1}));

    DeckSelect closed(0, {"A", "B"}, {false, true}, [&](const std::vector<int>& f, int) { applied.push_back(f); },
                      [&](int row) { reselected.push_back(row); });
    closed.DeckCheckBox(0)->setChecked(true);
    closed.show();
    closed.close();  // the window manager's close
    EXPECT_EQ(applied.size(), 1u) << "a close changes nothing";
    EXPECT_EQ(reselected, std::vector<int>{1});
    Messages::setHandler({});
}
