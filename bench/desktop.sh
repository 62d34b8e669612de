#!/usr/bin/env bash
# Measures Tessary as a desktop player feels it, on a release build:
#
#   start-up   time from process start to the first drawn frame of the game
#              screen (median of several runs, each with a fresh data folder)
#   idle       CPU per second and frames drawn while nobody touches the game
#   typing     CPU per second and frame times while keys are typed
#   memory     peak resident memory of a session (/usr/bin/time -v)
#   size       the binary plus the assets
#
# With no display it runs the game under Xvfb (installed when missing, as
# scripts/bootstrap installs packages). Keys are typed with xdotool when it is
# there, else by the game's own synthetic typing (TESSARY_SYNTHETIC_TYPING).
# The game reports its frames on stderr when TESSARY_FRAME_REPORT is set.
#
#   bench/desktop.sh              build, then measure
#   TESSARY_BENCH_RUNS=11 ...     start-up runs (default 7)
#   TESSARY_BENCH_GAME=path ...   measure another build of the game
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build/release"
runs=${TESSARY_BENCH_RUNS:-7}
idle_seconds=5
typing_seconds=5
keys_per_second=10

if [[ -n "${TESSARY_BENCH_GAME:-}" ]]; then
  game=$TESSARY_BENCH_GAME
  assets="$(dirname "$game")/assets"
else
  "$root/scripts/bootstrap" "$build" -DCMAKE_BUILD_TYPE=Release -DTESSARY_TESTS=OFF
  cmake --build "$build" --target tessary
  game="$build/tessary"
  assets="$build/assets"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/tessary-desktop.XXXXXX")
xvfb_pid=""
session_pid=""
cleanup() {
  [[ -n "$session_pid" ]] && kill "$session_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

install_packages() {
  local sudo_cmd=()
  if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "$@"
}

ensure_display() {
  if [[ -n "${DISPLAY:-}" ]]; then return; fi
  if ! command -v Xvfb >/dev/null; then
    echo "No display and no Xvfb: installing xvfb"
    install_packages xvfb xauth
  fi
  local n=90
  while [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]]; do n=$((n + 1)); done
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do [[ -e /tmp/.X11-unix/X$n ]] && break; sleep 0.1; done
  export DISPLAY=":$n"
  echo "Running under Xvfb on $DISPLAY"
}

ensure_xdotool() {
  command -v xdotool >/dev/null && return 0
  install_packages xdotool >/dev/null 2>&1 || true
  command -v xdotool >/dev/null
}

now_ns() { date +%s%N; }

# The unix_ns of the first line of $1 matching $2, waiting up to $3 seconds
# while process $4 lives; empty when it never comes.
wait_for_report() {
  local file=$1 pattern=$2 timeout=$3 pid=$4 line
  local deadline=$(( $(date +%s) + timeout ))
  while (( $(date +%s) < deadline )); do
    line=$(grep -m1 "$pattern" "$file" 2>/dev/null || true)
    if [[ -n "$line" ]]; then
      sed -E 's/.*unix_ns=([0-9]+).*/\1/' <<<"$line"
      return
    fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
}

no_window() {
  echo "tessary drew no game screen within ${2}s. Its output:" >&2
  sed 's/^/  /' "$1" >&2
  echo "(the window backend must be started by main: see Engine::SdlApp)" >&2
  exit 1
}

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2]; else printf "%.1f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# CPU time of every thread of a process, in nanoseconds.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%d\n", s }'; }

frames_between() {  # frame lines of $1 drawn between unix_ns $2 and $3: "count max_ms over_16.7"
  awk -v from="$2" -v to="$3" '
    /frame drawn at/ {
      match($0, /unix_ns=[0-9]+/); t = substr($0, RSTART + 8, RLENGTH - 8) + 0
      match($0, /work_ms=[0-9.]+/); ms = substr($0, RSTART + 8, RLENGTH - 8) + 0
      if (t >= from && t <= to) { n++; if (ms > max) max = ms; if (ms > 16.7) slow++ }
    }
    END { printf "%d %.2f %d\n", n, max, slow }' "$1"
}

ensure_display

# 1. Start-up latency.
startup=()
first=()
for i in $(seq "$runs"); do
  data="$work/startup-$i"
  mkdir -p "$data"
  start=$(now_ns)
  TESSARY_FRAME_REPORT=1 TESSARY_EXIT_AFTER_FIRST_FRAME=1 timeout 60 "$game" --data-dir "$data" \
    >/dev/null 2>"$work/startup.err" || true
  screen=$(grep -m1 "game screen drawn at" "$work/startup.err" | sed -E 's/.*unix_ns=([0-9]+).*/\1/' || true)
  [[ -z "$screen" ]] && no_window "$work/startup.err" 60
  any=$(grep -m1 "first frame drawn at" "$work/startup.err" | sed -E 's/.*unix_ns=([0-9]+).*/\1/')
  startup+=("$(awk -v a="$start" -v b="$screen" 'BEGIN { printf "%.1f", (b - a) / 1e6 }')")
  first+=("$(awk -v a="$start" -v b="$any" 'BEGIN { printf "%.1f", (b - a) / 1e6 }')")
