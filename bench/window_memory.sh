#!/bin/bash
# The peak resident memory of the game in a window on a virtual X server, visiting screens.
#
#   bench/window_memory.sh [BUILD_DIR] [REPEATS]
#
# Each launch runs one visit script of bench/window/ (in order, on one private storage,
# between them the record changes that the launch needs) in a 1024 x 600 window under
# xvfb-run, on the virtual clock, and reports the launch's peak resident set (VmHWM, by
# /usr/bin/time). Repeated REPEATS times (default 5); prints each launch's median. Add a visit
# script and a line below as screens land. SDL_RENDER_DRIVER=opengl forces OpenGL (under
# Xvfb, Mesa's software llvmpipe) for comparison.
set -euo pipefail
source "$(dirname "$0")/window/common.sh"
repeats=${2:-5}

# launch name | record change before it ("-" for none) | visit script
launches=(
  "first launch, language screen|-|visit_first_launch.txt"
  "title, exit dialog, pause popup|LangEnter=true|visit_title.txt"
  "gallery, story, settings, privacy, how to play|-|visit_screens.txt"
  "level 1 played through to its end|Game1={\"saved\":\"saved\",\"tutovar\":true,\"starttuto\":true,\"open1\":true,\"promo_var\":true,\"labelname\":\"main1\"}|../../tests/scenarios/level1_play_through.txt"
)

declare -A peaks
for ((r = 0; r < repeats; r++)); do
  rm -rf "$work/data" && mkdir "$work/data"
  for launch in "${launches[@]}"; do
    IFS='|' read -r name change script <<<"$launch"
    [[ $change != - ]] && "$record_set" "$work/data" "$change"
    # The visit as the player sees it: a scenario's screenshots are left out.
    grep -v '^screenshot ' "$here/window/$script" >"$work/visit.txt"
    if ! SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x800x24" \
      /usr/bin/time -f %M -o "$work/peak" "$game" --data-dir "$work/data" --config "$work/config.json" \
      --script "$work/visit.txt" >"$work/log" 2>&1; then
      echo "window_memory: the launch '$name' failed:" >&2
      cat "$work/log" >&2
      exit 1
    fi
    peaks[$name]+="$(cat "$work/peak") "
  done
done
for launch in "${launches[@]}"; do
  IFS='|' read -r name _ _ <<<"$launch"
  median=$(tr ' ' '\n' <<<"${peaks[$name]}" | median)
  printf '%-34s median peak %6.1f MB   (runs, kB: %s)\n' "$name" "$(awk -v k="$median" 'BEGIN {print k / 1024}')" "${peaks[$name]}"
done
