// "Export to file...": the definition as the dialog shows it, written as the
// custom space text file through the shared report save once it passes OK's
// checks.
#include <stdexcept>

#include "app/file_types.h"
#include "app/report_save.h"
#include "colour/rgb_spaces.h"
#include "platform/error_number.h"
#include "platform/message_service.h"
#include "state/GlobalVariables.h"
#include "state/version.h"
#include "tools/customspace/space_define.h"
#include "tools/customspace/space_export.h"

namespace GV = GlobalVariables;

namespace CustomSpace {

std::string SpaceDefine::exportFileText() const {
    const auto text = [](const EntryField* f) { return f->text().toStdString(); };
    const auto row = [](const PopupMenu* p, int rows) {
        const int r = p->ListIndex();
        if (r < 0 || r >= rows) throw std::out_of_range("no row is selected in a popup");
        return std::size_t(r);
    };
    ExportFields f;
    const std::size_t space = row(spaceSel, kSpaceRows);
    const bool custom = space == std::size_t(kCustomSpaceRow);
    f.spaceName = custom ? text(spaceName) : tables.spaceStr[space];
    const ReportSave::Stamp now = ReportSave::now();
    f.version = std::string(Build::versionString);
    f.date = now.date;
    f.time = now.time;
    const std::size_t white = row(illuminSel, kWhiteRows);
    if (white < std::size_t(kCustomWhiteRow)) {
        f.whiteName = tables.illuminIDStr[white][0];
        f.whiteDescription = tables.illuminIDStr[white][1];
    } else {
        f.whiteName = text(illuminDesc[0]);
        f.whiteDescription = text(illuminDesc[1]);
    }
    for (int i = 0; i < 3; ++i) f.white[std::size_t(i)] = text(illuminInfo[std::size_t(i)]);
    f.primariesName = tables.primaryStr[row(primariesSel, kPrimaryRows)];
    for (int i = 0; i < 9; ++i) f.primaries[std::size_t(i)] = text(primaryInfo[std::size_t(i)]);
    f.gammaSetName = tables.gammaStr[row(gammaSel, kGammaRows)];
    for (int i = 0; i < 4; ++i) f.gamma[std::size_t(i)] = text(gammaInfo[std::size_t(i)]);
    f.simple = text(gammaSimple);
    f.simpleInv = text(gammaSimpleInv);

    if (custom) {
        // The matrices of the fields as shown, also before OK.
        GV::Mat3 primaries{};
        GV::Vec3 w{};
        for (std::size_t i = 0; i < 3; ++i) {
            w[i] = numbers_.read(f.white[i]);
            for (std::size_t j = 0; j < 3; ++j) primaries[i][j] = numbers_.read(f.primaries[3 * i + j]);
        }
        GV::makeXYZ2RGB(primaries, w);
        f.xyzToRgb = GV::XYZ_to_RGB;
        f.rgbToXyz = GV::RGB_to_XYZ;
    } else {
        f.xyzToRgb = GV::XYZtoRGB[space];
        f.rgbToXyz = GV::RGBtoXYZ[space];
    }
    return exportText(f, numbers_.sep);
}

void SpaceDefine::Export_Action() {
    std::string body, name;
    try {
        const bool custom = spaceSel->ListIndex() == kCustomSpaceRow;
        // The custom row's matrices come from the fields: they pass every check of OK first.
        if (const auto refusal = spaceRefusal(shownSpace(), custom)) {
            Messages::show(*refusal);
            return;
        }
        body = exportFileText();
        name = "CustomRGB_" +
               (custom ? spaceName->text().toStdString() : tables.spaceStr[std::size_t(spaceSel->ListIndex())]);
    } catch (const std::exception& e) {
        Messages::show("(Exception error) An Exception error occured when saving the file.\n" + std::string(e.what()) +
                       " Error No.: " + std::to_string(Errors::errorNumber(e)) + "\nPlease contact Orvanel for help.");
        return;
    }
    ReportSave::save([&body] { return body; }, safeFileName(name), FileTypes::qtFilter(FileTypes::Text().displayName));
}

}  // namespace CustomSpace
