#!/usr/bin/env python3
"""Checks scripts/install-deps.sh against stand-ins for dpkg, apt-get, sudo and id.

Each case gives one of the script's packages a state in the stand-in's database
(every other package is wholly installed) and says whether the script must
install it. The script must ask dpkg once for all its packages, and install
exactly the missing ones through apt-get, by sudo when not run as root.

    scripts/test_install_deps.py [SCRIPT]    (default: install-deps.sh beside this file)
"""

import os
import stat
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))

# dpkg-query -W [-f=FORMAT] NAME...: the database is a file of lines
# "name architecture want flag state"; a bare name matches every architecture.
DPKG_QUERY = r'''#!/usr/bin/env python3
import os, re, sys
with open(os.environ["FAKE_LOG"], "a") as log:
    log.write("dpkg-query " + " ".join(sys.argv[1:]) + "\n")
rows = [line.split() for line in open(os.environ["FAKE_DPKG_DB"]) if line.strip()]
form = "${binary:Package}\t${Version}\n"
names = []
for arg in sys.argv[1:]:
    if arg.startswith("-f=") or arg.startswith("--showformat="):
        form = arg.split("=", 1)[1]
    elif arg != "-W" and not arg.startswith("-"):
        names.append(arg)
code = 0
for name in names:
    found = [r for r in rows if r[0] == name]
    if not found:
        print("dpkg-query: no packages found matching " + name, file=sys.stderr)
        code = 1
    for pkg, arch, want, flag, state in found:
        fields = {"Package": pkg, "Architecture": arch, "binary:Package": pkg + ":" + arch,
                  "Status": " ".join((want, flag, state)), "db:Status-Want": want,
                  "db:Status-Eflag": flag, "db:Status-Status": state, "Version": "1.0"}
        text = re.sub(r"\$\{([^}]+)\}", lambda m: fields.get(m.group(1), ""), form)
        sys.stdout.write(text.replace("\\n", "\n").replace("\\t", "\t"))
sys.exit(code)
'''
DPKG = '''#!/bin/sh
[ "$1" = --print-architecture ] && { echo amd64; exit 0; }
echo "dpkg: unexpected $*" >&2; exit 2
'''
LOGGER = '''#!/bin/sh
echo "%s $*" >> "$FAKE_LOG"
'''
SUDO = '''#!/bin/sh
echo "sudo $*" >> "$FAKE_LOG"
exec "$@"
'''
ID = '''#!/bin/sh
[ "$1" = -u ] && { echo "$FAKE_UID"; exit 0; }
exec /usr/bin/id "$@"
'''

# (name, state lines of the package under test as (architecture, status), install it?)
CASES = [
    ("installed", [("amd64", "install ok installed")], False),
    ("held, installed", [("amd64", "hold ok installed")], False),
    ("for every architecture", [("all", "install ok installed")], False),
    ("installed beside a removed foreign one", [("amd64", "install ok installed"), ("i386", "deinstall ok config-files")],
     False),
    ("removed, its configuration kept", [("amd64", "deinstall ok config-files")], True),
    ("selected for removal", [("amd64", "deinstall ok installed")], True),
    ("purged", [("amd64", "purge ok not-installed")], True),
    ("half-installed", [("amd64", "install ok half-installed")], True),
    ("unpacked only", [("amd64", "install ok unpacked")], True),
    ("needing a reinstall", [("amd64", "install reinstreq installed")], True),
    ("installed for another architecture only", [("i386", "install ok installed")], True),
    ("unknown to dpkg", [], True),
]


def write(path, text):
    with open(path, "w") as handle:
        handle.write(text)
    os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)


def run(script, root, db_lines, uid):
    bin_dir = os.path.join(root, "bin")
    log = os.path.join(root, "log")
    db = os.path.join(root, "db")
    write(db, "".join(line + "\n" for line in db_lines))
    if os.path.exists(log):
        os.remove(log)
    env = dict(os.environ, PATH=bin_dir + os.pathsep + os.environ.get("PATH", ""), FAKE_LOG=log, FAKE_DPKG_DB=db,
               FAKE_UID=str(uid))
    done = subprocess.run(["bash", script], env=env, capture_output=True, text=True, timeout=60)
    calls = open(log).read().splitlines() if os.path.exists(log) else []
    return done, calls


def packages_of(script, root):
    """The script's package list, as it asks dpkg for it when all are installed."""
    _, calls = run(script, root, [], 0)
    names = []
    for call in calls:
        if call.startswith("dpkg-query "):
            names += [a for a in call.split()[1:] if not a.startswith("-")]
    return names


def main(argv):
    script = argv[1] if len(argv) > 1 else os.path.join(HERE, "install-deps.sh")
    failures = []
    with tempfile.TemporaryDirectory() as root:
        bin_dir = os.path.join(root, "bin")
        os.mkdir(bin_dir)
        write(os.path.join(bin_dir, "dpkg-query"), DPKG_QUERY)
        write(os.path.join(bin_dir, "dpkg"), DPKG)
        write(os.path.join(bin_dir, "apt-get"), LOGGER % "apt-get")
        write(os.path.join(bin_dir, "sudo"), SUDO)
        write(os.path.join(bin_dir, "id"), ID)

        packages = packages_of(script, root)
        if len(packages) < 2:
            print("install-deps test: found no package list in %s" % script)
            return 1
        subject = packages[len(packages) // 2]
        others = ["%s amd64 install ok installed" % p for p in packages if p != subject]

        for name, states, expect_install in CASES:
            lines = others + ["%s %s %s" % (subject, arch, status) for arch, status in states]
            done, calls = run(script, root, lines, 0)
            queries = [c for c in calls if c.startswith("dpkg-query ")]
            installs = [c for c in calls if c.startswith("apt-get ") and " install " in c + " "]
            expected = ["apt-get install -y -qq --no-install-recommends %s" % subject] if expect_install else []
            problems = []
            if done.returncode != 0:
                problems.append("exit status %d: %s" % (done.returncode, done.stderr.strip()))
            if len(queries) != 1:
                problems.append("asked dpkg %d times, not once" % len(queries))
            if installs != expected:
                problems.append("installed %s, expected %s" % (installs, expected))
            if any(c.startswith("sudo ") for c in calls):
                problems.append("used sudo as root")
            if problems:
                failures.append("%s (%s): %s" % (name, subject, "; ".join(problems)))

        # Not root: apt-get through sudo, and nothing at all when nothing is missing.
        lines = others + ["%s amd64 deinstall ok config-files" % subject]
        done, calls = run(script, root, lines, 1000)
        wanted = ["sudo apt-get update -qq", "sudo apt-get install -y -qq --no-install-recommends %s" % subject]
        if done.returncode != 0 or [c for c in calls if c.startswith("sudo ")] != wanted:
            failures.append("not root: calls %s, expected %s among them" % (calls, wanted))
        done, calls = run(script, root, others + ["%s amd64 install ok installed" % subject], 1000)
        if done.returncode != 0 or any(not c.startswith("dpkg-query ") for c in calls):
            failures.append("not root, nothing missing: calls %s" % calls)

    for failure in failures:
        print("install-deps test: " + failure)
    print("install-deps test: %d cases, %d failed" % (len(CASES) + 2, len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