done
startup_median=$(printf '%s\n' "${startup[@]}" | median)
first_median=$(printf '%s\n' "${first[@]}" | median)

# 2. A session: idle, then typing; its peak memory at the end.
use_xdotool=0
ensure_xdotool && use_xdotool=1
session() {  # $1: extra environment for the game; $2: 1 to wait for the screen to settle
  mkdir -p "$work/session-data"
  rm -f "$work/session.err" "$work/time.txt"
  env TESSARY_FRAME_REPORT=2 $1 /usr/bin/time -v -o "$work/time.txt" \
    "$game" --data-dir "$work/session-data" >/dev/null 2>"$work/session.err" &
  session_pid=$!
  screen=$(wait_for_report "$work/session.err" "game screen drawn at" 60 "$session_pid")
  [[ -z "$screen" ]] && no_window "$work/session.err" 60
  game_pid=$(pgrep -P "$session_pid" -n)
  [[ "$2" == 1 ]] || return 0
  # Let the opening animations finish: wait for a second with no frame.
  local last=-1 count
  for _ in $(seq 100); do
    count=$(grep -c "frame drawn at" "$work/session.err" || true)
    [[ "$count" == "$last" ]] && break
    last=$count
    sleep 1
  done
}
end_session() {
  kill -TERM "$game_pid" 2>/dev/null || true
  wait "$session_pid" 2>/dev/null || true
  session_pid=""
}
measure() {  # $1: seconds; sets span_cpu (% of one core), span_from, span_to
  local c0 c1
  span_from=$(now_ns); c0=$(cpu_ns "$game_pid")
  sleep "$1"
  c1=$(cpu_ns "$game_pid"); span_to=$(now_ns)
  span_cpu=$(awk -v a="$c0" -v b="$c1" -v f="$span_from" -v t="$span_to" 'BEGIN { printf "%.2f", (b - a) / (t - f) * 100 }')
}

session "" 1
measure "$idle_seconds"
idle_cpu=$span_cpu
read -r idle_frames _ _ <<<"$(frames_between "$work/session.err" "$span_from" "$span_to")"

if (( use_xdotool )); then
  typer="xdotool"
  window=$(xdotool search --pid "$game_pid" | head -1)
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  delay=$((1000 / keys_per_second))
  (
    end=$(( $(date +%s) + typing_seconds + 1 ))
    while (( $(date +%s) < end )); do
      xdotool type --delay "$delay" "crane"
      xdotool key --delay "$delay" BackSpace BackSpace BackSpace BackSpace BackSpace
    done
  ) &
  typing_pid=$!
  sleep 0.5
  measure "$typing_seconds"
  wait "$typing_pid" || true
else
  typer="synthetic keys"
  end_session
  session "TESSARY_SYNTHETIC_TYPING=$keys_per_second" 0
  sleep 0.5
  measure "$typing_seconds"
fi
typing_cpu=$span_cpu
read -r typing_frames typing_slowest typing_slow <<<"$(frames_between "$work/session.err" "$span_from" "$span_to")"
end_session
peak_kb=$(awk -F: '/Maximum resident set size/ { gsub(/ /, "", $2); print $2 }' "$work/time.txt")

# 3. Size.
binary_bytes=$(stat -c %s "$game")
strip -o "$work/stripped" "$game" 2>/dev/null || cp "$game" "$work/stripped"
stripped_bytes=$(stat -c %s "$work/stripped")
assets_bytes=$(du -sbL "$assets" | cut -f1)
mb() { awk -v b="$1" 'BEGIN { printf "%.1f", b / 1048576 }'; }

echo
echo "Tessary on the desktop ($(basename "$game"), DISPLAY=$DISPLAY)"
printf '  %-38s %10s   aim\n' "measure" "value"
printf '  %-38s %8s ms   under 100 ms  (runs: %s)\n' "start to first game-screen frame" "$startup_median" "${startup[*]}"
printf '  %-38s %8s ms\n' "start to first frame of any kind" "$first_median"
printf '  %-38s %8s %%    under 0.5 %% of one core\n' "CPU while idle (${idle_seconds} s)" "$idle_cpu"
printf '  %-38s %8s\n' "frames drawn while idle" "$idle_frames"
printf '  %-38s %8s %%    (%s, %s keys/s)\n' "CPU while typing (${typing_seconds} s)" "$typing_cpu" "$typer" "$keys_per_second"
printf '  %-38s %8s      slowest %s ms, %s over 16.7 ms (aim: none)\n' "frames drawn while typing" "$typing_frames" "$typing_slowest" "$typing_slow"
printf '  %-38s %8s MB   under 40 MB\n' "peak memory" "$(mb $((peak_kb * 1024)))"
printf '  %-38s %8s MB   under 15 MB  (binary %s MB as built, %s MB stripped; assets %s MB)\n' \
  "binary (stripped) + assets" "$(mb $((stripped_bytes + assets_bytes)))" "$(mb "$binary_bytes")" \
  "$(mb "$stripped_bytes")" "$(mb "$assets_bytes")"
