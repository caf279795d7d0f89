// PNG and SVG headers; see image_header.h.
#include "platform/packages/image_header.h"

#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "platform/packages/entry_name.h"

namespace qv::packages {
namespace {

using R = Result<ImageHeader>;

// Each byte is widened before its shift, since shifting a promoted int by 24 could reach the sign
// bit. The bytes 00 00 01 00 give 256. The caller must have checked that four bytes are there.
std::uint32_t readBigEndian(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// The pairs the PNG standard allows: greyscale (0) takes every depth, palette indices (3) stop at
// 8 bits, and truecolour (2) and the alpha types (4, 6) need 8 or 16.
bool validPngDepth(std::uint8_t colourType, std::uint8_t depth) {
    switch (colourType) {
        case 0: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
        case 3: return depth == 1 || depth == 2 || depth == 4 || depth == 8;
        case 2:
        case 4:
        case 6: return depth == 8 || depth == 16;
        default: return false;
    }
}

R readPng(const std::string& name, std::span<const std::uint8_t> b) {
    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Signature, then the IHDR chunk: length 13, type, 13 bytes of data, CRC.
    if (b.size() < 33 || std::memcmp(b.data(), kSignature, 8) != 0) return R::fail("image '" + name + "' is not a PNG");
    // Points at the chunk's length, so the type is at +4 and the data at +8. The CRC after the 13
    // data bytes ends at byte 33 of the file, exactly what the size check guarantees.
    const std::uint8_t* chunk = b.data() + 8;
    if (readBigEndian(chunk) != 13 || std::memcmp(chunk + 4, "IHDR", 4) != 0) {
        return R::fail("image '" + name + "' has no PNG header chunk");
    }
    const std::uint8_t* data = chunk + 8;
    // A PNG chunk's CRC covers type and data but not the length: 4 + 13 = 17 bytes. The inner call
    // yields zlib's starting value.
    const auto crc = static_cast<std::uint32_t>(crc32(crc32(0, nullptr, 0), chunk + 4, 17));
    if (crc != readBigEndian(data + 13)) return R::fail("image '" + name + "' has a damaged PNG header");
    ImageHeader h;
    h.format = display::ImageAsset::Format::Png;
    const std::uint32_t w = readBigEndian(data);
    const std::uint32_t hgt = readBigEndian(data + 4);
    // PNG limits a side to 2^31 - 1, which also keeps the casts to int below in range.
    if (w == 0 || hgt == 0 || w > 0x7FFFFFFF || hgt > 0x7FFFFFFF) return R::fail("image '" + name + "' has an empty or invalid size");
    // After the two sizes come depth, colour type, compression, filter and interlace. The standard
    // defines only method 0 for compression and filter, and 0 or 1 for interlace.
    if (!validPngDepth(data[9], data[8]) || data[10] != 0 || data[11] != 0 || data[12] > 1) {
        return R::fail("image '" + name + "' has a PNG header this game cannot decode");
    }
    h.width = static_cast<int>(w);
    h.height = static_cast<int>(hgt);
    return R::ok(h);
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// The whole text must be one number, so "12abc" and an empty string give nothing. from_chars
// ignores the locale and accepts "inf" and "nan", hence the test for a finite value.
std::optional<double> parseNumber(std::string_view s) {
    double v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc{} || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// An SVG length in user units: a plain number or one in px. Percentages and physical units
// say nothing about the natural size, so they count as absent.
std::optional<double> svgLength(std::string_view s) {
    // "120px" becomes 120, while "50%" and "2em" leave characters unread and so count as absent.
    s = trimmed(s);
    if (s.ends_with("px")) s.remove_suffix(2);
    return parseNumber(s);
}

// "min-x min-y width height", separated by spaces and/or commas.
std::optional<std::vector<double>> viewBox(std::string_view s) {
    std::vector<double> v;
    while (true) {
        while (!s.empty() && (std::isspace(static_cast<unsigned char>(s.front())) || s.front() == ',')) s.remove_prefix(1);
        // Reached after separators are skipped, so trailing ones do no harm: "0,0 24 12 " still
        // yields four numbers.
        if (s.empty()) break;
        // The first character is no separator here, so `n` ends at 1 or more and each round
        // shortens the text.
        std::size_t n = 0;
        while (n < s.size() && !std::isspace(static_cast<unsigned char>(s[n])) && s[n] != ',') ++n;
        const auto number = parseNumber(s.substr(0, n));
        if (!number) return std::nullopt;
        v.push_back(*number);
        s.remove_prefix(n);
    }
    if (v.size() != 4) return std::nullopt;
    return v;
}

// Takes the size from the root's width and height where they are usable and fills in what is
// missing from the viewBox. The whole document is parsed, because the search for text elements has
// to reach every node.
R readSvg(const std::string& name, std::span<const std::uint8_t> b) {
    pugi::xml_document doc;
    // No entity expansion of any kind happens in pugixml; DOCTYPE is skipped, not read.
    const pugi::xml_parse_result parsed = doc.load_buffer(b.data(), b.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) return R::fail("image '" + name + "' is not valid SVG: " + parsed.description());
    const pugi::xml_node root = doc.document_element();
    // A document without a root element gives a null node, whose name is empty in pugixml, so it
    // is refused here too.
    if (std::strcmp(root.name(), "svg") != 0) return R::fail("image '" + name + "' has no <svg> root element");
    // The renderer draws no SVG text, and texts must stay translatable: text is a text field.
    if (doc.find_node([](const pugi::xml_node& n) { return std::strcmp(n.name(), "text") == 0; })) {
        return R::fail("image '" + name + "' holds <text>: texts belong in text fields, not in images");
    }
    std::optional<double> w;
    std::optional<double> h;
    if (const auto a = root.attribute("width")) w = svgLength(a.value());
    if (const auto a = root.attribute("height")) h = svgLength(a.value());
    // A length that is present but unusable, such as "100%", is treated like a missing one.
    if (!w || !h) {
        const auto vbAttr = root.attribute("viewBox");
        const auto vb = vbAttr ? viewBox(vbAttr.value()) : std::nullopt;
        if (!vb) return R::fail("image '" + name + "' has neither a width and height in px nor a viewBox");
        // A width of 48 with the viewBox "0 0 24 12" gives a height of 48 * 12 / 24 = 24. When the
        // side to divide by is not positive, both sides come from the viewBox instead, and the
        // size check below refuses them.
        const double vw = (*vb)[2];
        const double vh = (*vb)[3];
        // One side given: the other follows the viewBox's aspect.
        if (w && !h && vw > 0) {
            h = *w * vh / vw;
        } else if (h && !w && vh > 0) {
            w = *h * vw / vh;
        } else {
            w = vw;
            h = vh;
        }
    }
    ImageHeader header;
    header.format = display::ImageAsset::Format::Svg;
    // Written as a negated comparison so that NaN would fail as well as zero and negative sizes.
    if (!(*w > 0) || !(*h > 0)) return R::fail("image '" + name + "' has an empty size");
    // Must come before the casts: converting a double that does not fit an int is undefined, and
    // this also stops an infinite result of the aspect calculation.
    if (*w > 1e9 || *h > 1e9) return R::fail("image '" + name + "' is larger than any limit");
    // Rounding up keeps fractions inside the image and never turns a positive size into zero: 24.2
    // becomes 25 and 0.3 becomes 1.
    header.width = static_cast<int>(std::ceil(*w));
    header.height = static_cast<int>(std::ceil(*h));
    return R::ok(header);
}

}  // namespace

Result<ImageHeader> readImageHeader(const std::string& entryName, std::span<const std::uint8_t> bytes, int maxSide) {
    // The extension alone picks the reader; any other name is taken for a PNG, and the signature
    // check then refuses what is not one.
    R header = hasExtension(entryName, ".svg") ? readSvg(entryName, bytes) : readPng(entryName, bytes);
    if (!header) return header;
    // The limit applies to each side separately and is inclusive, so an image of exactly `maxSide`
    // passes.
    if (header->width > maxSide || header->height > maxSide) {
        return R::fail("image '" + entryName + "' is " + std::to_string(header->width) + " x " +
                       std::to_string(header->height) + " px, over the limit of " + std::to_string(maxSide) +
                       " px a side");
    }
    return header;
}

}  // namespace qv::packages
