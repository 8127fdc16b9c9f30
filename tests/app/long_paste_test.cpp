// A long paste in every editable box of every tool window, through a real
// Ctrl+V: it is taken at once (it took seven to twenty seconds in the R'G'B'
// and L*a*b* boxes, whose check recomputes the window for every refused key):
// its text is laid out shown once, a refused key is not passed again while the
// box stands as it left it (the time is measured in bench/), and it leaves
// every box of the window as typing the same text does in a text box, and as
// it was in a number box, which refuses a text that is no number of its kind.
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "app/widgets/text_field.h"
#include "app_fixture.h"
#include "support/desktop_keys.h"
#include "support/paste_work.h"
#include "tool_window_boxes.h"

using namespace AppTestSupport;

namespace {

class LongPaste : public AppTest {
protected:
    // Letters, digits, signs, separators and blanks, in no order a check expects.
    static QString mixed(int length) {
        const QString alphabet = QStringLiteral("abcXYZ0123456789.,-+ e/()_#");
        QString s;
        for (int k = 0; k < length; ++k) s += alphabet[(k * 7919 + k / 13) % alphabet.size()];
        return s;
    }
    static QStringList texts(QWidget& w) {
        QStringList all;
        for (const TextField* f : w.findChildren<TextField*>()) all << f->text();
        return all;
    }
    static void paste(TextField& box, const QString& text) {
        QApplication::clipboard()->setText(text);
        box.setFocus();
        box.selectAll();
        TestSupport::ctrlKey(&box, Qt::Key_V);
    }
};

TEST_F(LongPaste, EveryBoxTakesALongPasteAtOnceAsTypingTakesIt) {
    int boxes = 0;
    for (const ToolWindowState& each : toolWindowStates()) {
        ToolWindow& w = shownInState(each);
        processEvents();
        for (TextField* box : shownBoxes(w, true)) {
            ++boxes;
            SCOPED_TRACE(ToolTable::rows()[each.row].token + " " + box->objectName().toStdString());
            const QString before = box->text();
            for (const QString& text : {QString(10000, 'a'), QString(10000, '7'), mixed(10000)}) {
                SCOPED_TRACE("a paste of 10,000 " + text.left(4).toStdString());
                const TestSupport::PasteWork work(*box);
                paste(*box, text);
                EXPECT_LE(work.shownLayouts(), 1) << "the text laid out shown once";
                EXPECT_EQ(work.repeatedRefusals(), 0) << "refused keys not passed again";
            }
            const QString text = mixed(300);
            box->setText(before);
            const QStringList unchanged = texts(w);
            box->setFocus();
            box->selectAll();
            QTest::keyClicks(box, text);
            const QStringList typed = texts(w);
            box->setText(before);
            paste(*box, text);
            if (box->numberKind()) EXPECT_EQ(texts(w), unchanged) << "the window after a refused paste";
            else EXPECT_EQ(texts(w), typed) << "the window after the paste, against typing";
        }
        closeAllWindows();
    }
    EXPECT_GE(boxes, 25) << "the windows' boxes were found";
}

}  // namespace
