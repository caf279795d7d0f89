// Building a package from its source folder; see package_builder.h.
#include "package_builder.h"

#include <cstdio>
#include <fstream>
#include <system_error>

#include "archive_writer.h"
#include "package_source.h"
#include "platform/packages/behaviour_registry.h"

namespace qv::package_builder {

Result<BuiltPackage> buildPackage(const BuildOptions& options) {
    using R = Result<BuiltPackage>;
    auto source = readPackageSource(options.folder, options.textTable, options.limits);
    if (!source) return R::fail(source.error());
    auto bytes = writeArchive(source->entries);
    if (!bytes) return R::fail(bytes.error());

    // The builder never instances a class: the factories only have to exist.
    packages::BehaviourRegistry registry;
    for (const std::string& name : options.behaviours) registry.add(name, [] { return nullptr; });
    auto loaded = packages::loadPackage(*bytes, registry, options.limits, source->name);
    if (!loaded) return R::fail("the packed package does not load: " + loaded.error());
    return R::ok(BuiltPackage{source->name, loaded->place, std::move(*bytes)});
}

Result<std::monostate> writeFileAtomically(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    using R = Result<std::monostate>;
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) return R::fail(path.parent_path().string() + ": " + ec.message());
    std::filesystem::path temp = path;
    temp += ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            std::filesystem::remove(temp, ec);
            return R::fail(temp.string() + ": cannot be written");
        }
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return R::fail(path.string() + ": " + ec.message());
    }
    return R::ok({});
}

}  // namespace qv::package_builder
