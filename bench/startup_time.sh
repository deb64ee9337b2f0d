#!/usr/bin/env bash
# Start-up of Kelvaron beside two other patience programs of the platform, aisleriot's
# "sol" and KDE's kpat, started in alternation on one X server (1280 x 1024): for each
# program the time from its start to its main window mapped and to its first cards
# painted, and its resident memory once it has settled (1.5 s after the cards). Every
# program opens FreeCell at once: sol and kpat by their command line, Kelvaron by a held
# game, which is what its next start after "Hold and exit" opens. Each program keeps one
# home folder through the run, so that only the first start of each (a warm-up, not
# counted) makes its settings and caches. The processor time is what each program had
# used when its first cards showed: on a busy machine it varies less than the times.
#
# Run by hand, never in CI:
#   bench/startup_time.sh [rounds]          (default 9 counted rounds)
# Prints every round, then the medians and Kelvaron's ratios to each peer. Then, unless
# KEL_STARTUP_INSTRUCTIONS=0, the instructions each program runs up to its first cards,
# counted by valgrind's callgrind in one further start each (settings made by the warm-up),
# and Kelvaron's ratio to each peer; the program is ended as soon as its cards show.
# KEL_BEFORE_PROGRAM=path/to/bin/kelvaron adds a second Kelvaron (an older build, say) to the
# same run, so that a change is measured before and after side by side.
# Kelvaron also starts fresh ("fresh" below): no held game, so it opens the game chooser, which
# is answered with Return as soon as it shows (xdotool); its first cards are FreeCell's, dealt
# from the chooser. Its times include the answer's wait; its instructions are its own.
#
# Where the instructions go (callgrind_annotate --inclusive=yes on the two counted starts,
# last measured beside sol's 583 M; a count varies by a few M from run to run, as the
# program is ended when its cards show): the held game 165 M, of which the font database
# (fontconfig, made once whatever draws the first text) 34 M, the splash's picture 19 M
# (three fonts of its own), registering the resource library 8 M (reading and fingerprinting
# the file), linking the libraries 17 M, the held game dealt and painted 35 M (its card
# faces 20 M) and the main window 12 M; the fresh start 226 M, the game chooser 93 M of it:
# its controls 21 M (five lists, of which one shows, 7 M of them), all the games listed
# 16 M and each name measured once 22 M, the preview of the chosen game 6 M, its painting
# the rest.
# Needs an X server of its own (xvfb-run), gcc with the X11 headers for the probe
# (bench/startup_probe.c), a message bus, valgrind and the peers; the missing Debian packages
# (xvfb, libx11-dev, dbus-bin, valgrind, xdotool, aisleriot, kpat) are installed with apt-get first. The build must hold
# build/bin/kelvaron and build/bench/kel-bench-held-game (make build).
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-9}
program=$(realpath "${KEL_PROGRAM:-build/bin/kelvaron}")
held_game_tool=$(realpath "${KEL_HELD_GAME_TOOL:-build/bench/kel-bench-held-game}")
[ -x "$program" ] && [ -x "$held_game_tool" ] || { echo "build first: make build"; exit 1; }

if [ -z "${KEL_STARTUP_IN_XVFB:-}" ]; then
  need=()
  command -v xvfb-run >/dev/null || need+=(xvfb)
  [ -f /usr/include/X11/Xlib.h ] || need+=(libx11-dev)
  [ -x /usr/games/sol ] || command -v sol >/dev/null || need+=(aisleriot)
  [ -x /usr/games/kpat ] || command -v kpat >/dev/null || need+=(kpat)
  command -v dbus-run-session >/dev/null || need+=(dbus-bin)
  command -v valgrind >/dev/null || need+=(valgrind)
  command -v xdotool >/dev/null || need+=(xdotool)
  if [ ${#need[@]} -gt 0 ]; then
    SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
    $SUDO apt-get install -y -qq "${need[@]}" >/dev/null
  fi
  echo "machine: $(nproc) processors, load average $(cut -d' ' -f1-3 /proc/loadavg) at the start"
  # One message bus for the whole run, as a desktop session has (kpat needs one).
  # What the bus's services say goes to a log, shown only when the run fails.
  log=$(mktemp)
  KEL_STARTUP_IN_XVFB=1 KEL_BEFORE_PROGRAM="${KEL_BEFORE_PROGRAM:+$(realpath "$KEL_BEFORE_PROGRAM")}" xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$0" "$rounds" \
    2>"$log" || { cat "$log"; rm -f "$log"; exit 1; }
  rm -f "$log"
  echo "machine: load average $(cut -d' ' -f1-3 /proc/loadavg) at the end"
  exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
gcc -O2 -o "$work/probe" bench/startup_probe.c -lX11

sol=$(command -v sol || echo /usr/games/sol)
kpat=$(command -v kpat || echo /usr/games/kpat)

# Kelvaron's data folder: the held game of FreeCell (game 1), and no newsletter prompt
# (it would come at the fifth start).
kel_data="$work/kelvaron/data/Kelvaron"
mkdir -p "$kel_data"
printf '[Preference]\r\nNews_Question=N\r\n' > "$kel_data/Cfg.dat"
"$held_game_tool" "$work/held" 1 1 >/dev/null
held=$(ls "$work/held"/Stat_e*.dat)

# The fresh start's data folder: the same preferences, never a held game.
mkdir -p "$work/fresh/data/Kelvaron"
cp "$kel_data/Cfg.dat" "$work/fresh/data/Kelvaron/"

before_program=${KEL_BEFORE_PROGRAM:-}
if [ -n "$before_program" ]; then
  mkdir -p "$work/before/data/Kelvaron"
  cp "$kel_data/Cfg.dat" "$work/before/data/Kelvaron/"
fi

# run NAME [PREFIX...]: one start of the program, its figures on one line; a prefix (a
# profiler) runs the program under it.
run() {
  local name=$1
  shift
  local home="$work/$name"
  mkdir -p "$home"
  local cmd=()
  case $name in
    kelvaron) cp "$held" "$kel_data/"; cmd=("$program") ;;
    before) cp "$held" "$home/data/Kelvaron/"; cmd=("$before_program") ;;
    fresh) cmd=("$program") ;;
    sol) cmd=("$sol" --variation freecell) ;;
    kpat) cmd=("$kpat" --gametype freecell) ;;
  esac
  local settle=1500 timeout=20000
  [ $# -gt 0 ] && settle=0 timeout=300000
  local answer=""
  if [ "$name" = fresh ]; then
    # The chooser answered with Return (its OK button) once it shows.
    xdotool search --sync --onlyvisible --name '^Open a game$' windowfocus --sync key Return \
      >/dev/null 2>&1 &
    answer=$!
  fi
  HOME=$home XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache \
    "$work/probe" "$settle" "$timeout" "$@" "${cmd[@]}" 2>/dev/null
  if [ -n "$answer" ]; then
    kill "$answer" 2>/dev/null || true
    wait "$answer" 2>/dev/null || true
  fi
}

