#!/usr/bin/env bash
# Measures the window build of Tessary next to a bare SDL2 program of our own
# (bench/bare/bare_sdl.cpp: the same window size, the software renderer, as
# much text drawn with SDL2_ttf), both in one run, interleaved, under a
# private Xvfb display, and prints the medians next to their targets:
#
#   first frame   process start to the loading page on screen
#   game screen   process start to the first frame of the game screen
#   peak RSS      of a session (idle, then typing), from /usr/bin/time -v
#   typing        CPU of all the program's threads while 10 keys a second
#                 are typed with xdotool, in % of one core
#   idle          frames the game draws while nobody touches it
#
# The programs say themselves when a frame was presented
# (TESSARY_FRAME_REPORT, see src/engine/AppWindow.h); nothing is guessed
# from outside. A session starts from a data folder whose first-start guide
# has been closed, so the keys reach the boards.
#
#   bench/desktop.sh                    build (release), then measure
#   TESSARY_BENCH_RUNS=11 ...           start-up runs of each program (default 9)
#   TESSARY_BENCH_SESSIONS=5 ...        idle-and-typing sessions of each (default 3)
#   TESSARY_BENCH_GAME=path ...         measure another build of the game (its
#                                       assets beside it; bare_sdl from build/release)
#   TESSARY_BENCH_BEFORE=path ...       also measure an earlier build of the game (its
#                                       assets beside it), in turn with the others in
#                                       the same run, for before-and-after figures
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build/release"
runs=${TESSARY_BENCH_RUNS:-9}
sessions=${TESSARY_BENCH_SESSIONS:-3}
idle_seconds=3
typing_seconds=5
keys_per_second=10

"$root/scripts/bootstrap" "$build" -DCMAKE_BUILD_TYPE=Release -DTESSARY_TESTS=OFF
if [[ -n "${TESSARY_BENCH_GAME:-}" ]]; then
  cmake --build "$build" --target bare_sdl
  game=$TESSARY_BENCH_GAME
else
  cmake --build "$build" --target tessary bare_sdl
  game="$build/tessary"
fi
assets="$(dirname "$game")/assets"
bare="$build/bare_sdl"
before=${TESSARY_BENCH_BEFORE:-}
programs=(game bare)
[[ -n "$before" ]] && programs=(before game bare)
fonts="$assets/Game/GameRes/Fonts"

for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "bench/desktop.sh needs $tool (apt-get install xvfb xdotool)" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/tessary-desktop.XXXXXX")
xvfb_pid=""
session_pid=""
cleanup() {
  [[ -n "$session_pid" ]] && kill "$session_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A display of our own from :350 on, so no other window and no other
# helper's bench shares it.
n=350
while [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]]; do n=$((n + 1)); done
Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [[ -e /tmp/.X11-unix/X$n ]] && break; sleep 0.1; done
export DISPLAY=":$n"

now_ns() { date +%s%N; }
median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2]; else printf "%.1f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
reported() { grep -m1 "$2 drawn at" "$1" 2>/dev/null | sed -E 's/.*unix_ns=([0-9]+).*/\1/' || true; }
ms_between() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f\n", (b - a) / 1e6 }'; }
# CPU time of every thread of a process, in nanoseconds.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%d\n", s }'; }
frames_between() { awk -v from="$2" -v to="$3" '/frame drawn at/ {
    match($0, /unix_ns=[0-9]+/); t = substr($0, RSTART + 8, RLENGTH - 8) + 0; if (t >= from && t <= to) n++ }
  END { print n + 0 }' "$1"; }

# The command line of program $1 ("game" or "bare") for data folder $2.
command_of() {
  case $1 in
    game) echo "$game --data-dir $2" ;;
    before) echo "$before --data-dir $2" ;;
    *) echo "$bare $fonts/DejaVuSans.ttf $fonts/DejaVuSans-Bold.ttf" ;;
  esac
}

