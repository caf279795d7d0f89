// Building a package from its source folder; see package_builder.h.
#include "package_builder.h"

#include <cstdio>
#include <span>

#include "archive_writer.h"
#include "package_source.h"
#include "platform/packages/behaviour_registry.h"
#include "platform/storage/private_storage.h"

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
    // The game's own atomic save: a temporary beside the file, synced, renamed over it.
    const storage::PrivateStorage folder(path.has_parent_path() ? path.parent_path() : std::filesystem::path("."));
    const auto written = folder.writeFileAtomic(path.filename().string(), std::span(bytes));
    if (!written) return R::fail(path.string() + ": " + written.error);
    return R::ok({});
}

}  // namespace qv::package_builder
