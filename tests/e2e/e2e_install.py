# SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Installs the build into a scratch prefix, as a package would into /usr, and
checks what a desktop finds there: the program, a valid menu entry that names
it, named after the program's id, and the icon the entry names, under the
freedesktop.org paths; the AppStream metadata, the manual pages and the
package's copyright and changelog. Then makes the Debian package as the README
says and checks that it holds the same files and that its dependencies were
read off the program."""
import argparse
import configparser
import os
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

APP_ID = "org.example.pouduciel_aile_avant"
ENTRY = f"share/applications/{APP_ID}.desktop"
# One main category, so that menus list the program once, and its additional ones.
CATEGORIES = ["Science", "Engineering"]
DOCUMENTS = [
    f"share/metainfo/{APP_ID}.metainfo.xml",
    "share/man/man1/pouduciel-aile-avant.1.gz",
    "share/man/fr/man1/pouduciel-aile-avant.1.gz",
    "share/doc/pouduciel-aile-avant/copyright",
    "share/doc/pouduciel-aile-avant/changelog.gz",
]


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def desktop_entry(path):
    parser = configparser.ConfigParser(interpolation=None)
    parser.optionxform = str  # keys are case-sensitive
    parser.read(path, encoding="utf-8")
    if not parser.has_section("Desktop Entry"):
        fail(f"{path} has no [Desktop Entry] group")
    return parser["Desktop Entry"]


def main():
    args = argparse.ArgumentParser()
    args.add_argument("--cmake", required=True)
    args.add_argument("--cpack", required=True)
    args.add_argument("--build-dir", required=True)
    args.add_argument("--stage", required=True)
    opts = args.parse_args()

    validate = shutil.which("desktop-file-validate")
    if not validate:
        fail("desktop-file-validate not found; scripts/deps.sh installs it")

    shutil.rmtree(opts.stage, ignore_errors=True)
    subprocess.run([opts.cmake, "--install", opts.build_dir, "--prefix", opts.stage], check=True, timeout=60)

    entry_path = os.path.join(opts.stage, ENTRY)
    if not os.path.isfile(entry_path):
        fail(f"no menu entry at {ENTRY}")
    checked = subprocess.run([validate, entry_path], capture_output=True, text=True, timeout=30)
    print(checked.stdout + checked.stderr, end="")
    if checked.returncode != 0:
        fail("desktop-file-validate refused the menu entry")
    if (checked.stdout + checked.stderr).strip():
        fail("desktop-file-validate has remarks on the menu entry")

    entry = desktop_entry(entry_path)
    for key in ("Name", "Comment", "Exec", "Icon"):
        if not entry.get(key):
            fail(f"the menu entry has no {key}")
    categories = list(filter(None, entry["Categories"].split(";")))
    if categories != CATEGORIES:
        fail(f"the menu entry's categories are {categories}, expected {CATEGORIES}")

    # The program takes no files: the command is the bare name of the program,
    # found on the PATH, that is in the prefix's bin.
    command = entry["Exec"].split()
    if len(command) != 1 or "/" in command[0]:
        fail(f"unexpected Exec line {entry['Exec']!r}")
    program = os.path.join(opts.stage, "bin", command[0])
    if not (os.path.isfile(program) and os.access(program, os.X_OK)):
        fail(f"Exec names {command[0]}, which is not an installed program")
    if entry.get("TryExec", command[0]) != command[0]:
        fail("TryExec names another program than Exec")

    icon = os.path.join(opts.stage, "share/icons/hicolor/scalable/apps", entry["Icon"] + ".svg")
    if not os.path.isfile(icon):
        fail(f"no scalable icon named {entry['Icon']!r} in the hicolor theme")
    root = ElementTree.parse(icon).getroot()
    if root.tag != "{http://www.w3.org/2000/svg}svg" or not root.get("viewBox"):
        fail("the icon is not an SVG image with a viewBox")

    for document in DOCUMENTS:
        if not os.path.isfile(os.path.join(opts.stage, document)):
            fail(f"nothing installed at {document}")

    print(f"installed: {program}, {entry_path}, {icon}, " + ", ".join(DOCUMENTS))
    installed = sorted(os.path.relpath(os.path.join(top, name), opts.stage)
                       for top, _, names in os.walk(opts.stage) for name in names)
    check_package(opts, installed)


def check_package(opts, installed):
    for tool in ("dpkg-deb", "dpkg-shlibdeps", "file"):
        if not shutil.which(tool):
            fail(f"{tool} not found; scripts/deps.sh installs it")
    out = os.path.join(os.path.dirname(opts.stage), "package")
    shutil.rmtree(out, ignore_errors=True)
    made = subprocess.run([opts.cpack, "-G", "DEB", "-B", out], cwd=opts.build_dir, capture_output=True, text=True,
                          timeout=120)
    print(made.stdout + made.stderr, end="")
    packages = [name for name in os.listdir(out) if name.endswith(".deb")] if os.path.isdir(out) else []
    if made.returncode != 0 or len(packages) != 1:
        fail("cpack -G DEB made no package")
    package = os.path.join(out, packages[0])

    listing = subprocess.run(["dpkg-deb", "--fsys-tarfile", package], capture_output=True, check=True, timeout=30)
    files = subprocess.run(["tar", "-t"], input=listing.stdout, capture_output=True, check=True, timeout=30)
    held = sorted(line[len("./usr/"):] for line in files.stdout.decode().splitlines()
                  if line.startswith("./usr/") and not line.endswith("/"))
    if held != installed:
        fail(f"the package holds {held}, the install {installed}")

    fields = subprocess.run(["dpkg-deb", "--field", package, "Package", "Version", "Depends"], capture_output=True,
                            text=True, check=True, timeout=30).stdout
    print(fields, end="")
    # Versioned library packages come from dpkg-shlibdeps alone.
    for library in ("libqt6widgets6", "libqt6gui6", "libqt6core6", "libstdc++6", "libc6"):
        if not re.search(rf"\b{re.escape(library)} \(>= [^)]+\)", fields):
            fail(f"the package's dependencies lack a computed {library}")
    print(f"package: {package}")


if __name__ == "__main__":
    main()
