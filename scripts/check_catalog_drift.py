#!/usr/bin/env python3
"""Holds the translation catalogs in step with the sources.

Runs scripts/refresh-translations.sh (so lupdate gets exactly the options the refresh
uses) on copies of the catalogs in a temporary folder and compares every message
before and after. Any change fails: a text that the refresh would add (a tr() call the
catalogs lack), one that would vanish (its call is gone or hidden from lupdate, for
example behind a helper that takes a variable), or one whose state it would change.
Each is named with its context and catalog.

    check_catalog_drift.py [ROOT]      the checkout at ROOT (default: this one)
    check_catalog_drift.py --self-test the check on a small made-up tree
"""
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
REFRESH = os.path.join(HERE, "refresh-translations.sh")


def read_catalog(path):
    """Maps (context, source, comment) to (type, translations) for every message."""
    messages = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            source = message.findtext("source", "")
            comment = message.findtext("comment", "")
            translation = message.find("translation")
            kind = translation.get("type", "") if translation is not None else "missing"
            if translation is None:
                texts = ()
            elif message.get("numerus") == "yes":
                texts = tuple(form.text or "" for form in translation.iter("numerusform"))
            else:
                texts = (translation.text or "",)
            messages[(name, source, comment)] = (kind, texts)
    return messages


def describe(key):
    context, source, comment = key
    text = '%s "%s"' % (context, source)
    return text + (" (%s)" % comment if comment else "")


def compare(before, after, catalog):
    problems = []
    for key in sorted(after.keys() - before.keys()):
        problems.append("%s: %s would be added; the catalog lacks it" % (catalog, describe(key)))
    for key in sorted(before.keys() - after.keys()):
        problems.append("%s: %s would vanish; no tr() call lupdate can read holds it" % (catalog, describe(key)))
    for key in sorted(before.keys() & after.keys()):
        old, new = before[key], after[key]
        if old[0] != new[0]:
            problems.append('%s: %s would turn from "%s" to "%s"' % (catalog, describe(key), old[0] or "finished",
                                                                     new[0] or "finished"))
        elif old != new:
            problems.append("%s: %s would change its translation" % (catalog, describe(key)))
    return problems


def check(root):
    """Returns the list of drifts of the checkout at root, or raises on a failed run."""
    catalogs = os.path.join(root, "resources", "translations")
    names = sorted(n for n in os.listdir(catalogs) if n.startswith("ombrixplayer_") and n.endswith(".ts"))
    if not names:
        raise RuntimeError("no catalog in %s" % catalogs)
    with tempfile.TemporaryDirectory(prefix="ombrix-ts-") as scratch:
        for name in names:
            shutil.copy(os.path.join(catalogs, name), scratch)
        env = dict(os.environ, OMBRIX_TS_DIR=scratch, OMBRIX_SOURCE_ROOT=root)
        codes = [n[len("ombrixplayer_"):-len(".ts")] for n in names]
        run = subprocess.run(["sh", REFRESH] + codes, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                             text=True)
        if run.returncode != 0:
            raise RuntimeError("refresh-translations.sh failed:\n" + run.stdout)
        problems = []
        for name in names:
            problems += compare(read_catalog(os.path.join(catalogs, name)), read_catalog(os.path.join(scratch, name)),
                                name)
        return problems


CATALOG = """<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Pane</name>
%s</context>
</TS>
"""

MESSAGE = """    <message>
        <source>%s</source>
        <translation>%s</translation>
    </message>
"""

SOURCE = """#include <QCoreApplication>
class Pane {
    Q_DECLARE_TR_FUNCTIONS(Pane)
public:
    QString title() { return tr("Title"); }
    QString helper(const char *text) { return QCoreApplication::translate("Pane", text); }
    QString save() { return %s; }
};
"""


def self_test():
    cases = [
        # name, the save() body, the catalog's messages, expected words in the report
        ("in step", 'tr("Save")', [("Title", "Titel"), ("Save", "Speichern")], []),
        ("helper-wrapped text vanishes", 'helper("Save")', [("Title", "Titel"), ("Save", "Speichern")],
         ['Pane "Save" would vanish']),
        ("new text is added", 'tr("Save")', [("Title", "Titel")], ['Pane "Save" would be added']),
    ]
    failures = 0
    for name, call, messages, expected in cases:
        with tempfile.TemporaryDirectory(prefix="ombrix-ts-selftest-") as root:
            os.makedirs(os.path.join(root, "src"))
            os.makedirs(os.path.join(root, "resources", "translations"))
            with open(os.path.join(root, "src", "pane.h"), "w") as f:
                f.write(SOURCE % call)
            with open(os.path.join(root, "resources", "translations", "ombrixplayer_de-DE.ts"), "w") as f:
                f.write(CATALOG % "".join(MESSAGE % m for m in messages))
            report = check(root)
        ok = len(report) == len(expected) and all(any(e in line for line in report) for e in expected)
        print("%s: %s" % ("ok" if ok else "FAIL", name))
        if not ok:
            failures += 1
            print("  got: %s" % report)
    return 1 if failures else 0


def main():
    if sys.argv[1:] == ["--self-test"]:
        return self_test()
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, ".."))
    problems = check(root)
    for line in problems:
        print(line)
    if problems:
        print("%d catalog drift(s): call tr() or QCoreApplication::translate with literals, then run "
              "scripts/refresh-translations.sh and translate what it added" % len(problems))
        return 1
    print("catalogs in step with the sources")
    return 0


if __name__ == "__main__":
    sys.exit(main())
