// Zip reading over libzip from a memory buffer; see zip_archive.h.
#include "platform/packages/zip_archive.h"

#include <zip.h>

#include <algorithm>
#include <memory>
#include <set>

#include "platform/packages/entry_name.h"
#include "platform/packages/package.h"

namespace qv::packages {
namespace {

// zip_discard closes the archive without writing anything back, which suits an archive that is
// only read.
struct ArchiveCloser {
    void operator()(zip_t* za) const { zip_discard(za); }
};
struct FileCloser {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};
using ArchivePtr = std::unique_ptr<zip_t, ArchiveCloser>;
using FilePtr = std::unique_ptr<zip_file_t, FileCloser>;

// The default text comes from storage tied to the error object, so callers must take the returned
// string before they call zip_error_fini.
std::string openFault(zip_error_t& error) {
    switch (zip_error_code_zip(&error)) {
        case ZIP_ER_NOZIP: return "not a zip archive";
        case ZIP_ER_INCONS: return "damaged zip archive (truncated or inconsistent headers)";
        case ZIP_ER_EXISTS: return "the zip archive holds two entries of the same name";
        case ZIP_ER_MEMORY: return "out of memory while opening the zip archive";
        default: return std::string("cannot open the zip archive: ") + zip_error_strerror(&error);
    }
}

struct EntryInfo {
    zip_uint64_t index;
    std::string name;
    std::uint64_t declaredSize;
};

// Reads one entry completely and succeeds only if it yields exactly the declared number of bytes.
// The file handle is released on return, before the archive that the caller owns.
Result<std::vector<std::uint8_t>> inflateEntry(zip_t* za, const EntryInfo& entry) {
    using R = Result<std::vector<std::uint8_t>>;
    FilePtr file(zip_fopen_index(za, entry.index, 0));
    if (!file) return R::fail("entry '" + entry.name + "' cannot be opened: " + zip_strerror(za));
    std::vector<std::uint8_t> data;
    // Room for one byte more than declared, so that data beyond the declared size shows.
    const std::uint64_t cap = entry.declaredSize + 1;
    constexpr std::uint64_t kChunk = 64 * 1024;
    // For a declared size of 100000 the cap is 100001: the reads ask for 65536, then 34465 bytes.
    // A correct entry delivers 34464 in the second and 0 in a third, which asks for the one spare
    // byte. An entry with more data fills that byte and fails below.
    while (data.size() < cap) {
        const std::uint64_t want = std::min<std::uint64_t>(kChunk, cap - data.size());
        const std::size_t at = data.size();
        data.resize(at + want);
        const zip_int64_t got = zip_fread(file.get(), data.data() + at, want);
        if (got < 0) {
            return R::fail("entry '" + entry.name + "' is damaged: " + zip_error_strerror(zip_file_get_error(file.get())));
        }
        // The buffer was enlarged for the full request; cutting it back to what arrived keeps
        // data.size() equal to the bytes read, on which the loop and both checks below rely.
        data.resize(at + static_cast<std::size_t>(got));
        if (got == 0) break;
    }
    if (data.size() > entry.declaredSize) {
        return R::fail("entry '" + entry.name + "' inflates to more than its declared " +
                       std::to_string(entry.declaredSize) + " bytes");
    }
    if (data.size() < entry.declaredSize) {
        return R::fail("entry '" + entry.name + "' is shorter than its declared " +
                       std::to_string(entry.declaredSize) + " bytes");
    }
    return R::ok(std::move(data));
}

}  // namespace

// Works in two passes: the first checks the headers of all entries and collects them in infos, the
// second inflates them. The first fault ends the call, and no partial result is returned.
Result<ArchiveEntries> readArchive(std::span<const std::uint8_t> zipBytes, const Limits& limits) {
    using R = Result<ArchiveEntries>;
    if (zipBytes.size() > limits.maxTotalBytes) {
        return R::fail("the package file is " + std::to_string(zipBytes.size()) + " bytes, over the limit of " +
                       std::to_string(limits.maxTotalBytes));
    }
    if (zipBytes.empty()) return R::fail("not a zip archive (the file is empty)");

    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer. It reads from zipBytes directly, so that memory
    // must stay valid until the archive is closed at the end of this function.
    zip_source_t* source = zip_source_buffer_create(zipBytes.data(), zipBytes.size(), 0, &error);
    if (!source) {
        const std::string fault = openFault(error);
        zip_error_fini(&error);
        return R::fail(fault);
    }
    // On success the archive takes over the source and frees it on closing. On failure the source
    // still belongs to this function, hence the zip_source_free in the branch below and nowhere
    // else.
    ArchivePtr za(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (!za) {
        zip_source_free(source);
        const std::string fault = openFault(error);
        zip_error_fini(&error);
        return R::fail(fault);
    }
    zip_error_fini(&error);

    const zip_int64_t count = zip_get_num_entries(za.get(), 0);
    if (count < 0) return R::fail("damaged zip archive (no entry count)");
    // The cast to unsigned is valid only because negative counts were turned away just before.
    if (static_cast<std::uint64_t>(count) > limits.maxEntries) {
        return R::fail("the package has " + std::to_string(count) + " entries, over the limit of " +
                       std::to_string(limits.maxEntries));
    }

    // Every header is checked before anything is inflated.
    std::vector<EntryInfo> infos;
    std::set<std::string> seen;
    std::uint64_t declaredTotal = 0;
    for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
        // The raw flag returns the name as stored, without conversion, so the checks and the map
        // key use the same bytes.
        const char* raw = zip_get_name(za.get(), i, ZIP_FL_ENC_RAW);
        if (!raw) return R::fail("entry " + std::to_string(i) + " has no readable name");
        std::string name(raw);
        if (auto fault = entryNameFault(name, limits.maxEntryNameLength)) {
            return R::fail("entry name '" + name + "' " + *fault);
        }
        if (!seen.insert(name).second) return R::fail("entry '" + name + "' appears twice");

        zip_stat_t st;
        zip_stat_init(&st);
        // libzip marks in st.valid which fields it filled in. The size is indispensable, as every
        // later bound is built on it.
        if (zip_stat_index(za.get(), i, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) {
            return R::fail("entry '" + name + "' has unreadable headers");
        }
        if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE) {
            return R::fail("entry '" + name + "' is encrypted");
        }
        if ((st.valid & ZIP_STAT_COMP_METHOD) && st.comp_method != ZIP_CM_STORE && st.comp_method != ZIP_CM_DEFLATE) {
            return R::fail("entry '" + name + "' uses compression method " + std::to_string(st.comp_method) +
                           " (only stored and deflated entries are read)");
        }
        const std::uint64_t limit = name == kManifestEntry ? limits.maxManifestBytes : limits.maxEntryBytes;
        if (st.size > limit) {
            return R::fail("entry '" + name + "' declares " + std::to_string(st.size) + " bytes, over the limit of " +
                           std::to_string(limit));
        }
        declaredTotal += st.size;
        // Checked after each addition, so the message names the entry that crosses the limit. With
        // a limit of 100 and sizes 60, 30 and 20, the sums are 60, 90 and 110, and the third entry
        // is refused.
        if (declaredTotal > limits.maxTotalBytes) {
            return R::fail("the entries declare more than the total limit of " + std::to_string(limits.maxTotalBytes) +
                           " bytes (at entry '" + name + "')");
        }
        // The name is moved away here, so messages that use it have to come earlier in the loop
        // body.
        infos.push_back({i, std::move(name), st.size});
    }

    // Each entry is bounded by its declared size, so the sum stays within the total limit.
    ArchiveEntries entries;
    for (const EntryInfo& info : infos) {
        auto data = inflateEntry(za.get(), info);
        if (!data) return R::fail(data.error());
        // The names are known to be unique from the first pass, so emplace does not drop an entry.
        entries.emplace(info.name, std::move(*data));
    }
    return R::ok(std::move(entries));
}

}  // namespace qv::packages
