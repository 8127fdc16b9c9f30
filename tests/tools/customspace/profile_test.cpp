// The ICC profile of the custom space: the curve parameters, the tags read
// back, colours through the written profile against the space's own matrix
// adapted to D50, and the dialog's save road.
#include <lcms2.h>

#include <QRadioButton>

#include <cmath>
#include <algorithm>
#include <filesystem>
#include <functional>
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

// RGB (0-1) as the space decodes it: encoded to linear, channel by channel.
using Decode = std::function<GV::Vec3(const GV::Vec3&)>;

// A one-entry gamma holds the exponent to the nearest 1/256: the worst
// template, SGI's 1.47 written as 376/256, is 3.13e-4 off at mid-grey (a
// truncating writer puts 1.8 at 6.4e-4). A table keeps within 1e-4.
constexpr double kOnePowerTolerance = 3.2e-4;
constexpr double kTableTolerance = 1e-4;
constexpr double kRoundTripTolerance = 5e-4;

// What the written profile does with a space through Little CMS, both ways.
struct Through {
    double forward = INFINITY;    // worst |XYZ - matrix(decoded RGB)| over levels and colours
    double blackFromXYZ = INFINITY;  // worst RGB channel from XYZ 0
    double blackFromLab = INFINITY;  // worst RGB channel from L*a*b* 0/0/0 (doubles, 8 bits)
    double blackIn = INFINITY;    // worst |XYZ| and L* of RGB 0 (doubles, 8 bits)
    double greys = INFINITY;      // worst RGB -> XYZ -> RGB over greys with dark levels
    double mixed = INFINITY;      // the same over colours whose channels are all dark or light
    double zeroChannels = INFINITY;  // worst channel that is 0 in a primary or secondary, back from XYZ, L*a*b*
    bool onePower = false;        // the curve was written as one gamma
    GV::Vec3 forwardAt{}, mixedAt{};
    double greysAt = 0;
};

// Encoded colours around the knees of the curves and near black.
std::vector<GV::Vec3> sampleColours() {
    const double levels[] = {0, 0.001, 0.003, 0.006, 0.01, 0.02, 0.03, 0.04, 0.045, 0.06, 0.075,
                             0.085, 0.1, 0.18, 0.3, 0.5, 0.7, 0.9, 0.99, 1};
    std::vector<GV::Vec3> colours;
    for (double v : levels) colours.insert(colours.end(), {{v, v, v}, {v, 0, 0}, {0, v, 0}, {0, 0, v}});
    for (double r : {0.0, 0.02, 0.25, 0.6, 1.0})
        for (double g : {0.0, 0.05, 0.4, 0.8})
            for (double b : {0.0, 0.01, 0.3, 0.95}) colours.push_back({r, g, b});
    return colours;
}

