#!/usr/bin/env bash
# Kills the game and the web service with SIGKILL at random moments, many times over, and checks
# after every kill that nothing was lost:
#   - every file the game keeps in its data folder still parses (saves, preferences, log queue);
#   - every action log the service acknowledged (answered with "Status":true) is in its database
#     once the service is back.
# It also counts the temporary files that cut-off writes leave behind (the game removes them
# when it starts) and the copies of unreadable files kept aside.
#
# Not part of CI: a round takes about a second. Run it by hand after changing how files are
# written:
#   tests/soak/kill-loop.sh [ROUNDS] [BIN_DIR]      (defaults: 300, build/dev/bin)
# Everything lives in a temporary folder that is removed at the end; both programs listen on a
# free loopback port only.
set -euo pipefail
cd "$(dirname "$0")/../.."

rounds=${1:-300}
bin=${2:-build/dev/bin}
for exe in marvolt marvolt-service; do
  [ -x "$bin/$exe" ] || { echo "kill-loop: $bin/$exe is missing (cmake --build --preset dev)" >&2; exit 2; }
done
for tool in curl sqlite3 python3; do
  command -v "$tool" >/dev/null || { echo "kill-loop: needs $tool" >&2; exit 2; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/marvolt-kill-loop-XXXXXX")
game_pid=""
service_pid=""
sender_pid=""
stop_all() {
  for pid in "$sender_pid" "$game_pid" "$service_pid"; do
    [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null || true
  done
  wait 2>/dev/null || true
}
trap 'stop_all; rm -rf "$work"' EXIT

port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
api_key=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["api_key"])' assets/settings/service.json)
base="http://127.0.0.1:$port"
data="$work/data"
mkdir -p "$data"
cat >"$work/game.json" <<JSON
{"config_url": "$base/marvolt.json", "api_key": "$api_key", "push_app_id": "6f1c2d9e-4b7a-4e3f-9a58-2c0d7e1b5a93"}
JSON
: >"$work/acknowledged"

start_service() {
  "$bin/marvolt-service" --host 127.0.0.1 --port "$port" --db "$work/service.sqlite" \
    --settings assets/settings/service.json >>"$work/service.log" 2>&1 &
  service_pid=$!
  for _ in $(seq 100); do
    curl -fs -o /dev/null "$base/marvolt.json" && return 0
    sleep 0.05
  done
  echo "kill-loop: the service did not come up; see its log:" >&2
  tail -20 "$work/service.log" >&2
  exit 1
}

# Sends action logs one after another; each one the service acknowledges is written down.
send_logs() {
  local round=$1 n=0
  while true; do
    n=$((n + 1))
    local type="kill-loop-$round-$n"
    local answer
    answer=$(curl -s --max-time 2 -X POST "$base/api/action/log" -H 'Content-Type: application/json' \
      -H "x-api-key: $api_key" -H "Device: kill-loop" -H "Time: 638355968000000000" \
      -d "{\"type\":\"$type\",\"data\":\"{}\"}" 2>/dev/null) || true
    case "$answer" in *'"Status":true'*) echo "$type" >>"$work/acknowledged" ;; esac
  done
}

# Every file of the data folder that the game reads back must still parse as JSON.
unparsable_files() {
  python3 - "$data" <<'PY'
import json, os, sys
folder = sys.argv[1]
bad = 0
for name in os.listdir(folder):
    if name.startswith(".") or ".unreadable-" in name or not (name.endswith((".json", ".save", ".txt")) or name == "gameData.json"):
        continue
    if name == "marvolt.log" or name.endswith(".log"):
        continue
    path = os.path.join(folder, name)
    if not os.path.isfile(path):
        continue
    try:
        with open(path, encoding="utf-8") as f:
            text = f.read()
        if text:
            json.loads(text)
    except Exception as error:
        print(f"  {name}: {error}", file=sys.stderr)
        bad += 1
print(bad)
PY
}

random_seconds() { python3 -c "import random; print(f'{random.uniform($1, $2):.3f}')"; }

start_service
game_kills=0 game_ends=0 service_kills=0 bad_files=0 most_temporaries=0
started=$(date +%s)
for round in $(seq "$rounds"); do
  # Every other round the game runs far longer than the round, so the kill lands mid-run; in the
  # others a run of up to 4000 s of game time (about a second headless) ends around the kill, which
  # then lands before, during or after the writes the game makes when it stops.
  game_seconds=$((round % 2 ? RANDOM % 4000 + 1 : 100000))
  "$bin/marvolt" --headless --autoplay --seconds "$game_seconds" --data-dir "$data" \
    --settings "$work/game.json" >/dev/null 2>&1 &
  game_pid=$!
  send_logs "$round" &
  sender_pid=$!
  sleep "$(random_seconds 0.02 0.5)"
  if [ $((RANDOM % 2)) -eq 0 ]; then
    kill -9 "$service_pid" 2>/dev/null || true
    wait "$service_pid" 2>/dev/null || true
    service_kills=$((service_kills + 1))
    sleep "$(random_seconds 0 0.3)"
  fi
  if kill -9 "$game_pid" 2>/dev/null; then game_kills=$((game_kills + 1)); else game_ends=$((game_ends + 1)); fi
  wait "$game_pid" 2>/dev/null || true
  kill -9 "$sender_pid" 2>/dev/null || true
  wait "$sender_pid" 2>/dev/null || true
  sender_pid=""
  if ! kill -0 "$service_pid" 2>/dev/null; then start_service; fi

  bad=$(unparsable_files)
  bad_files=$((bad_files + bad))
  temporaries=$(find "$data" -maxdepth 1 -name '.*.tmp-*' | wc -l)
  [ "$temporaries" -gt "$most_temporaries" ] && most_temporaries=$temporaries
  if [ $((round % 50)) -eq 0 ]; then
    echo "round $round: $bad_files unparsable files so far, $temporaries temporary files now"
  fi
done

# One more start of the game cleans what the last kills left.
sleep 2
"$bin/marvolt" --headless --seconds 1 --data-dir "$data" --settings "$work/game.json" >/dev/null 2>&1 || true
left=$(find "$data" -maxdepth 1 -name '.*.tmp-*' | wc -l)
kept=$(find "$data" -maxdepth 1 -name '*.unreadable-*' | wc -l)

acknowledged=$(sort -u "$work/acknowledged" | wc -l)
sqlite3 "$work/service.sqlite" "SELECT type FROM action_logs WHERE type LIKE 'kill-loop-%'" | sort -u >"$work/stored"
missing=$(sort -u "$work/acknowledged" | comm -23 - "$work/stored" | wc -l)

echo "rounds: $rounds in $(( $(date +%s) - started )) s; game killed $game_kills times (it had ended by itself" \
  "$game_ends times), service killed $service_kills times"
echo "files that did not parse after a kill: $bad_files"
echo "action logs acknowledged: $acknowledged; missing from the database: $missing"
echo "temporary files: at most $most_temporaries between kills, $left after a clean start"
echo "copies of unreadable files kept aside: $kept"
if [ "$bad_files" -eq 0 ] && [ "$missing" -eq 0 ] && [ "$left" -eq 0 ]; then
  echo "kill-loop: nothing lost"
else
  echo "kill-loop: LOSSES FOUND"
  exit 1
fi
