// The "Color" tab: the display profile list, the profile under the window,
// the 200 ms profile watch and the four profile folders.
#include <QHeaderView>
#include <QLabel>
#include <QTextEdit>

#include "app/desktop.h"
#include "app/tool_table.h"
#include "app/tool_window.h"
#include "dialogs/options/options.h"
#include "dialogs/options/profile_folders.h"
#include "dialogs/options/tool_refresh.h"
#include "instruments/display/display_profile.h"
#include "platform/message_service.h"
#include "state/GlobalVariables.h"

namespace GV = GlobalVariables;

void Options::ProfileListHelpLabel_Open() {
    // Worded for this platform: the desktop's own colour-management settings.
    ProfileListHelpLabel->setText(QStringLiteral("Check that the proper color profile is recognized\n"
                                                 "for each active monitor. In case of problem,\n"
                                                 "use your desktop's color management settings\n"
                                                 "to assign the correct profile.\n"
                                                 "(This dialog updates continuously.)"));
}

void Options::ProfileListBox_Open() {
    ProfileListBox->setColumnAlignment(0, Qt::AlignHCenter);
    ProfileListBox->setSortingEnabled(false);
    ProfileListBox->horizontalHeader()->setSortIndicatorShown(false);
    ProfileListBox->setGridStyle(Qt::SolidLine);
}

void Options::UpdateProfilesList() {
    GV::GetScreenProfiles();
    ProfileListLabel->setText(GV::displayProfilesName.size() >= 2 ? QStringLiteral("Display profiles")
                                                                  : QStringLiteral("Display profile"));
    std::vector<QStringList> rows;
    for (std::size_t i = 0; i < GV::displayProfilesName.size(); ++i) {
        const QString path =
            i < GV::displayProfilesPath.size() ? QString::fromStdString(GV::displayProfilesPath[i]) : QString();
        rows.push_back({QString::number(i + 1), QString::fromStdString(GV::displayProfilesName[i]), path});
    }
    // The watch asks five times a second: the rows shown are kept while they
    // hold the same, so a row picked (by the keys too) stays picked.
    bool same = ProfileListBox->ListCount() == int(rows.size());
    for (int r = 0; same && r < int(rows.size()); ++r)
        for (int c = 0; same && c < 3; ++c) same = ProfileListBox->Cell(r, c) == rows[std::size_t(r)][c];
    if (same) return;
    ProfileListBox->DeleteAllRows();
    for (const QStringList& row : rows) ProfileListBox->AddRow(row);
}

void Options::ProfileCheckTimer_Action() {
    const std::vector<std::string> snapshot = GV::displayProfilesPath;
    UpdateProfilesList();
    const QRect g = geometry();
    LCMS2ProfileMBS profile;
    std::vector<std::uint8_t> icc;
    const std::string here = GV::GetWindowProfile(0, g.left(), g.top(), g.width(), g.height(), profile, icc);
    // Written only when it changes: a selection in it (to copy the profile's
    // name) outlives the watch.
    if (const QString text = QString::fromStdString(here); ProfileTextArea->toPlainText() != text) {
        ProfileTextArea->setPlainText(text);
        ProfileTextArea->setAlignment(Qt::AlignHCenter);
    }
    if (snapshot == GV::displayProfilesPath) return;
    // Only the tools that draw colour-managed patches are told, front to back.
    std::vector<ToolWindow*> told;
    for (ToolWindow* w : OptionsLinks::toolWindowsFrontToBack()) {
        switch (w->toolRow()) {
        case ToolTable::RGB:
        case ToolTable::CRI:
        case ToolTable::Density:
        case ToolTable::FC:
        case ToolTable::Graph:
        case ToolTable::MI:
        case ToolTable::RAL:
            told.push_back(w);
            break;
        default:
            break;
        }
    }
    OptionsLinks::forEachGuarded(told, [](ToolWindow& w) { w.DisplayProfileChanged(); });
}

void Options::FolderButton_Action(int index) {
    if (index < 0 || index > 3) return;
    std::error_code ec;
    const bool located = index == 3 ? ProfileFolders::makeOrvanelFolder()
                                    : std::filesystem::is_directory(ProfileFolders::folder(index), ec);
    if (!located) {
        Desktop::beep();
        Messages::show(ProfileFolders::notLocatedMessage(index));
        return;
    }
    // A desktop without a program to show folders: said, as Help says it of its manual.
    Desktop::openOrSay(ProfileFolders::folder(index), {ProfileFolders::subject(index), "folders", "it", "file manager"});
}
