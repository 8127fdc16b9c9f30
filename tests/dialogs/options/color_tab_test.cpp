// The "Color" tab: the profile list per screen, the watch telling only the
// colour-managed tool windows when the profile paths change, and the four
// profile folders.
#include <QLabel>
#include <QTextEdit>

#include "app/desktop.h"
#include "dialogs/options/profile_folders.h"
#include "platform/lcms/lcms2_mbs.h"
#include "support/focus_keys.h"

#include "options_fixture.h"

using namespace OptionsTest;
using Calls = std::vector<std::string>;

TEST_F(OptionsWindow, TheFirstTickIsAChangeAndTellsTheColourManagedToolsFrontToBack) {
    for (int row : {ToolTable::Munsell, ToolTable::RGB, ToolTable::ISO3664, ToolTable::CRI, ToolTable::Density,
                    ToolTable::FC, ToolTable::Graph, ToolTable::Whiteness, ToolTable::MI, ToolTable::RAL})
        tool(row);
    Options& o = open();
    EXPECT_EQ(o.ProfileListBox->ListCount(), 0);  // nothing until the first tick
    o.ProfileCheckTimer_Action();
    EXPECT_EQ(takeCalls(), (Calls{"RAL.DisplayProfileChanged", "MI.DisplayProfileChanged", "Graph.DisplayProfileChanged",
                                  "FC.DisplayProfileChanged", "Density.DisplayProfileChanged",
                                  "CRI.DisplayProfileChanged", "Window1.DisplayProfileChanged"}));
    EXPECT_EQ(o.ProfileListLabel->text(), "Display profile");
    ASSERT_EQ(o.ProfileListBox->ListCount(), 1);
    EXPECT_EQ(o.ProfileListBox->Cell(0, 0), "1");
    EXPECT_EQ(o.ProfileListBox->Cell(0, 1), DisplayProfile::kNotFound);
    EXPECT_EQ(o.ProfileListBox->Cell(0, 2), "N.A.");
    EXPECT_EQ(o.ProfileTextArea->toPlainText().toStdString(), DisplayProfile::kNotFound);
    // No change: nobody is told, also at the next opening.
    o.ProfileCheckTimer_Action();
    o.close();
    AppTestSupport::processEvents();
    open().ProfileCheckTimer_Action();
    EXPECT_TRUE(takeCalls().empty());
}

TEST_F(OptionsWindow, AScreenAddedOrRemovedIsAChange) {
    ToolWindow* graph = tool(ToolTable::Graph);
    graph->hide();  // closed tool windows are told too
    Options& o = open();
    o.ProfileCheckTimer_Action();
    takeCalls();
    setScreens(2);
    o.ProfileCheckTimer_Action();
    EXPECT_EQ(takeCalls(), Calls{"Graph.DisplayProfileChanged"});
    EXPECT_EQ(o.ProfileListLabel->text(), "Display profiles");
    EXPECT_EQ(o.ProfileListBox->Cell(1, 0), "2");
    setScreens(0);
    o.ProfileCheckTimer_Action();
    EXPECT_EQ(takeCalls(), Calls{"Graph.DisplayProfileChanged"});
    EXPECT_EQ(o.ProfileListLabel->text(), "Display profile");
    EXPECT_EQ(o.ProfileListBox->ListCount(), 0);
    for (int row = 0; row < ToolTable::kTools; ++row) {
        if (row == ToolTable::Graph) continue;
        EXPECT_EQ(ToolTable::existing(row), nullptr) << row;
    }
}

TEST_F(OptionsWindow, TheHelpTextNamesThisPlatformsColourSettings) {
    EXPECT_EQ(open().ProfileListHelpLabel->text().toStdString(),
              "Check that the proper color profile is recognized\nfor each active monitor. In case of problem,\n"
              "use your desktop's color management settings\nto assign the correct profile.\n"
              "(This dialog updates continuously.)");
}

TEST_F(OptionsWindow, FolderButtonsOpenTheirFolderOrSayItCannotBeLocated) {
    Options& o = open();
    // USER: $XDG_DATA_HOME/icc, missing at first.
    o.FolderButton[0]->click();
    EXPECT_EQ(texts(), std::vector<std::string>{"The 'USER' color profiles folder could not be located!"});
    EXPECT_EQ(AppTestSupport::beeps(), 1);
    EXPECT_TRUE(AppTestSupport::openedUrls().empty());
    std::filesystem::create_directories(dir.path() / "data" / "icc");
    o.FolderButton[0]->click();
    ASSERT_EQ(AppTestSupport::openedUrls().size(), 1u);
    EXPECT_EQ(AppTestSupport::openedUrls()[0].toLocalFile().toStdString(), (dir.path() / "data" / "icc").string());
    // Orvanel: created on first use, then opened.
    const auto orvanel = dir.path() / "Documents" / "Orvanel" / "Display profiles";
    ASSERT_FALSE(std::filesystem::exists(orvanel));
    o.FolderButton[3]->click();
    EXPECT_TRUE(std::filesystem::is_directory(orvanel));
    ASSERT_EQ(AppTestSupport::openedUrls().size(), 2u);
    EXPECT_EQ(AppTestSupport::openedUrls()[1].toLocalFile().toStdString(), orvanel.string());
    EXPECT_EQ(texts().size(), 1u);
}

