// What the Whiteness window keeps in its history besides its controls: which
// paper readings are held (a change of the UV-excluded reading may erase the
// one with the filter), the results and messages they give, and the filter
// name as typed. An undo or a redo puts them back after the controls and
// shows the lamps, curves and filter controls that follow from them.
#include "app/widgets/window_history.h"
#include "state/GlobalVariables.h"
#include "tools/whiteness/whiteness_window.h"

Q_DECLARE_METATYPE(WhitenessCompute::Results)

QVariant Whiteness::historyState() const {
    QVariantList present, messages;
    for (bool p : inputPresent) present << p;
    for (int i = 0; i < 4; ++i) messages << WhMsgText[i]->text();
    messages << WhMsgText[0]->palette().color(QPalette::WindowText);
    return QVariantList{present, QVariant::fromValue(results), messages, WhBackField->TextColor(),
                        QString::fromStdString(GlobalVariables::Wh_filterName)};
}

void Whiteness::putHistoryState(const QVariant& state) {
    const QVariantList s = state.toList();
    if (s.size() != 5) return;
    const QVariantList present = s[0].toList(), messages = s[2].toList();
    for (int i = 0; i < 3 && present.size() == 3; ++i) {
        const bool held = present[i].toBool();
        inputPresent[std::size_t(i)] = held;
        WhStatus[i]->setFill(QColor::fromRgb(held ? kGreen : kRed));
        WhShowBox[i]->setEnabled(held);
        WhShowColor[i]->setVisible(held);
    }
    inputs.present = inputPresent;
    results = s[1].value<WhitenessCompute::Results>();
    if (messages.size() == 5) {
        for (int i = 0; i < 4; ++i) WhMsgText[i]->setText(messages[i].toString());
        QPalette p = WhMsgText[0]->palette();
        p.setColor(QPalette::WindowText, messages[4].value<QColor>());
        WhMsgText[0]->setPalette(p);
    }
    WhBackField->setTextColor(s[3].value<QColor>());
    GlobalVariables::Wh_filterName = s[4].toString().toStdString();
    showFilterChoice();
    WhiteFormSel_MouseEnter();
    WhCanvas->update();
    WhText[10]->update();
}
