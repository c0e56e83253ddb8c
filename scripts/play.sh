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

if [ -x "$bin/marvolt-service" ]; then
  "$bin/marvolt-service" --port 8414 --db "$data/service/marvolt.sqlite" --settings assets/settings/service.json \
    >"$data/service/service.log" 2>&1 &
  pids+=($!)
fi
if [ -x "$bin/marvolt-rooms" ]; then
  "$bin/marvolt-rooms" --port 8415 >"$data/service/rooms.log" 2>&1 &
  pids+=($!)
fi

args=("$@")
if [ ${#args[@]} -eq 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "play: no display found; running headless for 60 seconds of game time (pass your own options to change this)"
  args=(--headless --seconds 60)
fi
"$bin/marvolt" --settings assets/settings/game.json "${args[@]}"
