#!/usr/bin/env bash
# Runs the layer check on a small tree whose includes break each rule once, beside includes that
# every rule allows, and expects exactly the broken ones, by file and line, and a failing status.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
checker="${1:-$here/../../scripts/check-layers.sh}"

output=$(bash "$checker" "$here/fixture")
status=$?
if [ "$status" -ne 1 ]; then
  echo "check-layers exited with $status on the fixture, expected 1"
  exit 1
fi
if ! diff -u "$here/expected.txt" <(printf '%s\n' "$output"); then
  echo "check-layers reported other lines than tests/layers/expected.txt"
  exit 1
fi
echo "check-layers reported the $(wc -l < "$here/expected.txt") broken includes of the fixture"
