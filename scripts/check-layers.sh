#!/usr/bin/env bash
# Checks every quoted #include of the source tree against the layers of the build:
#   engine/<folder>  may include its own folder and the engine folders it builds on, directly or
#                    through another (the ENGINE_LAYERS table of cmake/EngineLibraries.cmake);
#                    never a game folder, host/, frontend/, app/ or services/;
#   game folders     (the GAME_SOURCES folders of CMakeLists.txt) may include engine/ and the game;
#   host/            also the game; frontend/ also host/;
#   services/<name>  engine/ and its own folder;
#   bot/             engine/ and its own folder only (the bot plays through the screen and the
#                    touch input, never through the game's code); host/ may include it.
# app/ (the main()s) and tests/ may include anything. Prints one "file:line: ..." line per include
# that breaks a layer and exits with 1 if there is any.
# Usage: check-layers.sh [source root]   (default: this repository)
set -euo pipefail
root="${1:-$(dirname "$0")/..}"
cd "$root"

layers=$(sed -n '/^set(ENGINE_LAYERS/,/^)/p' cmake/EngineLibraries.cmake | grep -o '"[a-z_]*:[a-z_,]*"' | tr -d '"')
game=$(sed -n 's/^marvolt_glob(GAME_SOURCES \(.*\))$/\1/p' CMakeLists.txt)
if [ -z "$layers" ] || [ -z "$game" ]; then
  echo "check-layers: no ENGINE_LAYERS table in cmake/EngineLibraries.cmake or no GAME_SOURCES in CMakeLists.txt" >&2
  exit 2
fi

dirs=()
for d in engine host frontend services bot $game; do [ -d "$d" ] && dirs+=("$d"); done
# xargs gives 123 when any run of awk found something.
find "${dirs[@]}" -name '*.h' -o -name '*.cpp' | LC_ALL=C sort |
  xargs -r awk -v layers="$layers" -v game="$game" '
    BEGIN {
      n = split(layers, entries, "\n")
      for (i = 1; i <= n; i++) {
        split(entries[i], kv, ":")
        direct[kv[1]] = kv[2]
      }
      split(game, g, " ")
      for (i in g) isGame[g[i]] = 1
    }
    # The engine folders a folder may include: itself and every folder it builds on, through any chain.
    function reach(folder,    todo, seen, out, list, m, i, f, deps) {
      todo[1] = folder; m = 1; seen[folder] = 1; out = " " folder " "
      for (i = 1; i <= m; i++) {
        f = todo[i]
        deps = (f in direct) ? direct[f] : "runtime,data"
        split(deps, list, ",")
        for (d in list) if (list[d] != "" && !(list[d] in seen)) {
          seen[list[d]] = 1; todo[++m] = list[d]; out = out list[d] " "
        }
      }
      return out
    }
    # Above the engine: the game, then host/, then frontend/; each may include its own rank and below.
    function rank(folder) {
      return isGame[folder] ? 1 : folder == "host" ? 2 : folder == "frontend" ? 3 : 0
    }
    function fail(why) {
      printf "%s:%d: %s\n", FILENAME, FNR, why
      bad = 1
    }
    /^[ \t]*#[ \t]*include[ \t]*"/ {
      match($0, /"[^"]*"/)
      inc = substr($0, RSTART + 1, RLENGTH - 2)
      split(FILENAME, from, "/")
      split(inc, to, "/")
      if (!(2 in to)) {
        fail("\"" inc "\" names no folder; include it by its path from the source root")
      } else if (from[1] == "engine") {
        if (!(from[2] in reachable)) reachable[from[2]] = reach(from[2])
        if (to[1] != "engine")
          fail("engine/ must not include \"" inc "\" (engine code never includes " to[1] "/)")
        else if (index(reachable[from[2]], " " to[2] " ") == 0)
          fail("engine/" from[2] " does not build on engine/" to[2] " (see ENGINE_LAYERS) but includes \"" inc "\"")
      } else if (to[1] == "engine") {
        # every layer above the engine may use it
      } else if (from[1] == "bot") {
        if (to[1] != "bot")
          fail("bot/ may include only engine/ and bot/, not \"" inc "\"")
      } else if (to[1] == "bot") {
        if (from[1] != "host")
          fail(from[1] "/ must not include \"" inc "\" (only host/ runs the bot)")
      } else if (from[1] == "services") {
        if (to[1] != "services" || to[2] != from[2])
          fail("services/" from[2] " may include only engine/ and services/" from[2] "/, not \"" inc "\"")
      } else if (rank(from[1]) > 0 && (rank(to[1]) == 0 || rank(to[1]) > rank(from[1]))) {
        fail(from[1] "/ must not include \"" inc "\"")
      }
    }
    END { exit bad }
  ' || exit 1
