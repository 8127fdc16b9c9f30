// The custom space text file: its 51 lines and cells, the two roads of the
// matrices, the suggested name and the save.
#include <QStringList>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "dialog_fixture.h"
#include "colour/rgb_spaces.h"
#include "platform/number_format.h"
#include "tools/customspace/space_export.h"

using namespace CustomSpace;
namespace GV = GlobalVariables;

namespace {

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "the text ends with a line end";
    return lines;
}

TEST(ExportText, LinesCellsAndTheNegativeSlope) {
    ExportFields f;
    f.spaceName = "My Space";
    f.gamma = {"0.055", "0.416667", "0.0031308", "-1"};
    f.xyzToRgb = {{{3.2404542, -1.5371385, -0.4985314}, {-0.969266, 1.8760108, 0.041556}, {0.0556434, -0.2040259, 0}}};
    f.rgbToXyz = {{{0.4124564, 0.3575761, 0.1804375}, {0.2126729, 0.7151522, 0.072175}, {0.0193339, 0.119192, 1}}};
    const auto lines = linesOf(exportText(f, '.'));
    ASSERT_EQ(lines.size(), 51u);
    EXPECT_EQ(lines[0], "CUSTOM RGB SPACE");
    EXPECT_EQ(lines[2], "Space Name: \tMy Space");
    EXPECT_EQ(lines[8], "Standard Observer: \t2 degree (CIE1931)");
    EXPECT_EQ(lines[19], "primary \tx   \ty   \tz");
    EXPECT_EQ(lines[29], "offset:       \t0.055");
    EXPECT_EQ(lines[32], "slope:        \t.000000");
    EXPECT_EQ(lines[41], "R=    \t3.2404542    \t-1.5371385    \t-.4985314\t X");
    EXPECT_EQ(lines[42], "G=    \t-.9692660    \t1.8760108     \t.0415560\t Y");
    EXPECT_EQ(lines[43], "B=     \t.0556434    \t-.2040259     \t.0000000\t Z");
    EXPECT_EQ(lines[48], "X=     \t.4124564     \t.3575761     \t.1804375\t R");
    EXPECT_EQ(lines[50], "Z=     \t.0193339     \t.1191920     \t1.0000000\t B");
    for (int empty : {1, 3, 7, 9, 15, 16, 23, 24, 27, 33, 37, 38, 44, 45}) EXPECT_EQ(lines[std::size_t(empty)], "");

    f.gamma[3] = "0.0035";
    EXPECT_EQ(linesOf(exportText(f, ','))[32], "slope:        \t0.0035");
    f.gamma[3] = "-1";
    EXPECT_EQ(linesOf(exportText(f, ','))[32], "slope:        \t,000000");
}

TEST(ExportText, SafeFileNames) {
    EXPECT_EQ(safeFileName("CustomRGB_PAL / SECAM"), "CustomRGB_PAL - SECAM");
    EXPECT_EQ(safeFileName("a\\b\tc\nd"), "a-b-c-d");
    EXPECT_EQ(safeFileName("Adobe D50 g18"), "Adobe D50 g18");
}

class Export : public CustomSpaceTest::DialogFixture {};

TEST_F(Export, CustomRowTakesTheMatricesOfTheFieldsAsShown) {
    SpaceDefine& d = open();
    const auto lines = linesOf(d.exportFileText());
    ASSERT_EQ(lines.size(), 51u);
    EXPECT_EQ(lines[2], "Space Name: \tAdobe D50 g18");
    EXPECT_EQ(lines[11], "Name: \tD50");
    EXPECT_EQ(lines[14], ".34567\t.35849\t.29584");
    // The matrix of the fields (x, y of the texts), not of the stored space.
    GV::Mat3 p{};
    for (std::size_t k = 0; k < 3; ++k)
        for (std::size_t j = 0; j < 3; ++j) p[k][j] = d.numbers().read(d.primaryInfo[3 * k + j]->text().toStdString());
    GV::makeXYZ2RGB(p, {0.34567, 0.35849, 0.29584});
    EXPECT_NE(lines[48].find(Text::formatMask(GV::RGB_to_XYZ[0][0], "-#.0000000", '.')), std::string::npos);
}

TEST_F(Export, TemplateRowTakesTheStoredMatricesAndSaves) {
    SpaceDefine& d = open();
    d.spaceSel->setListIndex(d.spaceSel->findText("sRGB"));
    ASSERT_EQ(d.spaceSel->ListIndex(), 22);
    const std::string path = (dir / "srgb.txt").string();
    messages.queue(Messages::Answer(0, path));
    d.Export_Action();
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.requests()[0].fileName, "CustomRGB_sRGB");
    std::ifstream in(path);
    const auto lines = linesOf(std::string(std::istreambuf_iterator<char>(in), {}));
    ASSERT_EQ(lines.size(), 51u);
    EXPECT_EQ(lines[2], "Space Name: \tsRGB");
    const std::string cell = Text::formatMask(GV::XYZtoRGB[22][2][1], "-#.0000000", '.');
    EXPECT_NE(lines[43].find("    \t" + cell), std::string::npos) << lines[43];

    // A template name with a path separator is suggested as a plain file name.
    d.spaceSel->setListIndex(d.spaceSel->findText("PAL / SECAM"));
    d.Export_Action();  // cancelled: no message, the old file stays
    EXPECT_EQ(messages.requests().back().fileName, "CustomRGB_PAL - SECAM");
    EXPECT_EQ(messages.texts().size(), 0u);
    EXPECT_TRUE(std::filesystem::exists(path));
}

}  // namespace
