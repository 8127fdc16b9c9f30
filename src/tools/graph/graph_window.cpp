// The Graph window's frame and lifecycle: one instance per run, the open
// handlers restoring the saved choices, the packed state written back on the
// quit road, the selectors of mode, condition, illuminant and observer, the
// sample-name clean-up, the next-input flags and the launcher's port.
#include "tools/graph/graph_window.h"

#include <QGuiApplication>
#include <QMoveEvent>
#include <QScopedValueRollback>
#include <QWindow>

#include "app/exception_text.h"
#include "instruments/poll_pause.h"
#include "app/shared_services.h"
#include "app/widgets/layout_fonts.h"
#include "app/widgets/window_history.h"
#include "app/desktop.h"
#include "state/GlobalVariables.h"

namespace {

QPointer<Graph>& slot() {
    static QPointer<Graph> s;
    return s;
}

namespace GV = GlobalVariables;
using GraphModel::PackedState;

bool isAnyOf(const std::string& s, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (s == n) return true;
    return false;
}

}  // namespace

Graph& Graph::instance() { return ToolWindow::access(slot()); }
bool Graph::exists() { return ToolWindow::existing(slot()) != nullptr; }
Graph* Graph::existing() { return ToolWindow::existing(slot()); }

Graph::Graph() : ToolWindow(ToolTable::Graph, QStringLiteral("Graph"), Design{QSize(580, 540), false, true}) {
    optionKeyDown = [] { return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier); };
    content()->setFont(LayoutFonts::smallSystem());
    createControls();
    LayoutFonts::applyCompactStyle(*content());
    runOpenHandlers();
    WindowHistory::of(this).setWindowState([this] { return historyState(); },
                                           [this](const QVariant& state) { putHistoryState(state); });
}

Graph::~Graph() = default;

// The controls' open handlers, after all controls exist.
void Graph::runOpenHandlers() {
    const PackedState saved = GraphModel::readPackedState(GV::ST_GUI_Graph);
    for (int i : GraphText.indexes())
        if (i > 1) GraphText[i]->clear();
    for (const auto& [i, t] : GraphData) {
        t->setBackgroundColor(QColor::fromRgb(0xDADADA));
        if (i == 5) t->setBold(true);
    }
    for (const auto& [i, p] : GraphPatch) p->setFillColor(QColor::fromRgb(0xDADADA));
    data.S_Ymag = {1, 1, 1};
    graphMath[0]->setValue(true);

    BuildModeSelMenu();
    Graph_illSel->setEnabled(false);
    for (std::string_view il : GraphModel::kIlluminants) Graph_illSel->AddRow(QString::fromLatin1(il.data(), il.size()));
    Graph_illSel->setEnabled(true);
    Graph_illSel->setListIndex(saved.illuminant);
    if (saved.observer == 1) GraphObserver[1]->setValue(true);
    for (std::string_view s : GraphModel::kSpaces) GraphList->AddRow(QString::fromLatin1(s.data(), s.size()));
    GraphList->setListIndex(saved.space);
    for (std::string_view f : GraphModel::kDeltaFormulas) GraphDeltaSel->AddRow(QString::fromLatin1(f.data(), f.size()));
    GraphDeltaSel->setListIndex(saved.formula);
    for (const char* r : {"2856 K", "3200 K", "3500 K", "4100 K", "4700 K", "5000 K", "D50", "D55", "D65", "D75", "Auto"})
        Graph_vsSel->AddRow(QString::fromLatin1(r));
    Graph_vsSel->setListIndex(10);
}

void Graph::Event_Open() {
    lastSide_ = 1;
    updateFlags(1, true);
    data.S_Yrange[0] = data.S_Yrange[1] = data.S_Yrange[2] = 1;
    ToolWindow::Event_Open();  // cascaded unless the start layout reopens it
    display_.refresh(*this);
    PatchCanvas->setToolTip(QString::fromStdString(display_.helpTagLine()) +
                            QStringLiteral("\nRendering Intent: Relative Colorimetric\nBPC: OFF"));
    ICCdisplayTransform_create();
    spectrumDraw(0);
    if (QWindow* handle = windowHandle())
        connect(handle, &QWindow::screenChanged, this,
                [this] { Errors::guarded(Errors::kHandlerHeadline, [this] { DisplayProfileChanged(); }); });
}

bool Graph::Event_CancelClose() {
    if (GV::RealQuit) GV::ST_GUI_Graph = packedState();
    return ToolWindow::Event_CancelClose();
}

std::string Graph::packedState() const {
    PackedState s;
    s.mode = std::max(0, Graph_modeSel->ListIndex());
    s.illuminant = std::max(0, Graph_illSel->ListIndex());
    s.observer = GraphObserver[0]->Value() ? 0 : 1;
    s.space = std::max(0, GraphList->ListIndex());
    s.formula = std::max(0, GraphDeltaSel->ListIndex());
    return GraphModel::writePackedState(s);
}

