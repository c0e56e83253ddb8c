#!/usr/bin/env bash
# Side-by-side throughput of two marvolt-service binaries (say main's and a branch's) against
# nginx on the same pinned cores: action/log on SQLite, getSave of a 10 KB save on SQLite and
# PostgreSQL, and action/log on PostgreSQL, each beside nginx serving a static file of the same
# kind (the configuration document for the logs, the very getSave answer for getSave). Rounds
# alternate the binaries, so that a neighbour's load falls on both alike. Everything runs on
# loopback ports from temporary folders and is stopped afterwards.
#
#   tests/bench/web_ceilings.sh BEFORE_BIN AFTER_BIN
#
# Environment: SERVICE_CPUS (2,3; the service and nginx), WRK_CPUS (4,5), ROUNDS (3),
# DURATION (5s), CONNECTIONS (64), DEVICES (8; the signed-in devices the logs come from),
# WORKER_THREADS (4),
# MARVOLT_TEST_POSTGRES_URL (PostgreSQL cases; without it they are left out;
# scripts/ci-postgres.sh starts a throw-away server).
set -euo pipefail

before=$1
after=$2
service_cpus=${SERVICE_CPUS:-2,3}
wrk_cpus=${WRK_CPUS:-4,5}
rounds=${ROUNDS:-3}
duration=${DURATION:-5s}
connections=${CONNECTIONS:-64}
devices=${DEVICES:-8}
threads=$(( $(echo "$service_cpus" | tr ',' '\n' | wc -l) ))
# Workers wait on the database much of the time: as many as its default connections.
workers=${WORKER_THREADS:-4}
wrk_threads=$(( $(echo "$wrk_cpus" | tr ',' '\n' | wc -l) ))

for tool in wrk nginx curl taskset; do
  command -v "$tool" >/dev/null || { echo "web_ceilings: $tool is not installed" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/marvolt-web-ceilings-XXXXXX")
service_pid=""
nginx_pid=""
bench=web_ceilings
# shellcheck source=tests/bench/web_bench_common.sh
source "$(dirname "$0")/web_bench_common.sh"

key=$(head -c 16 /dev/urandom | od -An -tx1 | tr -d ' \n')
(umask 077; printf '{"api_key": "%s", "io_threads": %s, "worker_threads": %s}\n' "$key" "$threads" "$workers" \
  > "$work/settings.json")
ticks=$(( $(date +%s) * 10000000 + 621355968000000000 ))

start_service() {  # start_service BIN DB; sets api
  taskset -c "$service_cpus" "$1" --port 0 --db "$2" --settings "$work/settings.json" \
    > "$work/service.out" 2> "$work/service.log" &
  service_pid=$!
  wait_for "$work/service.out" "listening on"
  local port
  port=$(sed -n 's/^listening on .*:\([0-9]*\)$/\1/p' "$work/service.out" | head -1)
  api="http://127.0.0.1:$port/api"
  local headers=(-H "Content-Type: application/json" -H "x-api-key: $key")
  curl -sf -X POST "$api/home/signup" "${headers[@]}" -H "Device: bench-device" \
    -d '{"name":"Bench","email":"bench@example.org","password":"bench-password"}' >/dev/null
  # The players' devices, all signed in to the account, as a classroom's tablets.
  for device in $(seq 1 "$devices"); do
    curl -sf -X POST "$api/home/login" "${headers[@]}" -H "Device: bench-device-$device" \
      -d '{"email":"bench@example.org","password":"bench-password"}' >/dev/null
  done
  curl -sf -X POST "$api/home/saveJson" "${headers[@]}" -H "Device: bench-device" --data-binary @"$work/save.json" >/dev/null
}

stop_service() {
  kill "$service_pid"
  wait "$service_pid" || true
  service_pid=""
}

rps() {  # rps URL [LUA]: requests per second of the answers with status 2xx
  local out="$work/wrk.txt" script=()
  [ -n "${2:-}" ] && script=(-s "$2")
  taskset -c "$wrk_cpus" wrk -t"$wrk_threads" -c"$connections" -d"$duration" "${script[@]}" "$1" > "$out"
  if grep -q "Non-2xx" "$out"; then echo "web_ceilings: errors from $1" >&2; cat "$out" >&2; fi
  awk '/^Requests\/sec:/ {printf "%d", $2}' "$out"
}

# A 10 KB save of Arabic text, quotes and line breaks, as a game's save holds.
python3 - "$work/save.json" <<'PY'
import json, sys
line = 'اللاعب جمع "بطارية" في المرحلة ٣\n'
data = json.dumps({"level": 3, "notes": (line * 400)[:5000]}, ensure_ascii=False)
open(sys.argv[1], "w", encoding="utf-8").write(json.dumps({"key": "gameData", "data": data}, ensure_ascii=False))
PY

write_log_script "$work/log.lua" '{"type":"CollectItem","data":"{\\"itemId\\":3,\\"name\\":\\"Battery\\"}"}'
cat > "$work/get.lua" <<EOF
wrk.method = "GET"
wrk.headers["Device"] = "bench-device"
wrk.headers["x-api-key"] = "$key"
EOF

# nginx serves what the service would: the configuration document and the getSave answer.
mkdir -p "$work/nginx/www"
printf '{"api_url":"http://127.0.0.1/api/","portal_url":"http://127.0.0.1/parents"}\n' > "$work/nginx/www/marvolt.json"
start_service "$before" "$work/probe.sqlite3"
curl -sf "$api/home/getSave" -H "Device: bench-device" -H "x-api-key: $key" > "$work/nginx/www/getSave.json"
stop_service
nginx_port=$(free_port)
start_nginx "$threads" "$nginx_port" off "$service_cpus"
echo "getSave answer: $(wc -c < "$work/nginx/www/getSave.json") bytes"

echo "service and nginx on cpus $service_cpus ($threads io + $workers worker threads, $threads nginx workers);" \
  "wrk on cpus $wrk_cpus ($wrk_threads threads, $connections connections, $duration, logs from $devices devices); load: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-6s %-7s %-20s %10s %10s %7s\n' round build case service nginx ratio
databases=(sqlite)
[ -n "${MARVOLT_TEST_POSTGRES_URL:-}" ] && databases+=(postgres)
for round in $(seq 1 "$rounds"); do
  for build in before after; do
    bin=${!build}
    for db in "${databases[@]}"; do
      if [ "$db" = sqlite ]; then
        location="$work/$build-$round.sqlite3"
      else
        schema="ceilings_${build}_$round"
        psql -q "$MARVOLT_TEST_POSTGRES_URL" -c "SET client_min_messages = warning; DROP SCHEMA IF EXISTS $schema CASCADE; CREATE SCHEMA $schema" >/dev/null
        location="$MARVOLT_TEST_POSTGRES_URL?options=-csearch_path%3D$schema"
      fi
      start_service "$bin" "$location"
      for case in action/log getSave; do
        if [ "$case" = action/log ]; then
          service=$(rps "$api/action/log" "$work/log.lua")
          nginx=$(rps "http://127.0.0.1:$nginx_port/marvolt.json")
        else
          service=$(rps "$api/home/getSave" "$work/get.lua")
          nginx=$(rps "http://127.0.0.1:$nginx_port/getSave.json")
        fi
        printf '%-6s %-7s %-20s %10s %10s %7.2f\n' "$round" "$build" "$case $db" "$service" "$nginx" \
          "$(awk -v s="$service" -v n="$nginx" 'BEGIN { print s / n }')"
      done
      stop_service
    done
  done
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
