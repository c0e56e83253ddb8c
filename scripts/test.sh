#!/usr/bin/env bash
# Sets everything up and runs every test: installs the packages, builds the development build
# (plain saves) and the release game (scrambled saves, used by the end-to-end tests), starts a
# throw-away PostgreSQL server for the storage tests (unless MARVOLT_TEST_POSTGRES_URL names
# one already), then runs the whole suite through CTest.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
jobs=$(nproc)

cmake --preset release >/dev/null
cmake --build --preset release --target marvolt -j "$jobs"
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$jobs"

# The PostgreSQL variants of the storage tests run against a server of their own.
if [ -z "${MARVOLT_TEST_POSTGRES_URL:-}" ]; then
  source scripts/ci-postgres.sh
fi

export MARVOLT_RELEASE_BIN="$PWD/build/release/bin"
ctest --test-dir build/dev --output-on-failure -j "$jobs" --timeout 600