void Graph::moveEvent(QMoveEvent* event) {
    ToolWindow::moveEvent(event);
    if (isVisible()) Errors::guarded(Errors::kHandlerHeadline, [this] { DisplayProfileChanged(); });
}

void Graph::enterEvent(QEnterEvent* event) {
    ToolWindow::enterEvent(event);
    Graph_Timer->start();
    StopGraphTimer = false;
}

void Graph::leaveEvent(QEvent* event) {
    ToolWindow::leaveEvent(event);
    StopGraphTimer = true;
}

void Graph::OK_Action() { close(); }

void Graph::Help_Action() { GV::OpenHelpManual(); }

void Graph::Export_Action() {
    PollPause poll;  // the export runs with the instrument poll off
    GRAPHexport();
}


// ---- Mode, condition, illuminant, observer ----

void Graph::BuildModeSelMenu() {
    const std::string& name = GV::InstrumentNameInternal;
    Graph_modeSel->setEnabled(false);
    Graph_modeSel->DeleteAllRows();
    Graph_modeSel->setEnabled(true);
    std::vector<const char*> rows;
    if (isAnyOf(name, {"i1ProNoAmb", "i1Pro2NoAmb", "i1Pro3(SA)NoAmb", "i1Pro3(LA)NoAmb"}))
        rows = {"Emission", "Reflectance"};
    else if (isAnyOf(name, {"i1Pro3(SA)", "i1Pro3(LA)"}))
        rows = {"Emission", "Ambient", "Reflectance"};
    else
        rows = {"Emission", "Ambient", "Reflectance", "Flash"};
    int pick = -1, fallback = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Graph_modeSel->AddRow(QString::fromLatin1(rows[i]));
        if (pick < 0 && GV::PrefMeasModeGraph == rows[i]) pick = static_cast<int>(i);
        if (std::string_view(rows[i]) == "Reflectance") fallback = static_cast<int>(i);
    }
    Graph_modeSel->setListIndex(pick >= 0 ? pick : fallback);
}

void Graph::Graph_modeSel_Change() {
    if (!Graph_modeSel->isEnabled()) return;
    const QString mode = Graph_modeSel->Text();
    if (mode == QLatin1String("Emission") || mode == QLatin1String("Ambient") || mode == QLatin1String("Reflectance")) {
        for (int s = 0; s < 2; ++s) {
            GraphInputText[s]->hide();
            GraphGetData[s]->show();
        }
    } else if (mode == QLatin1String("Flash")) {
        for (int s = 0; s < 2; ++s) GraphGetData[s]->hide();
        const bool first = !nextGraph_flag[0]->isHidden();
        GraphInputText[0]->setVisible(first);
        GraphInputText[1]->setVisible(!first);
    }
    manageMeasCondButtons();
    GV::PrefMeasModeGraph = mode.toStdString();
}

void Graph::manageMeasCondButtons() {
    const std::string& name = GV::InstrumentNameInternal;
    if (Graph_modeSel->Text() != QLatin1String("Reflectance")) {
        for (int i = 0; i < 4; ++i) MeasCondButton[i]->hide();
        GraphSampleGroup->resize(150, GraphSampleGroup->height());
        return;
    }
    GraphSampleGroup->resize(368, GraphSampleGroup->height());
    for (int i = 0; i < 4; ++i) {
        MeasCondButton[i]->show();
        MeasCondButton[i]->setEnabled(true);
    }
    auto selectSaved = [&](int highest) {
        int row = 0;
        for (int i = 0; i <= highest; ++i)
            if (GV::PrefMeasCondGraph == "M" + std::to_string(i)) row = i;
        MeasCondButton[row]->setValue(true);
    };
    auto disableAll = [&] {
        for (int i = 0; i < 4; ++i) MeasCondButton[i]->setEnabled(false);
    };
    if (name.empty()) {
        for (int i = 0; i < 4; ++i) MeasCondButton[i]->setValue(false);
        disableAll();
    } else if (isAnyOf(name, {"i1Pro", "i1ProNoAmb"})) {
        MeasCondButton[GV::Instrument_UVfilter == "1" ? 2 : 0]->setValue(true);
        disableAll();
    } else if (isAnyOf(name, {"i1Pro2", "i1Pro2NoAmb"}) && GV::Instrument_UVfilter == "1") {
        MeasCondButton[2]->setValue(true);
        disableAll();
    } else if (isAnyOf(name, {"i1Pro2", "i1Pro2NoAmb", "i1Pro3(SA)", "i1Pro3(SA)NoAmb"})) {
        selectSaved(2);
        MeasCondButton[3]->setEnabled(false);
    } else if (isAnyOf(name, {"i1Pro3(LA)", "i1Pro3(LA)NoAmb"})) {
        selectSaved(3);
    }
}

