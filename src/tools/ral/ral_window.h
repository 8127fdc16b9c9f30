// The RAL DESIGN tool window: one reflectance reading under M0, M1 and M2
// (as the instrument delivers them) shown per condition as L*a*b*, L*C*h
// (D65, 10°) and RAL DESIGN notation with a colour-managed patch; copies,
// the measurement report and the batch conversion of measurement files.
//
// Files: ral_window.cpp (lifecycle, instrument port, flags), ral_controls.cpp
// (the controls), ral_measure.cpp (measuring and calibrating), ral_results.cpp
// (result texts and patches), ral_export.cpp (copy menu, report, batch
// conversion and drops), ral_notation.* (the HLC notation), ral_files.* (the
// copy texts, the report and the CGATS.17 file as pure builders).
#pragma once
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/drop_queue.h"
#include "app/tool_window.h"
#include "app/widgets/canvas.h"
#include "app/widgets/control_array.h"
#include "app/widgets/copy_menu.h"
#include "app/widgets/line_control.h"
#include "app/widgets/oval.h"
#include "app/widgets/oval_light.h"
#include "app/widgets/text_field.h"
#include "instruments/display/display_colour.h"
#include "instruments/instrument_panel.h"
#include "instruments/poll_pause.h"
#include "state/types.h"
#include "tools/ral/ral_files.h"

class RAL : public ToolWindow, public Instruments::ToolPort {
    Q_OBJECT
public:
    using Integer = GlobalVariables::Integer;
    static inline const QString kTitle = QStringLiteral("RAL Design");
    static constexpr unsigned kRed = 0xFF0000;
    static constexpr unsigned kGreen = 0x00FF00;

    // The single window, created and opened on first use.
    static RAL& instance();
    static bool exists();
    static RAL* existing();
    ~RAL() override;

    // ---- Controls ----
    QPushButton* RALget = nullptr;
    ControlArray<TextField> RALdata;  // c: HLC, 3 + c: L*a*b*, 6 + c: L*C*h of condition c
    ControlArray<QLabel> RALtext;
    OvalLight* RALstatus = nullptr;
    QPushButton* OK = nullptr;
    QPushButton* Help = nullptr;
    QPushButton* Calibrate = nullptr;
    Oval* next_flag = nullptr;
    LineControl* Line1 = nullptr;
    LineControl* Line2 = nullptr;
    LineControl* Line3 = nullptr;
    QPushButton* Export = nullptr;
    Canvas* PatchCanvas = nullptr;
    QGroupBox* FileGroup = nullptr;
    QPushButton* RAL_loadData = nullptr;
    DropQueue* DropTimer = nullptr;

    // ---- The measurement ----
    std::string RAL_MeasCond;                          // "M0", "M2", "M0M1M2" or "M0M1M2M3"
    std::array<std::array<double, 3>, 3> RAL_Lab{};    // [condition][L*, a*, b*]
    std::array<std::array<double, 36>, 3> RALspectrum{};
    std::array<unsigned, 3> RAL_patchColor{};
    std::array<std::string, 3> RAL_clip{};
    std::array<unsigned, 3> RAL_clipColor{};
    // Instrument and serial number of the reading shown (for the report).
    std::string measuredInstrument, measuredSerial;

    // ---- The last converted file ----
    std::vector<RalFiles::Sample> batch;  // L*a*b*, notation and HLC texts per sample
    std::string MeasFileNameNE;

    // Whether the last measurement named condition c (0 M0, 1 M1, 2 M2).
    bool conditionMeasured(int c) const;
    bool hasMeasurement() const { return RALstatus->fill() != QColor::fromRgb(kRed); }

    // ---- Instrument port ----
    void pushMeasureButton(Integer) override { RALget->click(); }
    void manageNextFlags(const std::string& state) override;
    void updateFlags(Integer, bool) override { updateFlags(); }
    void updateFlags() override;
    QAbstractButton* measureButton() override { return RALget; }
    QAbstractButton* calibrateButton() override { return Calibrate; }
    bool DisplayProfileChanged() override;

    // ---- Measuring and calibrating ----
    void RALget_Action();
    void Calibrate_Action();

    // ---- Results and patches ----
    void RAL_input(int c);
    void ICCdisplayTransform_create();
    void RAL_COMPcolor(int c);
    QImage patchImage() const;  // the strip as painted
    const DisplayColour& display() const { return display_; }

    // ---- Copy menu, report, batch conversion ----
    bool RALdata_ConstructContextualMenu(int index, QMenu& menu);
    bool RALdata_ContextualMenuAction(QAction* item);
    void Export_Action();
    void RAL_export();
    void RAL_loadData_Action();
    bool RAL_loadData_DropObject(const QList<QUrl>& urls);
    void RAL_SaveFile();
    std::array<std::string, 9> shownCells() const;

    void OK_Action();
    void Help_Action();

protected:
    void Event_Open() override;
    void moveEvent(QMoveEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    friend class ToolWindow;
    RAL();
    void createControls();
    void place(QWidget* control, int left, int top, int width, int height);
    void setPatchHelpTag();
    void setStatus(unsigned colour);
    void measure(PollPause& pause);
    void convertSamples();
    void wireDropQueue();
    void loadDroppedFile(const QString& path);
    bool overLoadButton(QPoint windowPos) const;

    DisplayColour display_;
    CopyMenu copyMenu_;
    std::optional<PollPause> dropPause_;  // from a drop until its files are loaded
};
