#!/usr/bin/env bash
# Builds the fuzz targets (clang with libFuzzer, AddressSanitizer and UBSan) and runs each one
# for a while on its seed corpus: `bash scripts/fuzz.sh [seconds per target, default 30]`.
# The committed corpus is only read: new inputs go to a temporary folder. Fails if any target
# finds a crash, a leak or undefined behaviour; the input that did it is kept and named.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
jobs=${MARVOLT_JOBS:-$(nproc)}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs" --target fuzz-all

# Which corpus folder feeds which target.
declare -A corpus=(
  [RoomMessageFuzz]=room_message [RoomServiceFuzz]=room_message
  [SaveRecordFuzz]=save_record [CompletedQuestsFuzz]=completed_quests [InventoryFuzz]=inventory
  [LogQueueFuzz]=log_queue [PreferencesFuzz]=preferences [HttpAnswerFuzz]=http_answer
  [TextTableFuzz]=text_table [SceneFileFuzz]=scene_file [ServiceRequestFuzz]=service_request
)
work=$(mktemp -d /tmp/marvolt-fuzz.XXXXXX)
trap 'rm -rf "$work"' EXIT
failed=()
for exe in build/fuzz/bin/fuzz-*; do
  name=${exe##*/fuzz-}
  seeds=tests/fuzz/corpus/${corpus[$name]:-$name}
  mkdir -p "$work/$name/new" "$work/$name/crash"
  echo "fuzz: $name for ${seconds}s on $seeds"
  if ! "$exe" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$work/$name/crash/" \
      "$work/$name/new" "$seeds" > "$work/$name/log" 2>&1; then
    tail -n 40 "$work/$name/log"
    mkdir -p build/fuzz/crashes && cp -r "$work/$name/crash" "build/fuzz/crashes/$name"
    failed+=("$name")
  fi
  grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$work/$name/log" | tr '\n' ' '; echo
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: crashes in ${failed[*]}; the inputs are in build/fuzz/crashes/" >&2
  exit 1
fi
echo "fuzz: every target ran ${seconds}s without a finding"