Through throughProfile(const ProfileSpec& spec, const Decode& linear) {
    Through r;
    const auto made = buildProfile(spec);
    const LCMS2ProfileMBS p = openBytes(made.bytes);
    EXPECT_TRUE(p.isValid()) << made.error;
    if (!p.isValid()) return r;
    EXPECT_DOUBLE_EQ(cmsGetProfileVersion(p.handle()), 2.4);
    const auto trc = p.ReadRawTag(cmsSigRedTRCTag);
    r.onePower = trc && trc->size() == 14;  // 'curv', reserved, count 1, one u8.8 number
    const LCMS2ProfileMBS xyz(cmsCreateXYZProfile()), lab(cmsCreateLab4Profile(nullptr));
    const auto make = [&](const LCMS2ProfileMBS& in, std::uint32_t inFormat, const LCMS2ProfileMBS& out,
                          std::uint32_t outFormat) {
        return LCMS2TransformMBS::CreateTransform(in, inFormat, out, outFormat, INTENT_RELATIVE_COLORIMETRIC, 0);
    };
    const auto toX = make(p, TYPE_RGB_DBL, xyz, TYPE_XYZ_DBL), fromX = make(xyz, TYPE_XYZ_DBL, p, TYPE_RGB_DBL);
    const auto toLab = make(p, TYPE_RGB_DBL, lab, TYPE_Lab_DBL), fromLab = make(lab, TYPE_Lab_DBL, p, TYPE_RGB_DBL);
    const auto toLab8 = make(p, TYPE_RGB_8, lab, TYPE_Lab_DBL), fromLab8 = make(lab, TYPE_Lab_DBL, p, TYPE_RGB_8);
    EXPECT_TRUE(toX.isValid() && fromX.isValid() && toLab.isValid() && fromLab.isValid() && toLab8.isValid() &&
                fromLab8.isValid());
    const auto through = [](const LCMS2TransformMBS& t, const GV::Vec3& in) {
        GV::Vec3 out{};
        EXPECT_TRUE(t.Transform(in.data(), out.data(), 1));
        return out;
    };
    const auto worstOf = [](double& worst, double v) { worst = std::max(worst, std::abs(v)); };

    const GV::Mat3 M = spaceMatrix(spec);
    r.forward = 0;
    for (const GV::Vec3& rgb : sampleColours()) {
        const GV::Vec3 out = through(toX, rgb);
        const cmsCIEXYZ e = adaptedToD50(spec, M, linear(rgb));
        for (double d : {out[0] - e.X, out[1] - e.Y, out[2] - e.Z})
            if (std::abs(d) > r.forward) r.forward = std::abs(d), r.forwardAt = rgb;
    }

    r.blackFromXYZ = 0;
    for (double v : through(fromX, {0, 0, 0})) worstOf(r.blackFromXYZ, v);
    r.blackFromLab = 0;
    for (double v : through(fromLab, {0, 0, 0})) worstOf(r.blackFromLab, v);
    const cmsCIELab labBlack{0, 0, 0};
    std::uint8_t rgb8[3] = {9, 9, 9};
    EXPECT_TRUE(fromLab8.Transform(&labBlack, rgb8, 1));
    for (std::uint8_t v : rgb8) worstOf(r.blackFromLab, v / 255.0);

    r.blackIn = 0;
    for (double v : through(toX, {0, 0, 0})) worstOf(r.blackIn, v);
    worstOf(r.blackIn, through(toLab, {0, 0, 0})[0] / 100);
    const std::uint8_t black8[3] = {0, 0, 0};
    cmsCIELab lab8{100, 0, 0};
    EXPECT_TRUE(toLab8.Transform(black8, &lab8, 1));
    worstOf(r.blackIn, lab8.L / 100);

    const auto roundTrip = [&](const GV::Vec3& rgb) {
        const GV::Vec3 back = through(fromX, through(toX, rgb));
        double worst = 0;
        for (std::size_t c = 0; c < 3; ++c) worstOf(worst, back[c] - rgb[c]);
        return worst;
    };
    r.greys = 0;
    // A curve with an offset and no linear part lifts black itself; a
    // reader's inverse table only approximates its floor, so its greys start above 0.
    const bool liftsBlack = linear({0, 0, 0})[0] > 0;
    for (double v : {0.0, 0.002, 0.005, 0.01, 0.02, 0.03, 0.05, 0.1, 0.18, 0.5, 0.9, 1.0}) {
        if (v == 0 && liftsBlack) continue;
        if (const double e = roundTrip({v, v, v}); e > r.greys) r.greys = e, r.greysAt = v;
    }
    r.mixed = 0;
    const double levels[] = {0.005, 0.01, 0.02, 0.1, 0.5, 1};
    for (double red : levels)
        for (double green : levels)
            for (double blue : levels)
                if (const double e = roundTrip({red, green, blue}); e > r.mixed)
                    r.mixed = e, r.mixedAt = {red, green, blue};

    r.zeroChannels = 0;
    const GV::Vec3 primaries[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {1, 0, 1}, {0, 1, 1},
                                  {0.5, 0, 0}, {0, 0.02, 0}, {0, 0.2, 0.6}};
    for (const GV::Vec3& rgb : primaries)
        for (const GV::Vec3& back : {through(fromX, through(toX, rgb)), through(fromLab, through(toLab, rgb))})
            for (std::size_t c = 0; c < 3; ++c)
                if (rgb[c] == 0) worstOf(r.zeroChannels, back[c]);
    return r;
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

// Every kind of curve the fields make, through the written profile in both
// directions: simple gammas 1 to 10 and between steps, detailed powers
// (written as one gamma), offsets with and without a linear part and steep
// linear parts (written as tables). Black from XYZ and to XYZ and L*a*b* is
// exactly black for all. Little CMS brings L*a*b* 0/0/0 in with a* of about
// 1e-5 and a zero channel next to a bright one with a float rounding of about
// 1e-8; one gamma inverts these exactly, as 1e-8 raised to 1/exponent, which
// stays within 8-bit 0 up to the steepest template power (2.6). Where the
// curve's dark end is finer than a table's 16-bit steps (a small offset, a
// linear part steeper than 16 steps per entry) no reader brings dark greys
// back within 5e-4.
TEST(ProfileBytes, EveryCurveKindKeepsBlackAndTheDarkEnd) {
    struct Case {
        std::string name;
        double offset, gamma, transition, slope, simpleInv;
        bool greys;    // dark greys come back within 5e-4
        bool colours;  // so do colours with dark channels; zero channels and L*a*b* black come back as 8-bit 0
    };
    std::vector<Case> cases;
    for (int g = 1; g <= 10; ++g) cases.push_back({"simple " + std::to_string(g), 0, 0, 0, 0, double(g), true, g <= 2});
    const Case more[] = {
        {"simple 1.05", 0, 0, 0, 0, 1.05, true, true},
        {"simple 2.4", 0, 0, 0, 0, 2.4, true, true},
        {"detailed power 1", 0, 1, 0, 0, 0, true, true},
        {"detailed power 1/0.45", 0, 0.45, 0, 0, 0, true, true},
        {"detailed power 10", 0, 0.1, 0, 0, 0, true, false},
        {"offset .099, power 1/0.45", 0.099, 0.45, 0, 0, 0, true, true},
        {"offset .099, power 10", 0.099, 0.1, 0, 0, 0, false, false},
        {"offset .001, power 1/0.45", 0.001, 0.45, 0, 0, 0, false, false},
        {"sRGB-like", 0.055, 0.416667, 0.0031308, 12.92, 0, true, true},
        {"L*", 0.16, 0.333333, 0.008856, 9.033, 0, true, true},
        {"Rec. 709", 0.099, 0.45, 0.018, 4.5, 0, true, true},
        {"power 1/0.45, linear part slope 50", 0, 0.45, 0.000815, 50, 0, true, true},
        {"power 1/0.45, linear part slope 200", 0, 0.45, 0.0000655, 200, 0, false, false},
    };
    cases.insert(cases.end(), std::begin(more), std::end(more));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fields' decoding, as the conversions do it.
        const auto decode = [&](double v) {
            if (c.gamma == 0) return std::pow(v, c.simpleInv);
            if (v < c.slope * c.transition) return v / c.slope;
            return std::pow((v + c.offset) / (1 + c.offset), 1 / c.gamma);
        };
        const ProfileCurve curve =
            std::get<ProfileCurve>(profileCurve(c.offset, c.gamma, c.transition, c.slope, c.simpleInv));
        const Through r = throughProfile(srgbSpec(curve), [&](const GV::Vec3& rgb) {
            return GV::Vec3{decode(rgb[0]), decode(rgb[1]), decode(rgb[2])};
        });
        const bool power = c.offset == 0 && c.transition == 0;
        EXPECT_EQ(r.onePower, power);
        EXPECT_LT(r.forward, power ? kOnePowerTolerance : kTableTolerance)
            << "at " << r.forwardAt[0] << " " << r.forwardAt[1] << " " << r.forwardAt[2];
        EXPECT_EQ(r.blackFromXYZ, 0);
        if (decode(0) == 0) {
            EXPECT_EQ(r.blackIn, 0);
        }
        if (c.greys) {
            EXPECT_LT(r.greys, kRoundTripTolerance) << "at " << r.greysAt;
        }
        if (c.colours) {
            EXPECT_LT(r.mixed, kRoundTripTolerance)
                << "at " << r.mixedAt[0] << " " << r.mixedAt[1] << " " << r.mixedAt[2];
            EXPECT_LT(r.zeroChannels, 0.5 / 255);
            EXPECT_LT(r.blackFromLab, 0.5 / 255);
        }
    }
}

