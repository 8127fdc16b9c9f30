// A paste into the dialog's number fields, by Ctrl+V and by Edit > Paste,
// reads what typing the number it says reads (the filter takes it key by
// key), or, where the text says no number of the field, leaves the dialog
// as typing nothing does.
#include <QApplication>
#include <QClipboard>

#include "app/menu_bar.h"
#include "dialog_fixture.h"
#include "field_keys.h"

using namespace CustomSpace;
using namespace CustomSpaceTest;
using TestSupport::press;

namespace {

class FieldPaste : public DialogFixture {
protected:
    // The four curve fields after text entered over the whole gamma, then Tab.
    std::vector<std::string> enterGamma(const QString& t, bool paste, bool byMenu) {
        SpaceDefine& d = open("99999999");
        selectByName(d.gammaSel, "sRGB - IEC 61966-2-1");
        EntryField* g = d.gammaInfo[1];
        clickAndSelectAll(g);
        if (!paste) {
            typeKeys(g, t);
        } else {
            QApplication::clipboard()->setText(t);
            if (byMenu) MenuBar1::instance().item("EditPaste")->trigger();
            else press(*g, TestSupport::kPaste);
        }
        press(*g, TestSupport::kTab);
        std::vector<std::string> curve;
        for (auto* f : d.gammaInfo) curve.push_back(str(f));
        d.Cancel_Action();
        settle();
        return curve;
    }
};

TEST_F(FieldPaste, PastedGammaReadsAsTyped) {
    const QString arabicIndic = QString::fromUtf8("\u0660\u066B\u0664\u0665");  // 0.45 in Arabic-Indic digits
    const struct {
        QString text;
        const char* number;  // the keys of the number it says; empty: refused
        const char* gamma;   // as the field then reads
    } cases[] = {
        {QStringLiteral(" 0.45"), "0.45", ".450000"},
        {QStringLiteral(" 12 "), "", ".416667"},  // past 1: the sRGB gamma stays
        {arabicIndic, "", ".416667"},
        {QStringLiteral("0.2\n5"), "", ".416667"},
        {QStringLiteral("0.45abc"), "", ".416667"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const std::vector<std::string> typed = enterGamma(QString::fromLatin1(c.number), false, false);
        EXPECT_EQ(typed[1], c.gamma);
        EXPECT_EQ(typed[0], ".055000") << "the curve stays";
        EXPECT_EQ(enterGamma(c.text, true, false), typed) << "Ctrl+V";
        EXPECT_EQ(enterGamma(c.text, true, true), typed) << "Edit > Paste";
    }
}

// The same in the other groups: a paste over the whole field, or at the caret.
TEST_F(FieldPaste, PasteInEveryGroupReadsAsTyped) {
    // The keys of the number the text says over the whole text; at the
    // caret each makes the field's text no number, and is refused.
    const struct {
        const char* field;
        const char* text;
        const char* number;  // empty: refused
    } cases[] = {
        {"white x", " 0.3127", "0.3127"}, {"white y", "0.329\n", "0.329"}, {"R x", "0.123456", ""},
        {"B y", "-0.077 ", "-0.077"},     {"R y", "abc", ""},               {"G x", "12345678", ""},
        {"slope", " 12.92", "12.92"},     {"simple gamma", "2,2", ""},
    };
    for (const auto& c : cases)
        for (const bool whole : {true, false}) {
            SCOPED_TRACE(std::string(c.field) + " \"" + c.text + (whole ? "\" over the whole text" : "\" at the caret"));
            std::string result[2];
            for (const bool paste : {false, true}) {
                SpaceDefine& d = open("99999999");
                EntryField* f = fieldNamed(d, c.field);
                QTest::mouseClick(f, Qt::LeftButton);
                if (whole) press(*f, TestSupport::kSelectAll);
                else f->setSelStart(1);
                if (paste) {
                    QApplication::clipboard()->setText(QString::fromLatin1(c.text));
                    press(*f, TestSupport::kPaste);
                } else if (whole) {
                    typeKeys(f, QString::fromLatin1(c.number));
                }
                press(*f, TestSupport::kTab);
                for (auto* g : {d.illuminInfo[0], d.illuminInfo[1], d.illuminInfo[2]}) result[paste] += str(g) + " ";
                for (auto* g : d.primaryInfo) result[paste] += str(g) + " ";
                for (auto* g : d.gammaInfo) result[paste] += str(g) + " ";
                result[paste] += str(d.gammaSimpleInv) + " " + str(d.gammaSimple);
                d.Cancel_Action();
                settle();
            }
            EXPECT_EQ(result[1], result[0]);
        }
}

}  // namespace
