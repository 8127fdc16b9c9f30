// Pastes into the program's boxes through real Ctrl+V, a drop and a middle
// click: a number box takes the number the text says or refuses the paste
// whole (a beep, the box as it was), a text box takes line ends and tabs as
// blanks, a long paste is cut at the box's length between characters, and a
// refused Cut leaves the clipboard as it was.
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

#include "app/widgets/text_field.h"
#include "platform/number_text.h"
#include "support/desktop_keys.h"
#include "tools/cri/cri_report_selector.h"
#include "tools/cri/cri_window.h"
#include "tools/customspace/custom_illuminant.h"
#include "tools/customspace/space_define.h"
#include "tools/density/density_window.h"
#include "tools/graph/graph_window.h"
#include "tools/iso3664/iso3664_report_form.h"
#include "tools/iso3664/iso3664_targets_dialog.h"
#include "tools/munsell/munsell_window.h"
#include "tools/rgb/window1.h"
#include "walk/box_focus.h"
#include "walk/entry_modes.h"
#include "walk/walk_fixture.h"

using namespace AppTestSupport;
using namespace TestSupport;
using namespace WalkSupport;
namespace GV = GlobalVariables;

namespace {

enum class How { CtrlV, Drop, MiddleClick };

class Pastes : public WalkSupport::Walk {
protected:
    void SetUp() override {
        Walk::SetUp();
        GV::PrefRGBvsRGB_clipXYZ = "1";
    }
    void TearDown() override {
        illuminant_.reset();
        if (space_) space_->hide();
        Walk::TearDown();
    }
    static Window1& rgbEntry() {
        Window1& w = Window1::instance();
        w.Show();
        if (w.Sp1LabIn->Value()) w.Sp1LabIn->setValue(false);
        return w;
    }
    static TextField* targetSize(int k) {
        ISO_Targets& t = ISO_Targets::instance();
        // Shown outside its modal run, which the walk's guard would close at its next tick.
        t.setWindowModality(Qt::NonModal);
        t.show();
        return t.MonitorDim[k];
    }
    TextField* kelvin() {
        if (!illuminant_) {
            guard_.stop();  // the custom space is shown on purpose
            space_ = &CustomSpace::SpaceDefine::instance();
            space_->show();
            illuminant_ = std::make_unique<CustomSpace::CustomIlluminant>(*space_);
            illuminant_->setAttribute(Qt::WA_DeleteOnClose, false);
            illuminant_->illuminSel->setListIndex(CustomSpace::CustomIlluminant::kDaylightRow);
            illuminant_->show();
        }
        return illuminant_->Kelvin;
    }
    TextField* redX() {
        kelvin();
        return space_->primaryInfo[0];
    }

    // The whole text selected as a person does (a click, Ctrl+A), then the paste.
    static void pasteOver(TextField* box, How how, const QString& pasted) {
        ASSERT_NO_FATAL_FAILURE(focusAsClicked(box));
        press(*box, kSelectAll);
        if (how == How::CtrlV) {
            QApplication::clipboard()->setText(pasted);
            press(*box, kPaste);
        } else if (how == How::MiddleClick) {
            QApplication::clipboard()->setText(pasted, QClipboard::Selection);
            QTest::mouseClick(box, Qt::MiddleButton, {}, box->rect().center());
        } else {
            drop(box, pasted);
        }
        processEvents();
    }

    // A file manager's drop: the file's address and its path as text.
    static void drop(TextField* box, const QString& path) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        data.setText(path);
        const QPoint at = box->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(box, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(box, &move);
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(box, &dropped);
    }

