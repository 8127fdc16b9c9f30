// Readings into the ISO 3664 window: processing of spectrumVector, the
// spectrum-file dialog road, the values of the selected position, and the
// "Clear pos." and "Clear all" buttons.
#include "app/desktop.h"
#include "instruments/poll_pause.h"
#include "io/import_entry.h"
#include "platform/message_service.h"
#include "platform/number_format.h"
#include "state/GlobalVariables.h"
#include "tools/iso3664/iso3664_clearing.h"
#include "tools/iso3664/iso3664_evaluation.h"
#include "tools/iso3664/iso3664_window.h"

namespace GV = GlobalVariables;
using namespace ISO3664Model;

namespace {

Integer selectedTone(const std::array<RadioButton*, 3>& buttons) {
    if (buttons[0]->Value()) return 0;
    return buttons[1]->Value() ? 1 : 2;
}

}  // namespace

ReadingContext ISO3664::readingContext() const {
    ReadingContext c;
    c.test = store.ISO_test;
    c.grid5x5 = GV::PrefISO_GridSelect == 1;
    c.tone = selectedTone(c.grid5x5 ? ColorTone_ToneSel : MonitorBU_ToneSel);
    c.criRef = ISO_CRIsel->Text().toStdString();
    c.miRef = ISO_MIsel->Text().toStdString();
    return c;
}

void ISO3664::applyBoxes(const std::array<std::optional<std::string>, 6>& boxes) {
    for (std::size_t i = 0; i < 6; ++i)
        if (boxes[i]) ISOdataBox[i]->setText(QString::fromStdString(*boxes[i]));
}

void ISO3664::ISO_input() {
    const ReadingContext c = readingContext();
    const Outcome o = process(store, c, GV::spectrumVector);
    if (!o.accepted) {
        // The "Clear pos." of the refused position's panel, ready before the message.
        ISO_clearTest[static_cast<std::size_t>(o.clearButton)]->setFocus(Qt::OtherFocusReason);
        Messages::show(o.refusal);
        applyBoxes(o.boxes);
        if (c.test < 3)
            for (int k = 0; k < 8; ++k) ISO_CRI_list->setCell(k, 1, QString());
        ISO_unifComp();
        ISO_PassFail(c.test, currentPosition(store, c));
        return;
    }
    applyBoxes(o.boxes);
    if (o.criRows)
        for (int k = 0; k < 8; ++k) {
            ISO_CRI_list->setCell(k, 0, QString::fromStdString((*o.criRows)[static_cast<std::size_t>(k)][0]));
            ISO_CRI_list->setCell(k, 1, QString::fromStdString((*o.criRows)[static_cast<std::size_t>(k)][1]));
        }
    ISO_unifComp();
    ISO_PassFail(c.test, currentPosition(store, c));
    switch (advanceTakeAll(store, c)) {
        case TakeAllStep::Next: ISO_TakeAllUpdate(store.ISO_TFmode); break;
        case TakeAllStep::Last: {
            Desktop::beep();
            const std::string detail =
                store.ISO_TFmode == 1
                    ? "If you select 'No', you can remeasure any target by clicking its position with the mouse."
                    : "If you select 'No', you can remeasure any target by repositioning using the LEFT and RIGHT arrow keys.";
            if (Messages::ask(Messages::Icon::Question,
                              "You reached the last target. Do you want to leave the 'Take all' mode?", detail,
                              {"Yes", "No"}, 0, 1) == 1)
                --store.ISO_TFposition;  // the last position again; the sequence goes on
            else
                ISO_TakeAllReset();
            break;
        }
        case TakeAllStep::None: break;
    }
    Desktop::beep();
}

void ISO3664::putSpectrumIn() {
    for (std::size_t i = 0; i < 36; ++i) GV::spectrumVector[i] = GV::Sample_spectrumArray(i, 0);
    if (store.ISO_test < 3) {
        ISO_Status[static_cast<std::size_t>(store.ISO3x3_position)]->setFill(QColor(0xFF, 0xFF, 0x80));
        ISO_Status[static_cast<std::size_t>(store.ISO3x3_position)]->repaint();
    }
    ISO_input();
}

