#!/bin/sh
# CTest's entry to the browser test: runs portal.mjs with Node. Exit 77 (skipped) when Node or
# the browser is missing, except with MARVOLT_REQUIRE_ALL=1 (CI), where that fails.
# usage: run.sh SERVICE_EXECUTABLE SCREENSHOT_FOLDER
if ! command -v node >/dev/null 2>&1; then
  echo "browser test: no node on PATH (Debian package nodejs, installed by scripts/setup.sh)" >&2
  [ "${MARVOLT_REQUIRE_ALL:-}" = 1 ] && exit 1
  exit 77
fi
exec node "$(dirname "$0")/portal.mjs" "$@"
