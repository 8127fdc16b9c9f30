// The ICC profile of the custom space: the curve parameters, the tags read
// back, colours through the written profile against the space's own matrix
// adapted to D50, and the dialog's save road.
#include <lcms2.h>

#include <QRadioButton>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "colour/chromatic_adaptation.h"
#include "colour/rgb_spaces.h"
#include "dialog_fixture.h"
#include "platform/lcms/lcms2_mbs.h"
#include "state/GlobalVariables.h"
#include "support/file_size_limit.h"

using namespace CustomSpace;
namespace GV = GlobalVariables;

namespace {

ProfileSpec srgbSpec(ProfileCurve curve) {
    ProfileSpec s;
    s.whiteX = 0.3127, s.whiteY = 0.3290;
    s.primaries = {{{0.64, 0.33}, {0.30, 0.60}, {0.15, 0.06}}};
    s.curve = curve;
    s.description = L"My sRGB";
    s.year = 2026;
    return s;
}

LCMS2ProfileMBS openBytes(const std::vector<std::uint8_t>& bytes) {
    return LCMS2ProfileMBS::OpenProfileFromMemory(bytes.data(), bytes.size());
}

std::wstring mluText(const LCMS2ProfileMBS& p, cmsTagSignature tag, const char* lang = "en", const char* country = "US") {
    const auto* mlu = static_cast<const cmsMLU*>(cmsReadTag(p.handle(), tag));
    if (!mlu) return L"<missing>";
    wchar_t buf[256] = {};
    cmsMLUgetWide(mlu, lang, country, buf, sizeof buf);
    return buf;
}

// The space's RGB -> XYZ matrix (white Y = 1) from the profile's white and primaries.
GV::Mat3 spaceMatrix(const ProfileSpec& spec) {
    GV::Mat3 primaries{};
    for (std::size_t k = 0; k < 3; ++k)
        primaries[k] = {spec.primaries[k][0], spec.primaries[k][1], 1 - spec.primaries[k][0] - spec.primaries[k][1]};
    GV::makeXYZ2RGB(primaries, {spec.whiteX, spec.whiteY, 1 - spec.whiteX - spec.whiteY});
    return GV::RGB_to_XYZ;
}

// Linear RGB through the matrix, adapted from the space's white to D50 by
// Bradford at full precision (Little CMS's own adaptation).
cmsCIEXYZ adaptedToD50(const ProfileSpec& spec, const GV::Mat3& M, const GV::Vec3& rgb) {
    GV::Vec3 light{};
    GV::MatrixMult33_31(M, rgb, light);
    const cmsCIEXYZ source{light[0], light[1], light[2]};
    cmsCIEXYZ spaceWhite;
    const cmsCIExyY white{spec.whiteX, spec.whiteY, 1};
    cmsxyY2XYZ(&spaceWhite, &white);
    cmsCIEXYZ adapted{};
    EXPECT_TRUE(cmsAdaptToIlluminant(&adapted, &spaceWhite, cmsD50_XYZ(), &source));
    return adapted;
}

// RGB (doubles 0-1) through the profile to the connection space's XYZ.
LCMS2TransformMBS toXYZ(const LCMS2ProfileMBS& p) {
    const LCMS2ProfileMBS xyz(cmsCreateXYZProfile());
    return LCMS2TransformMBS::CreateTransform(p, TYPE_RGB_DBL, xyz, TYPE_XYZ_DBL, INTENT_RELATIVE_COLORIMETRIC,
                                              cmsFLAGS_NOOPTIMIZE);
}

TEST(ProfileCurveOfFields, ParametersAndRefusals) {
    const auto srgb = std::get<ProfileCurve>(profileCurve(0.055, 0.416667, 0.0031308, 12.92, 2.2));
    EXPECT_TRUE(srgb.parametric);
    EXPECT_NEAR(srgb.params[0], 2.399998, 1e-6);
    EXPECT_NEAR(srgb.params[1], 0.947867, 1e-6);
    EXPECT_NEAR(srgb.params[2], 0.052133, 1e-6);
    EXPECT_NEAR(srgb.params[3], 0.077399, 1e-6);
    EXPECT_NEAR(srgb.params[4], 0.040449936, 1e-9);

    // Gamma 0 selects the simple power, whatever the other fields hold; the value is not inverted.
    const auto simple = std::get<ProfileCurve>(profileCurve(0.5, 0, 0.3, 7, 1.8));
    EXPECT_FALSE(simple.parametric);
    EXPECT_DOUBLE_EQ(simple.gamma, 1.8);
    EXPECT_TRUE(std::get<ProfileCurve>(profileCurve(0, 1e-9, 0, 0, 0)).parametric) << "any non-zero gamma";

    // A transition of 0: no linear segment rather than c = 1/0.
    const auto noLinear = std::get<ProfileCurve>(profileCurve(0.099, 0.45, 0, 0, 2.2));
    EXPECT_EQ(noLinear.params[3], 0);
    EXPECT_EQ(noLinear.params[4], 0);

    const struct {
        double offset, gamma, transition, slope, simpleInv;
    } refused[] = {{0.055, 0.45, 0.018, 0, 2.2},   {0.055, 0.45, 0.018, -1, 2.2}, {0, 0, 0, 0, 0},
                   {0, 0, 0, 0, -2.2},             {0, 0, 0, 0, NAN},             {0.055, -0.45, 0.018, 4.5, 2.2},
                   {0.055, INFINITY, 0.018, 4.5, 2.2}};
    for (const auto& r : refused) {
        const auto c = profileCurve(r.offset, r.gamma, r.transition, r.slope, r.simpleInv);
        ASSERT_TRUE(std::holds_alternative<std::string>(c)) << r.gamma << " " << r.slope << " " << r.simpleInv;
        EXPECT_NE(std::get<std::string>(c).find("The profile was NOT saved!"), std::string::npos);
    }
}

TEST(ProfileBytes, TagsReadBack) {
    const auto made = buildProfile(srgbSpec(std::get<ProfileCurve>(profileCurve(0.055, 0.416667, 0.0031308, 12.92, 0))));
    ASSERT_FALSE(made.bytes.empty()) << made.error;
    EXPECT_FALSE(made.descriptionFailed);
    const LCMS2ProfileMBS p = openBytes(made.bytes);
    ASSERT_TRUE(p.isValid());
    EXPECT_EQ(cmsGetDeviceClass(p.handle()), cmsSigDisplayClass);
    EXPECT_EQ(cmsGetColorSpace(p.handle()), cmsSigRgbData);
    EXPECT_EQ(cmsGetPCS(p.handle()), cmsSigXYZData);
    // Version 2.4, which v2-only readers take: the header's bytes 8-11 are 02 40 00 00.
    EXPECT_DOUBLE_EQ(cmsGetProfileVersion(p.handle()), 2.4);
    ASSERT_GE(made.bytes.size(), 12u);
    EXPECT_EQ(made.bytes[8], 0x02);
    EXPECT_EQ(made.bytes[9], 0x40);
    EXPECT_EQ(made.bytes[10], 0x00);
    EXPECT_EQ(made.bytes[11], 0x00);

    for (cmsTagSignature tag : {cmsSigProfileDescriptionTag, cmsSigDeviceMfgDescTag, cmsSigDeviceModelDescTag,
                                cmsSigCopyrightTag}) {
        // The v2 text types hold one text without a language code.
        const auto* mlu = static_cast<const cmsMLU*>(cmsReadTag(p.handle(), tag));
        ASSERT_NE(mlu, nullptr) << std::hex << tag;
        EXPECT_EQ(cmsMLUtranslationsCount(mlu), 1u);
    }
    const auto typeOf = [&](cmsTagSignature tag) {
        const cmsUInt32Number size = cmsReadRawTag(p.handle(), tag, nullptr, 0);
        std::vector<std::uint8_t> raw(size);
        cmsReadRawTag(p.handle(), tag, raw.data(), size);
        return size >= 4 ? std::string(raw.begin(), raw.begin() + 4) : std::string();
    };
    EXPECT_EQ(typeOf(cmsSigProfileDescriptionTag), "desc");
    EXPECT_EQ(typeOf(cmsSigCopyrightTag), "text");
    EXPECT_EQ(mluText(p, cmsSigProfileDescriptionTag), L"My sRGB");
    EXPECT_EQ(mluText(p, cmsSigDeviceModelDescTag), L"My sRGB");
    EXPECT_EQ(mluText(p, cmsSigDeviceMfgDescTag), L"Orvanel Velquor / lcms");
    EXPECT_NE(mluText(p, cmsSigCopyrightTag).find(L"2026"), std::wstring::npos);

    const auto* r = static_cast<const cmsToneCurve*>(cmsReadTag(p.handle(), cmsSigRedTRCTag));
    const auto* g = static_cast<const cmsToneCurve*>(cmsReadTag(p.handle(), cmsSigGreenTRCTag));
    const auto* b = static_cast<const cmsToneCurve*>(cmsReadTag(p.handle(), cmsSigBlueTRCTag));
    ASSERT_TRUE(r && g && b);
    for (float x : {0.0f, 0.02f, 0.04f, 0.5f, 1.0f}) {
        EXPECT_FLOAT_EQ(cmsEvalToneCurveFloat(r, x), cmsEvalToneCurveFloat(g, x));
        EXPECT_FLOAT_EQ(cmsEvalToneCurveFloat(r, x), cmsEvalToneCurveFloat(b, x));
    }
    // The IEC 61966-2-1 decoding at the knee and in the power part.
    EXPECT_NEAR(cmsEvalToneCurveFloat(r, 0.02f), 0.02 / 12.92, 1e-5);
    EXPECT_NEAR(cmsEvalToneCurveFloat(r, 0.5f), std::pow((0.5 + 0.055) / 1.055, 2.4), 1e-4);
}

TEST(ProfileBytes, SimpleCurveIsOnePowerOnEveryChannel) {
    const auto made = buildProfile(srgbSpec(std::get<ProfileCurve>(profileCurve(0, 0, 0, 0, 1.8))));
    const LCMS2ProfileMBS p = openBytes(made.bytes);
    ASSERT_TRUE(p.isValid());
    for (cmsTagSignature tag : {cmsSigRedTRCTag, cmsSigGreenTRCTag, cmsSigBlueTRCTag}) {
        const auto* c = static_cast<const cmsToneCurve*>(cmsReadTag(p.handle(), tag));
        ASSERT_NE(c, nullptr);
        EXPECT_NEAR(cmsEstimateGamma(c, 0.01), 1.8, 0.01);
    }
}

TEST(ProfileBytes, FailedDescriptionKeepsTheBuiltInOneAndStillSaves) {
    int calls = 0;
    const auto made = buildProfile(srgbSpec(std::get<ProfileCurve>(profileCurve(0, 0, 0, 0, 2.2))),
                                   [&](cmsHPROFILE h, cmsTagSignature s, const cmsMLU* m) {
                                       ++calls;
                                       return s != cmsSigProfileDescriptionTag && cmsWriteTag(h, s, m);
                                   });
    EXPECT_EQ(calls, 4);
    EXPECT_TRUE(made.descriptionFailed);
    const LCMS2ProfileMBS p = openBytes(made.bytes);
    ASSERT_TRUE(p.isValid());
    EXPECT_EQ(mluText(p, cmsSigProfileDescriptionTag), L"RGB built-in");
    EXPECT_EQ(mluText(p, cmsSigDeviceModelDescTag), L"My sRGB");
}

// Colours through the profile against the space's RGB -> XYZ matrix, adapted
// from its white to the connection space's D50 by Bradford.
TEST(ProfileBytes, ColoursMatchTheSpacesMatrixAdaptedToD50) {
    const ProfileSpec spec = srgbSpec(std::get<ProfileCurve>(profileCurve(0, 0, 0, 0, 1)));  // linear: RGB is light
    const auto made = buildProfile(spec);
    const LCMS2ProfileMBS p = openBytes(made.bytes);
    ASSERT_TRUE(p.isValid());
    const auto t = toXYZ(p);
    ASSERT_TRUE(t.isValid());

    const GV::Mat3 M = spaceMatrix(spec);
    const auto whites = GV::Ambient_XYZwhite2;
    const cmsCIEXYZ* d50 = cmsD50_XYZ();
    GV::Ambient_XYZwhite2[0] = {100 * spec.whiteX / spec.whiteY, 100, 100 * (1 - spec.whiteX - spec.whiteY) / spec.whiteY};
    GV::Ambient_XYZwhite2[1] = {100 * d50->X, 100, 100 * d50->Z};
    GV::Bradford_make("Amb-1", "Amb-2", 2);
    GV::Ambient_XYZwhite2 = whites;

    const double colours[][3] = {{1, 1, 1}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0.5, 0.5, 0.5},
                                 {0.18, 0.18, 0.18}, {0.02, 0.01, 0.03}, {0.8, 0.3, 0.1}};
    for (const auto& rgb : colours) {
        double out[3] = {};
        ASSERT_TRUE(t.Transform(rgb, out, 1));
        GV::Vec3 expected{};
        GV::MatrixMult33_31(M, {rgb[0], rgb[1], rgb[2]}, expected);
        expected = [&] {
            GV::Vec3 a{};
            GV::MatrixMult33_31(GV::CAT_matrix, expected, a);
            return a;
        }();
        // Colorants are stored as s15.16 numbers; the stored Bradford inverse has five decimals.
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(out[c], expected[std::size_t(c)], 2e-4) << rgb[0] << rgb[1] << rgb[2];
        // Against Bradford at full precision (Little CMS's own adaptation) the
        // written v2 profile is within 1e-4.
        const cmsCIEXYZ adapted = adaptedToD50(spec, M, {rgb[0], rgb[1], rgb[2]});
        EXPECT_NEAR(out[0], adapted.X, 1e-4) << rgb[0] << rgb[1] << rgb[2];
        EXPECT_NEAR(out[1], adapted.Y, 1e-4) << rgb[0] << rgb[1] << rgb[2];
        EXPECT_NEAR(out[2], adapted.Z, 1e-4) << rgb[0] << rgb[1] << rgb[2];
    }
}

