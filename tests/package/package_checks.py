# SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Debian package as a distribution would check it, taken apart: lintian
with no error and no warning; the AppStream metadata and the menu entry valid
and naming each other by the program's id; both manual pages read by man
without a warning, each documenting every option and exit status; the
changelog, the metadata's releases and the package agreeing on the version,
the date and the maintainer."""
import argparse
import datetime
import email.utils
import gzip
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

PACKAGE = "pouduciel-aile-avant"
DOC = f"usr/share/doc/{PACKAGE}"
# Every option of the command line and every exit status, in both pages, under
# the headings each language gives them.
OPTIONS = ["--pdf", "--texte", "--help", "--version"]
PAGES = {
    "usr/share/man/man1/pouduciel-aile-avant.1.gz":
        ["NAME", "SYNOPSIS", "DESCRIPTION", "WINDOWS", "READING OF THE FIELDS", "REFUSALS", "THE COPY",
         "THE CALCULATION SHEET", "OPTIONS", "EXIT STATUS"],
    "usr/share/man/fr/man1/pouduciel-aile-avant.1.gz":
        ["NOM", "SYNOPSIS", "DESCRIPTION", "FENÊTRES", "LECTURE DES CHAMPS", "REFUS", "LA COPIE",
         "LA FICHE DE CALCUL", "OPTIONS", "CODE DE RETOUR"],
}
STATUS_HEADINGS = {"EXIT STATUS", "CODE DE RETOUR"}

failures = []


def fail(message):
    print("FAIL: " + message)
    failures.append(message)


def need(tool):
    path = shutil.which(tool)
    if not path:
        print(f"FAIL: {tool} not found; scripts/deps.sh installs it")
        sys.exit(1)
    return path


def run(*argv, **kwargs):
    return subprocess.run(argv, capture_output=True, text=True, timeout=kwargs.pop("timeout", 120), **kwargs)


def check_lintian(deb):
    done = run(need("lintian"), "--fail-on", "error,warning", "--display-info", "--show-overrides",
               "--tag-display-limit", "0", deb, timeout=300)
    print(done.stdout, end="")
    tags = [line for line in done.stdout.splitlines() if re.match(r"^[EWO]: ", line)]
    if done.returncode != 0 or tags:
        fail(f"lintian: status {done.returncode}, errors, warnings or overrides: {tags} {done.stderr.strip()}")
    else:
        print("ok: lintian reports no error, no warning and no override")


def check_appstream(root, app_id):
    metainfo = os.path.join(root, f"usr/share/metainfo/{app_id}.metainfo.xml")
    appstreamcli = need("appstreamcli")
    for argv in ([appstreamcli, "validate", "--no-net", "--explain", metainfo],
                 [appstreamcli, "validate-tree", "--no-net", "--explain", root]):
        done = run(*argv)
        print(done.stdout + done.stderr, end="")
        if done.returncode != 0:
            fail(f"{' '.join(argv[:2])} refused the metadata (status {done.returncode})")
    component = ElementTree.parse(metainfo).getroot()
    entry_name = f"{app_id}.desktop"
    if component.findtext("id") != app_id:
        fail(f"the metadata's id is {component.findtext('id')!r}, its file is named after {app_id!r}")
    if component.findtext("launchable[@type='desktop-id']") != entry_name:
        fail(f"the metadata launches {component.findtext('launchable')!r}, not {entry_name}")
    for tag, license in (("metadata_license", "CC0-1.0"), ("project_license", "GPL-3.0-or-later")):
        if component.findtext(tag) != license:
            fail(f"{tag} is {component.findtext(tag)!r}, not {license}")
    lang = "{http://www.w3.org/XML/1998/namespace}lang"
    for tag in ("summary", "description/p"):
        languages = {element.get(lang, "en") for element in component.findall(tag)}
        if languages != {"en", "fr"}:
            fail(f"the metadata's {tag} is in {sorted(languages)}, not in English and French")

    entry_path = os.path.join(root, "usr/share/applications", entry_name)
    done = run(need("desktop-file-validate"), entry_path)
    if done.returncode != 0 or (done.stdout + done.stderr).strip():
        fail(f"desktop-file-validate: {done.stdout + done.stderr}")
    entry = open(entry_path, encoding="utf-8").read()
    if not re.search(rf"^Icon={re.escape(app_id)}$", entry, re.M):
        fail("the menu entry's icon is not named after the program's id")
    if not os.path.isfile(os.path.join(root, f"usr/share/icons/hicolor/scalable/apps/{app_id}.svg")):
        fail("no icon named after the program's id in the package")
    categories = [c.text for c in component.findall("categories/category")]
    entry_categories = re.search(r"^Categories=(.*)$", entry, re.M).group(1).strip(";").split(";")
    if categories != entry_categories:
        fail(f"the metadata's categories {categories} are not the menu entry's {entry_categories}")
    print(f"ok: AppStream metadata and menu entry valid, both named {app_id}")
    return component


def rendered_page(path):
    """The page as man shows it, and what groff warned about."""
    man = need("man")
    env = dict(os.environ, LC_ALL="C.UTF-8", MANWIDTH="80", MAN_KEEP_FORMATTING="")
    warned = run(man, "--warnings", "-E", "UTF-8", "-l", "-Tutf8", "-Z", path, env=env)
    shown = run(man, "-l", "-P", "cat", path, env=dict(env, MANROFFOPT="-c"))
    # The overstrikes man uses for bold and underline, taken off.
    text = re.sub(r".\x08", "", shown.stdout)
    return text, warned.stderr.strip() + shown.stderr.strip(), warned.returncode or shown.returncode


def check_pages(root, version):
    for page, headings in PAGES.items():
        path = os.path.join(root, page)
        if not os.path.isfile(path):
            fail(f"no manual page {page}")
            continue
        text, warnings, status = rendered_page(path)
        if status or warnings:
            fail(f"{page}: man says (status {status}): {warnings}")
        found = [line.strip() for line in text.splitlines() if re.match(r"^[A-ZÀ-Ý][A-ZÀ-Ý ]+$", line)]
        missing = [heading for heading in headings if heading not in found]
        if missing:
            fail(f"{page}: no section {missing} among {found}")
        options = set(re.findall(r"(?<![\w-])--[a-z][a-z-]*", text))
        for option in OPTIONS:
            if option not in options:
                fail(f"{page} does not document {option}")
        status_text = section(text, STATUS_HEADINGS)
        documented = re.findall(r"^ {7}(\d)\s", status_text, re.M)
        if documented != ["0", "1", "2", "3"]:
            fail(f"{page}: exit statuses {documented}, expected 0, 1, 2 and 3")
        footer = text.rstrip().splitlines()[-1] if text.strip() else ""
        if not footer.startswith(f"{PACKAGE} {version} "):
            fail(f"{page}: the footer {footer.strip()!r} does not name version {version}")
        whatis = run(need("lexgrog"), path).stdout
        if f'"{PACKAGE} - ' not in whatis:
            fail(f"{page}: no whatis entry: {whatis.strip()}")
        print(f"ok: {page}: read by man without a warning, {len(found)} sections, "
              f"options {sorted(options)}, exit statuses {documented}")


def section(text, names):
    lines = text.splitlines()
    start = next((i for i, line in enumerate(lines) if line.strip() in names), None)
    if start is None:
        return ""
    end = next((i for i in range(start + 1, len(lines)) if re.match(r"^\S", lines[i])), len(lines))
    return "\n".join(lines[start + 1:end])


def check_versions(root, deb, component, project_version):
    fields = {}
    for name in ("Version", "Maintainer"):
        fields[name] = run("dpkg-deb", "--field", deb, name).stdout.strip()
    if fields["Version"] != project_version:
        fail(f"the package's version is {fields['Version']}, the project's {project_version}")

    with tempfile.NamedTemporaryFile("wb", suffix="changelog") as plain:
        with gzip.open(os.path.join(root, DOC, "changelog.gz")) as packed:
            plain.write(packed.read())
        plain.flush()
        parse = need("dpkg-parsechangelog")
        entries = run(parse, "-l", plain.name, "--all", "-S", "Version").stdout.split()
        newest = {name: run(parse, "-l", plain.name, "-S", name).stdout.strip()
                  for name in ("Version", "Maintainer", "Date", "Distribution")}
    if newest["Version"] != fields["Version"]:
        fail(f"the changelog's newest entry is {newest['Version']}, the package {fields['Version']}")
    if newest["Maintainer"] != fields["Maintainer"]:
        fail(f"the changelog is signed by {newest['Maintainer']!r}, the package's Maintainer is "
             f"{fields['Maintainer']!r}")

    releases = component.findall("releases/release")
    versions = [release.get("version") for release in releases]
    if versions != entries:
        fail(f"the metadata's releases {versions} are not the changelog's versions {entries}")
    changelog_date = email.utils.parsedate_to_datetime(newest["Date"]).astimezone(datetime.timezone.utc).date()
    if releases and releases[0].get("date") != changelog_date.isoformat():
        fail(f"release {versions[0]} is dated {releases[0].get('date')} in the metadata, "
             f"{changelog_date} in the changelog")
    print(f"ok: version {fields['Version']} in the package, the changelog ({newest['Date']}, signed "
          f"{newest['Maintainer']}) and the metadata's releases {versions}")


def main():
    args = argparse.ArgumentParser()
    args.add_argument("--package-dir", required=True, help="where e2e_install made the package")
    args.add_argument("--app-id", required=True)
    args.add_argument("--version", required=True, help="the CMake project's version")
    opts = args.parse_args()

    debs = sorted(f for f in os.listdir(opts.package_dir) if f.endswith(".deb"))
    if len(debs) != 1:
        print(f"FAIL: {len(debs)} packages in {opts.package_dir}")
        return 1
    deb = os.path.join(opts.package_dir, debs[0])
    print(f"package: {deb}")
    check_lintian(deb)
    with tempfile.TemporaryDirectory(prefix="package-") as root:
        subprocess.run([need("dpkg-deb"), "-x", deb, root], check=True, timeout=60)
        component = check_appstream(root, opts.app_id)
        check_pages(root, opts.version)
        check_versions(root, deb, component, opts.version)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
