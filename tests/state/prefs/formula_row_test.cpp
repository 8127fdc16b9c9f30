// The RGB vs RGB formula row read from a hand-edited preferences file: a row
// outside the menu's 0-13 reads as the first row, one inside as written.
#include "state/prefs/prefs_fixture.h"

namespace {

using namespace PrefsTest;
namespace G = GlobalVariables;

using PrefsFormulaRow = PrefsFileTest;

TEST_F(PrefsFormulaRow, RowsOutsideTheMenuReadAsTheFirst) {
    for (const auto& [text, row] : std::vector<std::pair<const char*, G::Integer>>{
             {"13", 13}, {"0", 0}, {"14", 0}, {"-1", 0}, {"99999999999", 0}}) {
        writeFile(current, std::string("Velquor version: \"1.0\"\nPrefRGBvsRGB_DeltaEmode: \"") + text + "\"\n");
        G::PrefRGBvsRGB_DeltaEmode = 7;
        EXPECT_TRUE(Prefs::loadTXT());
        EXPECT_EQ(G::PrefRGBvsRGB_DeltaEmode, row) << text;
    }
}

}  // namespace
