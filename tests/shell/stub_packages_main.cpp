// qv-shell-stubs DIR: writes the shell's stand-in packages into DIR, for the scenario tests.
#include <cstdio>

#include "shell/stub_packages.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: qv-shell-stubs DIR\n");
        return 2;
    }
    auto written = qv::shell::test::writeStubPackages(argv[1]);
    if (!written) {
        std::fprintf(stderr, "qv-shell-stubs: %s\n", written.error().c_str());
        return 1;
    }
    return 0;
}
