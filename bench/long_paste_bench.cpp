// A paste of 10,000 characters by a real Ctrl+V: into a text box that takes
// every key (each key typed, the text laid out once), into a number box
// whose check refuses the letters (each refused key passed once until the
// box changes), and into the name of a row of the CRI window's list. Each
// figure is the time of the paste. The goal: each well below 0.5 s.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "app/widgets/list_box.h"
#include "app/widgets/text_field.h"
#include "cri_bench_app.h"

namespace {

QString mixed() {
    QString s;
    for (int k = 0; k < 10000; ++k) s += k % 5 == 4 ? QChar(u'0' + k % 10) : QChar(u'a' + k % 26);
    return s;
}

void ctrlV(QWidget& box) { QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier); }

// The paste into an emptied box, again and again; taken: the length it must leave.
void pasteIntoEmptiedBox(benchmark::State& state, TextField& box, qsizetype taken, const char* shortfall) {
    box.window()->show();
    box.setFocus();
    QApplication::clipboard()->setText(mixed());
    for (auto _ : state) {
        box.setText(QString());
        ctrlV(box);
        if (box.text().size() != taken) return state.SkipWithError(shortfall);
    }
}

void BM_LongPasteIntoATextBox(benchmark::State& state) {
    BenchApp::ensure();
    QWidget host;
    TextField box(&host);
    pasteIntoEmptiedBox(state, box, 10000, "the paste was not taken whole");
}
BENCHMARK(BM_LongPasteIntoATextBox)->Unit(benchmark::kMillisecond);

// A box that takes digits only, its check run at each key as a window's is.
void BM_LongPasteIntoARefusingBox(benchmark::State& state) {
    BenchApp::ensure();
    QWidget host;
    TextField box(&host);
    box.KeyDown = [](const QString& key) { return !key.at(0).isDigit(); };  // consumed: refused
    pasteIntoEmptiedBox(state, box, 2000, "the digits were not all taken");
}
BENCHMARK(BM_LongPasteIntoARefusingBox)->Unit(benchmark::kMillisecond);

void BM_LongPasteIntoACriListName(benchmark::State& state) {
    CRI& w = CriBench::windowWithOneLamp();
    w.show();
    ListBox& l = *w.MeasList;
    QApplication::clipboard()->setText(mixed());
    for (auto _ : state) {
        l.setCell(0, 2, QStringLiteral("Lamp"));
        const QRect cell = l.visualItemRect(l.item(0, 2));
        for (int i = 0; i < 2 && !l.isEditing(); ++i)
            QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, cell.center());
        TextField* e = l.activeEditor();
        if (!e) return state.SkipWithError("the name did not open for editing");
        e->selectAll();
        ctrlV(*e);
        if (e->text().size() != 10000) return state.SkipWithError("the paste was not taken whole");
        QTest::keyClick(e, Qt::Key_Escape);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_LongPasteIntoACriListName)->Unit(benchmark::kMillisecond);

}  // namespace
