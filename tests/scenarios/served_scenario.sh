#!/usr/bin/env bash
# Runs one scenario with the local asset server on loopback: starts quorvane-assets on a free
# port over the build's server tree, writes the game's configuration from a template whose
# "@PORT@" becomes that port, runs run_scenario.cmake and stops the server afterwards:
#   served_scenario.sh ASSETS SERVER_DIR TEMPLATE CONFIG CONTROL [--fault PATTERN=MODE]... \
#                      -- cmake -D... -P run_scenario.cmake
# CONTROL is the server's control file, emptied here; the scenario's "fault:" steps rewrite it.
set -u
assets=$1 server_dir=$2 template=$3 config=$4 control=$5
shift 5
faults=()
while [[ $# -gt 0 && $1 != "--" ]]; do
  faults+=("$1")
  shift
done
shift

: >"$control"
out=$(mktemp)
"$assets" "$server_dir" --port 0 --quiet --control "$control" "${faults[@]}" >"$out" &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -f "$out"' EXIT

port=""
for _ in $(seq 1 500); do
  if [[ $(head -n1 "$out") =~ listening\ on\ http://127\.0\.0\.1:([0-9]+) ]]; then
    port=${BASH_REMATCH[1]}
    break
  fi
  kill -0 "$server" 2>/dev/null || break
  sleep 0.01
done
if [[ -z $port ]]; then
  echo "the asset server did not start" >&2
  exit 1
fi

sed "s/@PORT@/$port/g" "$template" >"$config"
"$@"
