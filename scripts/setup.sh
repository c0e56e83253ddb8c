#!/usr/bin/env bash
# Installs every Debian package the project builds, tests and runs with.
# Safe to run again: apt-get skips what is already installed.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang lld pkg-config git
  nlohmann-json3-dev libcurl4-openssl-dev ca-certificates
  libsqlite3-dev sqlite3 libpq-dev postgresql
  libboost-dev libenet-dev libsodium-dev libfmt-dev
  libsdl2-dev libasound2-dev libharfbuzz-dev libfribidi-dev libfreetype-dev
  fonts-noto-core fonts-dejavu-core fonts-font-awesome libglew-dev libgl-dev libstb-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth libgl1-mesa-dri wrk nginx-light libclang-rt-14-dev
  unicode-data python3
  clang-16 libclang-rt-16-dev
  clang-format clang-tidy
  nodejs chromium chromium-driver
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "setup: all packages present"
fi

# The browser test's driver (playwright-core), exactly as locked; it drives the chromium above,
# so no browser is downloaded.
# Debian's nodejs comes without npm, NodeSource's with it: Debian's npm only where none is there.
if ! command -v npm >/dev/null 2>&1; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends npm
fi
browser_tests="$(cd "$(dirname "$0")/.." && pwd)/tests/browser"
if [ ! -d "$browser_tests/node_modules/playwright-core" ]; then
  (cd "$browser_tests" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund)
fi
