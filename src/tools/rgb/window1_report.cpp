// The window's data report: a read-only view of the module state and of the
// few controls the report names, handed to the pure report builder.
#include "app/report_save.h"
#include "state/GlobalVariables.h"
#include "state/version.h"
#include "tools/rgb/data_report.h"
#include "tools/rgb/deck_side.h"
#include "tools/rgb/window1.h"

namespace GV = GlobalVariables;

namespace {

RgbReport::Triple first3(const std::array<double, 4>& a) { return {a[0], a[1], a[2]}; }

const std::string& illuminantName(GV::Integer row) { return GV::illuminantIDStr.at(std::size_t(row))[0]; }

RgbReport::SpaceView spaceView(int s, const QLabel* lumCCT) {
    using namespace GlobalVariables;
    const std::size_t i = std::size_t(s);
    const Integer id = s == 0 ? space1ID : space2ID;
    RgbReport::SpaceView v;
    v.side = s;
    v.spaceName = spaceIDStr.at(std::size_t(id));
    v.multiParameter = gammaMode == 1 && GlobalVariables::gamma.at(std::size_t(id))[1] != 0;
    v.illuminant = s == 0 ? illuminantID1 : illuminantID2;
    v.illuminantName = illuminantName(v.illuminant);
    v.readingLabel = lumCCT ? lumCCT->text().toStdString() : std::string();
    v.readingLevel = i1_EmissionLum2[i];
    v.readingCCT = i1_EmissionCCT2[i];
    v.calibrationLuminance = i1_EmissionLumCal2;
    v.calibrationCCT = EmissionCCT;
    v.inputMode = InputMode[i], v.labMode = LabMode[i], v.d50mode = D50mode[i];
    v.rgb = first3(spRGB[i]), v.hsb = first3(HSB[i]), v.xyY = first3(xyY[i]), v.XYZ = first3(XYZ[i]);
    v.Lab = first3(Lab[i]), v.Luv = first3(Luv[i]), v.LabD50 = first3(LabD50[i]), v.LuvD50 = first3(LuvD50[i]);
    v.LCHab = LCHab[i], v.LCHuv = LCHuv[i], v.LCHabD50 = LCHabD50[i], v.LCHuvD50 = LCHuvD50[i];
    v.HVC = HVC[i];
    return v;
}

}  // namespace

std::string Window1::ReportGenerator(int kind) {
    using namespace GlobalVariables;
    RgbReport::ReportView v;
    const ReportSave::Stamp stamp = ReportSave::now();  // one reading of the clock
    v.version = std::string(Build::versionString);
    v.date = stamp.date;
    v.time = stamp.time;
    v.guiMode = GUImode;
    v.hideCanvasMode = hideCanvasMode;
    v.spaceMode = {space1mode, space2mode};
    const Integer formulaRow = DeltaElistBox2 ? DeltaElistBox2->MenuValue() : PrefRGBvsRGB_DeltaEmode;
    for (int s = 0; s < 2; ++s) {
        const std::size_t i = std::size_t(s);
        v.spaces[i] = spaceView(s, i1_LumCCT[s]);
        const DeckSide d = deckSide(s);
        RgbReport::DeckView& k = v.decks[i];
        const PopupMenu* popup = (s == 0 ? D1deckList : D2deckList)[0];
        k.side = s;
        k.mode = d.mode;
        k.destination = d.destination();
        k.popupRow = popup ? popup->ListIndex() : 0;
        k.popupText = popup ? popup->Text().toStdString() : std::string();
        k.deckNames = &DeckNames;
        k.loaded = s == 0 ? &D1_ConvertIndex : &D2_ConvertIndex;
        k.illuminant = d.illuminant;
        k.illuminantName = illuminantName(d.illuminant);
        k.pad = &d.padIndex;
        k.patch = &d.patchIndex;
        k.lchPick = d.lchPick;
        k.sort = &d.sort;
        k.compare = &d.compare;
        k.convert = &d.convert;
        k.compareN = &d.compareN;
        k.convertN = &d.convertN;
        k.HVC = d.HVC;
        k.xyY = d.xyY, k.XYZ = d.XYZ, k.Lab = d.Lab, k.LCHab = d.LCHab, k.Luv = d.Luv, k.LCHuv = d.LCHuv;
        k.LabD50 = d.LabD50, k.LCHabD50 = d.LCHabD50, k.LuvD50 = d.LuvD50, k.LCHuvD50 = d.LCHuvD50;
        v.pad[i].otherMode = s == 0 ? space2mode : space1mode;
        v.pad[i].formulaRow = formulaRow;
        v.pad[i].profileName = ICCprofile_Name();
    }
    const Integer illum1 = space1mode == 0 ? illuminantID1 : Deck1illuminant;
    const Integer illum2 = space2mode == 0 ? illuminantID2 : Deck2illuminant;
    RgbReport::DeltaView& delta = v.delta;
    delta.guiMode = GUImode, delta.refSampleMode = RefSampleMode;
    delta.space1mode = space1mode, delta.space2mode = space2mode;
    delta.illuminant1 = illum1, delta.illuminant2 = illum2;
    for (const auto& row : illuminantIDStr) delta.illuminantNames.push_back(row[0]);
    delta.delta = Delta;
    RgbReport::WcagView& wcag = v.wcag;
    wcag.space1mode = space1mode, wcag.space2mode = space2mode;
    wcag.space1ID = space1ID, wcag.space2ID = space2ID;
    wcag.illuminant1 = illum1, wcag.illuminant2 = illum2;
    wcag.ratio = ContrastRatio;
    wcag.AA = LevelAA, wcag.AAA = LevelAAA;
    return RgbReport::ReportGenerator(v, kind);
}
