// OK and Cancel: the white-point test, the commit into space 24, the carry
// over of the RGB vs RGB sides and the Munsell tool, and the preferences.
#include "platform/message_service.h"
#include "state/GlobalVariables.h"
#include "state/prefs/preferences_file.h"
#include "tools/customspace/rgb_sides.h"
#include "tools/customspace/space_define.h"
#include "tools/customspace/tool_links.h"
#include "tools/munsell/munsell_window.h"

namespace CustomSpace {

ShownSpace SpaceDefine::shownSpace() const {
    const Numbers& n = numbers_;
    auto value = [&](const EntryField* f) { return n.read(f->Text().toStdString()); };
    ShownSpace s;
    s.name = spaceName->Text().toStdString();
    s.whiteRow = illuminSel->ListIndex();
    for (int c = 0; c < 2; ++c) s.whiteText[c] = illuminDesc[c]->Text().toStdString();
    for (int c = 0; c < 3; ++c) s.white[c] = value(illuminInfo[c]);
    for (int m = 0; m < 3; ++m)
        for (int k = 0; k < 3; ++k) s.primaries[m][k] = value(primaryInfo[3 * m + k]);
    for (int k = 0; k < 4; ++k) s.detailed[k] = value(gammaInfo[k]);
    s.simple = value(gammaSimple);
    return s;
}

std::string SpaceDefine::SpaceCodeGen() const {
    return CustomSpace::SpaceCodeGen(spaceSel->ListIndex(), illuminSel->ListIndex(), primariesSel->ListIndex(),
                                     gammaSel->ListIndex());
}

void SpaceDefine::transferSpaceData() { CustomSpace::transferSpaceData(GlobalVariables::Custom_SpaceCode, shownSpace()); }

void SpaceDefine::OK_Action() {
    const ShownSpace s = shownSpace();
    // A space of the user's own ("99") must also give finite, invertible matrices.
    const std::string code = SpaceCodeGen();
    if (const auto refusal = spaceRefusal(s, code.rfind("99", 0) == 0)) {
        Messages::show(*refusal);
        return;
    }

    RgbSides& sides = rgbSides();
    const ParkedSides parked = parkSides(sides);
    const std::string previousCode = GlobalVariables::Custom_SpaceCode;
    GlobalVariables::Custom_SpaceCode = code;
    if (!CustomSpace::transferSpaceData(code, s)) {  // nothing was assigned: back onto the old space
        GlobalVariables::Custom_SpaceCode = previousCode;
        attachSides(sides, parked);
        Messages::show("There is an unknown problem with this space!");
        return;
    }
    attachSides(sides, parked);
    if (Munsell* m = Munsell::existing()) refreshMunsell(*m);
    if (!Prefs::saveTXT(false) && !Prefs::savesWithheld())
        Messages::show("The custom RGB space is in use until you quit, but it could not be saved in the preferences.");
    done(QDialog::Accepted);
}

void SpaceDefine::Cancel_Action() { done(QDialog::Rejected); }

}  // namespace CustomSpace
