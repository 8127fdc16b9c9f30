// The ISO 3664+ window by the keys. Its buttons, pop-ups and radio buttons
// are Tab stops in the order of the window's layout; the window itself is the
// first stop, where the keys rest when it opens. A click leaves the keys where
// they are, and the value boxes, verdict fields and the colour rendering list
// never keep them. An arrow key that no control uses chooses the measuring
// position (the pop-ups keep Up and Down for their rows) and brings the keys
// to the position choice: the radio button of the position on the booth
// grid, the window itself over a monitor grid, whose cells are drawn. What
// has the keys there tells the position and what the window shows of it.
#include <QApplication>
#include <QKeyEvent>

#include "app/accessibility/accessible_names.h"
#include "app/widgets/window_history.h"
#include "platform/key_codes.h"
#include "state/GlobalVariables.h"
#include "tools/iso3664/iso3664_grid_canvas.h"
#include "tools/iso3664/iso3664_positions.h"
#include "tools/iso3664/iso3664_window.h"

namespace GV = GlobalVariables;

namespace {

bool isArrow(const QKeyEvent& e) {
    const int k = e.key();
    return k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Up || k == Qt::Key_Down;
}

// A caption as it stands beside its box, without its colon.
QString caption(const QLabel* label) {
    if (!label) return {};
    QString t = label->text().simplified();
    if (t.endsWith(QLatin1Char(':'))) t.chop(1);
    return t;
}

}  // namespace

std::vector<QWidget*> ISO3664::tabStops() const {
    std::vector<QWidget*> order{Calibrate, ISO_testSel, ISO_getData, ISO_TuneButton, ISO_targetSel, ISO_CRIsel, ISO_MIsel};
    order.insert(order.end(), ISO_posSel.begin(), ISO_posSel.end());
    order.insert(order.end(), {ISO_clearTest[0], ISO_clearAll[0], ISO_TakeALL[0], Export, SaveImage, Help, OK});
    // The 5x5 panel, the grid choice and the 3x3 panel; one panel shows at a time.
    order.insert(order.end(), {Monitor_Targets[1], ISO_clearTest[2], ISO_clearAll[2], ISO_TakeALL[2]});
    order.insert(order.end(), ColorTone_ToneSel.begin(), ColorTone_ToneSel.end());
    order.insert(order.end(), ColorTone_TestSel.begin(), ColorTone_TestSel.end());
    order.insert(order.end(), ISO_gridSel.begin(), ISO_gridSel.end());
    order.insert(order.end(), {Monitor_Targets[0], ISO_clearTest[1], ISO_clearAll[1], ISO_TakeALL[1]});
    order.insert(order.end(), MonitorBU_ToneSel.begin(), MonitorBU_ToneSel.end());
    order.push_back(ISO_loadData);
    return order;
}

void ISO3664::setUpKeys() {
    QWidget* previous = nullptr;
    for (QWidget* stop : tabStops()) {
        stop->setFocusPolicy(Qt::TabFocus);
        if (previous) setTabOrder(previous, stop);
        previous = stop;
        if (qobject_cast<QAbstractButton*>(stop)) stop->installEventFilter(this);
    }
    // A reader's or the code's focus on the list goes back to the window too.
    ISO_CRI_list->installEventFilter(this);
    for (std::size_t i = 0; i < ISO_posSel.size(); ++i)
        AccessibleNames::setName(ISO_posSel[i], [this, i] {
            const QString name = QString::fromUtf8(ISO3664Model::positionName(static_cast<Integer>(i)).data());
            const QString share = ISOunifText[i]->text();
            return share.isEmpty() ? name : name + QLatin1Char(' ') + share;
        });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (old == this || now == this) showKeysFrame();
    });
}

bool ISO3664::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && qobject_cast<QAbstractButton*>(watched)) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (isArrow(*key) && chooseByKey(*key)) return true;
    } else if (event->type() == QEvent::FocusIn && watched == ISO_CRI_list) {
        setFocus(static_cast<QFocusEvent*>(event)->reason());
    } else if (event->type() == QEvent::FocusIn && store.ISO_test < 3) {
        // The position radio taking the keys says the figures of its position.
        for (RadioButton* r : ISO_posSel)
            if (watched == r) tellPosition();
    }
    return ToolWindow::eventFilter(watched, event);
}

bool ISO3664::chooseByKey(const QKeyEvent& event) {
    bool moved = false;
    WindowHistory::of(this).step(this, [&] { moved = SelectMeasPos(Keys::text(event)); });
    if (!moved) return false;
    QWidget* choice = store.ISO_test < 3 ? static_cast<QWidget*>(ISO_posSel[static_cast<std::size_t>(store.ISO3x3_position)])
                                         : static_cast<QWidget*>(this);
    // The keys move as a key moves them (their ring shows); what takes them
    // says the position as it does, and the window, keeping them, tells it.
    if (QApplication::focusWidget() != choice && isActiveWindow()) choice->setFocus(Qt::TabFocusReason);
    tellPosition();
    return true;
}

bool ISO3664::windowHasKeys() const { return isActiveWindow() && QApplication::focusWidget() == this; }

void ISO3664::focusInEvent(QFocusEvent* event) {
    tellPosition();
    ToolWindow::focusInEvent(event);
}

void ISO3664::focusOutEvent(QFocusEvent* event) {
    tellPosition();
    ToolWindow::focusOutEvent(event);
}

