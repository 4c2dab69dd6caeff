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
onFailed, onCanceled, however spelt, and QtFuture::whenAll, whenAny and
QFuture::unwrap, which attach one inside Qt): Qt 6.4.2 runs one twice when it is
attached while another thread finishes the future. Continuations go through
util::thenOn and util::onFailedOn (src/util/futures.h), which watch the future
instead. The program's own background work runs on util::workPool()
(src/util/workpool.h), never on Qt's global pool: Qt 6.4's raster painting splits
large fills over the global pool and waits for them on the window's thread, so
work queued there holds the window's paints. Comments and what string and
character literals hold are not read.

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
# Qt's continuations, read over the whole file (a call may start on the line after its
# object), in any spelling: `f.then(`, `f.then<int>(`, `f.template then<int>(`.
_TEMPLATE_ARGS = r"(?:<(?:[^<>;{}]|<(?:[^<>;{}]|<[^<>;{}]*>)*>)*>\s*)?"
_MEMBER_CALL = r"(?:\.|->)\s*(?:template\s+)?(?P<name>%s)\s*" + _TEMPLATE_ARGS + r"\("
CONTINUATION_RULES = [
    (re.compile(_MEMBER_CALL % r"then|onFailed|onCanceled"),
     "attaches Qt's own continuation to a future; use util::thenOn or util::onFailedOn (util/futures.h)"),
    # These attach a continuation inside Qt, to every future they are given.
    (re.compile(r"\bQtFuture\s*::\s*(?:template\s+)?(?P<name>whenAll|whenAny)\b"),
     "combines futures through Qt's own continuations; continue with each through util::thenOn (util/futures.h)"),
    (re.compile(_MEMBER_CALL % r"unwrap"),
     "unwraps a nested future through Qt's own continuation; continue with the outer one through util::thenOn "
     "(util/futures.h)"),
    # It would bring whenAll and whenAny in unqualified, out of the rule above's sight.
    (re.compile(r"\busing\s+namespace\s+(?:::\s*)?(?P<name>QtFuture)\b"),
     "brings Qt's future combinators in unqualified; name none of them (util/futures.h)"),
]
# Outside the screens (which name no pool at all), work for a pool goes to the program's own.
POOL_RULES = [
    (re.compile(r"\bQThreadPool\s*::\s*(?P<name>globalInstance)\b"),
     "reaches Qt's global thread pool, whose threads the window's painting waits for; the program's work "
     "runs on util::workPool() (util/workpool.h)"),
    (re.compile(r"\bQtConcurrent\s*::\s*(?P<name>\w+)\s*" + _TEMPLATE_ARGS
                + r"\((?!\s*(?:::\s*)?(?:util\s*::\s*)?workPool\s*\(\s*\))"),
     "hands work to Qt's global thread pool, whose threads the window's painting waits for; pass "
     "util::workPool() (util/workpool.h) first"),
]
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
# The start of a raw string's body: R"delimiter( after an optional encoding prefix.
RAW_STRING_PREFIXES = ("R", "u8R", "uR", "UR", "LR")
RAW_DELIMITER = re.compile(r'([^()\\\s"]{0,16})\(')
NOT_LINE_BREAK = re.compile(r"[^\n]")
PLAIN_CODE = re.compile(r'[^"\'/\n#]*')
INCLUDE = re.compile(r'#\s*include\s*(?:"[^"\n]*"|<[^>\n]*>)')


def sources(src):
    """(path below src/, full path) of every source file, in a stable order."""
    for folder, dirs, files in os.walk(src):
        dirs.sort()
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                path = os.path.join(folder, name)
                yield os.path.relpath(path, src).replace(os.sep, "/"), path


def _blank(text):
    """text with every character but line breaks turned into a space."""
    return NOT_LINE_BREAK.sub(" ", text)


def _token_before(text, i):
    """The identifier or number that ends right before position i."""
    start = i
    while start > 0 and (text[start - 1].isalnum() or text[start - 1] == "_"):
        start -= 1
    return text[start:i]


def code_text(text):
    """text with comments and the insides of string and character literals blanked out,
    so that the rules read only code; line breaks stay where they are, and so do the
    paths of #include lines, which the screens' rules read."""
    out = []
    i, n = 0, len(text)
    line_start = True
    while i < n:
        c = text[i]
        if c == "\n":
            out.append(c)
            i += 1
            line_start = True
            continue
        if line_start and c == "#":
            include = INCLUDE.match(text, i)
            if include:
                out.append(include.group())
                i = include.end()
                line_start = False
                continue
        if not c.isspace():
            line_start = False
        if text.startswith("//", i):
            end = text.find("\n", i)
            end = n if end < 0 else end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
        elif c == '"' and _token_before(text, i) in RAW_STRING_PREFIXES and RAW_DELIMITER.match(text, i + 1):
            delimiter = RAW_DELIMITER.match(text, i + 1).group(1)
            end = text.find(")" + delimiter + '"', i + 1)
            end = n if end < 0 else end + len(delimiter) + 2
            out.append('"' + _blank(text[i + 1:end - 1]) + text[end - 1:end])
            i = end
            continue
        elif c == '"' or (c == "'" and not _token_before(text, i)[:1].isdigit()):
            # An ordinary string or character literal; a quote after a number's digits
            # is a digit separator (1'000) and stays code.
            end = i + 1
            while end < n and text[end] not in (c, "\n"):
                end += 2 if text[end] == "\\" else 1
            end = min(end, n)
            closed = end < n and text[end] == c
            out.append(c + _blank(text[i + 1:end]) + (c if closed else ""))
            i = end + 1 if closed else end
            continue
        else:
            # Plain code up to the next character that may start a comment, a literal,
            # a line or an #include.
            plain = PLAIN_CODE.match(text, i + 1)
            out.append(text[i:plain.end()])
            if plain.end() > i + 1 and not text[i + 1:plain.end()].isspace():
                line_start = False
            i = plain.end()
            continue
        out.append(_blank(text[i:end]))
        i = end
    return "".join(out)


