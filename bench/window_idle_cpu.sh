#!/bin/bash
# The CPU share of the game's window standing idle on the title, on a virtual X server.
#
#   bench/window_idle_cpu.sh [BUILD_DIR] [REPEATS] [SECONDS]
#
# Starts the game in a 1024 x 600 window under xvfb-run on a record with a language
# confirmed, lets the start-up chain reach the title (8 s), then reads the process's user and
# system time over SECONDS (default 20) of real time, with the title music playing on SDL's
# dummy sound output. Repeated REPEATS times (default 3); prints the median share of one core.
set -euo pipefail
source "$(dirname "$0")/window/common.sh"
repeats=${2:-3}
seconds=${3:-20}
tick=$(getconf CLK_TCK)


shares=()
for ((r = 0; r < repeats; r++)); do
  rm -rf "$work/data" && mkdir "$work/data"
  "$record_set" "$work/data" LangEnter=true
  cat >"$work/run.sh" <<RUN
#!/bin/bash
"$game" --data-dir "$work/data" --config "$work/config.json" >"$work/log" 2>&1 &
pid=\$!
sleep 8
a=\$(awk '{print \$14 + \$15}' /proc/\$pid/stat)
sleep $seconds
b=\$(awk '{print \$14 + \$15}' /proc/\$pid/stat)
kill \$pid
wait \$pid 2>/dev/null || true
echo \$((b - a))
RUN
  chmod +x "$work/run.sh"
  used=$(SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x800x24" "$work/run.sh")
  shares+=("$(awk -v u="$used" -v t="$tick" -v s="$seconds" 'BEGIN {print 100 * u / (t * s)}')")
done
median=$(printf '%s\n' "${shares[@]}" | median)
printf 'idle on the title for %d s: median %.2f %% of a core   (runs: %s)\n' "$seconds" "$median" \
  "$(printf '%.2f ' "${shares[@]}")"
