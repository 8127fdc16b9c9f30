// The window's data report as the user gets it: Save Data writes the report
// of the current state through the shared save, a deck side in pad view adds
// its pad tables, a broken state or a locked file leaves the old file, and
// the printout lays the text beside the diagram, on further pages when long.
#include <QImage>
#include <filesystem>
#include <sys/stat.h>

#include "app/app.h"
#include "controller_fixture.h"
#include "platform/message_service.h"
#include "refdata/colour_decks.h"
#include "support/locale_scope.h"
#include "support/temp_files.h"
#include "tools/rgb/print_target.h"
#include "tools/rgb/print_text.h"

namespace {

namespace GV = GlobalVariables;
using TestSupport::readFile;
using TestSupport::writeFile;

std::vector<std::string> linesOf(const std::string& t) {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (std::size_t e; (e = t.find('\n', from)) != std::string::npos; from = e + 1) out.push_back(t.substr(from, e - from));
    return out;
}

class RgbReportWindow : public RgbWindowTest::ControllerFixture {
protected:
    Messages::Recorder messages;
    TestSupport::TempDir dir;
    LocaleScope locale{QLocale(QLocale::English, QLocale::UnitedStates)};
    void SetUp() override {
        ControllerFixture::SetUp();
        ASSERT_TRUE(Loaders::loadDeckNames(GV::GetColorDecks()));
        Loaders::loadCIE1931();
        GV::GUImode = 0;
        GV::Deck1illuminant = GV::Deck2illuminant = 3;
        GV::PrefRGBvsRGB_DeltaEmode = 0;
        GV::PrinterSettings.clear();
        // The report font as the start-up sets it.
        GV::fontDataPrint = "Courier";
        GV::FS_DataPrint = 12;
        GV::FW_DataPrint = false;
        window().Show();
    }
    void TearDown() override {
        PrintTarget::setPdfFile(std::nullopt);
        ControllerFixture::TearDown();
    }
    static Messages::Answer file(const std::filesystem::path& p) {
        Messages::Answer a;
        a.path = p.string();
        return a;
    }
    static Messages::Answer button(int b) {
        Messages::Answer a;
        a.button = b;
        return a;
    }
    static App& app() { return App::instance(); }
};

TEST_F(RgbReportWindow, SaveDataWritesTheReportOfTheWindow) {
    const auto target = dir.path() / "report.txt";
    writeFile(target, "an older and much longer content that the report replaces entirely");
    messages.queue(file(target));
    EXPECT_FALSE(app()._RGBsaveData_Action());
    const std::string saved = readFile(target);
    const auto lines = linesOf(saved);
    ASSERT_GT(lines.size(), 60u);
    EXPECT_EQ(saved.back(), '\n');
    EXPECT_EQ(lines[0].substr(0, 48), "Orvanel Velquor Report      -         Version : ");
    EXPECT_EQ(lines[3], "Compare Mode :");
    EXPECT_EQ(lines[4], "Space #1 : " + GV::spaceIDStr[std::size_t(GV::space1ID)] + " (input : R'G'B')");
    EXPECT_EQ(lines[10], "Space #1 : " + GV::spaceIDStr[std::size_t(GV::space1ID)]);
    EXPECT_EQ(lines[12], "Illuminant : D65");
    EXPECT_EQ(lines[14], "R'G'B'         :      200      100       50");
    EXPECT_EQ(lines[15], "R'G'B'(Hex)    :  #C86432");
    EXPECT_EQ(messages.texts().size(), 0u);
    // The file is the report of the window, apart from the clock's line.
    auto built = linesOf(window().ReportGenerator(0));
    built[1] = lines[1];
    EXPECT_EQ(built, lines);
    EXPECT_EQ(lines[lines.size() - 12], "WCAG Contrast Ratios and acceptance levels");
}

TEST_F(RgbReportWindow, APadSideAddsItsTablesToTheSavedReportOnly) {
    Window1& w = window();
    w.SpaceTab1->chooseRow(1);
    ASSERT_EQ(GV::space1mode, 1);
    const std::string saved = w.ReportGenerator(0);
    const auto lines = linesOf(saved);
    const std::string chip = GV::D1_CompareN.at(std::size_t(GV::D1PadIndex[0][0]));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Selected_chip  :   " + chip), lines.end());
    const auto title = std::find(lines.begin(), lines.end(), "Deck #1 : L*C*h pad (Selected_chip + nearest L*C*h)");
    ASSERT_NE(title, lines.end());
    EXPECT_EQ(*(title + 2), " - DeltaE* (DE*) : from DeltaE*ab with Deck #1 illuminant");
    EXPECT_EQ(*(title + 4), " - R'G'B' : Display profile : " + w.ICCprofile_Name());
    EXPECT_EQ((title + 11)->substr(0, 21), "Center  :     .00  " + chip.substr(0, 2)) << "the centre is the reference";
    EXPECT_EQ(w.ReportGenerator(1).find("L*C*h pad ("), std::string::npos);
    EXPECT_NE(lines[4].find("Deck #1 : "), std::string::npos);
    EXPECT_EQ(lines[4].substr(lines[4].size() - 12), " (L*C*h pad)");
}

TEST_F(RgbReportWindow, FailuresLeaveTheOldFile) {
    const std::string tail = " > file may be opened in another program, or set as read-only, or hidden.\nThe data was NOT saved!";
    const auto locked = dir.path() / "locked.txt";
    writeFile(locked, "keep me");
    ::chmod(locked.c_str(), 0444);
    messages.queue(file(locked));
    EXPECT_TRUE(app()._RGBsaveData_Action());
    EXPECT_EQ(messages.texts().back(), "(EM-34) The < locked.txt" + tail);
    EXPECT_EQ(readFile(locked), "keep me");
    ::chmod(locked.c_str(), 0644);

    // A pad chip outside its deck: the report fails whole, before the dialog.
    window().SpaceTab1->chooseRow(1);
    GV::D1PadIndex[0][0] = 100000;
    const std::size_t asked = messages.requests().size();
    EXPECT_FALSE(app()._RGBsaveData_Action());
    EXPECT_EQ(messages.requests().size(), asked + 1) << "only the message";
    EXPECT_EQ(messages.texts().back().rfind("(Exception error) An Exception error occured when saving the file.\n", 0), 0u);
    EXPECT_EQ(readFile(locked), "keep me");
}

TEST_F(RgbReportWindow, PrintedTextSizeAndBaselines) {
    // A page 2400 pixels wide: the rule at size 12 sets the size 37.
    QImage page(2400, 100, QImage::Format_RGB32);
    const QFont f = RgbPrintText::font("Courier", 12, false);
    const QFontMetricsF m(f, &page);
    EXPECT_EQ(m.horizontalAdvance('i'), m.horizontalAdvance('W')) << "a fixed-pitch family";
    const double rule = QFontMetricsF(f, &page).horizontalAdvance(QString(59, '-'));
    EXPECT_EQ(RgbPrintText::textSize(12, 2400, rule), 37);
    const auto p = RgbPrintText::placeLines(std::vector<std::string>(5, "text"), 37, 130);
    std::vector<int> y, pages;
    for (const auto& q : p) y.push_back(q.y), pages.push_back(q.page);
    EXPECT_EQ(y, (std::vector<int>{37, 81, 125, 37, 81}));
    EXPECT_EQ(pages, (std::vector<int>{0, 0, 0, 1, 1})) << "continued at the top of the next page";
    EXPECT_EQ(RgbPrintText::lines("a\n\nb\n"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_TRUE(RgbPrintText::lines("").empty());
}

// The report ends, as each of its sections does, in two rules: at whatever
// depth the page breaks, no page holds rules and blank lines alone, and the
// lines keep their order and stay above the page's foot.
TEST_F(RgbReportWindow, NoPrintedPageHoldsOnlyRules) {
    using RgbPrintText::separatorOnly;
    const std::vector<std::string> lines = RgbPrintText::lines(window().ReportGenerator(1));
    ASSERT_GT(lines.size(), 20u);
    ASSERT_TRUE(separatorOnly(lines.back()) && separatorOnly(lines[lines.size() - 2]) && !lines.back().empty());
    EXPECT_FALSE(separatorOnly("S1/S2     :   CR     Lg-AA  Lg-AAA    AA      AAA")) << "a text line with hyphens";
    EXPECT_TRUE(separatorOnly(""));
    const int size = 37, step = 44;
    int moved = 0;
    // From eight lines a page to all of them on one.
    for (int bottom = size + 7 * step; bottom <= size + int(lines.size()) * step; ++bottom) {
        const auto places = RgbPrintText::placeLines(lines, size, bottom);
        ASSERT_EQ(places.size(), lines.size());
        std::vector<bool> text(std::size_t(places.back().page + 1), false);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_LE(places[i].y, bottom) << "line " << i;
            if (i > 0) {
                const bool next = places[i].page == places[i - 1].page + 1;
                EXPECT_TRUE(next ? places[i].y == size : places[i].page == places[i - 1].page &&
                                                            places[i].y == int(std::trunc(places[i - 1].y + 1.2 * size)));
                // A page that ends early: its next line came over with the rules after it.
                if (next && places[i - 1].y + step <= bottom) ++moved;
            }
            text[std::size_t(places[i].page)] = text[std::size_t(places[i].page)] || !separatorOnly(lines[i]);
        }
        for (std::size_t page = 0; page < text.size(); ++page)
            EXPECT_TRUE(text[page]) << "page " << page << " holds only rules with the foot at " << bottom;
    }
    EXPECT_GT(moved, 0) << "some depth puts the closing rules alone on a page";
}

TEST_F(RgbReportWindow, ALongReportPrintsOnTwoPages) {
    const auto pdf = dir.path() / "page.pdf";
    PrintTarget::setPdfFile(pdf.string());
    const auto pages = [&] {
        const std::string bytes = readFile(pdf);
        std::size_t n = 0;
        for (std::size_t at = 0; (at = bytes.find("/Type /Page", at)) != std::string::npos; at += 11)
            if (bytes.compare(at, 12, "/Type /Pages") != 0) ++n;
        return n;
    };
    GV::printMode = 0;
    messages.queue(button(1));
    messages.queue(button(1));
    window().PrintGraphic();
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_EQ(pages(), 1u) << "the diagram alone";

    std::filesystem::remove(pdf);
    GV::printMode = 1;
    messages.queue(button(1));
    window().PrintGraphic();
    EXPECT_TRUE(messages.texts().empty());
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_EQ(pages(), 2u) << "the report text goes on on a second page";
}

}  // namespace
