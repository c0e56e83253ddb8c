#!/usr/bin/env bash
# Sets everything up and runs every test: installs the packages, builds the development build
# (plain saves) and the release game (scrambled saves, used by the end-to-end tests), then runs
# the whole suite through CTest; then the AddressSanitizer run (see its step below).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
jobs=$(nproc)

cmake --preset release >/dev/null
cmake --build --preset release --target marvolt -j "$jobs"
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$jobs"

export MARVOLT_RELEASE_BIN="$PWD/build/release/bin"
ctest --test-dir build/dev --output-on-failure -j "$jobs" --timeout 600

# --- AddressSanitizer and UndefinedBehaviorSanitizer run -------------------------------------
# Memory faults in the game, its engine and everything that reads saves and service answers:
# every unit suite, and the integration suites that drive the game's own client against the
# real service. Left to the plain run above: the service and room-server integration suites
# and the end-to-end runs of the executables, which would double this step's time.
cmake --preset asan >/dev/null
asan_suites=$(find tests/unit -mindepth 1 -maxdepth 1 -type d -printf 'test_unit_%f\n' | sort)
# shellcheck disable=SC2086  # one target per word
cmake --build --preset asan -j "$jobs" --target $asan_suites test_integration
ctest --test-dir build/asan --output-on-failure -j "$jobs" --timeout 600 -L '^test_unit_'
ctest --test-dir build/asan --output-on-failure -j "$jobs" --timeout 600 -L '^test_integration$' -R '^(ApiClient|CloudSave)'
