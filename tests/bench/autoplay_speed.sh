#!/usr/bin/env bash
# The whole game played by the bot, headless, as fast as one core allows: starts a throw-away
# marvolt-service on a free loopback port, runs the bot from a new save in a temporary folder
# against it, and prints the bot's last lines and the time taken.
#
#   CPU=1 tests/bench/autoplay_speed.sh build/release/bin
#
# Game seconds per wall second = the game time of the "autoplay finished" line / the wall time.
set -euo pipefail
bin=$(cd "${1:?usage: autoplay_speed.sh BIN_DIR}" && pwd)
cpu=${CPU:-1}
work=$(mktemp -d)
service_pid=
cleanup() {
  [ -n "$service_pid" ] && kill "$service_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

echo '{"api_key":"autoplay-speed"}' >"$work/settings.json"
"$bin/marvolt-service" --port 0 --host 127.0.0.1 --db "$work/service.sqlite3" --settings "$work/settings.json" \
  >"$work/service.log" 2>&1 &
service_pid=$!
for _ in $(seq 1 100); do
  grep -q '^listening on ' "$work/service.log" && break
  sleep 0.1
done
port=$(grep -m1 '^listening on ' "$work/service.log" | sed 's/.*://')
[ -n "$port" ] || { echo "autoplay_speed: the service did not start"; cat "$work/service.log"; exit 1; }

mkdir "$work/data"
MARVOLT_CONFIG_URL="http://127.0.0.1:$port/marvolt.json" MARVOLT_API_KEY=autoplay-speed \
  /usr/bin/time -f "wall %e s user %U s sys %S s maxrss %M kB" -o "$work/time.txt" \
  taskset -c "$cpu" "$bin/marvolt" --headless --autoplay --data-dir "$work/data" --seconds 5000 2>/dev/null |
  grep -v '^mission ' || true
cat "$work/time.txt"
