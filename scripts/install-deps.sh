#!/usr/bin/env bash
# Installs the packages the build, the tests, the benchmarks and `make run` need on a
# minimal Debian 12, and nothing that is already there. Quiet when nothing is missing.
set -euo pipefail

packages=(
  # compilers and build tools; clang for the sanitizer and fuzzing builds (make clang, make fuzz)
  build-essential cmake pkg-config clang
  # Qt 6 (the OpenGL headers its Gui package asks for come with qt6-base-dev)
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev
  # sounds: PulseAudio's client headers; the client library is loaded only when a sound plays
  libpulse-dev
  # the offscreen and Xvfb platforms draw text: the art generator and the screenshots need a font
  fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  libjpeg62-turbo-dev
  # the resource library's compressed resources, read one at a time
  libzstd-dev
  # make run without a display, and the start-up benchmark
  xvfb xauth x11-utils imagemagick xdotool
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
log=$(mktemp)
if ! { $SUDO apt-get update -qq && $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
  cat "$log"
  rm -f "$log"
  echo "install-deps: installing the packages above failed" >&2
  exit 1
fi
rm -f "$log"
