// "Space data": a working space's white, the chromaticities of its
// primaries, its detailed tone curve and its simple gamma.
#pragma once
#include <QPointer>
#include <array>

#include "app/widgets/popup_menu.h"
#include "dialogs/reference_dialog.h"

class QGroupBox;
class QLabel;
class QTextEdit;

namespace ReferenceTables {

class SpaceData : public ReferenceDialog {
    Q_OBJECT
public:
    static SpaceData& instance();
    static SpaceData* existing();
    static int showModal();

    PopupMenu* spaceSel = nullptr;
    std::array<QLabel*, 11> StaticText1{};
    std::array<TextField*, 2> illuminID{};
    QGroupBox* PrimariesGroup = nullptr;
    std::array<TextField*, 6> primary{};  // primary(c + 3k): coordinate k of primary c
    QGroupBox* gammaGroup = nullptr;
    std::array<TextField*, 4> gammaInfo{};
    QTextEdit* simpleGamma = nullptr;  // gammaInfo(4): three centred lines

    void spaceSel_Open();
    void spaceSel_Change();
    // gammaInfo(4)'s text, its lines joined by line feeds.
    QString simpleGammaText() const;

private:
    SpaceData();
    void createControls();
    void Event_Open();
    static QPointer<SpaceData>& current();
};

}  // namespace ReferenceTables
