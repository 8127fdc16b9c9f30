// The RGB vs RGB patch layout read from a hand-edited preferences file: a
// layout outside 0-4 reads as layout 0, one inside as written.
#include "state/prefs/prefs_fixture.h"

namespace {

using namespace PrefsTest;
namespace G = GlobalVariables;

using PrefsPatchLayout = PrefsFileTest;

TEST_F(PrefsPatchLayout, LayoutsOutsideTheFiveReadAsTheFirst) {
    for (const auto& [text, layout] :
         std::vector<std::pair<const char*, G::Integer>>{{"4", 4}, {"0", 0}, {"2", 2}, {"5", 0}, {"-1", 0}}) {
        writeFile(current, std::string("Velquor version: \"1.0\"\nC1mode: \"") + text + "\"\n");
        G::C1mode = 3;
        EXPECT_TRUE(Prefs::loadTXT());
        EXPECT_EQ(G::C1mode, layout) << text;
    }
}

}  // namespace
