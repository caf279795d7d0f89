// Bounded whole-file reads; see file_bytes.h.
#include "platform/packages/file_bytes.h"

#include <fstream>
#include <string>
#include <system_error>

namespace qv::packages {

// The size is compared with the limit before the buffer is allocated, so an oversized file costs
// no memory.
Result<std::vector<std::uint8_t>> readFileBytes(const std::filesystem::path& path, std::uint64_t limit) {
    using R = Result<std::vector<std::uint8_t>>;
    std::error_code ec;
    // The error_code overloads report failures without throwing. A folder or other non-regular
    // file gets the same message as a missing one.
    if (!std::filesystem::is_regular_file(path, ec)) return R::fail(path.string() + ": no such file");
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) return R::fail(path.string() + ": " + ec.message());
    if (size > limit) {
        return R::fail(path.string() + ": the file is " + std::to_string(size) + " bytes, over the limit of " +
                       std::to_string(limit));
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    std::ifstream in(path, std::ios::binary);
    // Asks for exactly the measured size: a file that has shrunk since then fails, an empty one
    // reads zero bytes and succeeds.
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        return R::fail(path.string() + ": cannot be read");
    }
    return R::ok(std::move(bytes));
}

}  // namespace qv::packages
