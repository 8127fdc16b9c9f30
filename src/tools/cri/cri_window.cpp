// The CRI window's frame and lifecycle: one instance per run, 972 wide and
// only as high as its two metric panes need; the sample tables loaded and the
// display profile read when it opens, again after a move has come to rest;
// the instrument flags and title; close hides it (stopping a tune).
#include "tools/cri/cri_window.h"

#include <QMenuBar>
#include <QMoveEvent>

#include "app/exception_text.h"
#include "app/load_progress.h"
#include "app/shared_services.h"
#include "app/tune_timer.h"
#include "app/drop_queue.h"
#include "app/widgets/layout_fonts.h"
#include "app/widgets/window_history.h"
#include "state/GlobalVariables.h"

namespace {

QPointer<CRI>& slot() {
    static QPointer<CRI> s;
    return s;
}

constexpr int kMoveSettleMs = 250;

}  // namespace

const QString CRI::kMetricCRI = QStringLiteral("CRI (CIE 13.3: 1995)");
const QString CRI::kMetricCQS = QStringLiteral("CQS (NIST Version 9.0.3)");
const QString CRI::kMetricCRI2012 = QStringLiteral("CRI2012 (nCRI Version 12.0)");
const QString CRI::kMetricTM30 = QStringLiteral("IES TM-30 / CIE 224");
const QString CRI::kMetricHide = QStringLiteral("(hide 2nd metric)");

CRI& CRI::instance() { return ToolWindow::access(slot()); }
bool CRI::exists() { return ToolWindow::existing(slot()) != nullptr; }
CRI* CRI::existing() { return ToolWindow::existing(slot()); }

CRI::CRI() : ToolWindow(ToolTable::CRI, QStringLiteral("CRI"), Design{QSize(972, 714), false, true}) {
    content()->setFont(LayoutFonts::system());
    setAcceptDrops(true);
    createControls();
    wireGraphCanvases();
    LayoutFonts::applyCompactStyle(*content());
    WindowHistory::of(this).setWindowState([this] { return historyState(); },
                                           [this](const QVariant& state) { putHistoryState(state); });
    moveSettle_.setSingleShot(true);
    moveSettle_.setInterval(kMoveSettleMs);
    connect(&moveSettle_, &QTimer::timeout, this,
            [this] { Errors::guarded(Errors::kHandlerHeadline, [this] { DisplayProfileChanged(); }); });
}

CRI::~CRI() = default;

int CRI::contentHeight() const { return content()->height(); }

void CRI::setContentHeight(int height) {
    setContentSize(QSize(972, height));
    placeCommandRow();
}

void CRI::Event_Open() {
    updateFlags();
    ToolWindow::Event_Open();  // placement unless the start layout reopens it
    CRIProcessing::loadSampleTables();
    for (auto* set : {&CRI_RGB, &CQS_RGB}) set->fillGrey();
    CRI2012_RGB.fillGrey();
    TM3015_RGB.fillGrey();
    TM3018_RGB.fillGrey();
    display_.refresh(*this);
    setPatchHelpTags();
    buildAllPictures();
    // The stored metrics; a text that is no row of its menu selects row 0.
    for (int i : {0, 1}) {
        PopupMenu& menu = *MetricMenu[i];
        const QString stored =
            QString::fromStdString(i == 0 ? GlobalVariables::PrefCRI_Metric1 : GlobalVariables::PrefCRI_Metric2);
        const int row = menu.findText(stored, Qt::MatchExactly);
        menu.setListIndex(row < 0 ? 0 : row);
    }
}

void CRI::setPatchHelpTags() {
    const QString tag = QString::fromStdString(display_.helpTagLine()) +
                        QStringLiteral("\nRendering Intent: Relative Colorimetric\nBPC: OFF");
    for (PictureCanvas* c : {CRI_PatchCan, CQS_PatchCan, CRI2012_PatchCan, TM3015_PatchCan}) c->setToolTip(tag);
}

bool CRI::DisplayProfileChanged() {
    if (!display_.refresh(*this)) return false;
    setPatchHelpTags();
    if (SAMPLES_Number > 0) {
        // Another screen redraws the colours of the shown row; the header's
        // selectable results keep the grading they were shown with (a pop-up's
        // own choice grades some of them apart from a refresh), so a move
        // changes nothing of what the window shows but its colours.
        const QVariantList header = selectableHeader();
        displayUpdate();
        putSelectableHeader(header);
    }
    return true;
}

void CRI::moveEvent(QMoveEvent* event) {
    ToolWindow::moveEvent(event);
    if (isVisible()) moveSettle_.start();
}

void CRI::manageNextFlags(const std::string& onOff) {
    if (onOff == "On") {
        next_flag->show();
    } else if (onOff == "Off") {
        next_flag->hide();
        update();
    }
}

void CRI::updateFlags() {
    const std::string& name = GlobalVariables::InstrumentNameInternal;
    const bool noAmbient = name == "i1Display Pro" || name == "Spyder5" || name == "SpyderX" || name.empty();
    const bool noAdapter =
        name == "i1ProNoAmb" || name == "i1Pro2NoAmb" || name == "i1Pro3(SA)NoAmb" || name == "i1Pro3(LA)NoAmb";
    if (noAmbient || noAdapter) {
        next_flag->hide();
        setWindowTitle(noAdapter ? QStringLiteral("CRI (Instrument with NO ambient adapter!)") : QStringLiteral("CRI"));
        for (QPushButton* b : {Calibrate, CRI_TuneButton, CRI_getData}) b->setEnabled(false);
        return;
    }
    setWindowTitle(QStringLiteral("CRI"));
    for (QPushButton* b : {Calibrate, CRI_TuneButton, CRI_getData}) b->setEnabled(true);
}

void CRI::OK_Action() { close(); }

void CRI::Help_Action() { GlobalVariables::OpenHelpManual(); }
