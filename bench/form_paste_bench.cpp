// A long paste (Ctrl+V) and a long drop into a one-line field of the report
// forms: the TM-30-20 report selector's Manufacturer and the ISO report data
// form's Customer, at 8,000, 32,000 and 100,000 characters of names, blanks,
// refused quotes, line ends and emoji. Each figure is the time until the
// dialog is idle again. Typed key by key with the form's quote check over
// the whole text at every key, 32,000 took 4.8-7.9 s; the goal is well under
// a second at every length, in proportion to the length.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <memory>

#include "bench_app.h"
#include "app/widgets/text_field.h"
#include "support/desktop_keys.h"
#include "tools/cri/cri_report_selector.h"
#include "tools/iso3664/iso3664_report_form.h"

namespace {

using BenchApp::timed;

QString formText(int length) {
    const QString block = QStringLiteral(u"Caf\u00E9 \"Lux\"\tD50\r\n \U0001F600 ");
    return block.repeated(length / block.size() + 1).left(length);
}

void drop(TextField& box, const QString& text) {
    QMimeData data;
    data.setText(text);
    const QPoint at = box.rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&box, &enter);
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&box, &dropped);
}

// range(0): the length; range(1): 0 Ctrl+V, 1 a drop.
void pasteInto(benchmark::State& state, QWidget& dialog, TextField& box) {
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    if (!QTest::qWaitForWindowActive(&dialog)) return state.SkipWithError("the dialog did not open");
    box.setFocus();
    const QString text = formText(int(state.range(0)));
    const bool byDrop = state.range(1) == 1;
    QApplication::clipboard()->setText(text);
    for (auto _ : state) {
        box.setText(QString());
        const double t = timed([&] {
            if (byDrop) drop(box, text);
            else TestSupport::press(box, TestSupport::kPaste);
        });
        if (box.text().size() < std::min<qsizetype>(text.size() * 3 / 4, 30000))
            return state.SkipWithError("the paste was not taken");
        state.SetIterationTime(t);
    }
    state.counters["characters"] = double(text.size());
}

void BM_LongPasteIntoTM30Manufacturer(benchmark::State& state) {
    BenchApp::ensure();
    GlobalVariables::PrefCRI_TM3018report = "Simple";
    GlobalVariables::PrefCRI_RptResolution = 150;
    bool cancel = false;
    auto d = std::make_unique<CRI_TM3018reports>(cancel, [] { return std::optional<QString>(); });
    pasteInto(state, *d, *d->DataField[2]);
}
BENCHMARK(BM_LongPasteIntoTM30Manufacturer)
    ->ArgsProduct({{8000, 32000, 100000}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_LongPasteIntoISOCustomer(benchmark::State& state) {
    BenchApp::ensure();
    ISOReportForm& f = ISOReportForm::instance(ISOReportForm::Kind::Print);
    f.setWindowModality(Qt::NonModal);
    pasteInto(state, f, *f.Fields[0]);
    f.hide();
}
BENCHMARK(BM_LongPasteIntoISOCustomer)
    ->ArgsProduct({{8000, 32000, 100000}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