// The curves at the ends of what the fields take: decoding exponents from 1
// to 10, simple or detailed with an offset, stay within 1e-4 through the
// table (at 10 a reader's 16-bit input steps alone give 7.5e-5).
TEST(ProfileBytes, CurvesAtTheEntryLimitsMatchTheMatrix) {
    const struct {
        double offset, gamma, simpleInv;
    } curves[] = {{0, 0, 1}, {0, 0, 1.05}, {0, 0, 10}, {0.099, 0.1, 0}, {0.099, 1, 0}, {0, 0.1, 0}};
    for (const auto& c : curves) {
        const ProfileCurve curve = std::get<ProfileCurve>(profileCurve(c.offset, c.gamma, 0, 0, c.simpleInv));
        const ProfileSpec spec = srgbSpec(curve);
        const LCMS2ProfileMBS p = openBytes(buildProfile(spec).bytes);
        ASSERT_TRUE(p.isValid());
        const auto t = toXYZ(p);
        const GV::Mat3 M = spaceMatrix(spec);
        double worst = 0, worstAt = 0;
        for (int i = 0; i <= 1000; ++i) {
            const double v = i / 1000.0;
            // The fields' decoding: the simple power, or the offset power.
            const double linear = c.gamma == 0 ? std::pow(v, c.simpleInv)
                                               : std::pow((v + c.offset) / (1 + c.offset), 1 / c.gamma);
            const double rgb[3] = {v, v, v};
            double out[3] = {};
            ASSERT_TRUE(t.Transform(rgb, out, 1));
            const cmsCIEXYZ e = adaptedToD50(spec, M, {linear, linear, linear});
            for (double d : {out[0] - e.X, out[1] - e.Y, out[2] - e.Z})
                if (std::abs(d) > worst) worst = std::abs(d), worstAt = v;
        }
        EXPECT_LT(worst, 1e-4) << c.gamma << " " << c.simpleInv << " at " << worstAt;
    }
}

