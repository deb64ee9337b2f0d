#!/usr/bin/env bash
# Processor time of Kelvaron at play beside aisleriot's "sol", on one X server of their own
# (1280 x 1024): the cost of a new deal (F2 in Kelvaron, with the deal animation and the
# opening autoplay of the default settings; Ctrl+N in sol), the share of a core an idle
# window with a game in progress takes over 60 seconds, and the share of a core that
# Kelvaron's Game Demo takes (its moves and the pauses between them). Both programs open
# FreeCell: Kelvaron from a held game, as bench/startup_time.sh does, sol by its command line.
# The deals alternate between the programs, so that a changing load weighs on both alike;
# the idle windows are measured over the same 60 seconds.
#
# Run by hand, never in CI:
#   bench/play_cpu.sh [deals]          (default 9 new deals each; the demo runs 20 seconds)
# KEL_BEFORE_PROGRAM=path/to/bin/kelvaron adds a second Kelvaron (an older build, say) to the
# same run, so that a change is measured before and after side by side.
# Prints each deal's processor time, the medians, the ratio to sol, the idle shares and the
# demo's share of a core.
# Goals: a new deal at most 1.5 times sol's processor time, an idle window with a game in
# progress at most 0.2% of a core, the demo under 5% of a core.
#
# Figures (8 processors shared with other builds, load average about 30; medians):
#   before the deal's cards waited for their flights' frames and the clock drew from
#   pictures laid out once: new deal 131 ms, sol 11 ms (11.9 times); idle 0.297% of a core,
#   sol 0.000%.
#   after: new deal 108 ms, sol 9 ms (12.0 times); idle 0.255%, sol 0.000%.
#   The same two builds side by side on two X servers of their own at the same time, two
#   runs of 8 deals each: new deal 102 and 105 ms before, 83 and 98 ms after; idle 0.255%
#   and 0.205% before, 0.223% and 0.230% after: the idle difference is within what two runs
#   of 60 s differ by on this machine.
#   Flights waiting for their frames in the event loop, each frame painted when it is shown,
#   against the build before it, all three side by side in one run of 11 deals (load average
#   about 21 to 28, the machine shared with other builds): new deal 73 ms, before 67 ms, sol
#   14 ms (5.2 and 4.8 times); idle 0.178%, before 0.175%, sol 0.000%. In another run sol
#   took 9 ms. Processor time counts only what each program ran, but a loaded machine makes
#   every system call and switch dearer, sol's light deal most of all.
#   A frame's areas painted as one rectangle for each group of them that lie together (the
#   deal's source, the card in flight) instead of the many bands of rows that areas far
#   apart were cut into, and the screen's rate read once a second instead of at every pause,
#   against the build before them, side by side (load average about 9 to 13): two runs of
#   11 deals, new deal 88 and 67 ms, before 91 and 69 ms, sol 24 and 18 ms (3.7 times, before
#   3.8); two runs of 15 deals without sol, 59 and 76 ms against 63 and 83 ms. The idle
#   window is unchanged (0.187%, before 0.185%), the demo 0.8% of a core. A frame paints
#   about 5 rectangles instead of up to 25 (about 80 frames a deal). The display's pictures
#   sent through the socket instead of shared memory (QT_XCB_NO_MITSHM=1) cost more, not
#   less: 85 ms against 76 in the same run, for the table's large paints (the new deal's
#   first picture) then go through the socket in pieces that the server has to take first.
# Where a new deal's time goes now (perf with call graphs, FreeCell, 4 deals, about 80
# frames of the screen a deal at 60 Hz, about 85 ms a deal under that load): the frames
# about 52 ms, that is about 0.65 ms a frame: the thread's wake-up after each frame's sleep
# 8.5 ms (a wake-up costs this machine about 0.15 ms), the round trip to the display
# server before a frame that overlaps the last one is drawn into the shared picture 6.5 ms
# in the program's thread and as much again in Qt's thread that reads the display's
# replies, the widget's paint 7.5 ms (mostly the copy into the shared picture), the
# window's repaint machinery around it 9 ms, the copy to the screen 3 ms, drawing the
# flying cards 6 ms (the copies of their pixels); the rest of the deal about 33 ms: the
# records of the game the new deal ends (journal written and synced, records appended, the
# preferences written and synced) about 4 ms and the rest of the game end 3, the deal's
# cards shown and laid between their flights 6, the bare table 2, the opening autoplay
# outside its flights 2, the rounds of messages during the deal 3, the event loop after it
# and the clock's ticks about 6. Sol does not animate its deal: its whole deal takes 5 to
# 25 ms, less than a third of the deal's frames alone, whose wake-ups, round trips and
# repaints are those of the window system and not of the drawing. The goal cannot be met
# with the deal animated as the preferences set it: 1.5 times sol's 18 ms is 27 ms, and the
# 80 frames' wake-ups and round trips to the display alone take about 25 ms here.
# An idle window spends its time on the clock's one tick a second: the paint of its field
# (again with a round trip to the display server before the paint) and the loop's wake-up.
# Two Kelvarons are told apart by the process id of their windows (xdotool search --all):
# the caption alone matches either, and sol's window too.
#
# Needs xvfb-run, xdotool, a message bus (dbus-run-session) and sol; the missing Debian
# packages (xvfb, xdotool, dbus-bin, aisleriot) are installed with apt-get first. The build
# must hold build/bin/kelvaron and build/bench/kel-bench-held-game (make build).
set -euo pipefail
cd "$(dirname "$0")/.."
deals=${1:-9}
program=$(realpath "${KEL_PROGRAM:-build/bin/kelvaron}")
held_game_tool=$(realpath "${KEL_HELD_GAME_TOOL:-build/bench/kel-bench-held-game}")
before=""
[ -n "${KEL_BEFORE_PROGRAM:-}" ] && before=$(realpath "$KEL_BEFORE_PROGRAM")
[ -x "$program" ] && [ -x "$held_game_tool" ] || { echo "build first: make build"; exit 1; }

