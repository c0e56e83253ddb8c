#!/usr/bin/env bash
# Sets everything up and runs every test: installs the packages, builds the development build
# (plain saves) and the release game (scrambled saves, used by the end-to-end tests), both with
# every warning an error (the ci presets), starts a throw-away PostgreSQL server for the storage
# tests (unless MARVOLT_TEST_POSTGRES_URL names one already), then runs the whole suite through
# CTest. MARVOLT_JOBS limits the parallel jobs (default: one per processor).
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