void Graph::MeasCondButton_Action(int index) {
    const std::string& name = GV::InstrumentNameInternal;
    int highest = -1;
    if (isAnyOf(name, {"i1Pro2", "i1Pro2NoAmb"}) && GV::Instrument_UVfilter != "1") highest = 2;
    else if (isAnyOf(name, {"i1Pro3(SA)", "i1Pro3(SA)NoAmb"})) highest = 2;
    else if (isAnyOf(name, {"i1Pro3(LA)", "i1Pro3(LA)NoAmb"})) highest = 3;
    if (index <= highest) GV::PrefMeasCondGraph = "M" + std::to_string(index);
}

void Graph::Graph_illSel_Change() { GRAPH_COMP(); }

void Graph::GraphObserver_Action(int index) {
    GraphObserver[index]->repaint();
    GRAPH_COMP();
}

void Graph::GraphDeltaSel_Change() { GRAPH_DeltaE(); }

// The person's name stays as typed while the person edits, but for the
// characters a name may not hold: blanks brought to the front go and an
// emptied name is named "sample" 1 or 2 as the editing ends (the box's
// format), so that what the person types into an emptied box is the name.
void Graph::GraphSampleName_TextChange(int index) {
    if (cleaningName_) return;  // the clean text written below
    TextField* f = GraphSampleName[index];
    const bool persons = f->isModified();
    GraphModel::NameCleanup r = GraphModel::cleanSampleName(f->Text().toStdString(), f->cursorPosition(), index);
    if (persons && r.alerts == 0) return;
    if (persons && r.selectAll) r = {std::string(), 0, r.alerts, false};
    for (int i = 0; i < r.alerts; ++i) Desktop::beep();
    const QScopedValueRollback<bool> once(cleaningName_, true);
    const QString text = QString::fromStdString(r.text);
    if (text != f->Text()) {
        f->setText(text);
        f->setModified(persons);
    }
    f->setCursorPosition(r.caret);
    if (r.selectAll) f->selectAll();
}

QString Graph::finishedSampleName(const QString& typed, int index) {
    return QString::fromStdString(GraphModel::cleanSampleName(typed.toStdString(), 0, index).text);
}

// ---- Instrument port and next-input flags ----

void Graph::updateFlags(Integer side, bool force) {
    manageMeasCondButtons();
    const std::string& name = GV::InstrumentNameInternal;
    if (name.empty() || isAnyOf(name, {"i1Display Pro", "Spyder5", "SpyderX"})) {
        nextGraph_flag[0]->hide();
        nextGraph_flag[1]->hide();
        Calibrate->setEnabled(false);
        GraphGetData[0]->setEnabled(false);
        GraphGetData[1]->setEnabled(false);
        return;
    }
    Calibrate->setEnabled(true);
    GraphGetData[0]->setEnabled(true);
    GraphGetData[1]->setEnabled(true);
    if (flagsLocked && !force) return;
    if (side == 0 || side == 1) {
        lastSide_ = side;
        nextGraph_flag[0]->setVisible(side == 1);
        nextGraph_flag[1]->setVisible(side == 0);
        if (Graph_modeSel->Text() == QLatin1String("Flash")) {
            GraphInputText[0]->setVisible(side == 1);
            GraphInputText[1]->setVisible(side == 0);
        }
    }
    nextFlagsStatus = {!nextGraph_flag[0]->isHidden(), !nextGraph_flag[1]->isHidden()};
}

void Graph::manageNextFlags(const std::string& onOff) {
    if (onOff == "On") {
        for (int s = 0; s < 2; ++s) {
            nextGraph_flag[s]->showLock(flagsLocked);
            if (nextFlagsStatus[s]) nextGraph_flag[s]->show();
        }
    } else if (onOff == "Off") {
        nextGraph_flag[0]->hide();
        nextGraph_flag[1]->hide();
        update();
    }
}

void Graph::nextGraph_flag_Click(int index) { updateFlags(index, true); }

void Graph::nextGraph_flag_Lock() {
    flagsLocked = !flagsLocked;
    manageNextFlags("On");
}

void Graph::pushMeasureButton(Integer index) {
    // In flash mode the buttons are hidden; the key reading still goes through them.
    if (QPushButton* b = GraphGetData.at(static_cast<int>(index)); b && b->isEnabled())
        GraphGetData_Action(static_cast<int>(index));
}

QAbstractButton* Graph::measureButton() { return GraphGetData[lastSide_ == 0 ? 1 : 0]; }
