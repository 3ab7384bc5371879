#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang under ASan and UBSan and runs each
# for SECONDS (60 unless given) from its seeds, its past findings and the
# corpus of earlier runs. A finding stops with the fuzzer's report and leaves
# the input in BUILD/findings/; it joins fuzz/regressions/<target>/ for good.
#   scripts/fuzz.sh [SECONDS]        BUILD is build/fuzz, or $SPAR_FUZZ_BUILD
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
build=${SPAR_FUZZ_BUILD:-build/fuzz}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
  -DSPAR_SANITIZE=ON -DSPAR_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target fuzz_reading fuzz_calculation fuzz_painter

mkdir -p "$build/findings"
for target in reading calculation painter; do
  corpus=$build/corpus/$target
  mkdir -p "$corpus"
  inputs=("$corpus" "fuzz/seeds/$target")
  [ -d "fuzz/regressions/$target" ] && inputs+=("fuzz/regressions/$target")
  log=$build/fuzz_$target.log
  echo "fuzz_$target: ${seconds} s"
  if ! "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$build/findings/$target-" "${inputs[@]}" >"$log" 2>&1; then
    tail -n 80 "$log"
    echo "fuzz_$target found an input that breaks it: $(ls "$build"/findings/"$target"-* 2>/dev/null | head -n 1)" >&2
    exit 1
  fi
  grep -E '^#[0-9]+[[:space:]]+DONE|^stat::(number_of_executed_units|new_units_added)' "$log"
done
