# Shared by the window benchmarks: the build's programs, a work folder removed on exit, a
# configuration on the build's bundle with the quiet advert consent and no game services
# (no server runs beside these launches), and medians.
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
game=$build/src/app/quorvane
record_set=$build/tests/scenarios/qv-record-set
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '{"bundleDir": "%s", "ads": {"consent": {"status": "notRequired"}}, "gameServices": {"supported": false}}\n' "$build/packages/bundle" >"$work/config.json"

# The median of the numbers on standard input, one a line.
median() { grep . | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
