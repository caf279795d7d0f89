// libFuzzer target: any bytes as a .qpk file. The loader must return a package or an error,
// never crash, hang or read out of bounds. Smaller limits keep each run fast.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/packages/behaviour_registry.h"
#include "platform/packages/package.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const qv::packages::BehaviourRegistry registry = [] {
        qv::packages::BehaviourRegistry r;
        r.add("Door", [] { return nullptr; });
        return r;
    }();
    qv::packages::Limits limits;
    limits.maxEntries = 64;
    limits.maxEntryBytes = 1u << 20;
    limits.maxTotalBytes = 4u << 20;
    limits.maxManifestBytes = 256u << 10;
    limits.maxObjectsPerInstance = 10000;
    (void)qv::packages::loadPackage(std::span<const std::uint8_t>(data, size), registry, limits);
    return 0;
}