// The version 2 description tags: the ASCII part 7-bit with "?" for any
// other character, the Unicode part the name exactly (a pair of UTF-16
// units for a character beyond U+FFFF).
TEST(ProfileBytes, DescriptionAsciiPartIsSevenBitUnicodePartExact) {
    ProfileSpec spec = srgbSpec(std::get<ProfileCurve>(profileCurve(0, 0, 0, 0, 2.2)));
    spec.description = L"Caf\u00e9 \u4e2d \U0001F308 RGB";
    const auto made = buildProfile(spec);
    const LCMS2ProfileMBS p = openBytes(made.bytes);
    ASSERT_TRUE(p.isValid()) << made.error;
    const auto u32 = [](const std::vector<std::uint8_t>& b, std::size_t at) {
        return at + 4 <= b.size() ? std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 |
                                        std::uint32_t(b[at + 2]) << 8 | b[at + 3]
                                  : 0u;
    };
    for (cmsTagSignature tag : {cmsSigProfileDescriptionTag, cmsSigDeviceModelDescTag}) {
        const auto raw = p.ReadRawTag(tag);
        ASSERT_TRUE(raw) << std::hex << tag;
        const std::vector<std::uint8_t>& b = *raw;
        ASSERT_EQ(std::string(b.begin(), b.begin() + 4), "desc");
        const std::size_t asciiCount = u32(b, 8);
        ASSERT_LE(12 + asciiCount + 8, b.size());
        EXPECT_EQ(std::string(b.begin() + 12, b.begin() + 12 + std::ptrdiff_t(asciiCount)),
                  std::string("Caf? ? ? RGB", 13));
        const std::size_t unicodeAt = 12 + asciiCount;
        const std::size_t units = u32(b, unicodeAt + 4);
        ASSERT_LE(unicodeAt + 8 + 2 * units + 3 + 67, b.size());
        std::u16string text;
        for (std::size_t k = 0; k < units; ++k)
            text += char16_t(b[unicodeAt + 8 + 2 * k] << 8 | b[unicodeAt + 9 + 2 * k]);
        EXPECT_EQ(text, std::u16string(u"Caf\u00e9 \u4e2d \U0001F308 RGB", 14));
    }
}

