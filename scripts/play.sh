#!/usr/bin/env bash
# Sets everything up and runs the game on its embedded defaults: a local web service on SQLite
# and a local room service, both on loopback, with the player's data in the usual data folder.
# Extra arguments go to the game (for example --headless --seconds 30). MARVOLT_JOBS limits the
# parallel build jobs (default: one per processor).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target marvolt marvolt-service marvolt-rooms -j "${MARVOLT_JOBS:-$(nproc)}"
bin="$PWD/build/release/bin"

data="${XDG_DATA_HOME:-$HOME/.local/share}/marvolt"
mkdir -p "$data/service"
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; }
trap cleanup EXIT

# start NAME LOG PORT COMMAND...: runs COMMAND --port PORT and waits for its first line,
# "listening on HOST:PORT". If it cannot listen there (the port is taken) it runs again on a
# port the system picks. Sets started_port; exits with a message if the service never starts.
start() {
  local name=$1 log=$2 port=$3 try pid
  shift 3
  for try in "$port" 0; do
    "$@" --port "$try" >"$log" 2>&1 &
    pid=$!
    for _ in $(seq 1 100); do
      if line=$(grep -m1 '^listening on ' "$log" 2>/dev/null); then
        pids+=("$pid")
        started_port=${line##*:}
        [ "$try" = "$port" ] || echo "play: port $port was taken; $name listens on $started_port instead"
        return 0
      fi
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill "$pid" 2>/dev/null || true
  done
  echo "play: $name did not start; its log is $log:" >&2
  tail -n 5 "$log" >&2
  exit 1
}

for exe in marvolt marvolt-service marvolt-rooms; do
  [ -x "$bin/$exe" ] || { echo "play: $bin/$exe was not built" >&2; exit 1; }
done
start "the web service" "$data/service/service.log" 8414 \
  "$bin/marvolt-service" --db "$data/service/marvolt.sqlite" --settings assets/settings/service.json
web_port=$started_port
start "the room service" "$data/service/rooms.log" 8415 "$bin/marvolt-rooms"
rooms_port=$started_port
# The game talks to the services just started, whatever ports they got.
export MARVOLT_CONFIG_URL="http://127.0.0.1:$web_port/marvolt.json"
export MARVOLT_ROOMS_HOST=127.0.0.1 MARVOLT_ROOMS_PORT="$rooms_port"
echo "play: web service on 127.0.0.1:$web_port, room service on 127.0.0.1:$rooms_port (logs in $data/service)"

args=("$@")
if [ ${#args[@]} -eq 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "play: no display found; running headless for 60 seconds of game time (pass your own options to change this)"
  args=(--headless --seconds 60)
fi
"$bin/marvolt" --settings assets/settings/game.json "${args[@]}"
