// Little CMS 2 profiles and transforms behind small owning wrappers, with the
// interface the program expects of its colour-management plug-in: a
// transform object whose Transform runs on a pixel buffer and says whether it
// ran, factories for plain and proofing transforms, and the alarm codes.
#pragma once
#include <lcms2.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

// An ICC profile; empty (invalid) when it could not be opened or built.
// Move-only: closes its handle on destruction.
class LCMS2ProfileMBS {
public:
    LCMS2ProfileMBS() = default;
    explicit LCMS2ProfileMBS(cmsHPROFILE handle) : handle_(handle) {}
    ~LCMS2ProfileMBS();
    LCMS2ProfileMBS(LCMS2ProfileMBS&& other) noexcept;
    LCMS2ProfileMBS& operator=(LCMS2ProfileMBS&& other) noexcept;
    LCMS2ProfileMBS(const LCMS2ProfileMBS&) = delete;
    LCMS2ProfileMBS& operator=(const LCMS2ProfileMBS&) = delete;

    // The library's built-in sRGB profile.
    static LCMS2ProfileMBS CreateSRGBProfile();
    // A CIELAB identity profile (version 4) with the D50 white.
    static LCMS2ProfileMBS CreateLabD50Profile();
    // A profile from the bytes of an ICC file; invalid when they are not one.
    static LCMS2ProfileMBS OpenProfileFromMemory(const void* data, std::size_t size);
    // A profile read from an ICC file, which File() then names; invalid
    // when the file cannot be read as a profile.
    static LCMS2ProfileMBS OpenProfileFromFile(const std::filesystem::path& path);

    bool isValid() const { return handle_ != nullptr; }
    cmsHPROFILE handle() const { return handle_; }

    // The whole profile as ICC bytes; empty for an invalid profile or when
    // the library cannot serialise it.
    std::vector<std::uint8_t> SaveProfileToMemory() const;

    // The tag table in its stored order (0 for an invalid profile).
    std::int32_t TagCount() const;
    // The signature of entry index; 0 when there is no such entry.
    cmsTagSignature TagSignature(std::int32_t index) const;
    // The bytes of a tag as stored, from its type signature on; none when the
    // profile has no such tag or it cannot be read.
    std::optional<std::vector<std::uint8_t>> ReadRawTag(cmsTagSignature signature) const;
    // The header's version field in its stored encoding (major version in
    // the first byte, e.g. 0x04300000 for 4.3).
    std::uint32_t ProfileICCversion() const;
    // The file the profile was opened from; none when it came from memory or
    // was built by the library.
    const std::optional<std::filesystem::path>& File() const { return file_; }

private:
    cmsHPROFILE handle_ = nullptr;
    std::optional<std::filesystem::path> file_;
};

// A colour transform; empty (invalid) when the library could not build it.
// Copies share the one library transform, which is deleted with the last of
// them (the program runs its transforms on the GUI thread only). The
// profiles it was built from may be closed afterwards.
class LCMS2TransformMBS {
public:
    LCMS2TransformMBS() = default;
    explicit LCMS2TransformMBS(cmsHTRANSFORM handle);

    static LCMS2TransformMBS CreateTransform(const LCMS2ProfileMBS& input, std::uint32_t inputFormat,
                                             const LCMS2ProfileMBS& output, std::uint32_t outputFormat,
                                             std::uint32_t intent, std::uint32_t flags);
    static LCMS2TransformMBS CreateProofingTransform(const LCMS2ProfileMBS& input, std::uint32_t inputFormat,
                                                     const LCMS2ProfileMBS& output, std::uint32_t outputFormat,
                                                     const LCMS2ProfileMBS& proofing, std::uint32_t intent,
                                                     std::uint32_t proofingIntent, std::uint32_t flags);

    // Runs the transform on size pixels from input to output (buffers in the
    // transform's formats). False, without touching output, when the
    // transform is empty, a buffer is missing or size does not fit the library.
    bool Transform(const void* input, void* output, std::size_t size) const;

    bool isValid() const { return handle_ != nullptr; }

private:
    std::shared_ptr<void> handle_;
};

namespace LCMS2MBS {

// The library's current gamut-alarm codes, one per channel.
std::array<std::uint16_t, cmsMAXCHANNELS> GetAlarmCodes();
// The same, stored into an Integer array of sixteen (AlarmCodesRGB).
void GetAlarmCodes(std::array<std::int64_t, cmsMAXCHANNELS>& codes);

}  // namespace LCMS2MBS
