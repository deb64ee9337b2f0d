#!/usr/bin/env bash
# Processor time of Kelvaron at play, on an X server of its own (1280 x 1024): the cost of a
# new deal (F2, with the deal animation and the opening autoplay of the default settings)
# and the share of a core that the Game Demo takes (its moves and the pauses between
# them). The program opens FreeCell from a held game, as bench/startup_time.sh does.
#
# Run by hand, never in CI:
#   bench/play_cpu.sh [deals]          (default 5 new deals; the demo runs 20 seconds)
# Prints each deal's processor time, their median, and the demo's share of a core.
# Goals: a new deal under 100 ms of processor time, the demo under 5% of a core.
#
# Needs xvfb-run, xdotool and a message bus (dbus-run-session); the missing Debian packages
# (xvfb, xdotool, dbus-bin) are installed with apt-get first. The build must hold
# build/bin/kelvaron and build/bench/kel-bench-held-game (make build).
set -euo pipefail
cd "$(dirname "$0")/.."
deals=${1:-5}
program=$(realpath "${KEL_PROGRAM:-build/bin/kelvaron}")
held_game_tool=$(realpath "${KEL_HELD_GAME_TOOL:-build/bench/kel-bench-held-game}")
[ -x "$program" ] && [ -x "$held_game_tool" ] || { echo "build first: make build"; exit 1; }

if [ -z "${KEL_PLAY_IN_XVFB:-}" ]; then
  need=()
  command -v xvfb-run >/dev/null || need+=(xvfb)
  command -v xdotool >/dev/null || need+=(xdotool)
  command -v dbus-run-session >/dev/null || need+=(dbus-bin)
  if [ ${#need[@]} -gt 0 ]; then
    SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
    $SUDO apt-get install -y -qq "${need[@]}" >/dev/null
  fi
  echo "machine: $(nproc) processors, load average $(cut -d' ' -f1-3 /proc/loadavg) at the start"
  log=$(mktemp)
  KEL_PLAY_IN_XVFB=1 xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$0" "$deals" \
    2>"$log" || { cat "$log"; rm -f "$log"; exit 1; }
  rm -f "$log"
  echo "machine: load average $(cut -d' ' -f1-3 /proc/loadavg) at the end"
  exit 0
fi

work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
data="$work/data/Kelvaron"
mkdir -p "$data"
printf '[Preference]\r\nNews_Question=N\r\n' > "$data/Cfg.dat"
"$held_game_tool" "$data" 1 1 >/dev/null

# Processor time the program has used so far, in milliseconds.
ticks=$(getconf CLK_TCK)
cpu_ms() { awk -v t="$ticks" '{print int(($14 + $15) * 1000 / t)}' "/proc/$pid/stat"; }

HOME=$work XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config "$program" >/dev/null 2>&1 &
pid=$!
window=""
for _ in $(seq 100); do
  # The main window's caption names the game in brackets.
  window=$(xdotool search --onlyvisible --pid "$pid" --name '\[' 2>/dev/null | head -1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "no window"; exit 1; }
sleep 3 # the start and the opening autoplay are over
window=$(xdotool search --onlyvisible --pid "$pid" --name '\[' | head -1)
# Without a window manager the window is given the keyboard by hand.
xdotool windowfocus --sync "$window"

costs=()
for ((d = 1; d <= deals; d++)); do
  before=$(cpu_ms)
  xdotool key F2
  sleep 5 # the deal animation and the opening autoplay
  costs+=($(($(cpu_ms) - before)))
  echo "new deal $d: ${costs[-1]} ms of processor time"
done
median=$(printf '%s\n' "${costs[@]}" | sort -n | awk '{v[NR]=$1} END {print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}')
echo "new deal: median ${median} ms of processor time (goal: under 100 ms)"

# The Game Demo from the menu: Game, Tutor, Game Demo.
xdotool key alt+g; sleep 0.5; xdotool key o; sleep 0.5; xdotool key d
sleep 2
before=$(cpu_ms)
sleep 20
used=$(($(cpu_ms) - before))
awk -v u="$used" 'BEGIN {printf "game demo: %.1f%% of a core over 20 s (goal: under 5%%)\n", u / 200}'
