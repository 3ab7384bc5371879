#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Fresh machine to running program or tested build:
#   scripts/setup.sh run    install what is missing, build, start the program
#   scripts/setup.sh test   install what is missing, build, run the whole test suite
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-run}
bash scripts/deps.sh

cmake --preset release
cmake --build --preset release

case "$mode" in
  run)
    exec build/release/app/pouduciel-aile-avant
    ;;
  test)
    ctest --preset release
    # The package on a clean Debian 12 root, as a new user installs it (CI
    # runs as root; elsewhere it needs sudo).
    if [ "$(id -u)" -eq 0 ] || command -v sudo >/dev/null; then
      rm -rf build/release/package
      (cd build/release && cpack -G DEB -B package >/dev/null)
      bash scripts/clean_root_check.sh build/release/package/pouduciel-aile-avant_*.deb
    else
      echo "Not checked: the package on a clean Debian root needs root or sudo (scripts/clean_root_check.sh)."
    fi
    # The same suite again under ASan, UBSan and the leak checker, then each
    # fuzzer for a minute: any finding fails the run.
    cmake --preset asan
    cmake --build --preset asan
    ctest --preset asan
    bash scripts/fuzz.sh 60
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
