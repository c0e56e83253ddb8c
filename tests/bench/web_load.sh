#!/usr/bin/env bash
# Load test of marvolt-service's "action/log" on SQLite, beside nginx serving a small static file
# on the same machine as a yardstick. Both run on loopback ports from temporary folders and are
# stopped afterwards. Prints requests per second and 99th-percentile latency of each, how many
# logs the service acknowledged and how many rows it stored.
#
#   tests/bench/web_load.sh [BIN_DIR]        (default: build/release/bin)
#
# Environment: CONNECTIONS (64), DURATION (10s), WRK_THREADS (4), SERVICE_IO_THREADS (4),
# NGINX_WORKERS (auto).
set -euo pipefail

bin_dir=${1:-${MARVOLT_BIN_DIR:-build/release/bin}}
connections=${CONNECTIONS:-64}
duration=${DURATION:-10s}
wrk_threads=${WRK_THREADS:-4}
io_threads=${SERVICE_IO_THREADS:-4}
nginx_workers=${NGINX_WORKERS:-auto}

for tool in wrk nginx sqlite3 curl; do
  command -v "$tool" >/dev/null || { echo "web_load: $tool is not installed" >&2; exit 1; }
done
[ -x "$bin_dir/marvolt-service" ] || { echo "web_load: no $bin_dir/marvolt-service (build it first)" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/marvolt-web-load-XXXXXX")
service_pid=""
nginx_pid=""
bench=web_load
# shellcheck source=tests/bench/web_bench_common.sh
source "$(dirname "$0")/web_bench_common.sh"

# "Requests/sec" and the 99% line of wrk's --latency report, plus the completed and non-2xx counts.
report() {  # report NAME WRK_OUTPUT
  local rps p99 total non2xx
  rps=$(awk '/^Requests\/sec:/ {print $2}' "$2")
  p99=$(awk '$1 == "99%" {print $2}' "$2")
  total=$(awk '/requests in/ {print $1}' "$2")
  non2xx=$(awk '/Non-2xx or 3xx responses:/ {print $5}' "$2")
  printf '%-34s %12s req/s   p99 %-9s requests %s, non-2xx %s\n' "$1" "$rps" "$p99" "$total" "${non2xx:-0}"
  echo "$rps" > "$2.rps"
  echo "$(( total - ${non2xx:-0} ))" > "$2.ok"
}

# --- marvolt-service, action/log on SQLite -------------------------------------------------
key=$(head -c 16 /dev/urandom | od -An -tx1 | tr -d ' \n')
(umask 077; printf '{"api_key": "%s", "io_threads": %s}\n' "$key" "$io_threads" > "$work/settings.json")
"$bin_dir/marvolt-service" --port 0 --db "$work/bench.sqlite3" --settings "$work/settings.json" \
  > "$work/service.out" 2> "$work/service.log" &
service_pid=$!
wait_for "$work/service.out" "listening on"
service_port=$(sed -n 's/^listening on .*:\([0-9]*\)$/\1/p' "$work/service.out" | head -1)
api="http://127.0.0.1:$service_port/api"

# A signed-in device, so every log is also attributed to an account as in play.
curl -sf -X POST "$api/home/signup" -H "Content-Type: application/json" -H "Device: bench-device" \
  -H "x-api-key: $key" -d '{"name":"Bench","email":"bench@example.org","password":"bench-password"}' >/dev/null

ticks=$(( $(date +%s) * 10000000 + 621355968000000000 ))
cat > "$work/log.lua" <<EOF
wrk.method = "POST"
wrk.body = '{"type":"CollectItem","data":"{\\\\"itemId\\\\":3,\\\\"name\\\\":\\\\"Battery\\\\"}"}'
wrk.headers["Content-Type"] = "application/json"
wrk.headers["Device"] = "bench-device"
wrk.headers["Time"] = "$ticks"
wrk.headers["x-api-key"] = "$key"
EOF
wrk -t"$wrk_threads" -c"$connections" -d"$duration" --latency -s "$work/log.lua" "$api/action/log" \
  > "$work/wrk-service.txt"
kill "$service_pid"
wait "$service_pid" || true
service_pid=""
stored=$(sqlite3 "$work/bench.sqlite3" "SELECT COUNT(*) FROM action_logs WHERE type = 'CollectItem'")

# --- nginx, a small static file --------------------------------------------------------------
nginx_port=$(free_port)
mkdir -p "$work/nginx/www"
printf '{"api_url":"http://127.0.0.1/api/","portal_url":"http://127.0.0.1/parents"}\n' > "$work/nginx/www/marvolt.json"
start_nginx "$nginx_workers" "$nginx_port" "$work/nginx/logs/access.log"
wrk -t"$wrk_threads" -c"$connections" -d"$duration" --latency "http://127.0.0.1:$nginx_port/marvolt.json" \
  > "$work/wrk-nginx.txt"
kill -QUIT "$nginx_pid"
wait "$nginx_pid" || true
nginx_pid=""

# --- report --------------------------------------------------------------------------------
echo "wrk: $wrk_threads threads, $connections connections, $duration; service io_threads $io_threads, nginx workers $nginx_workers"
report "marvolt-service action/log SQLite" "$work/wrk-service.txt"
report "nginx static file" "$work/wrk-nginx.txt"
acknowledged=$(cat "$work/wrk-service.txt.ok")
echo "logs acknowledged with 200: $acknowledged, rows stored: $stored"
awk -v s="$(cat "$work/wrk-service.txt.rps")" -v n="$(cat "$work/wrk-nginx.txt.rps")" \
  'BEGIN { printf "service / nginx: %.2f\n", s / n }'
if [ "$stored" -lt "$acknowledged" ]; then
  echo "web_load: FEWER ROWS STORED THAN LOGS ACKNOWLEDGED" >&2
  exit 1
fi
