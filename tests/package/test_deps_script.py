# SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""scripts/deps.sh on machines of four kinds, faked by commands of the same
names on a PATH of their own: nothing missing; packages missing, run as root;
run as a user with sudo; run as a user without sudo, as on a minimal Debian,
where it must say what to run as root instead of trying. The fake apt-get and
sudo only record how they were called."""
import argparse
import os
import shlex
import shutil
import subprocess
import sys
import tempfile

FAKE = {
    # dpkg-query -W -f='${Status}' PACKAGE: installed, or not known at all
    "dpkg-query": 'if [ "$DEPS_INSTALLED" = yes ]; then printf "install ok installed"; else exit 1; fi\n',
    "id": 'echo "$DEPS_UID"\n',
    "apt-get": 'echo "apt-get $*" >> "$DEPS_LOG"\n',
    "sudo": 'echo "sudo $*" >> "$DEPS_LOG"\nexec "$@"\n',
}
REAL = ["grep", "env"]  # what the script runs besides them

# name, installed, uid, sudo present, exit status, whether apt-get runs, through sudo
CASES = [
    ("nothing missing", "yes", "1000", True, 0, False, False),
    ("missing, root", "no", "0", False, 0, True, False),
    ("missing, a user with sudo", "no", "1000", True, 0, True, True),
    ("missing, a user without sudo", "no", "1000", False, 1, False, False),
]


def run_case(script, work, case):
    name, installed, uid, with_sudo, status, installs, through_sudo = case
    bin_dir = os.path.join(work, name.replace(" ", "_").replace(",", ""))
    os.makedirs(bin_dir)
    for tool, body in FAKE.items():
        if tool == "sudo" and not with_sudo:
            continue
        path = os.path.join(bin_dir, tool)
        with open(path, "w") as f:
            f.write("#!/bin/bash\n" + body)
        os.chmod(path, 0o755)
    for tool in REAL:
        os.symlink(shutil.which(tool), os.path.join(bin_dir, tool))
    log = os.path.join(bin_dir, "calls.log")
    open(log, "w").close()
    env = {"PATH": bin_dir, "DEPS_INSTALLED": installed, "DEPS_UID": uid, "DEPS_LOG": log}
    done = subprocess.run(["/bin/bash", script], env=env, capture_output=True, text=True, timeout=60)
    calls = open(log).read().splitlines()
    problems = []
    if done.returncode != status:
        problems.append(f"exit status {done.returncode}, expected {status}")

    apt_calls = [c for c in calls if c.startswith("apt-get ")]
    if not installs:
        if calls:
            problems.append(f"ran {calls}")
    else:
        want = ["apt-get update", "apt-get install -y --no-install-recommends"]
        if len(apt_calls) != 2 or apt_calls[0] != want[0] or not apt_calls[1].startswith(want[1] + " "):
            problems.append(f"apt-get called as {apt_calls}")
        sudo_calls = [c for c in calls if c.startswith("sudo ")]
        if through_sudo != bool(sudo_calls) or (through_sudo and len(sudo_calls) != 2):
            problems.append(f"sudo called as {sudo_calls}")
        if through_sudo and "DEBIAN_FRONTEND=noninteractive" not in sudo_calls[-1]:
            problems.append("the package installation through sudo loses DEBIAN_FRONTEND")
    return done, apt_calls, problems


def main():
    args = argparse.ArgumentParser()
    args.add_argument("--script", required=True)
    opts = args.parse_args()
    failures = []
    listed = None
    with tempfile.TemporaryDirectory(prefix="deps-") as work:
        results = {}
        for case in CASES:
            done, apt_calls, problems = run_case(opts.script, work, case)
            results[case[0]] = done
            if case[5] and len(apt_calls) == 2:
                packages = shlex.split(apt_calls[1])[4:]
                if listed is not None and packages != listed:
                    problems.append(f"installs {packages}, another case {listed}")
                listed = packages
            for problem in problems:
                failures.append(f"{case[0]}: {problem}")
            print(f"{'FAIL' if problems else 'ok'}: {case[0]} (status {done.returncode})")

        # Without root or sudo: one sentence, then the command a root shell takes as it is.
        told = results["missing, a user without sudo"]
        lines = told.stderr.splitlines()
        print("told:\n" + told.stderr, end="")
        command = "apt-get update && apt-get install --no-install-recommends " + " ".join(listed or [])
        if told.stdout:
            failures.append(f"without sudo: wrote {told.stdout!r} to standard output")
        if len(lines) != 2 or lines[1] != command:
            failures.append(f"without sudo: expected a sentence, then {command!r}; got {lines}")
        elif not ("sudo" in lines[0] and "root" in lines[0] and lines[0].endswith(":")
                  and lines[0].count(". ") == 0):
            failures.append(f"without sudo: the sentence does not say why: {lines[0]!r}")
        if not listed or "cmake" not in listed:
            failures.append(f"the packages installed were {listed}")

    for failure in failures:
        print("FAIL: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
