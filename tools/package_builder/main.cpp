// qpk-build: packs assets/<Name>/ into <Name>.qpk after checking it with the game's loader.
//   qpk-build <assets/Name> <out.qpk> [--texts table.json] [--behaviours a,b,c]
//             [--behaviours-file names.txt]
// The behaviours file lists one name per line; '#' starts a comment.
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "package_builder.h"

namespace {

using qv::package_builder::BuildOptions;

// Returns the exit status 2 so that main can report and leave in one statement. Failures to build
// or write the package give 1 instead.
int usage(const std::string& problem) {
    std::cerr << "qpk-build: " << problem << "\n"
              << "usage: qpk-build <assets/Name> <out.qpk> [--texts table.json] [--behaviours a,b,c] "
                 "[--behaviours-file names.txt]\n";
    return 2;
}

// Splits `list` at `separator`, cuts each piece at '#', trims it and adds what is left to the set,
// which drops duplicates. With ',' the list " walk ,,run # fast" gives "walk" and "run": the empty
// middle piece is skipped, and "run " loses its trailing space. A '#' hides only the rest of its
// own piece, so "a#b,c" gives "a" and "c".
void addNames(std::set<std::string>& names, const std::string& list, char separator) {
    std::istringstream in(list);
    std::string name;
    while (std::getline(in, name, separator)) {
        if (const auto hash = name.find('#'); hash != std::string::npos) name.erase(hash);
        // Including '\r' lets a behaviours file with Windows line endings give the same names.
        const auto first = name.find_first_not_of(" \t\r");
        if (first == std::string::npos) continue;
        name = name.substr(first, name.find_last_not_of(" \t\r") - first + 1);
        names.insert(name);
    }
}

}  // namespace

int main(int argc, char** argv) {
    BuildOptions options;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Moves the loop's own `i` forward, so the value is not read again as an argument. Empty
        // when the option comes last.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string(argv[++i]);
        };
        if (arg == "--texts" || arg == "--behaviours" || arg == "--behaviours-file") {
            const auto v = value();
            if (!v) return usage(arg + " needs a value");
            if (arg == "--texts") {
                options.textTable = *v;
            } else if (arg == "--behaviours") {
                // Both behaviour options add to one set, so they can be repeated and combined; a
                // repeated --texts replaces the earlier one.
                addNames(options.behaviours, *v, ',');
            } else {
                std::ifstream in(*v);
                if (!in) return usage("cannot read the behaviours file " + *v);
                std::stringstream text;
                text << in.rdbuf();
                addNames(options.behaviours, text.str(), '\n');
            }
        } else if (!arg.empty() && arg.front() == '-') {
            // A lone "-" ends up here too, while an empty argument counts as positional.
            return usage("unknown option " + arg);
        } else {
            positional.push_back(arg);
        }
    }
    // Checked after the loop, so options may stand before, between or after the two paths.
    if (positional.size() != 2) return usage("expected a source folder and an output file");
    options.folder = positional[0];
    const std::filesystem::path out = positional[1];

    // Works in memory; nothing is written to the output path until the build and the name check
    // below have both passed.
    const auto built = qv::package_builder::buildPackage(options);
    if (!built) {
        std::cerr << "qpk-build: " << options.folder.string() << ": " << built.error() << "\n";
        return 1;
    }
    // The file name must agree with the name inside package.json, not with the source folder's
    // name. For a package "Forest", "out/Forest.qpk" passes, while "out/Forest.v2.qpk" has the
    // stem "Forest.v2" and is refused.
    if (out.stem().string() != built->name || out.extension() != qv::packages::kPackageExtension) {
        std::cerr << "qpk-build: the package '" << built->name << "' must be written as " << built->name
                  << qv::packages::kPackageExtension << ", not " << out.filename().string() << "\n";
        return 1;
    }
    const auto written = qv::package_builder::writeFileAtomically(out, built->bytes);
    if (!written) {
        std::cerr << "qpk-build: " << written.error() << "\n";
        return 1;
    }
    return 0;
}
