#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The one list of Debian packages this program needs to build, test and run.
# Installs only those that are missing.
set -euo pipefail

packages=(
  cmake
  ninja-build
  g++
  qt6-base-dev
  fonts-liberation2
  # the Debian package (cpack -G DEB computes its dependencies with dpkg-shlibdeps,
  # on the files that file(1) tells are programs)
  file
  dpkg-dev
  desktop-file-utils
  # the end-to-end test: the real X11 window under a window manager, driven as a
  # user and a screen reader would
  qt6-qpa-plugins
  xvfb
  openbox
  xdotool
  x11-utils
  imagemagick
  dbus-daemon
  dbus-x11
  dbus-bin
  at-spi2-core
  python3
  python3-pyatspi
  # the calculation sheet's tests: its text, pages and images (pdftotext,
  # pdfinfo, pdfimages) and a page rendered to pixels (pdftoppm)
  poppler-utils
  # the benchmarks and the start-up measurement (Xvfb above), the fuzzers (clang's
  # libFuzzer and sanitizer runtimes)
  libbenchmark-dev
  libx11-dev
  libxdamage-dev
  clang-14
  libclang-rt-14-dev
  # the distribution checks: licences and copyright of every file, the
  # package's policy, its AppStream metadata (desktop-file-utils above); Qt's
  # SVG icon engine, for the icon and its renderings; the manual pages read;
  # the package installed on a clean Debian root
  reuse
  lintian
  appstream
  libqt6svg6
  man-db
  debootstrap
  # the peak memory of the benchmark program (/usr/bin/time -v)
  time
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  if [ "$(id -u)" -eq 0 ]; then
    as_root=()
  elif command -v sudo >/dev/null; then
    as_root=(sudo)
  else
    # A minimal Debian has no sudo: say what to do instead of failing on it.
    echo "$0: ${#missing[@]} of the packages this program needs are missing, and this user can install them neither as root nor through sudo; run this command as root, then this script again:" >&2
    echo "apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  # Through env, because sudo clears the environment.
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi
