#include "tools/iso3664/iso3664_window.h"

#include <QKeyEvent>

#include "app/exception_text.h"
#include "app/shared_services.h"
#include "app/top_window.h"
#include "app/widgets/layout_fonts.h"
#include "app/widgets/window_history.h"
#include "platform/message_service.h"
#include "state/GlobalVariables.h"
#include "tools/iso3664/iso3664_positions.h"
#include "tools/iso3664/iso3664_saved_state.h"
#include "tools/iso3664/iso3664_take_five.h"

namespace GV = GlobalVariables;
using ISO3664Model::Integer;

namespace {

QPointer<ISO3664>& slot() {
    static QPointer<ISO3664> s;
    return s;
}

bool endsInNoAmb() {
    const std::string& n = GV::InstrumentNameInternal;
    return n == "i1ProNoAmb" || n == "i1Pro2NoAmb" || n == "i1Pro3(SA)NoAmb" || n == "i1Pro3(LA)NoAmb";
}

}  // namespace

ISO3664& ISO3664::instance() { return ToolWindow::access(slot()); }
bool ISO3664::exists() { return ToolWindow::existing(slot()) != nullptr; }
ISO3664* ISO3664::existing() { return ToolWindow::existing(slot()); }

ISO3664::ISO3664() : ToolWindow(ToolTable::ISO3664, QStringLiteral("ISO 3664+"), Design{QSize(580, 540), false, true}) {
    // The window's controls use the small system font of the layout tables.
    content()->setFont(LayoutFonts::smallSystem());
    buildBoothControls();
    buildMonitorControls();
    LayoutFonts::applyCompactStyle(*content());
    wireGrids();
    setFocusPolicy(Qt::StrongFocus);
    setUpKeys();

    auto on = [this](QAbstractButton* b, auto handler) {
        connect(b, &QAbstractButton::clicked, this,
                [this, handler] { Errors::guarded(Errors::kHandlerHeadline, [this, handler] { (this->*handler)(); }); });
    };
    on(ISO_TuneButton, &ISO3664::ISO_TuneButton_Action);
    on(ISO_getData, &ISO3664::ISO_getData_Action);
    on(Calibrate, &ISO3664::Calibrate_Action);
    connect(Help, &QPushButton::clicked, this, [] { GV::OpenHelpManual(); });
    ISO_TuneTimer = new TuneTimer(this, 1000);
    connect(ISO_TuneTimer, &TuneTimer::tick, this,
            [this] { Errors::guarded(Errors::kHandlerHeadline, [this] { ISO_TuneTimer_Action(); }); });
    TimerTakeAll = new QTimer(this);
    TimerTakeAll->setInterval(100);
    connect(TimerTakeAll, &QTimer::timeout, this,
            [this] { Errors::guarded(Errors::kHandlerHeadline, [this] { TimerTakeAll_Action(); }); });
    DropTimer = new DropQueue(this);
    wireDropQueue();
    setAcceptDrops(true);
    on(ISO_loadData, &ISO3664::ISO_loadData_Action);
    on(Export, &ISO3664::Export_Action);
    on(SaveImage, &ISO3664::SaveImage_Action);
    on(Monitor_Targets[0], &ISO3664::Monitor_Targets_Action);
    on(Monitor_Targets[1], &ISO3664::Monitor_Targets_Action);
    connect(OK, &QPushButton::clicked, this, [this] { close(); });
    for (int i = 0; i < 3; ++i) {
        connect(ISO_clearTest[i], &QPushButton::clicked, this,
                [this, i] { Errors::guarded(Errors::kHandlerHeadline, [this, i] { ISO_clearTest_Action(i); }); });
        connect(ISO_TakeALL[i], &QPushButton::clicked, this,
                [this, i] { Errors::guarded(Errors::kHandlerHeadline, [this, i] { ISO_TakeALL_Action(i); }); });
        connect(ISO_clearAll[i], &QPushButton::clicked, this,
                [this, i] { Errors::guarded(Errors::kHandlerHeadline, [this, i] { ISO_clearAll_Action(i); }); });
    }
    connect(ISO_testSel, &PopupMenu::Change, this,
            [this] { Errors::guarded(Errors::kHandlerHeadline, [this] { ISO_testSel_Change(); }); });
    connect(ISO_targetSel, &PopupMenu::Change, this,
            [this] { Errors::guarded(Errors::kHandlerHeadline, [this] { ISO_targetSel_Change(); }); });
    connect(ISO_CRIsel, &PopupMenu::Change, this,
            [this] { Errors::guarded(Errors::kHandlerHeadline, [this] { ISO_CRIsel_Change(); }); });
    connect(ISO_MIsel, &PopupMenu::Change, this,
            [this] { Errors::guarded(Errors::kHandlerHeadline, [this] { ISO_MIsel_Change(); }); });

    // The test menu's opening handling: the remembered rows of the last run.
    store.ISO_viewSetting = ISO3664Model::restoreGUI(GV::ST_GUI_ISO);
    GV::PrefISO_GridSelect = ISO3664Model::gridChoice(GV::PrefISO_GridSelect);
    ISO_gridSel[static_cast<std::size_t>(GV::PrefISO_GridSelect)]->setValue(true);
    keepHistory();
}

void ISO3664::Event_Open() {
    updateFlags();
    BuildModeSelMenu();
    // The change handling runs once in full for the selected row.
    const int k = ISO_testSel->ListIndex();
    store.ISO_test = k == 0 ? 1 : 0;
    ISO_testSel->setListIndex(static_cast<int>(store.ISO_test));
    ISO_testSel->setListIndex(k);
    setFocus(Qt::OtherFocusReason);  // the keys rest on the window: the arrows choose the position at once
    tellPosition();
    ToolWindow::Event_Open();
}

bool ISO3664::Event_CancelClose() {
    if (GV::RealQuit) GV::ST_GUI_ISO = ISO3664Model::packGUI(ISO_testSel->ListIndex(), store.ISO_viewSetting);
    return ToolWindow::Event_CancelClose();
}

void ISO3664::BuildModeSelMenu() {
    // A running Tune or Take all keeps the menu it locked.
    const bool locked = TuneTimer::tuning(*ISO_TuneButton) || store.ISO_TFmode > 0;
    ISO_testSel->setEnabled(false);
    ISO_testSel->DeleteAllRows();
    const bool noAmb = endsInNoAmb();
    for (std::size_t r = 0; r < 4; ++r) {
        QString text = QString::fromUtf8(ISO3664Model::kTestRows[r].data());
        if (noAmb && r < 2) text += QStringLiteral(" (not available)");
        ISO_testSel->AddRow(text);
    }
    ISO_testSel->setEnabled(true);
    int row = noAmb ? 3 : 0;
    for (int r = 0; r < 4; ++r)
        if (ISO_testSel->List(r).toStdString() == GV::PrefViewCondISO) row = r;
    ISO_testSel->setListIndex(row);
    if (locked) ISO_testSel->setEnabled(false);
}

void ISO3664::manageNextFlags(const std::string& onOff) {
    if (onOff == "On") {
        next_flag->show();
    } else if (onOff == "Off") {
        next_flag->hide();
        update();
    }
}

void ISO3664::pushMeasureButton(Integer) { ISO_getData->click(); }

void ISO3664::ISO_testSel_Change() {
    if (!ISO_testSel->isEnabled() || ISO_testSel->ListIndex() == store.ISO_test || ISO_testSel->ListIndex() < 0) return;
    store.ISO_test = ISO_testSel->ListIndex();
    if (endsInNoAmb() && store.ISO_test < 2) {
        Messages::show(
            "The connected instrument cannot measure 'Ambient' illumination, and thus cannot be set for the 'P1' or "
            "'P2' condition.");
        store.ISO_test = 3;
        ISO_testSel->setEnabled(false);  // the re-selection must not run this handling again
        ISO_testSel->setListIndex(3);
        ISO_testSel->setEnabled(true);
    }
    layOutForTest();
    showGoals();
    if (store.ISO_test < 3) ISO_posSel[static_cast<std::size_t>(store.ISO3x3_position)]->setValue(true);
    ISO_unifComp();
    const auto& rows = store.ISO_viewSetting[static_cast<std::size_t>(store.ISO_test)];
    // The new test's reference always applies, also when its row is the one
    // already shown: "Goal" is D50 for the booth tests and D65 for monitors.
    const int before = ISO_targetSel->ListIndex();
    if (rows[0] >= 0 && rows[0] < ISO_targetSel->ListCount()) ISO_targetSel->setListIndex(static_cast<int>(rows[0]));
    if (ISO_targetSel->ListIndex() == before) ISO_targetSel_Change();
    // The CRI and MI of the new test follow its own references likewise.
    auto select = [](PopupMenu* m, Integer row) {
        const int before = m->ListIndex();
        if (row >= 0 && row < m->ListCount()) m->setListIndex(static_cast<int>(row));
        return m->ListIndex() != before;
    };
    if (!select(ISO_CRIsel, rows[1])) ISO_CRIsel_Change();
    if (!select(ISO_MIsel, rows[2])) ISO_MIsel_Change();
    GV::PrefViewCondISO = ISO_testSel->Text().toStdString();
    showPosition();
}

void ISO3664::showGoals() {
    static const char* const kGoals[4][8] = {
        {"Goal: 2000 lux", "(+/- 500 OK; +/- 250 pref.)", "Goal: D50 (5000 K)", "Goal: max. u'v' offset: 0.0050",
         "Goal: 90+ (D50)", "Goal: 'C' or better (D50)", "Goal: 1m x 1m: 75% +", "1 m"},
        {"Goal: 500 lux", "(+/- 125 lux)", "Goal: D50 (5000 K)", "Goal: max. u'v' offset: 0.0050", "Goal: 90+ (D50)",
         "Goal: 'C' or better (D50)", "Goal: 1m x 1m: 75% +", "1 m"},
        {"Goal: 1270 cd/m2", "(+/- 320 OK; +/- 160 pref.)", "Goal: D50 (5000 K)", "Goal: max. u'v' offset: 0.0050",
         "Goal: 90+ (D50)", "Goal: 'C' or better (D50)", "Goal: 75% +", "zone"},
        {"Goal: 80 cd/m2 +", "(should be 160 cd/m2 +)", "Goal: D65 (6504 K)", "Goal: max. u'v' offset: 0.025",
         "Goal: N.A.", "Goal: N.A.", nullptr, nullptr},
    };
    const auto t = static_cast<std::size_t>(store.ISO_test);
    for (std::size_t i = 0; i < 8; ++i)
        if (kGoals[t][i]) ISOspecText[i]->setText(QString::fromUtf8(kGoals[t][i]));
}

