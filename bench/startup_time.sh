#!/usr/bin/env bash
# Time from process start to the first painted window, under Xvfb, for Kelvaron and for
# another solitaire program of the platform (aisleriot's "sol"), measured side by side
# in the same run. Run by hand: bench/startup_time.sh [runs]   (needs xvfb, imagemagick,
# xdotool; installs aisleriot, imagemagick and xdotool when they are missing).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
program=${KEL_PROGRAM:-build/bin/kelvaron}
[ -x "$program" ] || { echo "build first: make test (or cmake --build build)"; exit 1; }

need=()
command -v sol >/dev/null || [ -x /usr/games/sol ] || need+=(aisleriot)
command -v import >/dev/null || need+=(imagemagick)
command -v xdotool >/dev/null || need+=(xdotool)
if [ ${#need[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get install -y -qq "${need[@]}" >/dev/null
fi
sol=$(command -v sol || echo /usr/games/sol)

# Milliseconds from the start of COMMAND until the pixel at POINT (a place on the
# program's table where no card lies) turns to table green: the first painted table, not
# a splash window.
time_to_paint() {
  local point=$1; shift
  local home; home=$(mktemp -d)
  local start end pixel
  start=$(date +%s%N)
  HOME=$home XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config "$@" >/dev/null 2>&1 &
  local pid=$!
  while :; do
    pixel=$(import -window root -crop "1x1+$point" -depth 8 txt:- 2>/dev/null | tail -1 | grep -o '#[0-9A-F]\{6\}' || true)
    if [ -n "$pixel" ]; then
      local r=$((16#${pixel:1:2})) g=$((16#${pixel:3:2})) b=$((16#${pixel:5:2}))
      if (( g > r + 20 && g > b + 20 )); then break; fi
    fi
    if (( ($(date +%s%N) - start) / 1000000 > 20000 )); then break; fi
  done
  end=$(date +%s%N)
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  rm -rf "$home"
  echo $(( (end - start) / 1000000 ))
}

measure() {
  local name=$1 point=$2; shift 2
  local total=0 t
  for _ in $(seq "$runs"); do
    t=$(time_to_paint "$point" "$@")
    total=$((total + t))
  done
  echo "$name: $((total / runs)) ms to the first painted table (mean of $runs)"
}

# Both programs on one fresh X server, one after the other.
if [ -z "${KEL_STARTUP_IN_XVFB:-}" ]; then
  KEL_STARTUP_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 800x600x24" "$0" "$runs"
fi
measure Kelvaron 60+400 "$program"
measure "aisleriot sol" 280+150 "$sol"
