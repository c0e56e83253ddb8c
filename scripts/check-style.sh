#!/usr/bin/env bash
# Checks the house style: the layout of every C++ file against .clang-format, the plain-text
# rules of .editorconfig on every tracked text file, and clang-tidy (.clang-tidy) on the C++
# sources changed since the previous commit, or on every source with --all-tidy. clang-tidy reads
# the compile commands of build/dev (or $MARVOLT_BUILD_DIR), configured here when missing.
# Prints each file that breaks a rule and exits with 1 if there is any.
# Files listed in .clang-format-pending predate the house layout and are not held to it yet; a
# file leaves the list once it is formatted (clang-format -i FILE), and no file joins it.
# Usage: check-style.sh [--all-tidy | --since REV | --no-tidy]   (CI runs --no-tidy)
set -euo pipefail
cd "$(dirname "$0")/.."

since="HEAD~1"
all_tidy=0
case "${1:-}" in
  --all-tidy) all_tidy=1 ;;
  --since) since="$2" ;;
  --no-tidy) since="" ;;
  "") ;;
  *) echo "usage: check-style.sh [--all-tidy | --since REV | --no-tidy]" >&2; exit 2 ;;
esac
jobs="${MARVOLT_JOBS:-$(nproc)}"
build="${MARVOLT_BUILD_DIR:-build/dev}"
failed=0

pending=.clang-format-pending
mapfile -t cpp < <(git ls-files '*.cpp' '*.h' | grep -vxF -f <(grep -v '^#' "$pending" 2>/dev/null || true))
echo "check-style: clang-format on ${#cpp[@]} files ($(grep -vc '^#' "$pending" 2>/dev/null || echo 0) still pending)"
# One name a line per file that clang-format would change (or cannot check). Fifty files to a
# run, since starting clang-format costs more than checking a file; only a run that finds
# something checks its files one by one, to name them.
mapfile -t unformatted < <(printf '%s\0' "${cpp[@]}" |
  xargs -0 -r -n 50 -P "$jobs" sh -c 'clang-format --dry-run -Werror "$@" >/dev/null 2>&1 && exit 0
    for f; do clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || echo "$f"; done' _ | sort)
if [ ${#unformatted[@]} -gt 0 ]; then
  printf '  not formatted: %s\n' "${unformatted[@]}"
  echo "check-style: ${#unformatted[@]} files differ from .clang-format (clang-format -i FILE fixes one)"
  failed=1
fi

# Text files: no carriage returns, no trailing blanks, a final newline.
# Texts of others (font licences) and test inputs stay as they are, as .editorconfig says.
mapfile -t text < <(git ls-files | grep -E '\.(cpp|h|cmake|txt|sh|json|md|yml|yaml|glsl|frag|vert)$|^\.ci/run$|^\.clang-|^\.editorconfig$' |
  grep -vE '^(assets/fonts|tests/data)/')
# One pass over all of them (a few processes per file made this step take minutes).
mapfile -t bad_lines < <(perl -e '
  for my $f (@ARGV) {
    next unless -f $f && -s $f;
    open(my $h, "<:raw", $f) or next;
    my $t = do { local $/; <$h> };
    my $problem = $t =~ /\r/ ? "carriage return"
                : ($f !~ /\.md$/ && $t =~ /[ \t]$/m) ? "trailing blank"
                : substr($t, -1) ne "\n" ? "no final newline" : "";
    print "  $f: $problem\n" if $problem;
  }' "${text[@]}")
bad_text=${#bad_lines[@]}
[ $bad_text -eq 0 ] || printf '%s\n' "${bad_lines[@]}"
if [ $bad_text -gt 0 ]; then
  echo "check-style: $bad_text text files break .editorconfig"
  failed=1
fi

if [ -z "$since" ]; then
  tidy=()
elif [ $all_tidy -eq 1 ]; then
  mapfile -t tidy < <(git ls-files '*.cpp' | grep -v '^tests/layers/')
elif git rev-parse -q --verify "$since^{commit}" >/dev/null; then
  mapfile -t tidy < <(git diff --name-only --diff-filter=d "$since" -- '*.cpp' | grep -v '^tests/layers/' || true)
else
  echo "check-style: no commit $since to compare with (a shallow clone?); clang-tidy left out"
  tidy=()
fi
if [ ${#tidy[@]} -gt 0 ]; then
  [ -f "$build/compile_commands.json" ] || cmake --preset dev >/dev/null
  echo "check-style: clang-tidy on ${#tidy[@]} files"
  # Files outside the build (such as a fuzz target of another preset) have no compile command.
  mapfile -t tidy < <(for f in "${tidy[@]}"; do grep -q "\"file\": \"$PWD/$f\"" "$build/compile_commands.json" && echo "$f"; done || true)
  log=$(mktemp)
  trap 'rm -f "$log"' EXIT
  printf '%s\0' "${tidy[@]}" | xargs -0 -r -n 1 -P "$jobs" clang-tidy -p "$build" --quiet >"$log" 2>/dev/null || true
  mapfile -t flagged < <(sed -n 's#^\(/[^:]*\):[0-9]*:[0-9]*: \(warning\|error\): .*#\1#p' "$log" | sed "s#^$PWD/##" | sort -u)
  if [ ${#flagged[@]} -gt 0 ]; then
    grep -E ': (warning|error): ' "$log" | sed "s#^$PWD/##" | sort -u
    echo "check-style: clang-tidy flags ${#flagged[@]} files"
    failed=1
  fi
fi

[ $failed -eq 0 ] && echo "check-style: clean"
exit $failed
