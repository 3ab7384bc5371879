#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up under Xvfb: the time from start to the first painted frame of one
# empty window of the main window's size and of the real program's main
# window, alternating the two, after one untimed start of each (caches).
#   bench/startup.sh BUILD_DIR [RUNS]    BUILD_DIR built with -DSPAR_BENCH=ON
# Both run on a session bus of their own, as on a desktop; without one, every
# start would launch a bus first, and leave it running.
set -euo pipefail

build=${1:?usage: $0 BUILD_DIR [RUNS]}
runs=${2:-15}
probe=$build/bench/first_frame
empty=$build/bench/empty_window
program=$build/app/pouduciel-aile-avant
size=683x226  # the main window's client area, as both programs make it
for f in "$probe" "$empty" "$program"; do
  [ -x "$f" ] || { echo "missing $f: build with -DSPAR_BENCH=ON" >&2; exit 2; }
done

if [ -z "${SPAR_STARTUP_INSIDE:-}" ]; then
  work=$(mktemp -d)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
  xvfb=$!
  trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
  done
  [ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
  mkdir -m 700 "$work/runtime"
  export DISPLAY=:$(head -n1 "$work/display") XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb
  export SPAR_STARTUP_INSIDE=1
  # (the bus cannot raise its file limit when run as root, and says so)
  dbus-run-session -- bash "$0" "$@" 2> >(grep -v 'Failed to set fd limit' >&2)
  exit
fi

"$probe" $size "$empty" >/dev/null
"$probe" $size "$program" >/dev/null
emptyTimes=()
programTimes=()
for _ in $(seq "$runs"); do
  emptyTimes+=("$("$probe" $size "$empty")")
  programTimes+=("$("$probe" $size "$program")")
done

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
e=$(median "${emptyTimes[@]}")
p=$(median "${programTimes[@]}")
echo "empty window, ms:  ${emptyTimes[*]}"
echo "real program, ms:  ${programTimes[*]}"
awk -v e="$e" -v p="$p" -v n="$runs" 'BEGIN {
  printf "medians of %d runs each: empty window %.1f ms, real program %.1f ms, ratio %.2f (target 1.3)\n", n, e, p, p / e }'