class ProfileSave : public CustomSpaceTest::DialogFixture {};

TEST_F(ProfileSave, WritesTheBytesToTheChosenFile) {
    SpaceDefine& d = open();
    const std::string path = (dir / "space.icc").string();
    messages.queue(Messages::Answer(0, path));
    d.SaveProfileButton_Action();
    ASSERT_EQ(messages.requests().size(), 1u);
    const Messages::Request& r = messages.requests()[0];
    EXPECT_EQ(r.kind, Messages::Kind::SaveFile);
    EXPECT_EQ(r.fileName, "Adobe D50 g18");
    EXPECT_NE(r.filter.find("icc"), std::string::npos);
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    const LCMS2ProfileMBS p = openBytes(bytes);
    ASSERT_TRUE(p.isValid());
    EXPECT_EQ(mluText(p, cmsSigProfileDescriptionTag), L"Adobe D50 g18");
    EXPECT_EQ(d.spaceName->text(), "Adobe D50 g18") << "the dialog keeps its fields";
}

TEST_F(ProfileSave, CancelIcmEmptyNameAndUnsafeNames) {
    SpaceDefine& d = open();
    d.ExtensionButton[1]->setChecked(true);
    d.spaceName->setText(QString());
    d.SaveProfileButton_Action();  // the recorder cancels
    ASSERT_EQ(messages.requests().size(), 2u);
    EXPECT_EQ(messages.requests()[0].fileName, d.spaceSel->currentText().toStdString());
    EXPECT_NE(messages.requests()[0].filter.find("icm"), std::string::npos);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"The profile was NOT saved!"});

    d.spaceName->setText("PAL / SECAM");
    d.SaveProfileButton_Action();
    EXPECT_EQ(messages.requests()[2].fileName, "PAL - SECAM");
}

