#include "instruments/display/profile_description.h"

#include <QString>
#include <algorithm>
#include <cstring>

namespace {

using Bytes = std::vector<std::uint8_t>;

// A failed read ends the whole description at once.
struct ReadFailure {};

std::uint32_t be32(const Bytes& b, std::uint64_t offset) {
    if (offset + 4 > b.size()) throw ReadFailure{};
    return std::uint32_t(b[offset]) << 24 | std::uint32_t(b[offset + 1]) << 16 | std::uint32_t(b[offset + 2]) << 8 |
           std::uint32_t(b[offset + 3]);
}

cmsTagSignature signatureOf(const char (&four)[5]) {
    return cmsTagSignature(std::uint32_t(std::uint8_t(four[0])) << 24 | std::uint32_t(std::uint8_t(four[1])) << 16 |
                           std::uint32_t(std::uint8_t(four[2])) << 8 | std::uint32_t(std::uint8_t(four[3])));
}

bool typeIs(const Bytes& tag, const char* type) {
    if (tag.size() < 4) throw ReadFailure{};
    return std::memcmp(tag.data(), type, 4) == 0;
}

std::string withoutNul(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), '\0'), s.end());
    return s;
}

// Bytes taken as UTF-8; invalid sequences show as the replacement character.
std::string asUtf8(const std::string& bytes) {
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size())).toStdString();
}

std::string localised(const Bytes& tag) {
    const std::uint32_t records = be32(tag, 8);
    const std::uint64_t recordSize = be32(tag, 12);
    std::uint64_t chosen = 0;
    for (std::uint64_t j = 0; j < records; ++j) {
        const std::uint64_t at = 16 + j * recordSize;
        if (at + 2 > tag.size()) throw ReadFailure{};
        if (tag[at] == 'e' && tag[at + 1] == 'n') {
            chosen = j;
            break;
        }
    }
    const std::uint64_t record = 16 + chosen * recordSize;
    const std::uint64_t length = be32(tag, record + 4);
    const std::uint64_t offset = be32(tag, record + 8);
    if (length < 2) return {};
    if (offset + length > tag.size()) throw ReadFailure{};
    std::u16string units;
    units.reserve(length / 2);
    for (std::uint64_t i = 0; i + 1 < length; i += 2)
        units.push_back(char16_t(tag[offset + i] << 8 | tag[offset + i + 1]));
    return QString::fromUtf16(units.data(), qsizetype(units.size())).toStdString();
}

// The fallback name: the display name of the profile's file.
std::string fallbackName(const LCMS2ProfileMBS& profile) {
    if (!profile.File()) throw ReadFailure{};
    return profile.File()->filename().string();
}

Bytes rawTag(const LCMS2ProfileMBS& profile, cmsTagSignature signature) {
    auto bytes = profile.ReadRawTag(signature);
    if (!bytes) throw ReadFailure{};
    return std::move(*bytes);
}

// The ASCII part of a textDescriptionType: n - 1 bytes from offset 12.
std::string asciiText(const LCMS2ProfileMBS& profile, const Bytes& tag) {
    const std::uint64_t n = be32(tag, 8);
    std::string bytes;
    if (n > 0) {
        if (12 + (n - 1) > tag.size()) throw ReadFailure{};
        bytes.assign(reinterpret_cast<const char*>(tag.data()) + 12, std::size_t(n - 1));
    }
    bytes = withoutNul(std::move(bytes));
    if (bytes.empty()) return fallbackName(profile);
    return asUtf8(bytes);
}

}  // namespace

namespace ProfileText {

std::optional<std::string> localisedText(const std::vector<std::uint8_t>& tag) {
    try {
        return localised(tag);
    } catch (const ReadFailure&) {
        return std::nullopt;
    }
}

}  // namespace ProfileText

namespace GlobalVariables {

std::optional<std::string> parseProfile_LCMS2(const LCMS2ProfileMBS& profile, const std::string& tagName) {
    if (tagName.size() != 4 || !profile.isValid()) return std::nullopt;
    char name[5] = {tagName[0], tagName[1], tagName[2], tagName[3], '\0'};
    const cmsTagSignature desc = signatureOf(name);
    const cmsTagSignature dscm = signatureOf("dscm");

    try {
        bool hasDesc = false, hasDscm = false;
        for (std::int32_t i = 0; i < profile.TagCount(); ++i) {
            const cmsTagSignature s = profile.TagSignature(i);
            hasDesc = hasDesc || s == desc;
            hasDscm = hasDscm || s == dscm;
        }
        if (!hasDesc) return fallbackName(profile);

        const Bytes tag = rawTag(profile, desc);
        std::string result;
        if ((profile.ProfileICCversion() >> 24) >= 4) {
            if (typeIs(tag, "mluc")) {
                const std::string text = withoutNul(localised(tag));
                return text.empty() ? fallbackName(profile) : text;
            }
            result = typeIs(tag, "desc") ? asciiText(profile, tag) : fallbackName(profile);
        } else {
            result = asciiText(profile, tag);
        }

        // A localised description beside the ASCII one replaces it, NULs and all.
        if (hasDscm) {
            std::string text = localised(rawTag(profile, dscm));
            if (!text.empty()) result = std::move(text);
        }
        return result;
    } catch (const ReadFailure&) {
        return std::nullopt;
    }
}

}  // namespace GlobalVariables
