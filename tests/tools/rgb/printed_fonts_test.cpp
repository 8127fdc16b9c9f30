// The printed diagram's page is the same on every desktop: under a desktop
// whose fixed font is a proportional face (qt6ct with a palette chosen and
// its fonts left to a proportional one, the usual case, and a large bold
// general font), the report column is set in a fixed-pitch face the program
// chooses, as the PDF's own font list says, and its figures stay clear of
// the diagram beside them.
#include <QFontDatabase>
#include <QFontInfo>
#include <QProcess>
#include <QRegularExpression>

#include <filesystem>
#include <fstream>
#include <limits>

#include "controller_fixture.h"
#include "platform/message_service.h"
#include "support/fresh_process.h"
#include "support/temp_files.h"
#include "tools/rgb/print_target.h"

namespace {

using RgbWindowTest::ControllerFixture;
namespace GV = GlobalVariables;

// Runs a program and gives what it wrote on its standard output.
std::string outputOf(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return {};
    return p.readAllStandardOutput().toStdString();
}

// The names of the fonts the PDF embeds, subset prefixes ("ABCDEF+") aside.
std::vector<std::string> pdfFonts(const std::string& pdf) {
    const std::string list = outputOf(QStringLiteral("pdffonts"), {QString::fromStdString(pdf)});
    std::vector<std::string> names;
    std::istringstream lines(list);
    std::string line;
    for (int n = 0; std::getline(lines, line); ++n) {
        if (n < 2 || line.empty()) continue;  // the heading and its rule
        std::string name = line.substr(0, line.find(' '));
        if (const std::size_t plus = name.find('+'); plus != std::string::npos) name = name.substr(plus + 1);
        names.push_back(name);
    }
    return names;
}

struct Word {
    double xMin, yMin, xMax, yMax;
    std::string text;
};

// The words of the PDF's first page with their boxes, in points.
std::vector<Word> firstPageWords(const std::string& pdf) {
    const QString page = QString::fromStdString(outputOf(
        QStringLiteral("pdftotext"), {"-bbox", "-f", "1", "-l", "1", QString::fromStdString(pdf), "-"}));
    static const QRegularExpression word(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    std::vector<Word> out;
    for (auto it = word.globalMatch(page); it.hasNext();) {
        const auto m = it.next();
        out.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                       m.captured(4).toDouble(), m.captured(5).toStdString()});
    }
    return out;
}

constexpr const char* kPageVariable = "VELQUOR_TEST_PRINTED_PAGE";

class PrintedFonts : public ControllerFixture {
protected:
    TestSupport::TempDir dir;
    std::string pdf = (dir.path() / "page.pdf").string();

    // The desktop the fresh process starts under: qt6ct, its fixed and
    // general fonts proportional, the general one 20 pt bold. The fresh
    // process, which runs the test up to its body, finds it set.
    void proportionalDesktop() {
        if (std::getenv(kPageVariable)) return;
        const auto config = dir.path() / "config" / "qt6ct";
        std::filesystem::create_directories(config);
        std::ofstream(config / "qt6ct.conf") << "[Appearance]\ncustom_palette=false\n\n[Fonts]\n"
                                                "fixed=\"DejaVu Sans,12,-1,5,50,0,0,0,0,0\"\n"
                                                "general=\"DejaVu Sans,20,-1,5,75,0,0,0,0,0\"\n";
        ::setenv("QT_QPA_PLATFORMTHEME", "qt6ct", 1);
        ::setenv("XDG_CONFIG_HOME", (dir.path() / "config").c_str(), 1);
        ::setenv(kPageVariable, pdf.c_str(), 1);
    }
};

TEST_F(PrintedFonts, TheReportColumnKeepsItsFixedPitchFaceUnderADesktopWhoseFixedFontIsProportional) {
    const std::string xdgBefore = qEnvironmentVariable("XDG_CONFIG_HOME").toStdString();
    proportionalDesktop();
    EXPECT_IN_FRESH_PROCESS([this] {
        const QFont desktopFixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        if (QFontInfo(desktopFixed).fixedPitch())
            return std::string("the desktop's fixed font is fixed-pitch: the desktop did not take ") +
                   QFontInfo(desktopFixed).family().toStdString();
        Messages::Recorder messages;
        Messages::Answer print;
        print.button = 1;
        messages.queue(print);
        GV::PrinterSettings = "pageSize=A4;orientation=portrait;margins=10.00,10.00,10.00,10.00";
        GV::printMode = 1;  // the report column beside the diagram
        App::fontSelection();  // the fonts and sizes the program starts with
        PrintTarget::setPdfFile(std::string(std::getenv(kPageVariable)));
        Loaders::loadCIE1931();
        window().Show();
        window().PrintGraphic();
        PrintTarget::setPdfFile(std::nullopt);
        if (!messages.texts().empty()) return "the print said: " + messages.texts().front();
        return std::filesystem::exists(std::getenv(kPageVariable)) ? std::string() : std::string("no page was printed");
    });
    ::unsetenv("QT_QPA_PLATFORMTHEME");
    ::unsetenv(kPageVariable);
    if (xdgBefore.empty()) ::unsetenv("XDG_CONFIG_HOME");
    else ::setenv("XDG_CONFIG_HOME", xdgBefore.c_str(), 1);
    ASSERT_TRUE(std::filesystem::exists(pdf));

    const std::vector<std::string> fonts = pdfFonts(pdf);
    ASSERT_FALSE(fonts.empty()) << "pdffonts read the page";
    EXPECT_NE(std::find(fonts.begin(), fonts.end(), "DejaVuSansMono"), fonts.end());
    for (const std::string& f : fonts)
        EXPECT_TRUE(f == "DejaVuSansMono" || f.rfind("LiberationSans", 0) == 0) << "a face of the desktop's: " << f;

    // The diagram's box: its axis labels (".0" to "1.0") at its left and
    // foot. Every word of the report column beside it, which begins left
    // of it, ends before it.
    const std::vector<Word> words = firstPageWords(pdf);
    static const QRegularExpression axisLabel(QStringLiteral(R"(^1?\.\d$)"));
    double left = std::numeric_limits<double>::max(), top = left, bottom = 0;
    for (const Word& w : words)
        if (axisLabel.match(QString::fromStdString(w.text)).hasMatch()) {
            left = std::min(left, w.xMin);
            top = std::min(top, w.yMin);
            bottom = std::max(bottom, w.yMax);
        }
    ASSERT_LT(top, bottom) << "the diagram's labels were read";
    int reportWords = 0;
    for (const Word& w : words) {
        if (w.xMin >= left || w.yMax < top || w.yMin > bottom) continue;
        ++reportWords;
        EXPECT_LT(w.xMax, left) << "\"" << w.text << "\" reaches the diagram at " << w.xMax << " > " << left;
    }
    EXPECT_GT(reportWords, 50) << "the report column beside the diagram was read";
}

}  // namespace