TEST_F(ProfileSave, AnUnwritableFileWritesNothing) {
    SpaceDefine& d = open();
    messages.queue(Messages::Answer(0, (dir / "missing" / "x.icc").string()));
    d.SaveProfileButton_Action();
    ASSERT_EQ(messages.texts().size(), 1u);
    EXPECT_EQ(messages.texts()[0],
              "The < x.icc > file may be opened in another program, or access may be restricted.\n"
              "The profile was NOT saved!");

    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}

TEST_F(ProfileSave, ABrokenOffWriteKeepsTheOldFileAndTellsTheSystemsReason) {
    SpaceDefine& d = open();
    const std::filesystem::path path = dir / "old.icc";
    { std::ofstream(path, std::ios::binary) << "old"; }
    messages.queue(Messages::Answer(0, path.string()));
    {
        TestSupport::FileSizeLimit limit(64);
        d.SaveProfileButton_Action();
    }
    ASSERT_EQ(messages.texts().size(), 1u);
    EXPECT_EQ(messages.texts()[0],
              "The < old.icc > profile may be opened in another program, or access may be restricted.\n"
              "The profile was NOT saved!\nReason: File too large");
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no temporary file is left";
}

// R'G'B' (0-1) decoded by the program's own curve of the fields as shown.
GV::Vec3 decodedByTheSpace(const ShownSpace& s, const GV::Vec3& encoded) {
    const auto curve = GV::gamma[24];
    const auto id = GV::spaceID;
    const auto mode = GV::gammaMode;
    GV::gamma[24] = {s.detailed[0], s.detailed[1], s.detailed[2], s.detailed[3], s.simple};
    GV::spaceID = 24;
    GV::gammaMode = 1;  // the detailed curve where there is one
    for (std::size_t c = 0; c < 3; ++c) GV::RGBprime[c] = 255 * encoded[c];
    GV::RGBprime2RGB();
    const GV::Vec3 linear{GV::RGBvector[0] / 255, GV::RGBvector[1] / 255, GV::RGBvector[2] / 255};
    GV::gamma[24] = curve;
    GV::spaceID = id;
    GV::gammaMode = mode;
    return linear;
}

