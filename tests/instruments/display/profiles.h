// Test support: ICC profiles made with Little CMS (descriptions written by
// the library, or tags written raw byte by byte) and the tag layouts the
// description reader decodes.
#pragma once
#include <lcms2.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/lcms/lcms2_mbs.h"

namespace testprofiles {

using Bytes = std::vector<std::uint8_t>;

inline void put32(Bytes& b, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) b.push_back(std::uint8_t(v >> s));
}
inline void putText(Bytes& b, const std::string& s) { b.insert(b.end(), s.begin(), s.end()); }

inline cmsTagSignature sig(const char* four) {
    return cmsTagSignature(std::uint32_t(std::uint8_t(four[0])) << 24 | std::uint32_t(std::uint8_t(four[1])) << 16 |
                           std::uint32_t(std::uint8_t(four[2])) << 8 | std::uint32_t(std::uint8_t(four[3])));
}

// textDescriptionType: type, reserved, ASCII count n, the given bytes, then
// empty Unicode and ScriptCode parts.
inline Bytes textDescription(std::uint32_t count, const std::string& ascii) {
    Bytes b;
    putText(b, "desc");
    put32(b, 0);
    put32(b, count);
    putText(b, ascii);
    put32(b, 0);  // Unicode language
    put32(b, 0);  // Unicode count
    b.insert(b.end(), 70, 0);  // ScriptCode code, count and 67 bytes
    return b;
}

struct Record {
    std::string language, country;
    std::u16string text;
    int extraBytes = 0;  // added to the length (an odd length: 1)
};

// multiLocalizedUnicodeType with the given records (type "mluc" unless set).
inline Bytes localised(const std::vector<Record>& records, const char* type = "mluc") {
    Bytes b;
    putText(b, type);
    put32(b, 0);
    put32(b, std::uint32_t(records.size()));
    put32(b, 12);
    std::uint32_t offset = 16 + 12 * std::uint32_t(records.size());
    Bytes texts;
    for (const Record& r : records) {
        putText(b, r.language);
        putText(b, r.country);
        const std::uint32_t length = 2 * std::uint32_t(r.text.size()) + std::uint32_t(r.extraBytes);
        put32(b, length);
        put32(b, offset);
        for (char16_t u : r.text) {
            texts.push_back(std::uint8_t(u >> 8));
            texts.push_back(std::uint8_t(u & 0xFF));
        }
        for (int i = 0; i < r.extraBytes; ++i) texts.push_back('!');
        offset += length;
    }
    b.insert(b.end(), texts.begin(), texts.end());
    return b;
}

// The profile's description as the library writes it from `description`.
inline void describe(cmsHPROFILE h, const char* description) {
    cmsMLU* mlu = cmsMLUalloc(nullptr, 1);
    cmsMLUsetASCII(mlu, "en", "US", description);
    cmsWriteTag(h, cmsSigProfileDescriptionTag, mlu);
    cmsMLUfree(mlu);
}

// The profile's bytes; the profile is closed.
inline Bytes savedAndClosed(cmsHPROFILE h) {
    cmsUInt32Number size = 0;
    cmsSaveProfileToMem(h, nullptr, &size);
    Bytes out(size);
    cmsSaveProfileToMem(h, out.data(), &size);
    cmsCloseProfile(h);
    return out;
}

// The bytes of an RGB display profile (sRGB primaries) of the given version
// whose description the library writes from `description` (none: no
// description tag), then raw tags.
inline Bytes profileBytes(double version, const char* description,
                          const std::vector<std::pair<cmsTagSignature, Bytes>>& raw = {}) {
    cmsHPROFILE h = cmsCreate_sRGBProfile();
    cmsSetProfileVersion(h, version);
    cmsWriteTag(h, cmsSigProfileDescriptionTag, nullptr);
    if (description) describe(h, description);
    for (const auto& [s, bytes] : raw) cmsWriteRawTag(h, s, bytes.data(), cmsUInt32Number(bytes.size()));
    return savedAndClosed(h);
}

inline LCMS2ProfileMBS open(const Bytes& bytes) { return LCMS2ProfileMBS::OpenProfileFromMemory(bytes.data(), bytes.size()); }

// A one-channel grey display profile, from which no RGB transform can be built.
inline Bytes greyProfileBytes(const char* description) {
    cmsToneCurve* gamma = cmsBuildGamma(nullptr, 2.2);
    cmsHPROFILE h = cmsCreateGrayProfile(cmsD50_xyY(), gamma);
    cmsFreeToneCurve(gamma);
    describe(h, description);
    return savedAndClosed(h);
}

}  // namespace testprofiles
