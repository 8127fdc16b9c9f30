#include "tools/customspace/space_profile.h"

#include <cmath>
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

bool usable(double v) { return std::isfinite(v) && v >= 0; }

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
    CurvePtr curve(spec.curve.parametric ? cmsBuildParametricToneCurve(nullptr, 4, spec.curve.params.data())
                                         : cmsBuildGamma(nullptr, spec.curve.gamma));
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
    const TagWriter write = writeTag ? writeTag : [](cmsHPROFILE h, cmsTagSignature s, const cmsMLU* m) {
        return cmsWriteTag(h, s, m) != 0;
    };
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