// Through the saved profile, the installed D50 / 1.8 space and every template
// give the space's own colours within 1e-4: its matrix adapted to D50 applied
// to its decoding of R'G'B'. The templates hold every curve kind: simple
// powers (1.0, 1.8, 2.2, 2.6, SGI's), curves with a linear part (sRGB, Rec.
// 709, Rec. 2020, SMPTE-240M) and L*; the levels sit around their knees and
// near black.
TEST_F(ProfileSave, EverySpaceThroughTheProfileMatchesItsCurveAndMatrix) {
    SpaceDefine& d = open();
    const double levels[] = {0, 0.001, 0.003, 0.006, 0.01, 0.02, 0.03, 0.04, 0.045, 0.06, 0.075,
                             0.085, 0.1, 0.18, 0.3, 0.5, 0.7, 0.9, 0.99, 1};
    std::vector<GV::Vec3> colours;
    for (double v : levels) colours.insert(colours.end(), {{v, v, v}, {v, 0, 0}, {0, v, 0}, {0, 0, v}});
    for (double r : {0.0, 0.02, 0.25, 0.6, 1.0})
        for (double g : {0.0, 0.05, 0.4, 0.8})
            for (double b : {0.0, 0.01, 0.3, 0.95}) colours.push_back({r, g, b});

    std::vector<int> rows{kCustomSpaceRow};  // as opened: the installed space
    for (int r = 0; r < kCustomSpaceRow; ++r) rows.push_back(r);
    for (int row : rows) {
        if (d.spaceSel->ListIndex() != row) d.spaceSel->setListIndex(row);
        const std::string name = d.spaceSel->currentText().toStdString();
        const auto checked = d.profileSpec();
        ASSERT_TRUE(std::holds_alternative<ProfileSpec>(checked)) << name << ": " << std::get<std::string>(checked);
        const ProfileSpec& spec = std::get<ProfileSpec>(checked);
        const auto made = buildProfile(spec);
        const LCMS2ProfileMBS p = openBytes(made.bytes);
        ASSERT_TRUE(p.isValid()) << name << ": " << made.error;
        const auto t = toXYZ(p);
        ASSERT_TRUE(t.isValid()) << name;
        const GV::Mat3 M = spaceMatrix(spec);
        const ShownSpace shown = d.shownSpace();
        double worst = 0;
        GV::Vec3 worstAt{};
        for (const GV::Vec3& rgb : colours) {
            double out[3] = {};
            ASSERT_TRUE(t.Transform(rgb.data(), out, 1));
            const cmsCIEXYZ expected = adaptedToD50(spec, M, decodedByTheSpace(shown, rgb));
            for (double e : {out[0] - expected.X, out[1] - expected.Y, out[2] - expected.Z})
                if (std::abs(e) > worst) worst = std::abs(e), worstAt = rgb;
        }
        EXPECT_LT(worst, 1e-4) << name << " at " << worstAt[0] << " " << worstAt[1] << " " << worstAt[2];
    }
}

}  // namespace
