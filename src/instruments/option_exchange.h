// The option exchange of the i1Pro-family SDKs: a key buffer, a value buffer
// and the size word, shared by the option calls of one driver call or window
// fill. Each query starts from a cleared value buffer, and a query whose
// status is not 0 gives an empty text: no earlier value is ever read back.
#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/vendor/sdk.h"
#include "state/types.h"

namespace Instruments {

class OptionExchange {
public:
    OptionExchange(Vendor::I1Family f, GlobalVariables::Integer handle) : f_(f), handle_(static_cast<std::uint64_t>(handle)) {}

    struct Reply {
        std::int32_t status = 0;
        std::string text;
    };

    Reply get(const char* key) {
        putKey(key);
        value_.fill(0);
        const std::uint32_t size = kSize;
        std::memcpy(sizeCell_.data(), &size, sizeof size);
        Reply r;
        r.status = Vendor::I1::GetOption(f_, handle_, key_.data(), value_.data(),
                                         reinterpret_cast<std::uint32_t*>(sizeCell_.data()));
        if (r.status == 0) r.text.assign(value_.data(), strnlen(value_.data(), kSize));
        return r;
    }

    std::int32_t set(const char* key, const std::string& value) {
        putKey(key);
        value_.fill(0);
        std::memcpy(value_.data(), value.data(), std::min(value.size(), kSize - 1));
        return Vendor::I1::SetOption(f_, handle_, key_.data(), value_.data());
    }

    std::int32_t calibrate() { return Vendor::I1::Calibrate(f_, handle_); }

private:
    static constexpr std::size_t kSize = 256;

    void putKey(const char* key) {
        key_.fill(0);
        std::strncpy(key_.data(), key, kSize - 1);
    }

    Vendor::I1Family f_;
    std::uint64_t handle_;
    std::array<char, kSize> key_{};
    std::array<char, kSize> value_{};
    alignas(8) std::array<std::uint8_t, 8> sizeCell_{};
};

}  // namespace Instruments
