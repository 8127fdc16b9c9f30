#include "tools/customspace/space_profile.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <memory>

#include "platform/lcms/lcms2_mbs.h"

namespace CustomSpace {
namespace {

struct CurveFree {
    void operator()(cmsToneCurve* c) const { cmsFreeToneCurve(c); }
};
struct MluFree {
    void operator()(cmsMLU* m) const { cmsMLUfree(m); }
};
using CurvePtr = std::unique_ptr<cmsToneCurve, CurveFree>;
using MluPtr = std::unique_ptr<cmsMLU, MluFree>;

MluPtr text(const std::wstring& t) {
    MluPtr m(cmsMLUalloc(nullptr, 1));
    if (m && !cmsMLUsetWide(m.get(), "en", "US", t.c_str())) m.reset();
    return m;
}

void putBig(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
    for (int k = bytes - 1; k >= 0; --k) out.push_back(std::uint8_t(v >> (8 * k)));
}

// A version 2 textDescriptionType: the text as 7-bit ASCII (any other
// character as "?"), the text exactly as UTF-16 and an empty ScriptCode
// part. Little CMS would copy each character's low byte into the ASCII part.
std::vector<std::uint8_t> textDescription(const std::wstring& text) {
    std::vector<std::uint8_t> out{'d', 'e', 's', 'c', 0, 0, 0, 0};
    putBig(out, std::uint32_t(text.size() + 1), 4);
    for (wchar_t c : text) out.push_back(std::uint32_t(c) < 0x80 ? std::uint8_t(c) : std::uint8_t('?'));
    out.push_back(0);
    std::u16string utf16;
    for (wchar_t c : text) {
        const auto u = std::uint32_t(c);
        if (u > 0xFFFF) {
            utf16 += char16_t(0xD800 + ((u - 0x10000) >> 10));
            utf16 += char16_t(0xDC00 + ((u - 0x10000) & 0x3FF));
        } else {
            utf16 += char16_t(u);
        }
    }
    putBig(out, 0, 4);  // Unicode language code
    putBig(out, std::uint32_t(utf16.size() + 1), 4);
    for (char16_t u : utf16) putBig(out, u, 2);
    putBig(out, 0, 2);  // its terminating null
    putBig(out, 0, 2);  // ScriptCode code
    putBig(out, 0, 1);  // ScriptCode count
    out.resize(out.size() + 67, 0);
    return out;
}

// Writes a text tag: the tags that version 2 stores as textDescriptionType
// from their own bytes, the others by the library.
bool writeText(cmsHPROFILE h, cmsTagSignature tag, const cmsMLU* m) {
    if (tag != cmsSigProfileDescriptionTag && tag != cmsSigDeviceMfgDescTag && tag != cmsSigDeviceModelDescTag)
        return cmsWriteTag(h, tag, m) != 0;
    const cmsUInt32Number size = cmsMLUgetWide(m, "en", "US", nullptr, 0);
    if (size < sizeof(wchar_t)) return false;
    std::wstring text(size / sizeof(wchar_t), L'\0');
    if (!cmsMLUgetWide(m, "en", "US", text.data(), size)) return false;
    text.resize(std::wcslen(text.c_str()));
    const std::vector<std::uint8_t> bytes = textDescription(text);
    // Raw bytes over a tag the library built would later be freed as that
    // tag's type: drop the built one first (a new tag makes this a no-op).
    cmsWriteTag(h, tag, nullptr);
    return cmsWriteRawTag(h, tag, bytes.data(), cmsUInt32Number(bytes.size())) != 0;
}

bool usable(double v) { return std::isfinite(v) && v >= 0; }

// The exponent of a curve that is a pure power: the simple curve, or the
// parametric one without offset (b = 0) and without linear part (c = d = 0).
std::optional<double> purePower(const ProfileCurve& c) {
    if (!c.parametric) return c.gamma;
    const auto& [g, a, b, slope, d] = c.params;
    if (b == 0 && slope == 0 && d == 0 && a == 1) return g;
    return std::nullopt;
}

// A pure power is written as a version 2 'curv' of one entry, a u8.8
// number, which every reader inverts exactly; it is rounded to the nearest
// step (a truncating writer reads 1.8 back as 1.796875).
CurvePtr onePower(double exponent) {
    const double steps = std::max(1.0, std::round(exponent * 256));
    return CurvePtr(cmsBuildGamma(nullptr, steps / 256));
}

// Any other curve (a linear part or an offset) is written as a table, as
// the parametric type is version 4. With 4096 entries, readers' linear
// interpolation and the 16-bit steps keep RGB -> XYZ within 1e-4 of the
// space's matrix.
constexpr int kCurveEntries = 4096;

// The linear value of the encoded x (0-1) on the type 4 curve.
double decoded(const ProfileCurve& c, double x) {
    const auto& [g, a, b, slope, d] = c.params;
    if (x < d) return slope * x;
    const double e = a * x + b;
    return e > 0 ? std::pow(e, g) : 0;
}

// A reader inverts a run of equal entries to one of its ends (Little CMS to
// the far one), so a run of zeros at the dark end would lift black: every
// entry after the first is at least one step above 0 where the curve is.
CurvePtr sampled(const ProfileCurve& c) {
    std::vector<cmsUInt16Number> table(kCurveEntries);
    for (int i = 0; i < kCurveEntries; ++i) {
        const double y = std::clamp(decoded(c, double(i) / (kCurveEntries - 1)), 0.0, 1.0);
        long step = std::lround(y * 65535);
        if (i > 0 && y > 0) step = std::max(step, 1L);
        table[std::size_t(i)] = cmsUInt16Number(step);
    }
    return CurvePtr(cmsBuildTabulatedToneCurve16(nullptr, kCurveEntries, table.data()));
}

// The profile as another program would open it: the kind of profile it
// claims to be, and every tag in its table readable.
bool readsBack(const std::vector<std::uint8_t>& bytes) {
    const LCMS2ProfileMBS p = LCMS2ProfileMBS::OpenProfileFromMemory(bytes.data(), bytes.size());
    if (!p.isValid()) return false;
    if (cmsGetDeviceClass(p.handle()) != cmsSigDisplayClass || cmsGetColorSpace(p.handle()) != cmsSigRgbData ||
        cmsGetPCS(p.handle()) != cmsSigXYZData)
        return false;
    for (std::int32_t i = 0; i < p.TagCount(); ++i)
        if (!cmsReadTag(p.handle(), p.TagSignature(i))) return false;
    return true;
}

}  // namespace

std::variant<ProfileCurve, std::string> profileCurve(double offset, double gamma, double transition, double slope,
                                                     double simpleInv) {
    ProfileCurve c;
    for (double v : {offset, gamma, transition, slope, simpleInv})
        if (!std::isfinite(v))
            return std::string("The tone curve holds a value that is not a number.") + "\n" + kProfileNotSaved;
    if (gamma == 0) {
        if (!(std::isfinite(simpleInv) && simpleInv > 0))
            return std::string("The simple gamma must be a number greater than 0 to save a profile.") +
                   "\n" + kProfileNotSaved;
        c.gamma = simpleInv;
        return c;
    }
    c.parametric = true;
    const bool linearPart = transition != 0;
    if (linearPart && !(slope > 0))
        return std::string("The slope must be greater than 0 when the transition is above 0 to save a profile.") +
               "\n" + kProfileNotSaved;
    c.params = {1 / gamma, 1 / (1 + offset), offset / (1 + offset), linearPart ? 1 / slope : 0,
                linearPart ? slope * transition : 0};
    for (double p : c.params)
        if (!usable(p))
            return std::string("The tone curve gives a parameter that a profile cannot hold.") + "\n" +
                   kProfileNotSaved;
    return c;
}

ProfileResult buildProfile(const ProfileSpec& spec, const TagWriter& writeTag) {
    ProfileResult r;
    const cmsCIExyY white{spec.whiteX, spec.whiteY, 1};
    const auto& p = spec.primaries;
    const cmsCIExyYTRIPLE primaries{{p[0][0], p[0][1], 1}, {p[1][0], p[1][1], 1}, {p[2][0], p[2][1], 1}};
    const std::optional<double> power = purePower(spec.curve);
    const CurvePtr curve = power ? onePower(*power) : sampled(spec.curve);
    if (!curve) {
        r.error = kProfileNotCreated;
        return r;
    }
    cmsToneCurve* curves[3] = {curve.get(), curve.get(), curve.get()};
    LCMS2ProfileMBS profile(cmsCreateRGBProfile(&white, &primaries, curves));
    if (!profile.isValid()) {
        r.error = kProfileNotCreated;
        return r;
    }
    // Version 2.4 with the v2 tag types, which v2-only readers take as well as v4 readers.
    cmsSetProfileVersion(profile.handle(), kProfileVersion);
    const TagWriter write = writeTag ? writeTag : writeText;
    const std::wstring copyright =
        L"Copyright " + std::to_wstring(spec.year) + L" Orvanel. Made with Orvanel Velquor.";
    const struct {
        cmsTagSignature tag;
        std::wstring text;
    } tags[] = {{cmsSigProfileDescriptionTag, spec.description},
                {cmsSigDeviceMfgDescTag, L"Orvanel Velquor / lcms"},
                {cmsSigDeviceModelDescTag, spec.description},
                {cmsSigCopyrightTag, copyright}};
    for (const auto& t : tags) {
        const MluPtr m = text(t.text);
        const bool written = m && write(profile.handle(), t.tag, m.get());
        if (!written && t.tag == cmsSigProfileDescriptionTag) r.descriptionFailed = true;
    }
    r.bytes = profile.SaveProfileToMemory();
    if (r.bytes.empty()) {
        r.error = kProfileNoBytes;
        return r;
    }
    if (!readsBack(r.bytes)) {
        r.bytes.clear();
        r.error = std::string("The profile made could not be read back as an RGB display profile.") + "\n" +
                  kProfileNotSaved;
    }
    return r;
}

}  // namespace CustomSpace