void ISO3664::ISO_loadData_Action() {
    // The poll comes back on every way out, unless a running sequence's
    // timer takes over again.
    PollPause pause;
    TimerTakeAll->stop();
    ISO_TuneTimer->setMode(0);
    const std::string prompt = store.ISO_test < 2 ? "Open a File which contains one AMBIENT spectrum"
                                                  : "Open a File which contains one EMISSION spectrum";
    std::string fileName, baseName;
    try {
        if (!GV::OpenFile_Custom(prompt, GV::PrefLastFolderISO, fileName, baseName, true, {}, 1, {"spectrum"}, false))
            return;
        if (GV::spectrumBW == 5) {
            Messages::show("This tool cannot open files with 5 nm data!");
            return;
        }
        putSpectrumIn();
    } catch (const std::exception& e) {
        // Reported as on the drop road; the poll comes back either way.
        Messages::show(std::string("(Exception error) An Exception error occured when opening the file.\n") + e.what());
    }
    if (store.ISO_TFmode > 0) {
        pause.leaveOff();
        TimerTakeAll->start();
    }
}

void ISO3664::showPosition() {
    const ReadingContext c = readingContext();
    const auto p = static_cast<std::size_t>(currentPosition(store, c));
    std::array<std::optional<std::string>, 6> boxes;
    for (auto& b : boxes) b = std::string();
    if (c.test < 3) {
        const BoothPosition& b = store.booth[static_cast<std::size_t>(c.test)][p];
        for (int k = 0; k < 8; ++k) {
            ISO_CRI_list->setCell(k, 0, QString::fromUtf8(kCRISampleNames[static_cast<std::size_t>(k)].data()));
            ISO_CRI_list->setCell(k, 1, b.testStatus ? QString::fromStdString(indexText(b.CRI[k + 1])) : QString());
        }
        if (b.testStatus) {
            boxes[0] = Text::formatMask(b.Bright, "#") + (c.test < 2 ? " lux" : " cd/m2");
            boxes[1] = Text::formatMask(static_cast<double>(b.CCT), "#") + " K";
            boxes[2] = Text::formatMask(b.uv1976[4], "#.0000");
            boxes[3] = indexText(b.CRI[0]);
            boxes[4] = b.CRIref;
            boxes[5] = b.MI == "n/a" ? b.MI : b.MI + "  (" + Text::formatMask(b.MIdata[0], "#.00") + ")";
        }
    } else {
        const bool measured = c.grid5x5 ? store.status5x5_Bright[0][p] : store.status3x3_Bright[0][p];
        if (measured) {
            boxes[0] = Text::formatMask(c.grid5x5 ? store.ISO5x5_Bright[0][p] : store.ISO3x3_Bright[0][p], "#") + " cd/m2";
            boxes[1] = Text::formatMask(static_cast<double>(c.grid5x5 ? store.ISO5x5_CCT[p] : store.ISO3x3_CCT[p]), "#") + " K";
            boxes[2] = Text::formatMask(c.grid5x5 ? store.ISO5x5_uv1976[p][4] : store.ISO3x3_uv1976[p][4], "#.000");
        }
    }
    applyBoxes(boxes);
    ISO_PassFail(c.test, static_cast<Integer>(p));
}

void ISO3664::ClearCurrentTest() {
    const ReadingContext c = readingContext();
    clearPosition(store, c, currentPosition(store, c), false);
    applyBoxes(clearedBoxes(c));
    if (c.test < 3)
        for (int k = 0; k < 8; ++k) ISO_CRI_list->setCell(k, 1, QString());
    ISO_unifComp();
    ISO_PassFail(c.test, currentPosition(store, c));
}

void ISO3664::ISO_clearTest_Action(int) { ClearCurrentTest(); }

void ISO3664::ISO_clearAll_Action(int index) {
    const ReadingContext c = readingContext();
    if (measuredCount(store, c) == 0) return;
    Desktop::beep();
    if (Messages::ask(Messages::Icon::Caution, "Are you sure you want to clear the measurements for ALL positions?",
                      clearAllExplanation(c, index), {"Yes", "No"}, 0, 1) == 1)
        return;
    clearAllPositions(store, c);
    applyBoxes(clearedBoxes(c));
    if (c.test < 3)
        for (int k = 0; k < 8; ++k) ISO_CRI_list->setCell(k, 1, QString());
    ISO_unifComp();
    ISO_PassFail(c.test, currentPosition(store, c));
}
