// The build-time descriptor: an id in reverse-domain form and a version whose text and
// numbers agree, both taken from the project's CMake configuration.
#include "platform/system/app_descriptor.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace qv::system {
namespace {

TEST(AppDescriptor, IdIsReverseDomainAndVersionMatchesItsParts) {
    const AppDescriptor app = appDescriptor();
    EXPECT_TRUE(std::regex_match(std::string(app.id), std::regex(R"([a-z][a-z0-9]*(\.[a-z][a-z0-9_]*){2,})")))
        << app.id;
    EXPECT_EQ(std::string(app.version), std::to_string(app.versionMajor) + "." + std::to_string(app.versionMinor) +
                                            "." + std::to_string(app.versionPatch));
    EXPECT_EQ(app.version, QV_PROJECT_VERSION);
    EXPECT_FALSE(app.name.empty());
}

}  // namespace
}  // namespace qv::system
