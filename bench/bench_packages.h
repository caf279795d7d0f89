// A package of about 2 MB for the benchmarks: two 540 × 540 PNGs of noise (which do not
// compress) shown by one class.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qv::bench {

// Empty when it could not be made.
std::vector<std::uint8_t> twoMegabytePackage(const std::string& name);

}  // namespace qv::bench
