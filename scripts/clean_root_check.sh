#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as a new user meets it: a clean Debian 12 root made by
# debootstrap from Debian's archive, the package installed into it by apt
# with man-db, then `man pouduciel-aile-avant` showing the page, in English
# and, with -L fr, in French. Needs root or sudo (debootstrap, chroot) and the
# archive; about two minutes. Nothing is mounted into the root, which is
# removed at the end.
#   scripts/clean_root_check.sh PACKAGE.deb
set -euo pipefail

if [ $# -ne 1 ] || [ ! -f "$1" ]; then
  echo "usage: $0 PACKAGE.deb" >&2
  exit 2
fi
deb=$(realpath "$1")
mirror=${SPAR_DEBIAN_MIRROR:-http://deb.debian.org/debian}

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null; then
  as_root=(sudo)
else
  echo "$0: debootstrap and chroot need root, and this user is neither root nor has sudo; run this script as root." >&2
  exit 1
fi

root=$(mktemp -d "${TMPDIR:-/tmp}/clean-root.XXXXXX")
trap '"${as_root[@]}" rm -rf --one-file-system "$root"' EXIT
chmod 755 "$root"  # its / : the users apt and man-db run as must pass it
in_root() {
  "${as_root[@]}" chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 MANWIDTH=80 "$@"
}

echo "Debian 12 root from $mirror in $root"
"${as_root[@]}" debootstrap --variant=minbase bookworm "$root" "$mirror" > "$root.log" 2>&1 ||
  { tail -20 "$root.log" >&2; rm -f "$root.log"; exit 1; }
rm -f "$root.log"
"${as_root[@]}" cp "$deb" "$root/tmp/"
in_root apt-get update -q
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q man-db "./tmp/$(basename "$deb")"

failed=0
expect() {  # what, the page shown, the text it must hold
  if grep -qF -- "$3" <<<"$2"; then
    echo "ok: $1 shows: $3"
  else
    echo "FAIL: $1 does not show: $3" >&2
    failed=1
  fi
}
english=$(in_root man -P cat pouduciel-aile-avant)
expect "man pouduciel-aile-avant" "$english" "POUDUCIEL-AILE-AVANT(1)"
expect "man pouduciel-aile-avant" "$english" "front-wing spar calculator for the Pou-du-Ciel"
expect "man pouduciel-aile-avant" "$english" "EXIT STATUS"
french=$(in_root man -L fr -P cat pouduciel-aile-avant)
expect "man -L fr pouduciel-aile-avant" "$french" "calcul du longeron de l'aile avant"
expect "man -L fr pouduciel-aile-avant" "$french" "CODE DE RETOUR"
expect "whatis pouduciel-aile-avant" "$(in_root whatis pouduciel-aile-avant)" "pouduciel-aile-avant (1)"
echo "$english" | head -12
exit "$failed"
