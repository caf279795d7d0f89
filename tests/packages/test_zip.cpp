// The tests' zip writer; see test_zip.h. Follows the zip format's local headers, central
// directory and end record, without data descriptors or zip64.
#include "test_zip.h"

#include <zlib.h>

namespace qv::packages::test {
namespace {

// Builds zip, PNG and WAV bytes in memory, field by field. makeZip appends each entry's local
// header and data to the output while gathering the matching directory record in a second buffer,
// then adds that buffer and the end record, because the directory has to state offsets that are
// known only once the entries are laid out. The 16 and 32 bit writers are little-endian, as zip
// and WAV require, while pngHeader shifts its bytes out itself because PNG is big-endian. One
// checksum helper serves both zip entries and PNG chunks.
void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
// Low half first, so 0x04034b50 comes out as the bytes 50 4B 03 04, which begin with "PK".
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}
void putBytes(std::vector<std::uint8_t>& out, const void* data, std::size_t n) {
    const auto* p = static_cast<const std::uint8_t*>(data);
    out.insert(out.end(), p, p + n);
}

std::vector<std::uint8_t> rawDeflate(const std::vector<std::uint8_t>& in) {
    z_stream z{};
    // Negative window bits ask zlib for a bare deflate stream; with its usual header and trailer
    // the data would not be valid as a zip entry of method 8.
    deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
    // The bound depends on the stream's settings, so it is asked for after the init. A buffer of
    // that size lets a single Z_FINISH call complete.
    std::vector<std::uint8_t> out(deflateBound(&z, in.size()));
    z.next_in = const_cast<Bytef*>(in.data());
    z.avail_in = static_cast<uInt>(in.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

// The inner call yields zlib's starting value, 0, which is also the result for empty input.
std::uint32_t crcOf(const std::uint8_t* data, std::size_t n) {
    return static_cast<std::uint32_t>(crc32(crc32(0, nullptr, 0), data, static_cast<uInt>(n)));
}

}  // namespace

std::vector<std::uint8_t> makeZip(const std::vector<ZipEntry>& entries) {
    std::vector<std::uint8_t> out;
    std::vector<std::uint8_t> central;
    for (const ZipEntry& e : entries) {
        // An explicit method switches compression off: the data goes in as it is, whatever the
        // method field then claims.
        const bool deflated = e.deflate && !e.method;
        const std::vector<std::uint8_t> stored = deflated ? rawDeflate(e.data) : e.data;
        const std::uint16_t method = e.method ? *e.method : (deflated ? 8 : 0);
        // Taken over the uncompressed data, as zip requires, and so still right when declaredSize
        // is not.
        const std::uint32_t crc = crcOf(e.data.data(), e.data.size());
        const std::uint32_t size = e.declaredSize ? *e.declaredSize : static_cast<std::uint32_t>(e.data.size());
        // Must be read before the local header is appended, since the directory record points at
        // that header's first byte.
        const auto offset = static_cast<std::uint32_t>(out.size());
        // One writer for both headers keeps their common fields equal, including an overridden
        // size or method.
        auto header = [&](std::vector<std::uint8_t>& to, bool isCentral) {
            put32(to, isCentral ? 0x02014b50 : 0x04034b50);
            if (isCentral) put16(to, 20);  // version made by
            put16(to, 20);                 // version needed
            put16(to, 0);                  // flags
            put16(to, method);
            put16(to, 0);                  // time
            // Day 1 plus month 1 shifted left by 5 gives 0x21; the year field counts from 1980 and
            // is 0.
            put16(to, 0x21);               // date: 1980-01-01
            put32(to, crc);
            put32(to, static_cast<std::uint32_t>(stored.size()));
            put32(to, size);
            put16(to, static_cast<std::uint32_t>(e.name.size()));
            put16(to, 0);  // extra length
            if (isCentral) {
                put16(to, 0);  // comment length
                put16(to, 0);  // disk
                put16(to, 0);  // internal attributes
                put32(to, 0);  // external attributes
                put32(to, offset);
            }
            putBytes(to, e.name.data(), e.name.size());
        };
        header(out, false);
        putBytes(out, stored.data(), stored.size());
        header(central, true);
    }
    const auto centralOffset = static_cast<std::uint32_t>(out.size());
    putBytes(out, central.data(), central.size());
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    // The count is written twice, for this disk and for the whole archive, which are the same in a
    // single file.
    put16(out, static_cast<std::uint32_t>(entries.size()));
    put16(out, static_cast<std::uint32_t>(entries.size()));
    put32(out, static_cast<std::uint32_t>(central.size()));
    put32(out, centralOffset);
    put16(out, 0);
    return out;
}

std::vector<std::uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

std::vector<std::uint8_t> pngHeader(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The length counts the data alone, but the CRC covers the type and the data, hence the joined
    // body. For IEND the length is 0 and the CRC runs over the four type letters.
    auto chunk = [&](const char* type, const std::vector<std::uint8_t>& data) {
        std::vector<std::uint8_t> body(type, type + 4);
        body.insert(body.end(), data.begin(), data.end());
        const std::uint32_t n = static_cast<std::uint32_t>(data.size());
        for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(n >> shift));
        out.insert(out.end(), body.begin(), body.end());
        const std::uint32_t crc = crcOf(body.data(), body.size());
        for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(crc >> shift));
    };
    std::vector<std::uint8_t> ihdr;
    for (std::uint32_t v : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) ihdr.push_back(static_cast<std::uint8_t>(v >> shift));
    }
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA
    chunk("IHDR", ihdr);
    chunk("IEND", {});
    return out;
}

std::vector<std::uint8_t> tinyWav() {
    std::vector<std::uint8_t> out;
    const std::uint32_t samples = 64;
    putBytes(out, "RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: a 44 byte header less 8 is 36, plus 64
    // samples gives 100.
    put32(out, 36 + samples);
    putBytes(out, "WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);      // PCM
    put16(out, 1);      // mono
    put32(out, 8000);   // rate
    put32(out, 8000);   // bytes per second
    put16(out, 1);      // block align
    put16(out, 8);      // bits
    putBytes(out, "data", 4);
    put32(out, samples);
    // 8-bit WAV samples are unsigned, so silence is the midpoint 128, not 0.
    out.insert(out.end(), samples, 128);
    return out;
}

}  // namespace qv::packages::test
