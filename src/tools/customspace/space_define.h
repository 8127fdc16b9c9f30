// The "Custom RGB space" dialog: the editor of the one user-defined RGB
// working space, space 24 of every tool. It exists at most once; closing it
// (OK, Cancel or the close box) destroys it, so each opening builds it anew
// from the template tables and the installed custom space. Return and Escape
// press none of its buttons.
#pragma once
#include <QDialog>
#include <QImage>
#include <QPointer>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/widgets/canvas.h"
#include "tools/customspace/dialog_controls.h"
#include "tools/customspace/entry_rules.h"
#include "tools/customspace/field_group.h"
#include "tools/customspace/space_commit.h"
#include "tools/customspace/space_profile.h"
#include "tools/customspace/space_templates.h"
#include "tools/rgb/chromaticity_plot.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabBar;
class QTextEdit;

namespace CustomSpace {

// One space's tone curve as the gamma diagram draws it: offset a, gamma g,
// transition t, slope s and simple exponent p; outputs on the 0-255 scale,
// unclipped, from a linear input 0-1.
struct ToneCurve {
    double a = 0, g = 0, t = 0, s = 0, p = 0;
    double simple(double x) const;
    double detailed(double x) const;
};

class SpaceDefine : public QDialog {
    Q_OBJECT
public:
    // The dialog that exists, or a new one.
    static SpaceDefine& instance();
    static SpaceDefine* existing();
    // Opens the dialog modally (a new one when none exists); returns when it has closed.
    static int showModal();

    ~SpaceDefine() override;

    // Controls, named as the dialog's controls.
    QPushButton* OK = nullptr;
    QPushButton* Cancel = nullptr;
    QPushButton* Revert = nullptr;
    QPushButton* Export = nullptr;
    PopupMenu* TemplateSel = nullptr;
    std::vector<QLabel*> StaticText1;
    QTextEdit* Message = nullptr;
    QTabBar* TabPanel1 = nullptr;
    Canvas* CIE = nullptr;
    Canvas* gammaWin = nullptr;
    PopupMenu* gammaDisplay = nullptr;
    QPushButton* SaveProfileButton = nullptr;
    std::array<QRadioButton*, 2> ExtensionButton{};
    QGroupBox* SpaceGroup = nullptr;
    EntryField* spaceName = nullptr;
    PopupMenu* spaceSel = nullptr;
    QGroupBox* IlluminantGroup = nullptr;
    PopupMenu* illuminSel = nullptr;
    std::array<EntryField*, 2> illuminDesc{};
    std::array<EntryField*, 3> illuminInfo{};
    QPushButton* PushButton1 = nullptr;
    QGroupBox* PrimariesGroup = nullptr;
    PopupMenu* primariesSel = nullptr;
    std::array<EntryField*, 9> primaryInfo{};
    QGroupBox* gammaGroup = nullptr;
    std::array<EntryField*, 4> gammaInfo{};
    EntryField* gammaSimpleInv = nullptr;
    EntryField* gammaSimple = nullptr;
    PopupMenu* gammaSel = nullptr;

    // Template tables and edit state.
    SpaceTemplates tables;
    int primaryID = 0;
    int gammaID = 0;
    double oldValue = 0;
    double newValue = 0;
    bool TextChangeCancel = false;

    // Geometry of the two diagrams, set when their canvases open: offsets,
    // border and axis lengths in pixels, axis starts and spans in plot units,
    // tick spacing in pixels and the scale in pixels per unit.
    long long Dox = 0, Doy = 0, sb = 0, xpix = 0, ypix = 0;
    float xmin = 0, ymin = 0, xrange = 0, yrange = 0, xint = 0, yint = 0, pixpx = 0, pixpy = 0;
    long long D_ox = 0, D_oy = 0, DWidth = 0, sBorder = 0, x_pix = 0, y_pix = 0;
    float x_min = 0, y_min = 0, x_range = 0, y_range = 0, x_int = 0, y_int = 0, pix_px = 0, pix_py = 0;

    // Handlers.
    void OK_Action();
    void Cancel_Action();
    void Revert_Action();
    void TemplateSel_Open();
    void TemplateSel_Change();
    void TabPanel1_Change();
    void CIE_Open();
    void gammaWin_Open();
    void gammaDisplay_Open();
    void gammaDisplay_Change();
    void spaceName_GotFocus();
    void spaceName_LostFocus();
    void spaceSel_Change();
    void spaceSel_Open();
    void illuminSel_Change();
    void illuminSel_Open();
    void illuminDesc_GotFocus(int index);
    void illuminDesc_LostFocus(int index);
    void PushButton1_Action();
    void Export_Action();
    void SaveProfileButton_Action();
    std::string exportFileText() const;  // the text file of the definition as shown
    // The profile of the space as shown, or the message that refuses it.
    std::variant<ProfileSpec, std::string> profileSpec() const;
    TagWriter tagWriter;                 // writes the profile's text tags; empty: the library's own
    void primariesSel_Change();
    void primariesSel_Open();
    void gammaSel_Change();
    void gammaSel_Open();
    void Event_Open();

    // The model methods of the dialog.
    std::string SpaceCodeGen() const;
    void transferSpaceData();
    FieldGroup& group(Member m);

    // Services of the field groups.
    const Numbers& numbers() const { return numbers_; }
    void setMessage(const QString& text);
    void dropFocus();  // takes the keyboard focus away, so that a field finishes its edit
    bool focusKept = false;  // while a field's check moves the popups, dropFocus keeps the keys where they are
    void beep();
    // The two diagrams: each paint rebuilds its picture and copies it to the canvas.
    QImage CIEpict;
    QImage GammaPict;
    void drawCIEaxes();
    void drawCIElegend();
    void drawCIE();
    void drawHorseshoe();
    void drawGammaAxes();
    void drawGammaLegend();
    void drawGamma();
    ChromaticityPlot::Scale cieScale() const;
    QPointF ciePoint(double x, double y) const;  // pixel of a double-precision chromaticity
    double gammaX(double input) const;           // column of a linear input
    double gammaY(double output) const;          // row of an output on the 0-255 scale
    int templateRow() const;                     // TemplateSel's template, -1 for "(none)"
    ToneCurve currentCurve() const;              // from the gamma fields as shown
    std::optional<ToneCurve> templateCurve() const;

    void redrawCIE();
    void redrawGamma();
    int cieRedraws = 0;
    int gammaRedraws = 0;
    ShownSpace shownSpace() const;
    int checkDepth = 0;  // nesting of the field checks

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void done(int result) override;

private:
    SpaceDefine();
    void buildControls();
    void runOpenHandlers();
    void setNameLook(bool editable, const QString& text);
    void writeCustomWhite();
    void writeCustomPrimaries();
    void writeCustomCurve();

    Numbers numbers_;
    std::unique_ptr<FieldGroup> white_, primaries_, gamma_, simple_;
    bool closing_ = false;
};

}  // namespace CustomSpace
