#!/usr/bin/env python3
"""Makes the art of the game's own packages: the app package Quorvane, the kit CommonUi1 and
the fourteen panel packages, each into assets/<Name>/ (package.json and images/*.svg).

    tools/art/make_ui_packages.py [--texts src/content/texts.json] [--assets assets]

Texts are never written into the packages: every translated clip names a key of the game's
translation table, which the build fills in. The table is read only for its language list and
for the language names the language buttons show in their own script. Keys a clip needs that
the table does not have yet are listed in assets/missing_texts.json. Run again after changing
the script or the language names; the output is the same for the same input."""

import argparse
import json
import os
import sys

sys.dont_write_bytecode = True  # keep the source folder clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import art_kit  # noqa: E402
import art_panels  # noqa: E402
import art_shell  # noqa: E402
import art_shell_news  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--texts", default=os.path.join(ROOT, "src", "content", "texts.json"))
    ap.add_argument("--assets", default=os.path.join(ROOT, "assets"))
    args = ap.parse_args()
    with open(args.texts, encoding="utf-8") as f:
        table = json.load(f)

    packages = [art_shell.build(table), art_kit.build(table)] + art_panels.build_all(table) + \
        [art_shell_news.promotion_package(table)]
    missing = {}
    for pkg in packages:
        pkg.write(args.assets)
        for key in pkg.missing:
            missing.setdefault(key, pkg.name)
    out = os.path.join(args.assets, "missing_texts.json")
    if missing:
        notes = art_panels.MISSING_NOTES
        entries = {k: notes.get(k, {"note": "used by " + missing[k], "english": ""}) for k in sorted(missing)}
        with open(out, "w", encoding="utf-8") as f:
            json.dump(entries, f, ensure_ascii=False, indent=1)
            f.write("\n")
        print("keys missing from the table: " + ", ".join(sorted(missing)))
    elif os.path.exists(out):
        os.remove(out)
    print("wrote " + ", ".join(p.name for p in packages))


if __name__ == "__main__":
    main()
