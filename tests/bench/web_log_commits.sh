#!/usr/bin/env bash
# Requests per commit of action/log on PostgreSQL, for marvolt-service binaries in alternating
# runs: the log writer's group commit, counted by the server itself (pg_stat_database), so that
# a loaded machine blurs the rate but not the count. Each run takes a new schema, signs in the
# devices, sends logs with wrk for DURATION, stops the service (its connections then hand in
# their counts) and reads the commits; the sign-in's few commits are counted too.
#
#   tests/bench/web_log_commits.sh BIN [BIN ...]
#
# Environment: MARVOLT_TEST_POSTGRES_URL (required; scripts/ci-postgres.sh starts a throw-away
# server), SERVICE_CPUS (10), WRK_CPUS (11,12), ROUNDS (3), DURATION (4s), CONNECTIONS (64),
# DEVICES (8).
set -euo pipefail

: "${MARVOLT_TEST_POSTGRES_URL:?set it, e.g. by sourcing scripts/ci-postgres.sh}"
url=$MARVOLT_TEST_POSTGRES_URL
service_cpus=${SERVICE_CPUS:-10}
wrk_cpus=${WRK_CPUS:-11,12}
rounds=${ROUNDS:-3}
duration=${DURATION:-4s}
connections=${CONNECTIONS:-64}
devices=${DEVICES:-8}
wrk_threads=$(( $(echo "$wrk_cpus" | tr ',' '\n' | wc -l) ))
for tool in wrk curl psql taskset; do
  command -v "$tool" >/dev/null || { echo "web_log_commits: $tool is not installed" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/marvolt-web-commits-XXXXXX")
service_pid=""
# shellcheck disable=SC2034  # read by web_bench_common.sh
nginx_pid=""
# shellcheck disable=SC2034
bench=web_log_commits
# shellcheck source=tests/bench/web_bench_common.sh
source "$(dirname "$0")/web_bench_common.sh"

key=$(head -c 16 /dev/urandom | od -An -tx1 | tr -d ' \n')
(umask 077; printf '{"api_key": "%s", "io_threads": 1, "worker_threads": 4}\n' "$key" > "$work/settings.json")
ticks=$(( $(date +%s) * 10000000 + 621355968000000000 ))
write_log_script "$work/log.lua" '{"type":"CollectItem","data":"{\\"itemId\\":3}"}'

commits() { psql -Atq "$url" -c "SELECT xact_commit FROM pg_stat_database WHERE datname = current_database()"; }

run() {  # run BIN SCHEMA: prints requests, requests/s and commits
  psql -q "$url" -c "SET client_min_messages = warning; DROP SCHEMA IF EXISTS $2 CASCADE; CREATE SCHEMA $2" >/dev/null
  local before
  before=$(commits)
  taskset -c "$service_cpus" "$1" --port 0 --db "$url?options=-csearch_path%3D$2" --settings "$work/settings.json" \
    > "$work/service.out" 2> "$work/service.log" &
  service_pid=$!
  wait_for "$work/service.out" "listening on"
  local port api headers
  port=$(sed -n 's/^listening on .*:\([0-9]*\)$/\1/p' "$work/service.out" | head -1)
  api="http://127.0.0.1:$port/api"
  headers=(-H "Content-Type: application/json" -H "x-api-key: $key")
  curl -sf -X POST "$api/home/signup" "${headers[@]}" -H "Device: bench-device" \
    -d '{"name":"Bench","email":"bench@example.org","password":"bench-password"}' >/dev/null
  for device in $(seq 1 "$devices"); do
    curl -sf -X POST "$api/home/login" "${headers[@]}" -H "Device: bench-device-$device" \
      -d '{"email":"bench@example.org","password":"bench-password"}' >/dev/null
  done
  taskset -c "$wrk_cpus" wrk -t"$wrk_threads" -c"$connections" -d"$duration" -s "$work/log.lua" "$api/action/log" > "$work/wrk.txt"
  if grep -q "Non-2xx" "$work/wrk.txt"; then echo "web_log_commits: errors from the service" >&2; cat "$work/wrk.txt" >&2; fi
  kill "$service_pid"
  wait "$service_pid" || true
  service_pid=""
  sleep 1  # the closed connections' counts reach the statistics
  local requests rate
  requests=$(awk '/requests in/ {print $1}' "$work/wrk.txt")
  rate=$(awk '/^Requests\/sec:/ {printf "%d", $2}' "$work/wrk.txt")
  echo "$requests $rate $(( $(commits) - before ))"
}

echo "service on cpus $service_cpus, wrk on cpus $wrk_cpus ($connections connections, $duration, logs from $devices devices); load: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-6s %-40s %9s %9s %8s %12s\n' round binary requests req/s commits req/commit
for round in $(seq 1 "$rounds"); do
  index=0
  for bin in "$@"; do
    index=$((index + 1))
    read -r requests rate commits < <(run "$bin" "commits_${round}_$index")
    printf '%-6s %-40s %9s %9s %8s %12.1f\n' "$round" "$bin" "$requests" "$rate" "$commits" \
      "$(awk -v r="$requests" -v c="$commits" 'BEGIN { print r / c }')"
  done
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
