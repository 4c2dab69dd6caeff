#!/usr/bin/env python3
"""Checks that threads and database connections are made only where their owners live.

A worker thread is held by the one object that starts it through util::OwnedThread
(src/util/ownedthread.*); the media workers that their dialogs let go get theirs
from media::WorkerThreads. Nothing else under src/ makes a QThread: no `new QThread`,
no QThread::create, no QThread object of its own and no class derived from QThread.
A connection to an SQLite file is opened by storage (and by the guide's worker,
which stores the guide on its thread); nothing else calls QSqlDatabase::addDatabase.
The screens (src/pages/) go further: they name no QThread, thread pool, QtConcurrent
job or QSqlDatabase (not even in an #include), and own no util::OwnedThread. Their
background reads and counts are made by storage (storage::SearchCounter,
storage/poolreads.h), the session or the guide, and a screen continues with the
answer on its own thread; its catalogue reads go through storage::PlaylistDb.
Nowhere under src/ does a future get Qt's own continuation (QFuture::then,
onFailed, onCanceled): Qt 6.4.2 runs one twice when it is attached while another
thread finishes the future. Continuations go through util::thenOn and
util::onFailedOn (src/util/futures.h), which watch the future instead.
Comments are not read.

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
CONTINUATION_RULE = re.compile(r"(?:\.|->)\s*(?:then|onFailed|onCanceled)\s*\(")
# Below src/pages/ no thread, pool job or connection is named at all.
SCREENS = "pages/"
SCREEN_RULES = [
    (re.compile(r"\b(?:QThread\w*|QtConcurrent\w*)\b"),
     "starts or handles work on a thread; a screen's background work is made by storage, the session or the "
     "guide and continued here (util::thenOn, a signal)"),
    (re.compile(r"\b(?:OwnedThread|makeOwnedThread|moveToOwnedThread|ownedthread\.h)\b"),
     "owns a worker thread; a screen's background work is made by storage, the session or the guide"),
    (re.compile(r"\bQSqlDatabase\b"), "reaches a database connection; a screen reads through storage::PlaylistDb"),
]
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
        screen = relative.startswith(SCREENS)
        with open(path, encoding="utf-8", errors="replace") as handle:
            for number, line in code_lines(handle):
                found = len(problems)
                if not may_thread:
                    for pattern, what in THREAD_RULES:
                        if pattern.search(line):
                            problems.append("%s:%d: %s; a worker thread is a util::OwnedThread of its owner "
                                            "(util/ownedthread.h)" % (relative, number, what))
                            break
                if not may_connect and CONNECTION_RULE.search(line):
                    problems.append("%s:%d: opens a database connection; database work goes through storage"
                                    % (relative, number))
                if CONTINUATION_RULE.search(line):
                    problems.append("%s:%d: attaches Qt's own continuation to a future; use util::thenOn or "
                                    "util::onFailedOn (util/futures.h)" % (relative, number))
                # A line is reported once: the rules above say more than the screens' own.
                if screen and len(problems) == found:
                    for pattern, what in SCREEN_RULES:
                        if pattern.search(line):
                            problems.append("%s:%d: %s" % (relative, number, what))
                            break
    return problems


def self_test():
    base = {
        "util/ownedthread.cpp": "class OwnedQThread : public QThread {};\nauto *t = new QThread;\n",
        "media/workerthreads.cpp": "QThread *thread = new QThread;\n",
        "storage/db.cpp": 'QSqlDatabase::addDatabase(u"QSQLITE"_s, name);\n',
        "guide/epgworker.cpp": 'QSqlDatabase::addDatabase(u"QSQLITE"_s, name);\n',
        # Outside the screens a thread may be named, asked for or owned.
        "session/view.cpp": "#include <QThread>\n#include <QThreadPool>\nQThread::msleep(5);\n"
                            "QThread *worker = thread();\nQThreadPool::globalInstance();\n"
                            "util::OwnedThread m_thread;\n#include <QtConcurrent/QtConcurrentRun>\n"
                            "QtConcurrent::run([] {});\nQSqlDatabase::database(name, false);\n",
        "pages/a/view.cpp": "#include <QWidget>\nutil::thenOn(storage::storedGuideCountsInPool(path), this, show);\n"
                            "m_counter = new storage::SearchCounter(this);\nm_db->runCountQuery(count);\n",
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
        # A screen that owns a thread, starts a pool job or takes a connection by name.
        ({"pages/a/counter.h": "#include \"util/ownedthread.h\"\n    util::OwnedThread m_thread;\n"
                               "    m_thread(util::makeOwnedThread(name))\n    util::moveToOwnedThread(w, m_thread);\n"},
         ["pages/a/counter.h:1: owns a worker thread", "pages/a/counter.h:2: owns a worker thread",
          "pages/a/counter.h:3: owns a worker thread", "pages/a/counter.h:4: owns a worker thread"]),
        ({"pages/a/status.cpp": "#include <QtConcurrent/QtConcurrentRun>\n#include <QThreadPool>\n"
                                "util::thenOn(QtConcurrent::run([] { return 1; }), this, fn);\n"
                                "QThreadPool::globalInstance()->start(job);\n#include <QThread>\n"
                                "if (QThread::currentThread() != thread())\n"},
         ["pages/a/status.cpp:%d: starts or handles work on a thread" % n for n in range(1, 7)]),
        ({"pages/a/search.cpp": "#include <QSqlDatabase>\n"
                                "count(QSqlDatabase::database(m_db->connectionName(), false));\n"},
         ["pages/a/search.cpp:1: reaches a database connection", "pages/a/search.cpp:2: reaches a database connection"]),
        # Qt's continuations, anywhere; functions of other names are not them.
        ({"session/load.cpp": "future.then(QtFuture::Launch::Sync, fn);\n  f->onFailed(this, fn);\n"
                              "auto x = done.onCanceled([] {});\nthenOn(f, this, fn);\nm_then(1);\n"},
         ["session/load.cpp:1: attaches Qt's own continuation", "session/load.cpp:2: attaches Qt's own continuation",
          "session/load.cpp:3: attaches Qt's own continuation"]),
        # Said once, by the rule that says most.
        ({"pages/a/both.cpp": "QThread *t = new QThread;\n"}, ["pages/a/both.cpp:1: makes a QThread"]),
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
        print("%d place(s) make a thread, a connection or a continuation outside their owners "
              "(scripts/check_threads.py)"
              % len(problems))
        return 1
    print("threads and database connections under %s are made by their owners only" % argv[1])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
