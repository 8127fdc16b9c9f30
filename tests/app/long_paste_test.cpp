// A long paste in every editable box of every tool window, through a real
// Ctrl+V: it is taken at once (it took seven to twenty seconds in the R'G'B'
// and L*a*b* boxes, whose check recomputes the window for every refused key)
// and it leaves every box of the window as typing the same text does.
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QTest>
#include <functional>

#include "app/widgets/text_field.h"
#include "app_fixture.h"
#include "support/desktop_keys.h"
#include "tools/density/density_window.h"
#include "tools/rgb/window1.h"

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
    static std::vector<TextField*> editableBoxes(QWidget& w) {
        std::vector<TextField*> boxes;
        for (TextField* f : w.findChildren<TextField*>())
            if (f->isVisible() && f->isEnabled() && !f->isReadOnly()) boxes.push_back(f);
        return boxes;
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
    // Every tool window as it opens, and the states that open more boxes:
    // the L*a*b* entry of RGB vs RGB and Density's n-factor of a dot test.
    struct Window {
        int row;
        std::function<void(ToolWindow&)> prepare;
    };
    std::vector<Window> windows;
    for (int row = 0; row < ToolTable::kTools; ++row) windows.push_back({row, {}});
    windows.push_back({ToolTable::RGB, [](ToolWindow& w) {
                           auto& rgb = static_cast<Window1&>(w);
                           rgb.Sp1LabIn->setValue(true);
                           rgb.Sp2LabIn->setValue(true);
                       }});
    windows.push_back({ToolTable::Density, [](ToolWindow& w) {
                           auto& density = static_cast<Density&>(w);
                           density.D_TestSel->setListIndex(1);
                           density.D_EqSel->setListIndex(1);
                       }});
    int boxes = 0;
    for (const Window& each : windows) {
        ToolWindow& w = ToolTable::window(each.row);
        w.show();
        if (each.prepare) each.prepare(w);
        processEvents();
        for (TextField* box : editableBoxes(w)) {
            ++boxes;
            SCOPED_TRACE(ToolTable::rows()[each.row].token + " " + box->objectName().toStdString());
            const QString before = box->text();
            for (const QString& text : {QString(10000, 'a'), QString(10000, '7'), mixed(10000)}) {
                QElapsedTimer clock;
                clock.start();
                paste(*box, text);
                EXPECT_LT(clock.elapsed(), 500) << "ms for a paste of 10,000 " << text.left(4).toStdString();
            }
            const QString text = mixed(300);
            box->setText(before);
            box->setFocus();
            box->selectAll();
            QTest::keyClicks(box, text);
            const QStringList typed = texts(w);
            box->setText(before);
            paste(*box, text);
            EXPECT_EQ(texts(w), typed) << "the window after the paste, against typing";
        }
        closeAllWindows();
    }
    EXPECT_GE(boxes, 25) << "the windows' boxes were found";
}

}  // namespace