    CustomSpace::SpaceDefine* space_ = nullptr;
    std::unique_ptr<CustomSpace::CustomIlluminant> illuminant_;
};

TEST_F(Pastes, ANumberBoxTakesTheNumberThePasteSaysOrRefusesItWhole) {
    struct Case {
        const char* where;
        std::function<TextField*()> box;
        const char* start;  // typed before the paste
        How how;
        QString pasted;
        std::optional<double> value;  // nothing: refused
    };
    const auto a = [] { return labEntry().LabBox[1]; };
    const auto l = [] { return labEntry().LabBox[0]; };
    const auto r = [] { return rgbEntry().RGBboxSp1[0]; };
    const auto munsellA = [] { return Munsell::instance().LabBox[1]; };
    const auto kelvin = [this] { return this->kelvin(); };
    const std::optional<double> refused;
    const Case cases[] = {
        {"a*", a, "10", How::CtrlV, QStringLiteral(u"\u22124.5"), -4.5},
        {"a*", a, "10", How::CtrlV, "1e2", refused},
        {"a*", a, "10", How::CtrlV, "12,5", refused},
        {"a*", a, "10", How::CtrlV, QStringLiteral(u"\u00A0-12.5\u00A0\r\n"), -12.5},
        {"a*", a, "10", How::CtrlV, "+12.5", 12.5},
        {"a*", a, "10", How::CtrlV, "12.5\n13", refused},
        {"Munsell a*", munsellA, "10", How::CtrlV, QStringLiteral(u"\u22124.5"), -4.5},
        {"R", r, "10", How::CtrlV, "47.0\t81.0\t63.0", refused},
        {"R", r, "10", How::CtrlV, " 12.5 ", refused},
        {"R", r, "10", How::CtrlV, "+12.5", refused},
        {"R", r, "10", How::CtrlV, " 125 ", 125},
        {"R", r, "10", How::CtrlV, "+125\n", 125},
        {"R", r, "10", How::CtrlV, "300", refused},
        {"R", r, "10", How::CtrlV, "-5", refused},
        {"L*", l, "50", How::Drop, "/home/ana/scans 2024/L50.txt", refused},
        {"L*", l, "50", How::CtrlV, "62.53", refused},
        {"L*", l, "50", How::CtrlV, "62.50", 62.5},
        // A middle click types at the pointer, where the platform has a selection.
        {"L*", l, "50", How::MiddleClick, "1e2", refused},
        {"L*", l, "50", How::MiddleClick, "47\t81\t63", refused},
        {"n-factor", nFactor, "2", How::CtrlV, "9.9", 9.9},
        {"n-factor", nFactor, "2", How::CtrlV, "1,5", refused},
        {"temperature", kelvin, "6500", How::CtrlV, "5000,7", refused},
        {"temperature", kelvin, "6500", How::CtrlV, "5000.7", refused},
        {"temperature", kelvin, "6500", How::CtrlV, "5,000", refused},
        {"temperature", kelvin, "6500", How::CtrlV, "5000", 5000},
        {"monitor width", [] { return targetSize(0); }, "1600", How::CtrlV, "1920,5", refused},
        {"monitor width", [] { return targetSize(0); }, "1600", How::CtrlV, "1920", 1920},
        {"target diameter", [] { return targetSize(2); }, "100", How::CtrlV, "120,5", refused},
        {"red x", [this] { return redX(); }, ".6", How::CtrlV, "0.6400", 0.64},
        {"red x", [this] { return redX(); }, ".6", How::CtrlV, "12.5", refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.where) + " \"" + c.start + "\", pasted \"" + c.pasted.toStdString() + "\"" +
                     (c.how == How::Drop ? " by a drop" : c.how == How::MiddleClick ? " by a middle click" : ""));
        if (c.how == How::MiddleClick && !QApplication::clipboard()->supportsSelection()) continue;
        TextField* box = c.box();
        typeOver(box, QString::fromLatin1(c.start));
        press(*box, kTab);
        processEvents();
        const QString before = box->text();
        const int beepsBefore = beeps();
        pasteOver(box, c.how, c.pasted);
        if (c.value) {
            EXPECT_NEAR(Text::toNumber(box->text().toStdString()), *c.value, 1e-9) << box->text().toStdString();
            EXPECT_EQ(beeps(), beepsBefore);
        } else {
            EXPECT_EQ(box->text(), before) << "the box as it was";
            EXPECT_EQ(beeps(), beepsBefore + 1) << "one beep";
        }
        press(*box, kTab);
    }
}

// The number box's kind is its own: the a* box of L*u*v* entry takes u*'s limits.
TEST_F(Pastes, TheKindFollowsTheBoxsMode) {
    Window1& w = labEntry();
    w.Sp1LabList->setListIndex(1);  // L*u*v*
    processEvents();
    TextField* u = w.LabBox[1];
    typeOver(u, "10");
    press(*u, kTab);
    pasteOver(u, How::CtrlV, "350");
    EXPECT_NEAR(Text::toNumber(u->text().toStdString()), 350, 1e-9) << "u* reaches 400";
    w.Sp1LabList->setListIndex(0);
    processEvents();
    typeOver(u, "10");
    press(*u, kTab);
    pasteOver(u, How::CtrlV, "350");
    EXPECT_NEAR(Text::toNumber(u->text().toStdString()), 10, 1e-9) << "a* stops at 200";
}

TEST_F(Pastes, ATextBoxTakesLineEndsAndTabsAsBlanks) {
    ISOReportForm& form = ISOReportForm::instance(ISOReportForm::Kind::Print);
    form.setWindowModality(Qt::NonModal);  // outside its modal run, which the walk's guard would close
    form.show();
    Graph& g = Graph::instance();
    g.show();
    struct Case {
        const char* where;
        TextField* box;
        QString pasted, wanted;
    };
    const Case cases[] = {
        {"report form", form.Fields[0], "line1\nline2", "line1 line2"},
        {"report form", form.Fields[0], "line1\r\nline2\rline3\tend\n", "line1 line2 line3 end "},
        {"Graph sample name", g.GraphSampleName[0], "lamp\r\nA", "lamp A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.where) + " \"" + c.pasted.toStdString() + "\"");
        pasteOver(c.box, How::CtrlV, c.pasted);
        EXPECT_EQ(c.box->text(), c.wanted);
    }
    form.hide();
}