void ISO3664::showKeysFrame() {
    ISO_unifGroup->update();
    MonitorBU_Canvas->update();
    ColorTone_Canvas->update();
}

void ISO3664::paintKeysFrame(QWidget& on, QPainter& g, const QRect& around) const {
    if (!windowHasKeys()) return;
    g.save();
    g.setPen(QPen(on.palette().color(QPalette::Highlight), 2));
    g.setBrush(Qt::NoBrush);
    g.drawRect(QRectF(around).adjusted(1, 1, -1, -1));
    g.restore();
}

QString ISO3664::positionFigures() const {
    const ISO3664Model::ReadingContext c = readingContext();
    const Integer p = ISO3664Model::currentPosition(store, c);
    QString place;
    if (c.test == 3 && c.grid5x5) {
        Integer row = 0, column = 0;
        ISO3664Model::RCfromIndex(p, 25, row, column);
        place = QStringLiteral("Row %1, Column %2").arg(row + 1).arg(column + 1);
    } else {
        place = QString::fromUtf8(ISO3664Model::positionName(p).data());
    }
    // Each shown panel with the figures and verdict it shows of the position.
    struct Figure {
        const QGroupBox* panel;
        const DisplayField* field;
        const QLabel* caption;
    };
    const Figure figures[] = {
        {ISO_BrightGroup, ISOdataBox[0], ISOgenText[0]}, {ISO_BrightGroup, ISO_PF[0], nullptr},
        {ISO_ChromaGroup, ISOdataBox[1], ISOgenText[1]}, {ISO_ChromaGroup, ISOdataBox[2], ISOgenText[3]},
        {ISO_ChromaGroup, ISO_PF[1], nullptr},           {ISO_CRIgroup, ISOdataBox[3], ISOgenText[4]},
        {ISO_CRIgroup, ISOdataBox[4], ISOgenText[5]},    {ISO_CRIgroup, ISO_PF[2], nullptr},
        {ISO_MIgroup, ISOdataBox[5], ISOgenText[7]},     {ISO_MIgroup, ISO_PF[3], nullptr},
        {ISO_unifGroup, nullptr, nullptr},               {ISO_unifGroup, ISO_PF[4], nullptr},
        {MonitorBU_Group, nullptr, nullptr},             {MonitorBU_Group, ISO_PF[5], nullptr},
        {ColorTone_Group, nullptr, nullptr},             {ColorTone_Group, ISO_PF[6], nullptr},
    };
    QStringList panels;
    const QGroupBox* panel = nullptr;
    QStringList shown;
    QString last;  // the value shown last
    const auto close = [&] {
        if (panel && !shown.isEmpty()) panels << panel->title() + QStringLiteral(": ") + shown.join(QStringLiteral(", "));
        shown.clear();
    };
    for (const Figure& f : figures) {
        if (!f.panel->isVisibleTo(this)) continue;
        if (f.panel != panel) {
            close();
            panel = f.panel;
        }
        QString figure;
        if (f.field) {
            if (!f.field->isVisibleTo(this)) continue;
            figure = f.field->Text().simplified();
            if (!f.caption && figure == last) continue;  // a verdict that says what the value says ("n/a")
            last = figure;
            if (!figure.isEmpty() && f.caption) figure = caption(f.caption) + QLatin1Char(' ') + figure;
        } else if (f.panel == ISO_unifGroup) {
            figure = ISOunifText[static_cast<std::size_t>(p)]->text();  // the share of the reference
        } else {
            // The figure the grid draws in the position's cell.
            Integer row = 0, column = 0;
            const bool g5 = f.panel == ColorTone_Group;
            ISO3664Model::RCfromIndex(p, g5 ? 25 : 9, row, column);
            const auto& tones = g5 ? ColorTone_ToneSel : MonitorBU_ToneSel;
            const Integer tone = tones[0]->Value() ? 0 : tones[1]->Value() ? 1 : 2;
            const ISOGrid::CellText cell = g5 ? ISOGrid::cell5x5(store, tone, ColorTone_TestSel[0]->Value(), row, column)
                                              : ISOGrid::cell3x3(store, tone, row, column);
            if (cell.text != QLatin1String("...")) figure = tones[static_cast<std::size_t>(tone)]->text() + QLatin1Char(' ') + cell.text;
        }
        if (!figure.isEmpty()) shown << figure;
    }
    close();
    if (panels.isEmpty()) return place + QStringLiteral(": no reading");
    return place + QStringLiteral(". ") + panels.join(QStringLiteral(". "));
}

void ISO3664::scheduleTelling() {
    if (tellingPosted_) return;
    tellingPosted_ = true;
    QMetaObject::invokeMethod(this, [this] {
        tellingPosted_ = false;
        tellPosition();
    }, Qt::QueuedConnection);
}

void ISO3664::tellPosition() {
    // The window says the position while the keys rest on it (also while
    // another window is active, so that its activation says it); the booth
    // grid's chosen radio says it always, the others nothing.
    const QString figures = positionFigures();
    auto describe = [](QWidget& w, const QString& text) {
        if (w.accessibleDescription() != text) w.setAccessibleDescription(text);
    };
    describe(*this, focusWidget() == this ? figures : QString());
    for (std::size_t i = 0; i < ISO_posSel.size(); ++i)
        describe(*ISO_posSel[i], store.ISO_test < 3 && ISO_posSel[i]->Value() ? figures : QString());
}