// Mended fault: on a desktop with no program to show folders, a folder
// button did nothing and said nothing (the opener's answer was dropped).
// Pressed by the keys, it says why, as Help says it of its manual, and
// where the folder is; a folder that does not exist is still said so.
TEST_F(OptionsWindow, AFolderButtonOnADesktopWithoutAFolderProgramSaysWhy) {
    Desktop::setOpener([](const QUrl& url) {
        AppTestSupport::openedUrls().push_back(url);
        return false;  // none took it
    });
    Options& o = open();
    o.show();
    const auto orvanel = dir.path() / "Documents" / "Orvanel" / "Display profiles";
    std::filesystem::create_directories(dir.path() / "data" / "icc");
    for (const auto& [index, folder] : {std::pair{3, orvanel}, std::pair{0, dir.path() / "data" / "icc"}}) {
        SCOPED_TRACE(index);
        ASSERT_TRUE(TestSupport::giveKeys(*o.FolderButton[index]));
        const std::size_t said = texts().size();
        TestSupport::pressIn(*o.FolderButton[index], Qt::Key_Space);
        ASSERT_EQ(texts().size(), said + 1);
        EXPECT_EQ(texts().back(), ProfileFolders::subject(index) +
                                      " cannot be opened: no program to show folders is set up on this computer.\n\n"
                                      "You can open it with any file manager. It is here:\n" +
                                      folder.string());
        EXPECT_EQ(AppTestSupport::openedUrls().back().toLocalFile().toStdString(), folder.string()) << "it was asked";
    }
    EXPECT_EQ(ProfileFolders::subject(3), "The Orvanel 'Display profiles' folder");
    EXPECT_EQ(AppTestSupport::beeps(), 0);
}

TEST_F(OptionsWindow, AProfileBecomingUnreadableOrReadableAgainIsAChange) {
    const std::vector<std::uint8_t> srgb = LCMS2ProfileMBS::CreateSRGBProfile().SaveProfileToMemory();
    std::optional<std::vector<std::uint8_t>> icc = srgb;
    DisplayProfile::setSource([&icc] { return std::vector<DisplayProfile::Screen>{{0, 0, 1440, 875, icc}}; });
    tool(ToolTable::CRI);
    Options& o = open();
    o.ProfileCheckTimer_Action();
    EXPECT_EQ(o.ProfileListBox->Cell(0, 2), "N.A. on this system");
    takeCalls();
    icc = std::nullopt;  // unreadable
    o.ProfileCheckTimer_Action();
    EXPECT_EQ(takeCalls(), Calls{"CRI.DisplayProfileChanged"});
    EXPECT_EQ(o.ProfileListBox->Cell(0, 2), "N.A.");
    icc = srgb;  // readable again
    o.ProfileCheckTimer_Action();
    EXPECT_EQ(takeCalls(), Calls{"CRI.DisplayProfileChanged"});
    // Still readable: the same path text, nobody told.
    o.ProfileCheckTimer_Action();
    EXPECT_TRUE(takeCalls().empty());
}

// Mended fault: the watch wrote the profile text and the list anew five
// times a second, the same text and rows too, so a selection in the text (to
// copy the profile's name) and the row picked in the list were gone within
// 200 ms, and a screen reader was told the text deleted and inserted at each
// tick. What holds the same is kept; a change is still shown.
TEST_F(OptionsWindow, TheWatchKeepsWhatHoldsTheSame) {
    Options& o = open();
    o.ProfileCheckTimer_Action();
    setScreens(2);
    o.ProfileCheckTimer_Action();
    ASSERT_EQ(o.ProfileListBox->ListCount(), 2);
    o.ProfileListBox->setListIndex(1);
    QTextCursor c = o.ProfileTextArea->textCursor();
    c.select(QTextCursor::Document);
    o.ProfileTextArea->setTextCursor(c);
    const std::string selected = o.ProfileTextArea->textCursor().selectedText().toStdString();
    ASSERT_FALSE(selected.empty());
    o.ProfileCheckTimer_Action();
    EXPECT_EQ(o.ProfileTextArea->textCursor().selectedText().toStdString(), selected) << "the selection outlives the tick";
    EXPECT_EQ(o.ProfileListBox->ListIndex(), 1) << "the row picked stays picked";
    setScreens(1);
    o.ProfileCheckTimer_Action();
    EXPECT_EQ(o.ProfileListBox->ListCount(), 1) << "a change is shown";
    EXPECT_EQ(o.ProfileListLabel->text(), "Display profile");
}
