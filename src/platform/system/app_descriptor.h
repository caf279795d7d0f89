// Who the app is: its id and version, from one descriptor filled in at build time from
// the project's version (see app_descriptor.cpp.in and this folder's CMakeLists).
#pragma once

#include <string_view>

namespace qv::system {

struct AppDescriptor {
    std::string_view id;       // reverse-domain application id
    std::string_view name;     // shown to players
    std::string_view version;  // "major.minor.patch"
    int versionMajor = 0;
    int versionMinor = 0;
    int versionPatch = 0;
};

AppDescriptor appDescriptor();

}  // namespace qv::system