// A pure power is one u8.8 gamma, rounded to the nearest 1/256.
TEST(ProfileBytes, APowerIsOneGammaOfTheNearestStepOnEveryChannel) {
    const struct {
        double offset, gamma, simpleInv;
        std::uint16_t stored;
    } cases[] = {{0, 0, 1.8, 461},  {0, 0, 2.6, 666},  {0, 0, 1.47, 376}, {0, 0, 2.2, 563},
                 {0, 0, 1, 256},    {0, 0, 10, 2560},  {0, 0.45, 0, 569}, {0, 0.1, 0, 2560}};
    for (const auto& c : cases) {
        const ProfileCurve curve = std::get<ProfileCurve>(profileCurve(c.offset, c.gamma, 0, 0, c.simpleInv));
        const auto made = buildProfile(srgbSpec(curve));
        const LCMS2ProfileMBS p = openBytes(made.bytes);
        ASSERT_TRUE(p.isValid()) << made.error;
        for (cmsTagSignature tag : {cmsSigRedTRCTag, cmsSigGreenTRCTag, cmsSigBlueTRCTag}) {
            const auto raw = p.ReadRawTag(tag);
            ASSERT_TRUE(raw && raw->size() == 14) << c.simpleInv << " " << c.gamma;
            EXPECT_EQ(std::string(raw->begin(), raw->begin() + 4), "curv");
            EXPECT_EQ((*raw)[11], 1) << "one entry";
            EXPECT_EQ((*raw)[12] << 8 | (*raw)[13], c.stored) << c.simpleInv << " " << c.gamma;
        }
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
// give the space's own colours: its matrix adapted to D50 applied to its
// decoding of R'G'B', within 1e-4 for a table and within the nearest u8.8
// step for one gamma. Black comes back as black, and colours with dark and
// zero channels come back from XYZ and L*a*b*. The templates hold every
// curve kind: simple powers (1.0, 1.8, 2.2, 2.6, SGI's), curves with a
// linear part (sRGB, Rec. 709, Rec. 2020, SMPTE-240M) and L*.
TEST_F(ProfileSave, EverySpaceThroughTheProfileMatchesItsCurveAndMatrix) {
    SpaceDefine& d = open();
    std::vector<int> rows{kCustomSpaceRow};  // as opened: the installed space
    for (int r = 0; r < kCustomSpaceRow; ++r) rows.push_back(r);
    for (int row : rows) {
        if (d.spaceSel->ListIndex() != row) d.spaceSel->setListIndex(row);
        const std::string name = d.spaceSel->currentText().toStdString();
        SCOPED_TRACE(name);
        const auto checked = d.profileSpec();
        ASSERT_TRUE(std::holds_alternative<ProfileSpec>(checked)) << std::get<std::string>(checked);
        const ShownSpace shown = d.shownSpace();
        const Through r = throughProfile(std::get<ProfileSpec>(checked),
                                         [&](const GV::Vec3& rgb) { return decodedByTheSpace(shown, rgb); });
        EXPECT_EQ(r.onePower, shown.detailed[1] == 0);
        EXPECT_LT(r.forward, r.onePower ? kOnePowerTolerance : kTableTolerance)
            << "at " << r.forwardAt[0] << " " << r.forwardAt[1] << " " << r.forwardAt[2];
        EXPECT_EQ(r.blackFromXYZ, 0);
        EXPECT_LT(r.blackFromLab, 0.5 / 255);
        EXPECT_EQ(r.blackIn, 0);
        EXPECT_LT(r.greys, kRoundTripTolerance);
        EXPECT_LT(r.mixed, kRoundTripTolerance)
            << "at " << r.mixedAt[0] << " " << r.mixedAt[1] << " " << r.mixedAt[2];
        EXPECT_LT(r.zeroChannels, 0.5 / 255);
    }
}

}  // namespace