# A data folder whose first-start guide is closed.
prepared="$work/prepared"
mkdir -p "$prepared"
printf 'tap GameGuide/okBtn\nwait 0.3\n' >"$work/close-guide.scenario"
"$game" --headless --data-dir "$prepared" --script "$work/close-guide.scenario" >/dev/null

# 1. Start-up, the two programs in turn; each game run in a fresh data folder.
declare -A first screen
for i in $(seq "$runs"); do
  for program in "${programs[@]}"; do
    data="$work/start-$program-$i"
    mkdir -p "$data"
    start=$(now_ns)
    TESSARY_FRAME_REPORT=1 TESSARY_EXIT_AFTER_FIRST_FRAME=1 timeout 60 $(command_of "$program" "$data") \
      >/dev/null 2>"$work/start.err" || true
    page=$(reported "$work/start.err" "first frame")
    shown=$(reported "$work/start.err" "game screen")
    if [[ -z "$page" || -z "$shown" ]]; then
      echo "$program reported no frames. Its output:" >&2
      sed 's/^/  /' "$work/start.err" >&2
      exit 1
    fi
    first[$program]+="$(ms_between "$start" "$page") "
    screen[$program]+="$(ms_between "$start" "$shown") "
  done
done

# 2. Sessions, the two programs in turn: settle, idle, type; peak RSS at the end.
declare -A idle_frames idle_cpu typing_cpu peak_mib
measure_cpu() {  # $1: pid, $2: seconds; sets span_cpu (% of one core), span_from, span_to
  local c0 c1
  span_from=$(now_ns); c0=$(cpu_ns "$1")
  sleep "$2"
  c1=$(cpu_ns "$1"); span_to=$(now_ns)
  span_cpu=$(awk -v a="$c0" -v b="$c1" -v f="$span_from" -v t="$span_to" 'BEGIN { printf "%.2f", (b - a) / (t - f) * 100 }')
}
type_keys() {  # $1: window; 10 keys a second (a word, then as many Backspaces) for $2 seconds
  local delay=$((1000 / keys_per_second)) end=$(( $(date +%s) + $2 ))
  while (( $(date +%s) < end )); do
    xdotool key --window "$1" --delay "$delay" c r a n e BackSpace BackSpace BackSpace BackSpace BackSpace
  done
}
for i in $(seq "$sessions"); do
  for program in "${programs[@]}"; do
    data="$work/session-$program-$i"
    cp -r "$prepared" "$data"
    err="$work/session.err"
    TESSARY_FRAME_REPORT=2 /usr/bin/time -v -o "$work/time.txt" $(command_of "$program" "$data") >/dev/null 2>"$err" &
    session_pid=$!
    for _ in $(seq 600); do [[ -n "$(reported "$err" "game screen")" ]] && break; sleep 0.05; done
    pid=$(pgrep -P "$session_pid" -n)
    # Settled: a second without a frame (the game reports each frame).
    last=-1
    for _ in $(seq 30); do
      count=$(grep -c "frame drawn at" "$err" || true)
      [[ "$count" == "$last" ]] && break
      last=$count
      sleep 1
    done
    measure_cpu "$pid" "$idle_seconds"
    idle_cpu[$program]+="$span_cpu "
    idle_frames[$program]+="$(frames_between "$err" "$span_from" "$span_to") "
    window=$(xdotool search --sync --onlyvisible --pid "$pid" | head -1)
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    type_keys "$window" $((typing_seconds + 2)) &
    typer=$!
    sleep 1
    measure_cpu "$pid" "$typing_seconds"
    typing_cpu[$program]+="$span_cpu "
    wait "$typer" || true
    kill -TERM "$pid" 2>/dev/null || true
    wait "$session_pid" 2>/dev/null || true
    session_pid=""
    kb=$(awk -F: '/Maximum resident set size/ { gsub(/ /, "", $2); print $2 }' "$work/time.txt")
    peak_mib[$program]+="$(awk -v k="$kb" 'BEGIN { printf "%.1f", k / 1024 }') "
  done
