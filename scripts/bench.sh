#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks in a Release build of their own and runs them:
#   scripts/bench.sh [all|benchmarks|memory|startup]    (all unless given)
# The benchmarks end with the Markdown tables of medians and ratios that the
# README shows; the memory measurement with the peak memory after one OK; the
# start-up measurement with its medians and their ratio.
# BUILD is build/bench, or $SPAR_BENCH_BUILD.
set -euo pipefail
cd "$(dirname "$0")/.."

what=${1:-all}
build=${SPAR_BENCH_BUILD:-build/bench}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DSPAR_BENCH=ON >/dev/null
cmake --build "$build" --target spar_bench one_ok empty_window first_frame pouduciel-aile-avant

case "$what" in
  all | benchmarks)
    # Repetitions of all benchmarks in a random order: on a shared machine the
    # load changes during a run, and the empty image, which every ratio is
    # taken to, then sees the same load as the rest.
    "$build/bench/spar_bench" --benchmark_repetitions=10 --benchmark_min_time=0.2 \
      --benchmark_report_aggregates_only=true --benchmark_enable_random_interleaving=true
    ;;
esac
case "$what" in
  all | memory) bash bench/memory.sh "$build" 9 ;;
esac
case "$what" in
  all | startup) bash bench/startup.sh "$build" 15 ;;
esac
