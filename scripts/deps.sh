#!/usr/bin/env bash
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
  # the benchmarks and the start-up measurement (Xvfb above), the fuzzers (clang's
  # libFuzzer and sanitizer runtimes)
  libbenchmark-dev
  libx11-dev
  libxdamage-dev
  clang-14
  libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