if [ -z "${KEL_PLAY_IN_XVFB:-}" ]; then
  need=()
  command -v xvfb-run >/dev/null || need+=(xvfb)
  command -v xdotool >/dev/null || need+=(xdotool)
  command -v dbus-run-session >/dev/null || need+=(dbus-bin)
  [ -x /usr/games/sol ] || command -v sol >/dev/null || need+=(aisleriot)
  if [ ${#need[@]} -gt 0 ]; then
    SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
    $SUDO apt-get install -y -qq "${need[@]}" >/dev/null
  fi
  echo "machine: $(nproc) processors, load average $(cut -d' ' -f1-3 /proc/loadavg) at the start"
  log=$(mktemp)
  KEL_PLAY_IN_XVFB=1 KEL_BEFORE_PROGRAM="$before" \
    xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$0" "$deals" \
    2>"$log" || { cat "$log"; rm -f "$log"; exit 1; }
  rm -f "$log"
  echo "machine: load average $(cut -d' ' -f1-3 /proc/loadavg) at the end"
  exit 0
fi

work=$(mktemp -d)
declare -A pid window key caption_of
programs=()
cleanup() {
  for name in "${programs[@]}"; do kill "${pid[$name]}" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
sol=$(command -v sol || echo /usr/games/sol)
ticks=$(getconf CLK_TCK)
# Processor time a program has used so far, in milliseconds. The scheduler's count of each
# thread (nanoseconds) is summed where the system keeps it: /proc/PID/stat counts in steps
# of 10 ms, as coarse as a whole new deal of a light program.
cpu_ms() {
  local p=${pid[$1]}
  if [ -r "/proc/$p/schedstat" ]; then
    cat /proc/"$p"/task/*/schedstat 2>/dev/null | awk '{ns += $1} END {printf "%d\n", ns / 1000000}'
  else
    awk -v t="$ticks" '{print int(($14 + $15) * 1000 / t)}' "/proc/$p/stat"
  fi
}
median() { sort -n | awk '{v[NR]=$1} END {print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }

# Starts a program with a home of its own; its main window is the first visible one whose
# caption matches.
start() {
  local name=$1 caption=$2
  shift 2
  local home="$work/$name"
  mkdir -p "$home/data" "$home/config" "$home/cache"
  HOME=$home XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache \
    "$@" >/dev/null 2>&1 &
  pid[$name]=$!
  programs+=("$name")
  local w=""
  for _ in $(seq 150); do
    w=$(xdotool search --all --onlyvisible --pid "${pid[$name]}" --name "$caption" 2>/dev/null | head -1 || true)
    [ -n "$w" ] && break
    sleep 0.1
  done
  [ -n "$w" ] || { echo "$name: no window"; exit 1; }
  window[$name]=$w
  caption_of[$name]=$caption
}

# Kelvaron's data folder: the held game of FreeCell (game 1), no newsletter prompt.
kelvaron_home() {
  local data="$work/$1/data/Kelvaron"
  mkdir -p "$data"
  printf '[Preference]\r\nNews_Question=N\r\n' > "$data/Cfg.dat"
  "$held_game_tool" "$data" 1 1 >/dev/null
}
# The main window's caption names the game in brackets.
kelvaron_home kelvaron
start kelvaron '\[' "$program"
key[kelvaron]=F2
if [ -n "$before" ]; then
  kelvaron_home before
  start before '\[' "$before"
  key[before]=F2
fi
start sol 'FreeCell' "$sol" --variation freecell
key[sol]=ctrl+n
sleep 3 # the starts and the opening autoplay are over
# The window first found may have been one the program replaced as it started.
for name in "${programs[@]}"; do
  window[$name]=$(xdotool search --all --onlyvisible --pid "${pid[$name]}" --name "${caption_of[$name]}" | head -1)
done

declare -A costs
for ((d = 1; d <= deals; d++)); do
  line="new deal $d:"
  for name in "${programs[@]}"; do
    # Without a window manager the window is given the keyboard by hand.
    xdotool windowfocus --sync "${window[$name]}"
    before_ms=$(cpu_ms "$name")
    xdotool key "${key[$name]}"
    sleep 5 # the deal animation and the opening autoplay
    cost=$(($(cpu_ms "$name") - before_ms))
    costs[$name]+="$cost "
    line+="  $name ${cost} ms"
  done
  echo "$line"
done
echo
declare -A med
for name in "${programs[@]}"; do
  med[$name]=$(echo "${costs[$name]}" | tr ' ' '\n' | grep -E '^[0-9]' | median)
  awk -v n="$name" -v m="${med[$name]}" \
    'BEGIN {printf "new deal, median processor time: %-9s %6.1f ms\n", n, m}'
done
for name in "${programs[@]}"; do
  [ "$name" = sol ] && continue
  awk -v n="$name" -v m="${med[$name]}" -v s="${med[sol]}" \
    'BEGIN {printf "new deal: %s / sol %.2f (goal: at most 1.5)\n", n, (s > 0 ? m / s : 0)}'
done

# Idle with a game in progress (each program has just dealt), all over the same 60 s.
echo
declare -A idle_before
for name in "${programs[@]}"; do idle_before[$name]=$(cpu_ms "$name"); done
sleep 60
for name in "${programs[@]}"; do
  used=$(($(cpu_ms "$name") - ${idle_before[$name]}))
  awk -v n="$name" -v u="$used" \
    'BEGIN {printf "idle, game in progress: %-9s %5d ms over 60 s, %.3f%% of a core (goal: at most 0.2%%)\n", n, u, u / 600}'
done

# The Game Demo from the menu: Game, Tutor, Game Demo.
echo
for name in "${programs[@]}"; do
  [ "$name" = sol ] && continue
  xdotool windowfocus --sync "${window[$name]}"
  xdotool key alt+g; sleep 0.5; xdotool key o; sleep 0.5; xdotool key d
  sleep 2
  before_ms=$(cpu_ms "$name")
  sleep 20
  used=$(($(cpu_ms "$name") - before_ms))
  awk -v n="$name" -v u="$used" 'BEGIN {printf "game demo: %s %.1f%% of a core over 20 s (goal: under 5%%)\n", n, u / 200}'
  # The demo ends with Escape before the next program's.
  xdotool key Escape; sleep 1
done
