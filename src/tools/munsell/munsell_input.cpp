// The Munsell window's entry and result fields: their first look and
// content, focus, and the handling of every change of an input's text
// (checked and cleaned, stored with its preference, converted at once), with
// the window's number rules: the entry check, the decimal separator, the
// three-significant-digit format and the chroma limit of a family.
#include <algorithm>
#include <cmath>
#include <utility>

#include "app/widgets/number_rules.h"
#include "colour/munsell_engine.h"
#include "colour/validate.h"
#include "platform/number_format.h"
#include "platform/number_text.h"
#include "platform/text_utilities.h"
#include "state/GlobalVariables.h"
#include "tools/munsell/munsell_text.h"
#include "tools/munsell/munsell_window.h"

namespace {

constexpr QRgb kResultGrey = 0xDADADA;
constexpr QRgb kRGBtint[3] = {0xF75F64, 0x57CC41, 0x8887FF};
constexpr QRgb kLabTint = 0xB6EEAE;

// Counts the nesting of the change handlers; past the bound a run is cut off.
class Depth {
public:
    explicit Depth(int& depth) : depth_(depth) { ++depth_; }
    ~Depth() { --depth_; }
    bool ok() const { return depth_ <= Munsell::kMaxDepth; }

private:
    int& depth_;
};

// Writes the cleaned text back (a nested change of its own) and places the caret.
void writeBack(TextField& field, const std::string& text) {
    const QString cleaned = QString::fromStdString(text);
    if (cleaned != field.Text()) field.setText(cleaned);
}

void placeCaret(TextField& field, GlobalVariables::Integer caret) {
    field.setCursorPosition(int(std::clamp<GlobalVariables::Integer>(caret, 0, field.Text().size())));
}

}  // namespace

// ---- Number rules ----

namespace {
GlobalVariables::ValidateOptions boxFormat(GlobalVariables::Integer digits) {
    GlobalVariables::ValidateOptions options;
    options.digits = digits;
    options.limitMask = "-#.0";
    options.trailingSeparator = true;
    options.plainZero = true;  // zero reads ".00" as everywhere else in the tool
    return options;
}
}  // namespace

GlobalVariables::Integer Munsell::ValidateDataIn(std::string& text, float minimum, float maximum, Integer digits,
                                                 Integer& limitFlag, Integer typedCaret, bool edited) {
    GlobalVariables::ValidateOptions options = boxFormat(digits);
    options.limitFlag = &limitFlag;
    options.caret = typedCaret;
    options.refuseHiddenDigits = edited;
    return GlobalVariables::Validate(text, minimum, maximum, options);
}

// An input's entry rules: its keys judged within its limits (read at each
// key: a family's chroma), its format written when the editing ends.
TextField::EntryRules Munsell::boxRules(std::function<std::pair<float, float>()> limits, Integer digits,
                                        Integer* limitFlag) {
    GlobalVariables::ValidateOptions options = boxFormat(digits);
    options.limitFlag = limitFlag;
    return NumberRules::rules([limits] { return TextField::Limits{limits().first, limits().second}; }, options);
}

std::string Munsell::DecSepCheck() const { return GlobalVariables::DecSepCheck(); }

std::string Munsell::CustomFormat(double x, Integer digits) const { return MunsellText::customFormat(x, int(digits)); }

double Munsell::ChromaMax(const std::string& family) const { return Colour::Munsell::chromaMax(family); }

// Until the hue menu has restored the saved family the largest family limit
// applies, so that the saved chroma is not cut by the menu's layout row; the
// menu's change handling then checks it against the restored family.
std::string Munsell::familyForChroma() const { return hueMenuOpened_ ? HueMenu->Text().toStdString() : "PB"; }

std::pair<float, float> Munsell::labLimits(int i) const {
    static constexpr float kNarrow[3][2] = {{0, 100}, {-220, 200}, {-200, 200}};
    static constexpr float kWide[3][2] = {{-200, 100}, {-999, 999}, {-999, 999}};
    const auto& limits = GlobalVariables::PrefRGBvsRGB_clipXYZ == "1" ? kNarrow[i] : kWide[i];
    return {limits[0], limits[1]};
}

std::pair<float, float> Munsell::hvcLimits(int i) const {
    return {0.0f, i < 2 ? 10.0f : float(ChromaMax(familyForChroma()))};
}

// ---- Open ----

void Munsell::RGBbox_Open(int i) {
    TextField& f = *RGBbox[i];
    f.setTextColor(Qt::black);
    f.setBackgroundColor(QColor::fromRgb(kRGBtint[i]));
    f.setBold(true);
    f.setText(QString::fromStdString(Text::formatMask(double(GlobalVariables::PrefMunsell_RGBin[std::size_t(i)]), "#")));
}

void Munsell::LabBox_Open(int i) {
    using namespace GlobalVariables;
    TextField& f = *LabBox[i];
    f.setBackgroundColor(QColor::fromRgb(kLabTint));
    f.setTextColor(Qt::black);
    if (PrefMunsell_Illuminant.empty()) PrefMunsell_LABin[std::size_t(i)] = i == 0 ? 70.8 : 0.0;
    f.setText(QString::fromStdString(CustomFormat(PrefMunsell_LABin[std::size_t(i)], 3)));
}

