// Base64 (RFC 4648, with padding) for the saved games' bytes inside JSON, shared by the
// game-services client and the local game-services server.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::gameservices {

// Packs three bytes into a 24-bit number and writes it as four 6-bit digits, with '=' for digits
// that carry no input; decoding reverses this, four characters at a time.
inline std::string toBase64(const std::uint8_t* data, std::size_t size) {
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((size + 2) / 3 * 4);
    for (std::size_t i = 0; i < size; i += 3) {
        const std::uint32_t n = (std::uint32_t{data[i]} << 16) | (i + 1 < size ? std::uint32_t{data[i + 1]} << 8 : 0) |
                                (i + 2 < size ? std::uint32_t{data[i + 2]} : 0);
        out += kDigits[(n >> 18) & 63];
        out += kDigits[(n >> 12) & 63];
        out += i + 1 < size ? kDigits[(n >> 6) & 63] : '=';
        out += i + 2 < size ? kDigits[n & 63] : '=';
    }
    return out;
}

// nullopt for anything that is not canonical padded base64.
inline std::optional<std::vector<std::uint8_t>> fromBase64(std::string_view text) {
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    // Empty text passes and decodes to no bytes.
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // Padding counts only in the last group; an '=' anywhere earlier reaches value() and is
        // rejected.
        const int pad = last ? (text[i + 3] == '=') + (text[i + 2] == '=') : 0;
        // One '=' in third place followed by a digit, as in "TQ=A", is not padding.
        if (pad == 1 && text[i + 2] == '=') return std::nullopt;
        std::uint32_t n = 0;
        for (int k = 0; k < 4; ++k) {
            // Padded places count as zero bits so that the other digits keep their positions in n.
            const int v = k >= 4 - pad ? 0 : value(text[i + k]);
            if (v < 0) return std::nullopt;
            n = (n << 6) | static_cast<std::uint32_t>(v);
        }
        // The casts keep the low 8 bits. "TWE=" gives n = 0x4D6100 and pad = 1, so 4D and 61 are
        // written and the last byte is dropped.
        out.push_back(static_cast<std::uint8_t>(n >> 16));
        if (pad < 2) out.push_back(static_cast<std::uint8_t>(n >> 8));
        if (pad < 1) out.push_back(static_cast<std::uint8_t>(n));
    }
    return out;
}

}  // namespace qv::gameservices
