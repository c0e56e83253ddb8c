#!/usr/bin/env bash
# Builds the fuzz targets (the asan preset: clang with libFuzzer, AddressSanitizer and UBSan;
# the same build that runs the sanitized test suites) and runs each one
# for a while on its seed corpus: `bash scripts/fuzz.sh [seconds per target, default 30]`.
# The committed corpus is only read: new inputs go to a temporary folder. Fails if any target
# finds a crash, a leak or undefined behaviour; the input that did it is kept and named.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
jobs=${MARVOLT_JOBS:-$(nproc)}

cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs" --target fuzz-all

# Which corpus folder feeds which target.
corpus_of() {
  case "$1" in
    RoomMessageFuzz|RoomServiceFuzz) echo room_message ;;
    SaveRecordFuzz) echo save_record ;;
    CompletedQuestsFuzz) echo completed_quests ;;
    InventoryFuzz) echo inventory ;;
    LogQueueFuzz) echo log_queue ;;
    PreferencesFuzz) echo preferences ;;
    HttpAnswerFuzz) echo http_answer ;;
    TextTableFuzz) echo text_table ;;
    SceneFileFuzz) echo scene_file ;;
    ServiceRequestFuzz) echo service_request ;;
    *) echo "$1" ;;
  esac
}
work=$(mktemp -d /tmp/marvolt-fuzz.XXXXXX)
trap 'rm -rf "$work"' EXIT

# One target: its figures on one line, or the tail of its log and its input on a finding.
run_target() {
  local exe=$1 name=${1##*/fuzz-}
  local seeds="tests/fuzz/corpus/$(corpus_of "$name")"
  mkdir -p "$work/$name/new" "$work/$name/crash"
  if "$exe" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$work/$name/crash/" \
      "$work/$name/new" "$seeds" > "$work/$name/log" 2>&1; then
    echo "fuzz: $name ${seconds}s on $seeds: $(grep -E 'stat::number_of_executed_units' "$work/$name/log" | awk '{print $2}') runs"
  else
    tail -n 40 "$work/$name/log"
    mkdir -p build/asan/crashes && cp -r "$work/$name/crash" "build/asan/crashes/$name"
    echo "fuzz: $name FOUND A FAULT; the input is in build/asan/crashes/$name"
    return 1
  fi
}
export -f run_target corpus_of
export seconds work
if ! ls build/asan/bin/fuzz-* | xargs -P "$jobs" -n 1 bash -c 'run_target "$1"' _; then
  echo "fuzz: a target found a fault (above)" >&2
  exit 1
fi
echo "fuzz: every target ran ${seconds}s without a finding"