declare -A mapped cards memory cpu
programs=(kelvaron fresh sol kpat)
[ -n "$before_program" ] && programs=(kelvaron before fresh sol kpat)
for name in "${programs[@]}"; do run "$name" >/dev/null; done # warm-up
for ((r = 1; r <= rounds; r++)); do
  line="round $r:"
  for ((i = 0; i < ${#programs[@]}; i++)); do
    name=${programs[$(((i + r) % ${#programs[@]}))]}
    read -r m c k u < <(run "$name")
    mapped[$name]+="$m "
    cards[$name]+="$c "
    memory[$name]+="$k "
    cpu[$name]+="$u "
    line+="  $name $m/$c ms ${u} ms cpu ${k} kB"
  done
  echo "$line"
done

# The median of the numbers on standard input; runs that never got there (-1) left out.
median() { tr ' ' '\n' | grep -E '^[0-9]' | sort -n | awk '{v[NR]=$1} END {if (NR == 0) print -1; else print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }
echo
printf '%-10s %12s %17s %18s %12s\n' program "window (ms)" "first cards (ms)" "processor (ms)" "memory (MB)"
declare -A med_m med_c med_k med_u
for name in "${programs[@]}"; do
  med_m[$name]=$(echo "${mapped[$name]}" | median)
  med_c[$name]=$(echo "${cards[$name]}" | median)
  med_k[$name]=$(echo "${memory[$name]}" | median)
  med_u[$name]=$(echo "${cpu[$name]}" | median)
  awk -v n="$name" -v m="${med_m[$name]}" -v c="${med_c[$name]}" -v k="${med_k[$name]}" \
    -v u="${med_u[$name]}" 'BEGIN {printf "%-10s %12s %17s %18s %12.1f\n", n, m, c, u, k / 1024}'
done
echo
for peer in sol kpat; do
  awk -v p="$peer" -v m="${med_m[kelvaron]}" -v c="${med_c[kelvaron]}" -v k="${med_k[kelvaron]}" \
    -v pm="${med_m[$peer]}" -v pc="${med_c[$peer]}" -v pk="${med_k[$peer]}" \
    -v u="${med_u[kelvaron]}" -v pu="${med_u[$peer]}" \
    'BEGIN {printf "Kelvaron / %-5s window %.2f  first cards %.2f  processor %.2f  memory %+.1f MB\n", p, m / pm, c / pc, u / pu, (k - pk) / 1024}'
done

[ "${KEL_STARTUP_INSTRUCTIONS:-1}" = 0 ] && exit 0
# The instructions up to the first cards: the probe ends the program (SIGTERM) as soon as
# its cards show, and callgrind writes its count as the program ends.
echo
declare -A instructions
for name in "${programs[@]}"; do
  out="$work/callgrind.$name"
  PROBE_EXIT_WAIT_MS=60000 run "$name" valgrind --tool=callgrind --callgrind-out-file="$out.%p" \
    --trace-children=no >/dev/null || true
  total=$(cat "$out".* 2>/dev/null | awk '/^summary:/ {s += $2} /^totals:/ {t += $2} END {print (s > 0 ? s : t) + 0}')
  instructions[$name]=$total
  awk -v n="$name" -v t="$total" 'BEGIN {printf "%-10s %8.1f M instructions to the first cards\n", n, t / 1e6}'
done
for peer in sol kpat; do
  for name in kelvaron before fresh; do
    [ -n "${instructions[$name]:-}" ] || continue
    goal=0.3
    [ "$name" = fresh ] && goal=0.35
    awk -v n="$name" -v p="$peer" -v k="${instructions[$name]}" -v s="${instructions[$peer]}" -v g="$goal" \
      'BEGIN {printf "instructions %s / %-5s %.2f%s\n", n, p, (s > 0 ? k / s : 0), (p == "sol" ? "  (goal: at most " g ")" : "")}'
  done
done