void Munsell::HVCbox_Open(int i) {
    using namespace GlobalVariables;
    static constexpr double kStart[3] = {5, 6.5, 12};
    HVCin[std::size_t(i)] = PrefMunsell_Hue.empty() ? kStart[i] : PrefMunsell_HVCin[std::size_t(i)];
    HVCbox[i]->setText(QString::fromStdString(Text::formatMask(HVCin[std::size_t(i)], "#.0")));
}

void Munsell::resultField_Open(TextField& field) { field.setBackgroundColor(QColor::fromRgb(kResultGrey)); }

void Munsell::MunsellData_Open(int i) {
    MunsellData[i]->setBackgroundColor(QColor::fromRgb(kResultGrey));
    MunsellData[i]->setText(QString());
}

// ---- Focus ----
// An input selects its text when the person enters it and is tidied when
// the person leaves it; the focus that goes to a menu, a popup or another
// window and comes back keeps the person's caret and selection, on which
// the Edit menu's commands act.

void Munsell::RGBbox_GotFocus(int i) {
    if (RGBbox[i]->personEntered()) RGBbox[i]->selectAll();
}
void Munsell::LabBox_GotFocus(int i) {
    if (LabBox[i]->personEntered()) LabBox[i]->selectAll();
}
void Munsell::HVCbox_GotFocus(int i) {
    if (HVCbox[i]->isEnabled() && HVCbox[i]->personEntered()) HVCbox[i]->selectAll();
}
void Munsell::RGBbox_LostFocus(int i) {
    if (!RGBbox[i]->personLeft()) return;
    RGBbox[i]->setAlignment(Qt::AlignCenter);
    RGBbox[i]->setSelLength(0);
}
// A minus typed ahead of a zero is kept for the digits to come; a box left
// at zero reads plain, as zero does everywhere in the tool.
void Munsell::LabBox_LostFocus(int i) {
    TextField& f = *LabBox[i];
    if (!f.personLeft()) return;
    const std::string text = f.Text().toStdString();
    if (!text.empty() && text[0] == '-' && Text::toNumber(text, Text::systemDecimalSeparator()) == 0)
        f.setText(QString::fromStdString(CustomFormat(0.0, 3)));
    f.setSelLength(0);
}
void Munsell::HVCbox_LostFocus(int i) {
    if (!HVCbox[i]->personLeft()) return;
    HVCbox[i]->setSelLength(0);
}

// ---- Text changes ----

void Munsell::RGBbox_TextChange(int i) {
    Depth depth(depth_);
    if (!depth.ok()) return;
    TextField& f = *RGBbox[i];
    const int before = f.SelStart();
    std::string text = f.Text().toStdString();
    Integer flag = 0;
    // The person's text stays as typed (an emptied box reads 0); a text the
    // program writes is shown in the box's format.
    const Integer caret = f.isModified() ? Integer(before) : ValidateDataIn(text, 0, 255, 0, flag, before);
    if (!f.isModified()) writeBack(f, text);
    // Read with the mark the box was written with: a clamped value comes
    // back in the system's format ("255,0" under a comma locale).
    RGBin[std::size_t(i)] = Integer(std::trunc(Text::toNumber(text)));
    GlobalVariables::PrefMunsell_RGBin[std::size_t(i)] = RGBin[std::size_t(i)];
    placeCaret(f, caret);
    RGBprime2HVC();
    Delta_Munsell();
}

void Munsell::LabBox_TextChange(int i) {
    using namespace GlobalVariables;
    Depth depth(depth_);
    if (!depth.ok()) return;
    const auto limits = labLimits(i);
    TextField& f = *LabBox[i];
    const int before = f.SelStart();
    std::string text = f.Text().toStdString();
    // The person's text is read as it stands.
    if (!f.isModified()) {
        Integer flag = 0;
        const Integer caret = ValidateDataIn(text, limits.first, limits.second, -1, flag, before);
        writeBack(f, text);
        placeCaret(f, caret);
    }
    LABin[std::size_t(i)] = Text::toNumber(text, Text::systemDecimalSeparator()) + 0.0;  // "-.00" stores 0
    PrefMunsell_LABin[std::size_t(i)] = LABin[std::size_t(i)];
    Lab2HVC();
    Delta_Munsell();
}

void Munsell::showChromaMax() { NaC_label[3]->setText(QString::fromStdString("MAX for " + familyForChroma())); }

void Munsell::HVCbox_TextChange(int i) {
    using namespace GlobalVariables;
    TextField& f = *HVCbox[i];
    if (i == 2) chromaHeld_ = f.Text();
    if (!f.isEnabled()) return;
    Depth depth(depth_);
    if (!depth.ok()) return;
    const float maximum = hvcLimits(i).second;
    const int before = f.SelStart();
    std::string text = f.Text().toStdString();
    Integer flag = 0;
    // The person's text is read as it stands, the chroma cut to its
    // family's most by the last typed key told.
    Integer caret = GlobalVariables::ValidateNoCaret;
    if (f.isModified()) {
        flag = std::exchange(chromaCut_[std::size_t(i)], 0);
    } else {
        caret = ValidateDataIn(text, 0, maximum, 1, flag, before);
        writeBack(f, text);
    }
    NaC_label[3]->setText(QString());
    if (i == 2 && flag == 1) showChromaMax();
    HVCin[std::size_t(i)] = Text::toNumber(text, Text::systemDecimalSeparator());
    PrefMunsell_HVCin[std::size_t(i)] = HVCin[std::size_t(i)];
    if (caret != GlobalVariables::ValidateNoCaret) placeCaret(f, caret);
    Munsell_HVC2Lab();
    Delta_Munsell();
}
