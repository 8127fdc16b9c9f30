#include "platform/lcms/lcms2_mbs.h"

#include <algorithm>
#include <limits>
#include <utility>

LCMS2ProfileMBS::~LCMS2ProfileMBS() {
    if (handle_) cmsCloseProfile(handle_);
}

LCMS2ProfileMBS::LCMS2ProfileMBS(LCMS2ProfileMBS&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)), file_(std::exchange(other.file_, std::nullopt)) {}

LCMS2ProfileMBS& LCMS2ProfileMBS::operator=(LCMS2ProfileMBS&& other) noexcept {
    if (this != &other) {
        if (handle_) cmsCloseProfile(handle_);
        handle_ = std::exchange(other.handle_, nullptr);
        file_ = std::exchange(other.file_, std::nullopt);
    }
    return *this;
}

LCMS2ProfileMBS LCMS2ProfileMBS::CreateSRGBProfile() { return LCMS2ProfileMBS(cmsCreate_sRGBProfile()); }

LCMS2ProfileMBS LCMS2ProfileMBS::CreateLabD50Profile() { return LCMS2ProfileMBS(cmsCreateLab4Profile(nullptr)); }

LCMS2ProfileMBS LCMS2ProfileMBS::OpenProfileFromMemory(const void* data, std::size_t size) {
    if (!data || size == 0 || size > std::numeric_limits<cmsUInt32Number>::max()) return {};
    return LCMS2ProfileMBS(cmsOpenProfileFromMem(data, static_cast<cmsUInt32Number>(size)));
}

LCMS2ProfileMBS LCMS2ProfileMBS::OpenProfileFromFile(const std::filesystem::path& path) {
    LCMS2ProfileMBS p(cmsOpenProfileFromFile(path.c_str(), "r"));
    if (p.isValid()) p.file_ = path;
    return p;
}

std::vector<std::uint8_t> LCMS2ProfileMBS::SaveProfileToMemory() const {
    if (!handle_) return {};
    cmsUInt32Number size = 0;
    if (!cmsSaveProfileToMem(handle_, nullptr, &size) || size == 0) return {};
    std::vector<std::uint8_t> bytes(size);
    if (!cmsSaveProfileToMem(handle_, bytes.data(), &size)) return {};
    bytes.resize(size);
    return bytes;
}

std::int32_t LCMS2ProfileMBS::TagCount() const { return handle_ ? std::max(cmsGetTagCount(handle_), 0) : 0; }

cmsTagSignature LCMS2ProfileMBS::TagSignature(std::int32_t index) const {
    if (!handle_ || index < 0 || index >= TagCount()) return cmsTagSignature(0);
    return cmsGetTagSignature(handle_, static_cast<cmsUInt32Number>(index));
}

std::optional<std::vector<std::uint8_t>> LCMS2ProfileMBS::ReadRawTag(cmsTagSignature signature) const {
    if (!handle_ || !cmsIsTag(handle_, signature)) return std::nullopt;
    const cmsUInt32Number size = cmsReadRawTag(handle_, signature, nullptr, 0);
    if (size == 0) return std::nullopt;
    std::vector<std::uint8_t> bytes(size);
    if (cmsReadRawTag(handle_, signature, bytes.data(), size) != size) return std::nullopt;
    return bytes;
}

std::uint32_t LCMS2ProfileMBS::ProfileICCversion() const { return handle_ ? cmsGetEncodedICCversion(handle_) : 0; }

LCMS2TransformMBS::LCMS2TransformMBS(cmsHTRANSFORM handle) {
    if (handle) handle_.reset(handle, cmsDeleteTransform);
}

LCMS2TransformMBS LCMS2TransformMBS::CreateTransform(const LCMS2ProfileMBS& input, std::uint32_t inputFormat,
                                                     const LCMS2ProfileMBS& output, std::uint32_t outputFormat,
                                                     std::uint32_t intent, std::uint32_t flags) {
    if (!input.isValid() || !output.isValid()) return {};
    return LCMS2TransformMBS(
        cmsCreateTransform(input.handle(), inputFormat, output.handle(), outputFormat, intent, flags));
}

LCMS2TransformMBS LCMS2TransformMBS::CreateProofingTransform(const LCMS2ProfileMBS& input, std::uint32_t inputFormat,
                                                             const LCMS2ProfileMBS& output,
                                                             std::uint32_t outputFormat,
                                                             const LCMS2ProfileMBS& proofing, std::uint32_t intent,
                                                             std::uint32_t proofingIntent, std::uint32_t flags) {
    if (!input.isValid() || !output.isValid() || !proofing.isValid()) return {};
    return LCMS2TransformMBS(cmsCreateProofingTransform(input.handle(), inputFormat, output.handle(), outputFormat,
                                                        proofing.handle(), intent, proofingIntent, flags));
}

bool LCMS2TransformMBS::Transform(const void* input, void* output, std::size_t size) const {
    if (!handle_ || !input || !output || size > std::numeric_limits<cmsUInt32Number>::max()) return false;
    cmsDoTransform(handle_.get(), input, output, static_cast<cmsUInt32Number>(size));
    return true;
}

namespace LCMS2MBS {

std::array<std::uint16_t, cmsMAXCHANNELS> GetAlarmCodes() {
    std::array<std::uint16_t, cmsMAXCHANNELS> codes{};
    cmsGetAlarmCodes(codes.data());
    return codes;
}

void GetAlarmCodes(std::array<std::int64_t, cmsMAXCHANNELS>& codes) {
    const auto raw = GetAlarmCodes();
    for (std::size_t i = 0; i < raw.size(); ++i) codes[i] = raw[i];
}

}  // namespace LCMS2MBS
