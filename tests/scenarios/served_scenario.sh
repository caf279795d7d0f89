#!/usr/bin/env bash
# Runs one scenario with the local asset server on loopback: starts quorvane-assets on a free
# port over the build's server tree, writes the game's configuration from a template whose
# "@PORT@" becomes that port, runs run_scenario.cmake and stops the server afterwards:
#   served_scenario.sh [--games GAMES DB_DIR GAMES_CONTROL] ASSETS SERVER_DIR TEMPLATE CONFIG
#                      CONTROL [--fault PATTERN=MODE]... -- cmake -D... -P run_scenario.cmake
# CONTROL is the server's control file, emptied here; the scenario's "fault:" steps rewrite it.
# With --games, quorvane-games runs beside it on a fresh database in DB_DIR with the accounts
# "Player 1" and "Player 2": "@GAMES_PORT@" and "@GAMES_KEY@" (its key file) are filled in,
# GAMES_CONTROL is its control file ("gamesfault:" steps) and GAMES_CONTROL.pid its process id
# (the "gamesstop:" step stops it).
set -u
games="" games_dir="" games_control=""
if [[ $1 == "--games" ]]; then
  games=$2 games_dir=$3 games_control=$4
  shift 4
fi
assets=$1 server_dir=$2 template=$3 config=$4 control=$5
shift 5
faults=()
while [[ $# -gt 0 && $1 != "--" ]]; do
  faults+=("$1")
  shift
done
shift

# The port a server announces on its first line, or empty when it stopped or never said.
announced_port() {
  local out=$1 pid=$2
  for _ in $(seq 1 500); do
    if [[ $(head -n1 "$out") =~ listening\ on\ http://127\.0\.0\.1:([0-9]+) ]]; then
      echo "${BASH_REMATCH[1]}"
      return
    fi
    kill -0 "$pid" 2>/dev/null || return
    sleep 0.01
  done
}

: >"$control"
out=$(mktemp)
games_out=$(mktemp)
"$assets" "$server_dir" --port 0 --quiet --control "$control" "${faults[@]}" >"$out" &
server=$!
games_server=""
trap 'kill "$server" $games_server 2>/dev/null; wait 2>/dev/null; rm -f "$out" "$games_out"' EXIT

port=$(announced_port "$out" "$server")
if [[ -z $port ]]; then
  echo "the asset server did not start" >&2
  exit 1
fi

games_port=0
if [[ -n $games ]]; then
  rm -rf "$games_dir"
  mkdir -p "$games_dir"
  : >"$games_control"
  "$games" --db "$games_dir/games.db" --port 0 --quiet --control "$games_control" \
    --account "Player 1" --account "Player 2" >"$games_out" &
  games_server=$!
  echo "$games_server" >"$games_control.pid"
  games_port=$(announced_port "$games_out" "$games_server")
  if [[ -z $games_port ]]; then
    echo "the game-services server did not start" >&2
    exit 1
  fi
fi

sed -e "s/@PORT@/$port/g" -e "s/@GAMES_PORT@/$games_port/g" -e "s|@GAMES_KEY@|$games_dir/games.db.key|g" \
  "$template" >"$config"
"$@"