def rule_lines(code, rules):
    """{line number: message} of every place in the blanked code that one of the rules
    (read over the whole file) finds, at the line of its name; the first rule found on a
    line wins."""
    found = {}
    for pattern, what in rules:
        for match in pattern.finditer(code):
            found.setdefault(code.count("\n", 0, match.start("name")) + 1, what)
    return found


def check(src):
    """Every offending line as 'file:line: message', in file order."""
    problems = []
    for relative, path in sources(src):
        may_thread = relative.startswith(THREAD_MAKERS)
        may_connect = relative.startswith(CONNECTION_OPENERS)
        screen = relative.startswith(SCREENS)
        with open(path, encoding="utf-8", errors="replace") as handle:
            code = code_text(handle.read())
        continuations = rule_lines(code, CONTINUATION_RULES)
        pools = {} if screen else rule_lines(code, POOL_RULES)
        for number, line in enumerate(code.split("\n"), 1):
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
            if number in continuations:
                problems.append("%s:%d: %s" % (relative, number, continuations[number]))
            if number in pools:
                problems.append("%s:%d: %s" % (relative, number, pools[number]))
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
                            "QThread *worker = thread();\nQThreadPool *pool = util::workPool();\n"
                            "util::OwnedThread m_thread;\n#include <QtConcurrent/QtConcurrentRun>\n"
                            "QtConcurrent::run(util::workPool(), [] {});\nQSqlDatabase::database(name, false);\n",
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
        # The same fault in other spellings: explicit template arguments, a dependent
        # name, the call on the line after the object, and Qt's helpers that attach a
        # continuation inside Qt (combining futures, unwrapping a nested one).
        ({"session/load.cpp": "auto r = future.then<int>(fn);\n"},
         ["session/load.cpp:1: attaches Qt's own continuation"]),
        ({"session/load.cpp": "auto r = future.template then<QList<int>>(fn);\n"},
         ["session/load.cpp:1: attaches Qt's own continuation"]),
        ({"session/load.cpp": "auto r = future.\n    then(fn);\nauto s = future\n    ->onFailed(fn);\n"},
         ["session/load.cpp:2: attaches Qt's own continuation", "session/load.cpp:4: attaches Qt's own continuation"]),
        ({"session/load.cpp": "auto all = QtFuture::whenAll(a, b);\n"},
         ["session/load.cpp:1: combines futures through Qt's own continuations"]),
        ({"session/load.cpp": "auto any = QtFuture::whenAny(list.begin(), list.end());\n"},
         ["session/load.cpp:1: combines futures through Qt's own continuations"]),
        ({"session/load.cpp": "QFuture<int> inner = nested.unwrap();\n"},
         ["session/load.cpp:1: unwraps a nested future through Qt's own continuation"]),
        ({"session/load.cpp": "using namespace QtFuture;\nauto all = whenAll(a, b);\n"},
         ["session/load.cpp:1: brings Qt's future combinators in unqualified"]),
        # A comment or a string before a real call does not hide it.
        ({"session/load.cpp": "open(QUrl(u\"http://host/\"_s)); f.then(fn);\nconst char *s = \"/*\"; f.then(fn);\n"},
         ["session/load.cpp:1: attaches Qt's own continuation", "session/load.cpp:2: attaches Qt's own continuation"]),
        # What only looks like them: the project's helpers, members and functions of
        # their own names, comments, strings, raw strings, digit separators.
        ({"session/load.cpp": "util::thenOn(f, this, fn);\nutil::onFailedOn(f, this, fn);\nm_then_.then_(1);\n"
                              "x.thenOn(1);\nunwrap(value);\nunwrapFailure(e);\nm_done.whenAllDone();\n"
                              "// f.then(fn); QtFuture::whenAll(a)\n/* f.\n then(fn) */\n"
                              "log(\"call f.then(fn) or QtFuture::whenAny(a)\");\n"
                              "auto re = QStringLiteral(R\"(\"'.then()\"/*)\");\nint n = 1'000; c = '\"';\n"
                              "f.thenLater(\"x\");\n"},
         []),
        ({"pages/a/strings.cpp": "log(u\"no QThread here\"_s);\n#include \"util/ownedthread.h\"\n"},
         ["pages/a/strings.cpp:2: owns a worker thread"]),
        # The program's work never goes to Qt's global pool, however it is handed there.
        ({"session/parse.cpp": "QThreadPool::globalInstance()->start(job);\n"
                               "auto f = QtConcurrent::run([] { return 1; });\n"
                               "auto g = QtConcurrent::run(QThreadPool::globalInstance(), fn);\n"
                               "auto h = QtConcurrent::run<int>(\n    fn);\nQtConcurrent::mapped(list, fn);\n"},
         ["session/parse.cpp:1: reaches Qt's global thread pool", "session/parse.cpp:2: hands work to Qt's global",
          "session/parse.cpp:3: reaches Qt's global thread pool", "session/parse.cpp:4: hands work to Qt's global",
          "session/parse.cpp:6: hands work to Qt's global"]),
        ({"session/parse.cpp": "auto f = QtConcurrent::run(util::workPool(), fn);\n"
                               "auto g = QtConcurrent::run(\n    workPool(), fn);\n"
                               "// QtConcurrent::run(fn) or QThreadPool::globalInstance()\n"
                               "log(\"QtConcurrent::run(fn)\");\n"},
         []),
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
