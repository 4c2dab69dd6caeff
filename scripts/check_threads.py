#!/usr/bin/env python3
"""Checks that threads and database connections are made only where their owners live.

A worker thread is held by the one object that starts it through util::OwnedThread
(src/util/ownedthread.*); the media workers that their dialogs let go get theirs
from media::WorkerThreads. Nothing else under src/ makes a QThread: no `new QThread`,
no QThread::create, no QThread object of its own and no class derived from QThread.
A connection to an SQLite file is opened by storage (and by the guide's worker,
which stores the guide on its thread); nothing else calls QSqlDatabase::addDatabase.
So the screens (src/pages/ above all) reach threads and databases only through
their owners. Comments are not read.

    scripts/check_threads.py SRC_DIR     check the tree, list every place that breaks the rule
    scripts/check_threads.py --self-test check the checker on small made-up trees

CTest runs both (tests/CMakeLists.txt), beside the layering check.
"""

import os
import re
import sys
import tempfile

# Path prefixes below src/ that may make threads, and that may open connections.
THREAD_MAKERS = ("util/ownedthread.cpp", "media/workerthreads.cpp")
CONNECTION_OPENERS = ("storage/", "guide/epgworker.cpp")

THREAD_RULES = [
    (re.compile(r"\bnew\s+QThread\b(?!\w)"), "makes a QThread"),
    (re.compile(r"\bQThread::create\s*\("), "makes a QThread"),
    (re.compile(r"(?:public|protected|private)\s+QThread\b(?![\w:])"), "derives a class from QThread"),
    (re.compile(r"^\s*(?:static\s+)?QThread\s+\w+\s*(?:[;{(]|$)"), "holds a QThread object"),
]
CONNECTION_RULE = re.compile(r"\bQSqlDatabase::addDatabase\s*\(")
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")
LINE_COMMENT = re.compile(r"//.*$")


def sources(src):
    """(path below src/, full path) of every source file, in a stable order."""
    for folder, dirs, files in os.walk(src):
        dirs.sort()
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                path = os.path.join(folder, name)
                yield os.path.relpath(path, src).replace(os.sep, "/"), path


def code_lines(handle):
    """(number, line) with comments blanked out; strings are left as they are."""
    in_block = False
    for number, line in enumerate(handle, 1):
        text = ""
        rest = line
        while rest:
            if in_block:
                end = rest.find("*/")
                if end < 0:
                    rest = ""
                    break
                rest = rest[end + 2:]
                in_block = False
                continue
            start = rest.find("/*")
            if start < 0:
                text += rest
                break
            text += rest[:start]
            rest = rest[start + 2:]
            in_block = True
        yield number, LINE_COMMENT.sub("", text)


def check(src):
    """Every offending line as 'file:line: message', in file order."""
    problems = []
    for relative, path in sources(src):
        may_thread = relative.startswith(THREAD_MAKERS)
        may_connect = relative.startswith(CONNECTION_OPENERS)
        with open(path, encoding="utf-8", errors="replace") as handle:
            for number, line in code_lines(handle):
                if not may_thread:
                    for pattern, what in THREAD_RULES:
                        if pattern.search(line):
                            problems.append("%s:%d: %s; a worker thread is a util::OwnedThread of its owner "
                                            "(util/ownedthread.h)" % (relative, number, what))
                            break
                if not may_connect and CONNECTION_RULE.search(line):
                    problems.append("%s:%d: opens a database connection; database work goes through storage"
                                    % (relative, number))
    return problems


def self_test():
    base = {
        "util/ownedthread.cpp": "class OwnedQThread : public QThread {};\nauto *t = new QThread;\n",
        "media/workerthreads.cpp": "QThread *thread = new QThread;\n",
        "storage/db.cpp": 'QSqlDatabase::addDatabase(u"QSQLITE"_s, name);\n',
        "guide/epgworker.cpp": 'QSqlDatabase::addDatabase(u"QSQLITE"_s, name);\n',
        "pages/a/view.cpp": "#include <QThread>\n#include <QThreadPool>\nQThread::msleep(5);\n"
                            "QThread *worker = thread();\nQThreadPool::globalInstance();\n"
                            "util::OwnedThread m_thread;\n",
    }
    cases = [
        # (files {path: text} over the base, expected problem fragments; empty = clean)
        ({}, []),
        ({"pages/a/counter.cpp": "// one\n    m_thread(new QThread)\n"},
         ["pages/a/counter.cpp:2: makes a QThread"]),
        ({"pages/a/counter.cpp": "auto *t = QThread::create([] {});\n"}, ["pages/a/counter.cpp:1: makes a QThread"]),
        ({"pages/a/counter.h": "class Counter : public QThread {\n"},
         ["pages/a/counter.h:1: derives a class from QThread"]),
        ({"xui/loop.cpp": "    QThread thread;\n"}, ["xui/loop.cpp:1: holds a QThread object"]),
        ({"pages/a/count.cpp": 'QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);\n'},
         ["pages/a/count.cpp:1: opens a database connection"]),
        # Allowed in one file of a folder, not in the folder's others.
        ({"media/probe.cpp": "auto *t = new QThread;\n"}, ["media/probe.cpp:1: makes a QThread"]),
        ({"guide/manager.cpp": "QSqlDatabase::addDatabase(name);\n"},
         ["guide/manager.cpp:1: opens a database connection"]),
        # Comments may name them.
        ({"pages/a/doc.cpp": "// not a new QThread here\n/* nor\n QSqlDatabase::addDatabase( */\nint x;\n"}, []),
    ]
    failures = 0
    for files, expected in cases:
        tree = dict(base)
        tree.update(files)
        with tempfile.TemporaryDirectory() as root:
            for path, text in tree.items():
                full = os.path.join(root, path)
                os.makedirs(os.path.dirname(full), exist_ok=True)
                with open(full, "w", encoding="utf-8") as handle:
                    handle.write(text)
            found = check(root)
        ok = len(found) == len(expected) and all(e in f for e, f in zip(expected, found))
        if not ok:
            failures += 1
            print("self-test: files %s\n  expected %s\n  found    %s" % (sorted(files), expected, found))
    print("self-test: %d passed, %d failed" % (len(cases) - failures, failures))
    return 1 if failures else 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    if len(argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    problems = check(argv[1])
    for problem in problems:
        print(problem)
    if problems:
        print("%d place(s) make a thread or a connection outside their owners (scripts/check_threads.py)"
              % len(problems))
        return 1
    print("threads and database connections under %s are made by their owners only" % argv[1])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