done

med() { tr ' ' '\n' <<<"$1" | grep -v '^$' | median; }
check() { awk -v v="$1" -v limit="$2" 'BEGIN { print (v <= limit) ? "ok" : "OVER" }'; }

game_first=$(med "${first[game]}"); bare_first=$(med "${first[bare]}")
game_screen=$(med "${screen[game]}"); bare_screen=$(med "${screen[bare]}")
game_rss=$(med "${peak_mib[game]}"); bare_rss=$(med "${peak_mib[bare]}")
game_typing=$(med "${typing_cpu[game]}"); bare_typing=$(med "${typing_cpu[bare]}")
game_idle_frames=$(med "${idle_frames[game]}")
first_limit=$(awk -v b="$bare_first" 'BEGIN { printf "%.1f", 1.5 * b }')
screen_limit=$(awk -v b="$bare_first" 'BEGIN { printf "%.1f", 1000 + 1.5 * b }')
binary_bytes=$(stat -c %s "$game")
assets_bytes=$(du -sbL "$assets" | cut -f1)

echo
echo "Tessary and a bare SDL2 program, $runs start-ups and $sessions sessions each, interleaved (Xvfb $DISPLAY, software renderer)"
printf '  %-34s %10s %10s   %-22s %s\n' "median" "Tessary" "bare SDL2" "target" ""
printf '  %-34s %7s ms %7s ms   %-22s %s\n' "start to first frame" "$game_first" "$bare_first" "<= $first_limit ms" "$(check "$game_first" "$first_limit")"
printf '  %-34s %7s ms %7s ms   %-22s %s\n' "start to the game screen" "$game_screen" "$bare_screen" "<= $screen_limit ms" "$(check "$game_screen" "$screen_limit")"
printf '  %-34s %6s MiB %6s MiB   %-22s %s\n' "peak RSS" "$game_rss" "$bare_rss" "<= 30 MiB" "$(check "$game_rss" 30)"
printf '  %-34s %8s %% %8s %%   %-22s %s\n' "CPU typing $keys_per_second keys/s" "$game_typing" "$bare_typing" "<= 5 % of a core" "$(check "$game_typing" 5)"
printf '  %-34s %10s %10s   %-22s %s\n' "frames drawn while idle (${idle_seconds} s)" "$game_idle_frames" "-" "0" "$(check "$game_idle_frames" 0)"
printf '  %-34s %8s %% %8s %%\n' "CPU idle" "$(med "${idle_cpu[game]}")" "$(med "${idle_cpu[bare]}")"
if [[ -n "$before" ]]; then
  printf '  %-34s %7s ms %7s ms %6s MiB %6s %% %4s idle frames\n' "before ($(basename "$(dirname "$before")"))" \
    "$(med "${first[before]}")" "$(med "${screen[before]}")" "$(med "${peak_mib[before]}")" \
    "$(med "${typing_cpu[before]}")" "$(med "${idle_frames[before]}")"
  echo "  before runs (ms): first frame ${first[before]}| game screen ${screen[before]}"
  echo "  before sessions:  peak RSS MiB ${peak_mib[before]}| typing CPU % ${typing_cpu[before]}"
fi
echo "  runs (ms): first frame   Tessary ${first[game]}| bare ${first[bare]}"
echo "             game screen   Tessary ${screen[game]}| bare ${screen[bare]}"
echo "  sessions:  peak RSS MiB  Tessary ${peak_mib[game]}| bare ${peak_mib[bare]}"
echo "             typing CPU %  Tessary ${typing_cpu[game]}| bare ${typing_cpu[bare]}"
awk -v b="$binary_bytes" -v a="$assets_bytes" 'BEGIN { printf "  binary %.1f MiB + assets %.1f MiB\n", b / 1048576, a / 1048576 }'
