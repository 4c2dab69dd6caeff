#!/usr/bin/env python3
"""Checks that the libraries under src/ include each other only downward.

Every `#include "dir/..."` in a library's sources is an edge from that library to
the library of `dir`. An edge must lead to the library itself or to one that the
allowed graph below puts beneath it (directly or through others). A header whose
name ends in `_p.h` is private to its library: no other library includes it.

    scripts/check_layering.py SRC_DIR     check the tree, list every bad include
    scripts/check_layering.py --self-test check the checker on small made-up trees

CTest runs both (tests/CMakeLists.txt). A new library, or a new edge between two,
is added here and in ARCHITECTURE.md's graph in the same change.
"""

import os
import re
import sys
import tempfile

# Library -> the libraries it sits on directly. Everything reachable from these is
# allowed too. The order follows the subsystems: foundation, network and account,
# provider client, catalogue, session, guide, playback, media and images, then the
# screens: theme -> xui -> player/ui -> pages/<page> -> app.
ALLOWED = {
    "records": [],
    "logger": [],
    "util": ["logger"],
    "i18n": ["logger"],
    "settings": ["logger", "util"],
    "platform": ["logger"],
    "net": ["settings", "util"],
    "account": ["net", "i18n", "records"],
    "xmltv": ["records", "logger"],
    "xtreamcodes": ["net", "xmltv", "records"],
    "playlist": ["logger", "util"],
    "storage": ["settings", "playlist", "records"],
    "guide": ["storage", "net", "xmltv"],
    "player/engine": ["platform", "net", "settings"],
    "media": ["logger", "util"],
    "imagecache": ["net"],
    "app/session": ["account", "xtreamcodes", "guide", "player/engine", "imagecache"],
    "theme": ["platform", "settings", "i18n"],
    "xui": ["theme", "util", "account", "player/engine"],
    "player/ui": ["xui", "player/engine", "media", "imagecache"],
    # A page hosts the pages of later subsystems through their public headers only;
    # what several pages share goes down into xui.
    "pages/live": ["player/ui", "app/session"],
    "pages/detail": ["player/ui", "app/session"],
    "pages/settings": ["player/ui", "app/session"],
    "pages/sidedialogs": ["xui"],
    "pages/browser": ["pages/live", "pages/settings", "player/ui", "app/session"],
    "pages/dashboard": ["pages/browser", "pages/detail", "player/ui", "app/session"],
    "app": ["pages/dashboard", "pages/browser", "pages/live", "pages/detail", "pages/settings",
            "pages/sidedialogs", "player/ui", "app/session"],
}

# Folders whose first level below names the library (src/player/engine, src/pages/live).
NESTED = ("player", "pages")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")


def library_of(path):
    """The library a path below src/ (or an include path) belongs to, or None."""
    parts = path.replace(os.sep, "/").split("/")
    if len(parts) < 2:
        return None
    if parts[0] in NESTED:
        return "/".join(parts[:2]) if len(parts) >= 3 else None
    if parts[0] == "app" and len(parts) >= 3 and parts[1] == "session":
        return "app/session"
    return parts[0]


def closure(graph):
    reach = {}

    def visit(name, trail):
        if name in reach:
            return reach[name]
        if name in trail:
            raise ValueError("the allowed graph has a cycle: " + " -> ".join(trail + [name]))
        below = set()
        for lower in graph.get(name, []):
            if lower not in graph:
                raise ValueError("%s sits on %s, which the graph does not name" % (name, lower))
            below.add(lower)
            below |= visit(lower, trail + [name])
        reach[name] = below
        return below

    for name in graph:
        visit(name, [])
    return reach


def check(src, graph):
    """Every bad include as 'file:line: message', in file order."""
    reach = closure(graph)
    problems = []
    for folder, dirs, files in os.walk(src):
        dirs.sort()
        for name in sorted(files):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            path = os.path.join(folder, name)
            relative = os.path.relpath(path, src).replace(os.sep, "/")
            own = library_of(relative)
            if own is None:
                problems.append("%s:1: stands outside every library folder" % relative)
                continue
            if own not in graph:
                problems.append("%s:1: library %s is not in the allowed graph (scripts/check_layering.py)"
                                % (relative, own))
                continue
            with open(path, encoding="utf-8", errors="replace") as handle:
                for number, line in enumerate(handle, 1):
                    match = INCLUDE.match(line)
                    if not match or "/" not in match.group(1):
                        continue  # generated files (moc, ui) sit beside the source
                    included = match.group(1)
                    target = library_of(included)
                    where = "%s:%d: includes \"%s\"" % (relative, number, included)
                    if target not in graph:
                        problems.append("%s, which is in no library" % where)
                    elif target == own:
                        continue
                    elif target not in reach[own]:
                        allowed = ", ".join(sorted(reach[own])) or "nothing"
                        problems.append("%s: %s may not include %s (it sits on: %s)"
                                        % (where, own, target, allowed))
                    elif included.endswith("_p.h"):
                        problems.append("%s: a private header of %s" % (where, target))
    return problems


def self_test():
    graph = {"low": [], "mid": ["low"], "pages/a": ["mid"], "pages/b": ["mid"], "app": ["pages/a", "pages/b"]}
    cases = [
        # (files {path: text}, expected problem fragments; empty = clean)
        ({"low/l.h": "", "mid/m.cpp": '#include "low/l.h"\n#include "mid/m.h"\n', "mid/m.h": ""}, []),
        ({"app/x.cpp": '#include "low/l.h"\n', "low/l.h": ""}, []),
        ({"low/l.cpp": '// one\n#include "mid/m.h"\n', "mid/m.h": ""},
         ['low/l.cpp:2: includes "mid/m.h": low may not include mid']),
        ({"pages/a/p.cpp": '#include "pages/b/q.h"\n', "pages/b/q.h": ""},
         ['pages/a/p.cpp:1: includes "pages/b/q.h": pages/a may not include pages/b']),
        ({"mid/m.cpp": '#include "low/l_p.h"\n', "low/l_p.h": ""},
         ['mid/m.cpp:1: includes "low/l_p.h": a private header of low']),
        ({"mid/m.cpp": '#include "nowhere/n.h"\n'}, ['mid/m.cpp:1: includes "nowhere/n.h", which is in no library']),
        ({"other/o.cpp": ""}, ["other/o.cpp:1: library other is not in the allowed graph"]),
        ({"mid/m.cpp": '#include "m.moc"\n#include <low/l.h>\n'}, []),
    ]
    failures = 0
    for files, expected in cases:
        with tempfile.TemporaryDirectory() as root:
            for path, text in files.items():
                full = os.path.join(root, path)
                os.makedirs(os.path.dirname(full), exist_ok=True)
                with open(full, "w", encoding="utf-8") as handle:
                    handle.write(text)
            found = check(root, graph)
        ok = len(found) == len(expected) and all(e in f for e, f in zip(expected, found))
        if not ok:
            failures += 1
            print("self-test: files %s\n  expected %s\n  found    %s" % (sorted(files), expected, found))
    try:
        closure({"a": ["b"], "b": ["a"]})
        print("self-test: a cycle in the graph went unnoticed")
        failures += 1
    except ValueError:
        pass
    print("self-test: %d passed, %d failed" % (len(cases) + 1 - failures, failures))
    return 1 if failures else 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    if len(argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    problems = check(argv[1], ALLOWED)
    for problem in problems:
        print(problem)
    if problems:
        print("%d include(s) outside the allowed library graph (ARCHITECTURE.md)" % len(problems))
        return 1
    print("every include of %s follows the allowed library graph" % argv[1])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
