// The fonts of printed and saved output: a column face fixed-pitch by its
// own metrics whatever was asked for, a caption face by its name or its
// metric twin, and neither taking anything from the desktop's font.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>

#include "app/output_fonts.h"
#include "platform/report/report_engine.h"

namespace {

// The application's font for a scope, as a desktop sets it.
class AppFont {
public:
    explicit AppFont(const QFont& f) : before_(QApplication::font()) { QApplication::setFont(f); }
    ~AppFont() { QApplication::setFont(before_); }

private:
    QFont before_;
};

QFont face(const char* family) {
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(12);
    return f;
}

TEST(OutputFonts, FixedPitchIsWhatTheFontsOwnMetricsSay) {
    const struct {
        const char* family;
        bool fixed;
    } cases[] = {{"DejaVu Sans Mono", true}, {"Liberation Mono", true}, {"DejaVu Sans", false}, {"Liberation Sans", false},
                 {"DejaVu Serif", false}};
    for (const auto& c : cases) EXPECT_EQ(OutputFonts::fixedPitch(face(c.family)), c.fixed) << c.family;
}

TEST(OutputFonts, ColumnsAreFixedPitchWhateverIsAskedFor) {
    const struct {
        const char* asked;
        const char* got;
    } cases[] = {{"Courier", "DejaVu Sans Mono"},  // not installed
                 {"DejaVu Sans", "DejaVu Sans Mono"},  // installed, proportional
                 {"", "DejaVu Sans Mono"},
                 {"Liberation Mono", "Liberation Mono"}};
    for (const auto& c : cases) {
        const QFont f = OutputFonts::columns(QString::fromLatin1(c.asked), 14, false);
        EXPECT_EQ(QFontInfo(f).family().toStdString(), c.got) << c.asked;
        EXPECT_TRUE(OutputFonts::fixedPitch(f)) << c.asked;
        EXPECT_EQ(f.pixelSize(), 14);
    }
    EXPECT_EQ(OutputFonts::columns("Courier", 0, false).pixelSize(), 1) << "never an empty size";
}

// A desktop's large bold proportional font (a high-contrast desktop's)
// reaches neither face: weight, style and size are the program's.
TEST(OutputFonts, TheDesktopsFontChangesNeitherFace) {
    QFont desktop(QStringLiteral("DejaVu Sans"));
    desktop.setPointSize(20);
    desktop.setBold(true);
    desktop.setItalic(true);
    desktop.setLetterSpacing(QFont::PercentageSpacing, 150);
    const AppFont scope(desktop);
    for (bool bold : {false, true}) {
        SCOPED_TRACE(bold);
        const QFont column = OutputFonts::columns("Courier", 12, bold);
        const QFont caption = OutputFonts::captions("Arial", 11, bold);
        for (const QFont& f : {column, caption}) {
            const QFontInfo info(f);
            EXPECT_EQ(info.bold(), bold) << info.family().toStdString();
            EXPECT_FALSE(info.italic()) << info.family().toStdString();
            EXPECT_EQ(f.letterSpacing(), 100);
        }
        EXPECT_EQ(QFontInfo(column).family().toStdString(), "DejaVu Sans Mono");
        EXPECT_EQ(QFontInfo(caption).family().toStdString(), "Liberation Sans") << "Arial's metric twin";
        EXPECT_EQ(QFontInfo(caption).pixelSize(), 11);
    }
}

TEST(OutputFonts, CaptionsTakeTheFirstInstalledOfTheFacesAsked) {
    EXPECT_EQ(QFontInfo(OutputFonts::captions({"Tahoma", "DejaVu Sans"}, 12, true)).family().toStdString(), "DejaVu Sans");
    EXPECT_EQ(QFontInfo(OutputFonts::captions("DejaVu Serif", 12, false)).family().toStdString(), "DejaVu Serif");
}

// The printed reports' labels ask for "Helvetica", which the set-up does
// not install: they are drawn in the program's choice, Liberation Sans,
// never a face the system or the desktop would substitute.
TEST(OutputFonts, PrintedReportLabelsTakeTheProgramsFaces) {
    QFont desktop(QStringLiteral("DejaVu Serif"));
    desktop.setPointSize(20);
    desktop.setItalic(true);
    const AppFont scope(desktop);
    for (bool bold : {false, true}) {
        Reports::ReportLabel label("Label");
        label.TextFont = "Helvetica";
        label.Text = "Illuminance";
        label.Width = label.Height = 1000;
        label.Bold = bold;
        const QFontInfo info(label.drawnText(Reports::Placement{}, nullptr).font);
        EXPECT_EQ(info.family().toStdString(), "Liberation Sans");
        EXPECT_EQ(info.bold(), bold);
        EXPECT_FALSE(info.italic());
    }
}

}  // namespace
