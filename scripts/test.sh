#!/usr/bin/env bash
# Sets everything up and runs every test: installs the packages, builds the development build
# (plain saves) and the release game (scrambled saves, used by the end-to-end tests), both with
# every warning an error (the ci presets), starts a throw-away PostgreSQL server for the storage
# tests (unless MARVOLT_TEST_POSTGRES_URL names one already), then runs the whole suite through
# CTest. MARVOLT_JOBS limits the parallel jobs (default: one per processor).
# Then the AddressSanitizer run (see its step below).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
jobs="${MARVOLT_JOBS:-$(nproc)}"

cmake --preset ci-release >/dev/null
cmake --build --preset ci-release --target marvolt -j "$jobs"
cmake --preset ci >/dev/null
cmake --build --preset ci -j "$jobs"

# The PostgreSQL variants of the storage tests run against a server of their own.
if [ -z "${MARVOLT_TEST_POSTGRES_URL:-}" ]; then
  source scripts/ci-postgres.sh
fi

# The test preset points the end-to-end tests at the release game (MARVOLT_RELEASE_BIN).
ctest --preset ci -j "$jobs"

# --- AddressSanitizer and UndefinedBehaviorSanitizer run -------------------------------------
# Memory faults where the game reads what it did not write itself: saves, preferences, queue
# files, service answers and authored data. The unit suites of the game core, inventories,
# missions, web-service client, engine data, storage and HTTP client, and the integration
# suites that drive the game's client against the real service. Each suite runs as one process
# (a sanitized start costs seconds, too much for one process per test). Left to the plain run
# above, for the time CI has: the other unit suites, the service and room-server integration
# suites and the end-to-end runs.
asan_suites="test_unit_core test_unit_inventory test_unit_missions test_unit_api test_unit_engine_data
  test_unit_engine_storage test_unit_engine_net"
cmake --preset asan >/dev/null
# shellcheck disable=SC2086  # one target per word
cmake --build --preset asan -j "$jobs" --target $asan_suites test_integration_client
run_asan_suite() {
  local log="build/asan/$1.log"
  if (cd build/asan/tests && "../bin/$1" --gtest_brief=1 "${@:2}") >"$log" 2>&1; then
    tail -1 "$log"
  else
    cat "$log"
    echo "asan: $1 FAILED"
    return 1
  fi
}
export -f run_asan_suite
# shellcheck disable=SC2086
printf '%s\n' $asan_suites | xargs -P "$jobs" -I{} bash -c 'run_asan_suite {}'
run_asan_suite test_integration_client
