// The build-time descriptor: an id in reverse-domain form and a version whose text and
// numbers agree, both taken from the project's CMake configuration.
#include "platform/system/app_descriptor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace qv::system {
namespace {

// Three or more dot-separated labels, each a lowercase letter followed by [a-z0-9_].
bool isReverseDomain(std::string_view id) {
    int labels = 0;
    std::size_t start = 0;
    while (start <= id.size()) {
        const std::size_t dot = std::min(id.find('.', start), id.size());
        const std::string_view label = id.substr(start, dot - start);
        if (label.empty() || label[0] < 'a' || label[0] > 'z') return false;
        for (const char c : label)
            if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
        ++labels;
        start = dot + 1;
    }
    return labels >= 3;
}

TEST(AppDescriptor, IdIsReverseDomainAndVersionMatchesItsParts) {
    const AppDescriptor app = appDescriptor();
    EXPECT_TRUE(isReverseDomain(app.id)) << app.id;
    EXPECT_EQ(std::string(app.version), std::to_string(app.versionMajor) + "." + std::to_string(app.versionMinor) +
                                            "." + std::to_string(app.versionPatch));
    EXPECT_EQ(app.version, QV_PROJECT_VERSION);
    EXPECT_FALSE(app.name.empty());
}

}  // namespace
}  // namespace qv::system
