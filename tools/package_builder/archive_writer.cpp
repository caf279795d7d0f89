// Deterministic zip writing over libzip's in-memory source; see archive_writer.h.
#include "archive_writer.h"

#include <zip.h>

#include <ctime>
#include <string>

#include "platform/packages/entry_name.h"

namespace qv::package_builder {
namespace {

using R = Result<std::vector<std::uint8_t>>;

// Picks the compression method in writeArchive. PNG and Ogg data is already compressed, so
// deflating it again would cost time for next to no gain.
bool storedAsIs(const std::string& name) {
    return packages::hasExtension(name, ".png") || packages::hasExtension(name, ".ogg");
}

// libzip turns a time_t into the zip's local date and time with localtime(); asking
// mktime() for local noon of 1 January 1980 makes that the stored date in every time zone.
time_t fixedTimestamp() {
    // tm_year counts from 1900, so 80 means 1980, the first year a zip's date field can hold. A
    // tm_isdst of -1 leaves it to mktime() to work out whether daylight saving applies.
    std::tm tm{};
    tm.tm_year = 80;
    tm.tm_mon = 0;
    tm.tm_mday = 1;
    tm.tm_hour = 12;  // noon: no daylight-saving change can move it to another day
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

// Copies libzip's message into a string of its own. Call it before zip_discard(), which frees the
// archive that holds the error.
std::string zipFault(zip_t* za) { return std::string("cannot write the archive: ") + zip_strerror(za); }

}  // namespace

// Builds the archive in a growable memory source, then reads that source back into a vector.
// Entries are added in the iteration order of `entries`, and that order is part of what makes the
// output repeatable.
Result<std::vector<std::uint8_t>> writeArchive(const packages::ArchiveEntries& entries) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!out) {
        zip_error_fini(&error);
        return R::fail("cannot create an archive in memory");
    }
    // There are now two references to `out`: one that the archive takes over when it opens, and
    // this one, which each later path must release with zip_source_free().
    zip_source_keep(out);  // survives zip_close(), which writes into it
    zip_t* za = zip_open_from_source(out, ZIP_TRUNCATE, &error);
    zip_error_fini(&error);
    if (!za) {
        // The open failed, so the archive took no reference and both must be released here.
        zip_source_free(out);
        zip_source_free(out);
        return R::fail("cannot open an archive in memory");
    }
    const time_t mtime = fixedTimestamp();
    for (const auto& [name, bytes] : entries) {
        // The final 0 means libzip neither copies nor frees the bytes. It reads them only in
        // zip_close(), so `entries` must stay unchanged until then.
        zip_source_t* data = zip_source_buffer(za, bytes.data(), bytes.size(), 0);
        const zip_int64_t index = data ? zip_file_add(za, name.c_str(), data, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // zip_file_add() takes ownership of the source only when it succeeds.
            if (data) zip_source_free(data);
            const std::string fault = zipFault(za);
            zip_discard(za);
            zip_source_free(out);
            return R::fail(fault + " (at '" + name + "')");
        }
        const auto i = static_cast<zip_uint64_t>(index);
        // Method, level, time and mode are all set explicitly so that no library default or clock
        // reaches the output. The upper 16 bits of the attributes hold the Unix mode: 0100644 is a
        // regular file, rw-r--r--.
        const bool ok = zip_set_file_compression(za, i, storedAsIs(name) ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 9) == 0 &&
                        zip_file_set_mtime(za, i, mtime, 0) == 0 &&
                        zip_file_set_external_attributes(za, i, 0, ZIP_OPSYS_UNIX, 0100644u << 16) == 0;
        if (!ok) {
            const std::string fault = zipFault(za);
            zip_discard(za);
            zip_source_free(out);
            return R::fail(fault + " (at '" + name + "')");
        }
    }
    // Compression and writing happen here, so errors in the data can first show up now. A failed
    // close leaves the archive open, hence the zip_discard().
    if (zip_close(za) != 0) {
        const std::string fault = zipFault(za);
        zip_discard(za);
        zip_source_free(out);
        return R::fail(fault);
    }

    std::vector<std::uint8_t> bytes;
    zip_stat_t st;
    zip_stat_init(&st);
    bool ok = zip_source_stat(out, &st) == 0 && (st.valid & ZIP_STAT_SIZE) && zip_source_open(out) == 0;
    if (ok) {
        bytes.resize(static_cast<std::size_t>(st.size));
        // A short read or an error (-1) both differ from the expected size and count as failure.
        ok = zip_source_read(out, bytes.data(), bytes.size()) == static_cast<zip_int64_t>(bytes.size());
        zip_source_close(out);
    }
    zip_source_free(out);
    if (!ok) return R::fail("cannot read the archive back from memory");
    return R::ok(std::move(bytes));
}

}  // namespace qv::package_builder
