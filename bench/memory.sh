#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Peak memory (maximum resident set size, /usr/bin/time -v) of one_ok after
# one OK at the defaults and at the heaviest inputs of the benchmark table, of
# and of one bare window, RUNS times each
# (alternating), medians and their ratios to the defaults.
#   bench/memory.sh BUILD_DIR [RUNS]    BUILD_DIR built with -DSPAR_BENCH=ON
set -euo pipefail

build=${1:?usage: $0 BUILD_DIR [RUNS]}
runs=${2:-9}
one_ok=$build/bench/one_ok
[ -x "$one_ok" ] || { echo "missing $one_ok: build with -DSPAR_BENCH=ON" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "missing /usr/bin/time (Debian's time package)" >&2; exit 2; }

# label|arguments (GP pl pl1 d fc pa)
cases=(
  "defaults|300 1.50 0.75 0.45 6 25"
  "overhang 150 m|300 150 0.75 0.45 6 25"
  "overhang 1500 m|300 1500 0.75 0.45 6 25"
  "overhang 1990 m|300 1990 0.75 0.45 6 25"
  "overhang 1e15 m|300 1e15 0.75 0.45 6 25"
  "pl = pl1 = d = 499 m, fc = 100|300 499 499 499 100 25"
  "(a bare window of the main window's size, no OK)|"
)

peak() {  # kilobytes
  local args=$1
  # shellcheck disable=SC2086
  /usr/bin/time -v "$one_ok" $args 2>&1 >/dev/null | awk -F': ' '/Maximum resident set size/ { print $2 }'
}
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

declare -A samples
for _ in $(seq "$runs"); do
  for c in "${cases[@]}"; do
    samples[$c]+="$(peak "${c#*|}") "
  done
done

defaults=""
printf '| after one OK with | peak RSS, median of %d | ratio to the defaults |\n|---|---:|---:|\n' "$runs"
for c in "${cases[@]}"; do
  # shellcheck disable=SC2086
  m=$(median ${samples[$c]})
  [ -n "$defaults" ] || defaults=$m
  awk -v l="${c%%|*}" -v m="$m" -v d="$defaults" 'BEGIN { printf "| %s | %.1f MB | %.3f× |\n", l, m / 1024, m / d }'
done
for c in "${cases[@]}"; do
  echo "${c%%|*}, kB: ${samples[$c]}" >&2
done