// 100,000 characters of two units each into a box that holds 32,767 units:
// cut after the last whole character.
TEST_F(Pastes, ALongPasteIsCutBetweenCharacters) {
    ISOReportForm& form = ISOReportForm::instance(ISOReportForm::Kind::Print);
    form.setWindowModality(Qt::NonModal);
    form.show();
    TextField* box = form.Fields[0];
    QString pasted;
    for (int i = 0; i < 50000; ++i) pasted += QStringLiteral(u"\U0001D465\u00E9");  // 𝑥é
    pasteOver(box, How::CtrlV, pasted);
    const QString got = box->text();
    ASSERT_GT(got.size(), 30000);
    EXPECT_LE(got.size(), box->maxLength());
    EXPECT_FALSE(got.back().isHighSurrogate()) << "no lone surrogate at the cut";
    EXPECT_EQ(got, pasted.left(got.size()));
    form.hide();
}

// Mended fault: a long paste or drop into a one-line field of the report
// forms was typed key by key, the form's quote check running over the whole
// text at each key: 32,000 characters froze the program for seconds, with
// a beep for each refused quote. It is judged once, as a whole (its time is
// measured in bench/): each field of the TM-30-20 report selector and of the
// ISO report data form holds what typing the text gives (its quotes refused,
// told once; its line ends and tabs blanks), cut at the field's length after
// the last whole character.
TEST_F(Pastes, ALongPasteOrDropIntoAReportFormFieldIsJudgedWhole) {
    ISOReportForm& iso = ISOReportForm::instance(ISOReportForm::Kind::Print);
    iso.setWindowModality(Qt::NonModal);  // outside their modal runs, which the walk's guard would close
    iso.show();
    bool cancelled = false;
    CRI_TM3018reports tm30(cancelled, {});
    tm30.setWindowModality(Qt::NonModal);
    tm30.show();
    struct Field {
        std::string name;
        TextField* box;
        QLabel* message;
    };
    std::vector<Field> fields;
    for (TextField* f : iso.Fields) fields.push_back({"ISO " + f->objectName().toStdString(), f, iso.MsgLabel});
    for (int i = 0; i < 5; ++i)
        fields.push_back({"TM-30-20 " + tm30.FormLabel[i]->text().toStdString(), tm30.DataField[i], tm30.MsgLabel});
    // 19 units a block, 16 as typing takes them ("Café Lux D50", two blanks,
    // an emoji); an emoji stands across the fields' length of 32,767 units.
    const QString block = QStringLiteral(u"Caf\u00E9 \"Lux\"\tD50\r\n \U0001F600");
    for (const int length : {32000, 100000}) {
        const QString pasted = block.repeated(length / block.size());
        QString wanted = pasted;
        wanted.remove(QLatin1Char('"')).replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        wanted.replace(QLatin1Char('\t'), QLatin1Char(' '));
        for (const How how : {How::CtrlV, How::Drop, How::MiddleClick}) {
            if (how == How::MiddleClick && !QApplication::clipboard()->supportsSelection()) continue;
            for (const Field& f : fields) {
                SCOPED_TRACE(f.name + ", " + std::to_string(pasted.size()) + " units" +
                             (how == How::Drop ? " by a drop" : how == How::MiddleClick ? " by a middle click" : ""));
                QString held = wanted.left(f.box->maxLength());
                if (held.size() < wanted.size() && held.back().isHighSurrogate()) held.chop(1);
                f.box->setText(QString());  // a drop goes where it is dropped, beside what the box holds
                beeps() = 0;
                f.message->hide();
                pasteOver(f.box, how, pasted);
                EXPECT_EQ(f.box->text().size(), held.size());
                EXPECT_TRUE(f.box->text() == held) << "the field holds what typing gives";
                EXPECT_EQ(beeps(), 1) << "the refused quotes told once";
                EXPECT_TRUE(f.message->isVisible());
                EXPECT_EQ(f.box->cursorPosition(), held.size()) << "the caret after the paste";
            }
        }
    }
    tm30.hide();
    iso.hide();
}

// L* 62.5 with "." selected: Cut would join 625, past 100, and is refused;
// the clipboard keeps what it held.
TEST_F(Pastes, ARefusedCutLeavesTheClipboard) {
    TextField* l = labEntry().LabBox[0];
    typeOver(l, "62.5");
    press(*l, kTab);
    focusAsClicked(l);
    QTest::keyClick(l, Qt::Key_Home);
    QTest::keyClick(l, Qt::Key_Right);
    QTest::keyClick(l, Qt::Key_Right);
    QTest::keyClick(l, Qt::Key_Right, Qt::ShiftModifier);
    ASSERT_EQ(l->selectedText(), ".");
    QApplication::clipboard()->setText("kept");
    ctrlKey(l, Qt::Key_X);
    EXPECT_EQ(l->text(), "62.5");
    EXPECT_EQ(QApplication::clipboard()->text(), "kept");
    QTest::keyClick(l, Qt::Key_End);
    QTest::keyClick(l, Qt::Key_Left, Qt::ShiftModifier);
    ctrlKey(l, Qt::Key_X);
    EXPECT_EQ(QApplication::clipboard()->text(), "5") << "a Cut that is taken";
}

}  // namespace
