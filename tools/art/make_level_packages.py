#!/usr/bin/env python3
"""Makes the level packages: level 1's "QGame1" (shipped in the app's bundle) and the stand-in
levels "QGame2" to "QGame30" (served by the asset server), each into assets/<Name>/.

    tools/art/make_level_packages.py [--texts src/content/texts.json] [--assets assets]

Each package lists every file of its sounds/ folder as a sound named after the file's stem.
Run again after changing the scripts; the output is the same for the same input."""

import argparse
import json
import os
import sys

sys.dont_write_bytecode = True  # keep the source folder clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import art_levels  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
LAST_LEVEL = 30


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--texts", default=os.path.join(ROOT, "src", "content", "texts.json"))
    ap.add_argument("--assets", default=os.path.join(ROOT, "assets"))
    args = ap.parse_args()
    with open(args.texts, encoding="utf-8") as f:
        table = json.load(f)

    packages = [art_levels.build_level(table, 1, "GameMc_1", "bundle",
                                       "Level 1: the root, the scene clip GameMc_1 and the room main1.", args.assets)]
    for n in range(2, LAST_LEVEL + 1):
        packages.append(art_levels.build_level(table, n, "StandInGameMc", "server",
                                               "Stand-in level %d: a short level on the shared runtime." % n,
                                               args.assets))
    for pkg in packages:
        if pkg.missing:
            sys.exit("%s: keys missing from the table: %s" % (pkg.name, ", ".join(sorted(pkg.missing))))
        pkg.write(args.assets)
    print("wrote " + ", ".join(p.name for p in packages))


if __name__ == "__main__":
    main()