void ISO3664::layOutForTest() {
    const bool booth = store.ISO_test < 3;
    const bool g5 = GV::PrefISO_GridSelect == 1;
    ISO_CRIgroup->setVisible(booth);
    ISO_MIgroup->setVisible(booth);
    ISO_unifGroup->setVisible(booth);
    ISO_TFtext->setVisible(booth);
    ISO_gridSelGroup->setVisible(!booth);
    MonitorBU_Group->setVisible(!booth && !g5);
    ColorTone_Group->setVisible(!booth && g5);
}

void ISO3664::ISO_gridSel_Action(int index) {
    if (store.ISO_TFmode > 0 && index != GV::PrefISO_GridSelect) {
        // A running sequence ends with the grid it was taken on.
        ISO_TakeAllReset();
        TimerTakeAll->stop();
        TopWindow::instance().setTimerToolsMode(2);
    }
    GV::PrefISO_GridSelect = index;
    if (store.ISO_test == 3) {
        layOutForTest();
        ISO_unifComp();
        showPosition();
    }
}

void ISO3664::ISO_posSel_Action(int index) {
    if (store.ISO_TFmode > 0 && index != store.ISO_TFposition) {
        store.ISO_TFposition = index;
        ISO_TakeAllUpdate(1);
    }
    store.ISO3x3_position = index;
    showPosition();
}

bool ISO3664::SelectMeasPos(const QString& key) {
    if (store.ISO_TFmode == 2) return false;
    const ISO3664Model::ReadingContext c = readingContext();
    const Integer count = ISO3664Model::positionCount(c);
    const Integer from = store.ISO_TFmode == 1 ? store.ISO_TFposition : ISO3664Model::currentPosition(store, c);
    const auto moved = ISO3664Model::movedPosition(from, count, key.toStdString());
    if (!moved) return false;
    if (store.ISO_TFmode == 1) {
        store.ISO_TFposition = *moved;
        ISO_TakeAllUpdate(1);
    } else if (count == 25) {
        store.ISO5x5_position = *moved;
        showPosition();
    } else if (store.ISO_test == 3) {
        store.ISO3x3_position = *moved;
        showPosition();
    } else {
        store.ISO3x3_position = *moved;
        ISO_posSel[static_cast<std::size_t>(*moved)]->setValue(true);
    }
    return true;
}

void ISO3664::ISO_TakeAllUpdate(Integer mode) {
    const Integer p = store.ISO_TFposition;
    if (mode == 2) {
        // The full-screen target moves to the position; the grid is the one
        // the 3x3 radio says.
        const bool g5 = !ISO_gridSel[0]->Value();
        if (TakeFive* t = TakeFive::existing()) {
            const auto place = ISO3664Model::targetPlacement(p, g5, t->width(), t->height(), t->CalTarget->width());
            t->instructionsText->move(t->instructionsText->x(), place.instructionsTop);
            t->CalTarget->move(place.ovalLeft, place.ovalTop);
        }
        (g5 ? ColorTone_text : MonitorBU_text)->setText(QString::fromStdString(ISO3664Model::monitorGuideText(p, g5)));
        (g5 ? store.ISO5x5_position : store.ISO3x3_position) = p;
        showPosition();
        return;
    }
    if (mode != 1) return;
    if (store.ISO_test < 3) {
        ISO_TFtext->setText(QStringLiteral("Take all : %1 -->").arg(QString::fromUtf8(ISO3664Model::positionName(p).data())));
        ISO_posSel[static_cast<std::size_t>(p)]->setValue(true);
        return;
    }
    const bool g5 = GV::PrefISO_GridSelect == 1;
    (g5 ? ColorTone_text : MonitorBU_text)->setText(QString::fromStdString(ISO3664Model::monitorGuideText(p, g5)));
    (g5 ? store.ISO5x5_position : store.ISO3x3_position) = p;
    showPosition();
}

void ISO3664::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        ISO_loadData->click();
        return;
    }
    if (!chooseByKey(*event)) ToolWindow::keyPressEvent(event);
}

void ISO3664::setTextStyle(QLabel& label, const QColor& colour, bool bold) {
    QPalette p = label.palette();
    p.setColor(QPalette::WindowText, colour);
    label.setPalette(p);
    QFont f = label.font();
    f.setBold(bold);
    label.setFont(f);
}
