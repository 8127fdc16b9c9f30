#include <gtest/gtest.h>

#include <filesystem>

#include "instruments/display/profile_description.h"
#include "profiles.h"
#include "support/temp_files.h"

using namespace testprofiles;
using GlobalVariables::parseProfile_LCMS2;

namespace {

std::optional<std::string> describe(const Bytes& profile) { return parseProfile_LCMS2(open(profile), "desc"); }

const cmsTagSignature kDesc = sig("desc");
const cmsTagSignature kDscm = sig("dscm");

}  // namespace

TEST(ProfileDescription, DescriptionsThatLittleCmsWrites) {
    // Version 2 stores a textDescriptionType, version 4 a multiLocalizedUnicodeType.
    const Bytes v2 = profileBytes(2.1, "Studio Display v2");
    const Bytes v4 = profileBytes(4.3, "Studio Display v4");
    EXPECT_EQ(open(v2).ProfileICCversion() >> 24, 2u);
    EXPECT_EQ(open(v4).ProfileICCversion() >> 24, 4u);
    EXPECT_EQ(describe(v2), "Studio Display v2");
    EXPECT_EQ(describe(v4), "Studio Display v4");
    EXPECT_EQ(parseProfile_LCMS2(LCMS2ProfileMBS::CreateSRGBProfile(), "desc"), "sRGB built-in");
}

TEST(ProfileDescription, AsciiPartOfVersion2) {
    struct Case { std::uint32_t count; std::string bytes; const char* want; };
    const Case cases[] = {
        {12, std::string("Display One\0", 12), "Display One"},       // eleven letters and the NUL
        {12, std::string("Disp\0lay\0\0\0\0", 12), "Display"},          // NULs inside and as padding
        {3, "Caf\xC3\xA9", "Ca"},                                      // only n - 1 bytes
        {6, "Caf\xC3\xA9", "Caf\xC3\xA9"},                             // taken as UTF-8
    };
    for (const Case& c : cases) {
        const Bytes p = profileBytes(2.1, nullptr, {{kDesc, textDescription(c.count, c.bytes)}});
        EXPECT_EQ(describe(p), std::optional<std::string>(c.want)) << c.want;
    }
}

TEST(ProfileDescription, EmptyDescriptionFallsBackToTheFileName) {
    const Bytes noDesc = profileBytes(2.1, nullptr);
    const Bytes count0 = profileBytes(2.1, nullptr, {{kDesc, textDescription(0, "")}});
    const Bytes count1 = profileBytes(2.1, nullptr, {{kDesc, textDescription(1, std::string(1, '\0'))}});
    const Bytes emptyMluc = profileBytes(4.3, nullptr, {{kDesc, localised({{"en", "US", u"\0\0"}})}});
    // From memory there is no file name to fall back on: the reading fails.
    for (const Bytes* p : {&noDesc, &count0, &count1, &emptyMluc}) EXPECT_EQ(describe(*p), std::nullopt);

    const TestSupport::TempDir folder;
    const auto file = folder / "Office Monitor.icc";
    ASSERT_TRUE(TestSupport::writeFile(file, std::string(count1.begin(), count1.end())));
    const LCMS2ProfileMBS fromFile = LCMS2ProfileMBS::OpenProfileFromFile(file);
    ASSERT_TRUE(fromFile.isValid());
    EXPECT_EQ(parseProfile_LCMS2(fromFile, "desc"), "Office Monitor.icc");
}

TEST(ProfileDescription, LocalisedTextPrefersEnglish) {
    struct Case { std::vector<Record> records; const char* want; };
    const Case cases[] = {
        {{{"de", "DE", u"Bildschirm"}, {"en", "US", u"Monitor"}}, "Monitor"},
        {{{"de", "DE", u"Bildschirm"}, {"fr", "FR", u"\u00C9cran"}}, "Bildschirm"},
        {{{"en", "GB", u"Colour monitor"}, {"en", "US", u"Color monitor"}}, "Colour monitor"},
        {{{"en", "US", u"Monitor", 1}}, "Monitor"},                  // a last odd byte is dropped
        {{{"ja", "JP", u"\u30E2\u30CB\u30BF\u30FC"}}, "\u30E2\u30CB\u30BF\u30FC"},  // UTF-16 to UTF-8
        {{{"en", "US", std::u16string(u"Mon\0itor", 8)}}, "Monitor"},  // NULs removed from 'desc'
    };
    for (const Case& c : cases) {
        const Bytes p = profileBytes(4.3, nullptr, {{kDesc, localised(c.records)}});
        EXPECT_EQ(describe(p), std::optional<std::string>(c.want)) << c.want;
    }
}

TEST(ProfileDescription, LocalisedDscmBesideAnAsciiDescription) {
    const Bytes ascii = textDescription(6, std::string("ASCII\0", 6));
    const Bytes dscm = localised({{"de", "DE", u"Deutsch"}, {"en", "US", u"English"}});
    const Bytes emptyDscm = localised({{"en", "US", u""}});
    const Bytes dscmWithNul = localised({{"en", "US", std::u16string(u"Wide\0", 5)}});

    EXPECT_EQ(describe(profileBytes(2.1, nullptr, {{kDesc, ascii}, {kDscm, dscm}})), "English");
    EXPECT_EQ(describe(profileBytes(2.1, nullptr, {{kDesc, ascii}, {kDscm, emptyDscm}})), "ASCII");
    EXPECT_EQ(describe(profileBytes(2.1, nullptr, {{kDesc, ascii}, {kDscm, dscmWithNul}})),
              std::string("Wide\0", 5)) << "the 'dscm' text keeps its NUL";
    // Version 4: an 'mluc' description ignores 'dscm'; a 'desc' one applies it.
    EXPECT_EQ(describe(profileBytes(4.3, nullptr, {{kDesc, localised({{"en", "US", u"Own"}})}, {kDscm, dscm}})),
              "Own");
    EXPECT_EQ(describe(profileBytes(4.3, nullptr, {{kDesc, ascii}, {kDscm, dscm}})), "English");
    // Any other type in version 4 needs the fallback name, which fails from memory.
    EXPECT_EQ(describe(profileBytes(4.3, nullptr, {{kDesc, localised({{"en", "US", u"X"}}, "text")}, {kDscm, dscm}})),
              std::nullopt);
}

TEST(ProfileDescription, NothingIsReadPastTheEndOfATag) {
    Bytes longCount = textDescription(12, "Short");
    longCount.resize(20);  // n - 1 = 11 bytes would run past the tag
    Bytes offsetPast = localised({{"en", "US", u"Text"}});
    offsetPast.resize(offsetPast.size() - 2);  // the text's length runs past the end
    Bytes manyRecords = localised({{"de", "DE", u"Text"}});
    manyRecords[11] = 200;  // 200 records in a tag of one
    Bytes noRecords = localised({});
    for (const Bytes* tag : {&longCount}) EXPECT_EQ(describe(profileBytes(2.1, nullptr, {{kDesc, *tag}})), std::nullopt);
    for (const Bytes* tag : {&offsetPast, &manyRecords, &noRecords})
        EXPECT_EQ(describe(profileBytes(4.3, nullptr, {{kDesc, *tag}})), std::nullopt);
    EXPECT_EQ(ProfileText::localisedText(noRecords), std::nullopt) << "record 0 of a tag that has none";
}
