#!/usr/bin/env python3
"""Checks that the libraries under src/ include each other only along the edges listed here.

Every `#include "dir/..."` in a library's sources is an edge from that library to
the library of `dir`. The edge must be listed in ALLOWED below; being reachable
through other edges is not enough. The table is in floor order: a library lists
only libraries above it in the table, so no edge goes up and the graph has no
cycle. The top-level folders follow from it (player/engine and player/ui make
the folder player): no two folders may include each other, directly or around a
loop, so every folder sits on one side of every other. A listed edge that no
include uses any more is reported too, so that the table stays the graph the
code has. A header whose name ends in `_p.h` is private to its library: no
other library includes it. A project header is included by its path from src/
in quotes; `#include <xui/toast.h>` fails.

A library listed in ROOMS keeps its sub-folders (rooms) in floor order as well:
a file of one room includes only its own room and the rooms listed for it, so
the arrows inside the library run one way too. Every file of such a library
stands in a listed room, and every listed room edge is used.

    scripts/check_layering.py SRC_DIR     check the tree, list every bad include
    scripts/check_layering.py --self-test check the checker on small made-up trees

CTest runs both (tests/CMakeLists.txt). A new edge is added here in the change that
needs it; a new library here and in ARCHITECTURE.md's floors.
"""

import os
import re
import sys
import tempfile

# Library -> every library its sources include, in floor order: foundation,
# network and account, provider client, catalogue, guide, playback, media and
# images, the session, then the screens: theme -> xui -> player/ui ->
# pages/<page> -> app. logger, i18n and util are used nearly everywhere.
ALLOWED = {
    "records": [],
    "logger": [],
    "util": ["logger"],
    "i18n": ["logger"],
    "settings": ["logger", "util"],
    "platform": ["logger"],
    "net": ["logger", "settings", "util"],
    "account": ["i18n", "logger", "net", "records", "settings"],
    "xmltv": [],
    "xtreamcodes": ["logger", "net", "records", "util", "xmltv"],
    "playlist": ["logger"],
    "storage": ["logger", "playlist", "records", "settings", "util"],
    "guide": ["logger", "net", "records", "settings", "storage", "util", "xmltv"],
    "player/engine": ["logger", "net", "platform", "settings", "util"],
    "media": ["logger"],
    "imagecache": ["logger", "net", "util"],
    "session": ["account", "guide", "i18n", "imagecache", "logger", "net", "player/engine", "playlist", "records",
                "settings", "storage", "util", "xtreamcodes"],
    "theme": ["logger", "platform", "settings"],
    "xui": ["i18n", "logger", "net", "platform", "settings", "theme", "util"],
    "player/ui": ["i18n", "logger", "platform", "player/engine", "records", "settings", "theme", "util", "xui"],
    # A page hosts the pages of later subsystems through their public headers only;
    # what several pages share goes down into xui.
    "pages/live": ["i18n", "imagecache", "logger", "player/engine", "player/ui", "records", "session", "settings",
                   "storage", "theme", "xui"],
    "pages/detail": ["i18n", "imagecache", "logger", "media", "player/engine", "player/ui", "records", "session",
                     "settings", "storage", "theme", "util", "xtreamcodes", "xui"],
    "pages/settings": ["account", "guide", "i18n", "imagecache", "logger", "net", "platform", "player/engine",
                       "settings", "storage", "theme", "util", "xtreamcodes", "xui"],
    "pages/sidedialogs": ["account", "i18n", "logger", "net", "settings", "theme", "xui"],
    "pages/dashboard": ["account", "i18n", "logger", "session", "settings", "storage", "theme", "util", "xtreamcodes",
                        "xui"],
    "pages/browser": ["i18n", "imagecache", "logger", "pages/live", "pages/settings", "player/ui", "records",
                      "settings", "storage", "theme", "util", "xtreamcodes", "xui"],
    "pages/playlist": ["account", "guide", "i18n", "logger", "pages/browser", "pages/detail", "pages/settings",
                       "player/engine", "player/ui", "records", "session", "storage", "theme", "util", "xtreamcodes",
                       "xui"],
    "app": ["account", "i18n", "logger", "media", "net", "pages/dashboard", "pages/detail", "pages/live",
            "pages/playlist", "pages/settings", "pages/sidedialogs", "platform", "player/engine", "player/ui",
            "session", "settings", "storage", "theme", "util", "xtreamcodes", "xui"],
}

# Library -> {room: every room of the library its files include}, in floor order
# like ALLOWED. The player's rooms: base (what the others share, including none
# of them), the overlay cards, the chrome over them, the player that builds both,
# the windows a player moves into, and the controls the pages show beside one.
ROOMS = {
    "player/ui": {
        "base": [],
        "cards": ["base"],
        "chrome": ["base", "cards"],
        "core": ["base", "cards", "chrome"],
        "windows": ["base", "core"],
        "pagecontrols": ["cards"],
    },
}

# Folders whose first level below names the library (src/player/engine, src/pages/live);
# deeper folders are rooms of that library (src/player/ui/cards belongs to player/ui).
NESTED = ("player", "pages")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
ANGLE_INCLUDE = re.compile(r'^\s*#\s*include\s+<([^>]+/[^>]+)>')
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")


def library_of(path):
    """The library a path below src/ (or an include path) belongs to, or None."""
    parts = path.replace(os.sep, "/").split("/")
    if len(parts) < 2:
        return None
    if parts[0] in NESTED:
        return "/".join(parts[:2]) if len(parts) >= 3 else None
    return parts[0]


def room_of(path, library):
    """The room (first folder below the library's folder) a path belongs to, or
    None for a file in the library's folder itself."""
    parts = path.replace(os.sep, "/").split("/")
    depth = len(library.split("/"))
    return parts[depth] if len(parts) > depth + 1 else None


def folder_of(library):
    """The top-level folder under src/ that holds a library (player/ui -> player)."""
    return library.split("/")[0]


def folder_cycle(graph):
    """A cycle between the top-level folders the graph's edges join, as a list of
    folders that starts and ends with the same one, or None. Libraries in floor
    order are not enough: player/engine below session and player/ui above it
    would make the folders player and session include each other."""
    folders = {}
    for name, lower in graph.items():
        edges = folders.setdefault(folder_of(name), set())
        edges.update(folder_of(target) for target in lower if folder_of(target) != folder_of(name))
    state = {}  # folder -> "open" while on the current path, "done" once fully seen

    def visit(path):
        folder = path[-1]
        state[folder] = "open"
        for target in sorted(folders.get(folder, ())):
            if state.get(target) == "open":
                return path[path.index(target):] + [target]
            if target not in state:
                found = visit(path + [target])
                if found:
                    return found
        state[folder] = "done"
        return None

    for folder in sorted(folders):
        if folder not in state:
            found = visit([folder])
            if found:
                return found
    return None


def validate_rooms(graph, rooms):
    """Raises ValueError unless every library with rooms is in the graph and
    every room edge leads to a room of the same library listed earlier."""
    for library, table in rooms.items():
        if library not in graph:
            raise ValueError("rooms of %s, which the graph does not name" % library)
        seen = []
        for room, lower in table.items():
            for target in lower:
                if target not in table:
                    raise ValueError("%s room %s includes %s, which is no room of %s" % (library, room, target, library))
                if target not in seen:
                    raise ValueError("%s room %s includes %s, which is not below it: an arrow going up"
                                     % (library, room, target))
            seen.append(room)


def validate(graph, rooms=None):
    """Raises ValueError unless every edge leads to a library listed earlier and
    the top-level folders include each other in one direction only (and the
    rooms of a library are in floor order)."""
    validate_rooms(graph, rooms or {})
    seen = []
    for name, lower in graph.items():
        for target in lower:
            if target not in graph:
                raise ValueError("%s includes %s, which the graph does not name" % (name, target))
            if target not in seen:
                raise ValueError("%s includes %s, which is not below it: an edge going up" % (name, target))
        seen.append(name)
    cycle = folder_cycle(graph)
    if cycle:
        raise ValueError("the folders %s include each other: a folder's libraries sit on one side of another "
                         "folder's" % " -> ".join(cycle))


def sources(src):
    """(path below src/, full path) of every source file, in a stable order."""
    for folder, dirs, files in os.walk(src):
        dirs.sort()
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                path = os.path.join(folder, name)
                yield os.path.relpath(path, src).replace(os.sep, "/"), path


def check(src, graph, rooms=None):
    """Every bad include as 'file:line: message', in file order, then every
    listed edge (and room edge) that no include uses."""
    rooms = rooms or {}
    validate(graph, rooms)
    problems = []
    used = set()
    used_rooms = set()
    for relative, path in sources(src):
        own = library_of(relative)
        if own is None:
            problems.append("%s:1: stands outside every library folder" % relative)
            continue
        if own not in graph:
            problems.append("%s:1: library %s is not in the allowed graph (scripts/check_layering.py)"
                            % (relative, own))
            continue
        table = rooms.get(own)
        room = room_of(relative, own) if table is not None else None
        if table is not None and room not in table:
            problems.append("%s:1: stands in no room of %s (ROOMS in scripts/check_layering.py)" % (relative, own))
            continue
        with open(path, encoding="utf-8", errors="replace") as handle:
            for number, line in enumerate(handle, 1):
                angle = ANGLE_INCLUDE.match(line)
                if angle and os.path.isfile(os.path.join(src, angle.group(1))):
                    problems.append('%s:%d: includes <%s>: a project header goes in quotes, "%s"'
                                    % (relative, number, angle.group(1), angle.group(1)))
                    continue
                match = INCLUDE.match(line)
                if not match or "/" not in match.group(1):
                    continue  # generated files (moc, ui) sit beside the source
                included = match.group(1)
                target = library_of(included)
                where = "%s:%d: includes \"%s\"" % (relative, number, included)
                if target not in graph:
                    problems.append("%s, which is in no library" % where)
                elif target == own:
                    if table is None:
                        continue
                    other = room_of(included, own)
                    if other == room:
                        continue
                    if other not in table[room]:
                        allowed = ", ".join(table[room]) or "nothing"
                        problems.append("%s: room %s of %s may not include room %s (it includes: %s; an arrow back "
                                        "up, or a new edge for ROOMS in scripts/check_layering.py)"
                                        % (where, room, own, other, allowed))
                    else:
                        used_rooms.add((own, room, other))
                elif target not in graph[own]:
                    allowed = ", ".join(graph[own]) or "nothing"
                    problems.append("%s: %s may not include %s (it includes: %s; a new edge goes into "
                                    "ALLOWED in scripts/check_layering.py)" % (where, own, target, allowed))
                elif included.endswith("_p.h"):
                    problems.append("%s: a private header of %s" % (where, target))
                else:
                    used.add((own, target))
    for name, lower in graph.items():
        for target in lower:
            if (name, target) not in used:
                problems.append("scripts/check_layering.py: %s lists %s, which no include of %s uses any more"
                                % (name, target, name))
    for library, table in rooms.items():
        for room, lower in table.items():
            for target in lower:
                if (library, room, target) not in used_rooms:
                    problems.append("scripts/check_layering.py: room %s of %s lists %s, which no include of %s uses "
                                    "any more" % (room, library, target, room))
    return problems


def run_cases(cases, base, graph, rooms):
    """Checks each case's files over the base tree; the number that went wrong."""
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
            found = check(root, graph, rooms)
        ok = len(found) == len(expected) and all(e in f for e, f in zip(expected, found))
        if not ok:
            failures += 1
            print("self-test: files %s\n  expected %s\n  found    %s" % (sorted(files), expected, found))
    return failures


def self_test():
    graph = {"low": [], "mid": ["low"], "pages/a": ["mid"], "pages/b": ["mid"], "app": ["pages/a", "pages/b", "mid"]}
    # Every edge of the graph once, so that a case sees only its own problems.
    base = {"low/l.h": "", "low/l_p.h": "", "mid/m.h": '#include "low/l.h"\n', "pages/a/a.h": '#include "mid/m.h"\n',
            "pages/b/b.h": '#include "mid/m.h"\n',
            "app/x.cpp": '#include "pages/a/a.h"\n#include "pages/b/b.h"\n#include "mid/m.h"\n'}
    cases = [
        # (files {path: text} over the base, expected problem fragments; empty = clean)
        ({"mid/m.cpp": '#include "low/l.h"\n#include "mid/m.h"\n'}, []),
        # Reachable through mid, but app does not list low.
        ({"app/y.cpp": '#include "low/l.h"\n'},
         ['app/y.cpp:1: includes "low/l.h": app may not include low (it includes: pages/a, pages/b, mid']),
        ({"low/l.cpp": '// one\n#include "mid/m.h"\n'},
         ['low/l.cpp:2: includes "mid/m.h": low may not include mid']),
        ({"pages/a/p.cpp": '#include "pages/b/b.h"\n'},
         ['pages/a/p.cpp:1: includes "pages/b/b.h": pages/a may not include pages/b']),
        ({"mid/m.cpp": '#include "low/l_p.h"\n'}, ['mid/m.cpp:1: includes "low/l_p.h": a private header of low']),
        ({"mid/m.cpp": '#include "nowhere/n.h"\n'}, ['mid/m.cpp:1: includes "nowhere/n.h", which is in no library']),
        ({"other/o.cpp": ""}, ["other/o.cpp:1: library other is not in the allowed graph"]),
        # A project header in angle brackets, even one the library may include.
        ({"app/y.cpp": '#include <QWidget>\n#include <mid/m.h>\n'},
         ['app/y.cpp:2: includes <mid/m.h>: a project header goes in quotes, "mid/m.h"']),
        # Generated files, system headers that share a folder name, and headers
        # of other projects pass.
        ({"mid/m.cpp": '#include "m.moc"\n#include <low/none.h>\n#include <sys/types.h>\n'}, []),
        # A sub-folder (a room) of a library belongs to it: its files include the
        # library's other rooms and its private headers freely, and nothing else.
        ({"pages/a/room/r.cpp": '#include "pages/a/a.h"\n#include "pages/a/other/o_p.h"\n#include "mid/m.h"\n',
          "pages/a/other/o_p.h": ""}, []),
        ({"pages/a/room/r.cpp": '#include "pages/b/b.h"\n'},
         ['pages/a/room/r.cpp:1: includes "pages/b/b.h": pages/a may not include pages/b']),
        # An edge nobody uses any more.
        ({"app/x.cpp": '#include "pages/a/a.h"\n#include "pages/b/b.h"\n'},
         ["scripts/check_layering.py: app lists mid, which no include of app uses any more"]),
    ]
    # The same graph with mid in rooms: base below cards below core.
    rooms = {"mid": {"base": [], "cards": ["base"], "core": ["base", "cards"]}}
    room_base = {path: text for path, text in base.items() if path != "mid/m.h"}
    room_base.update({"mid/base/b.h": '#include "low/l.h"\n', "mid/cards/c.h": '#include "mid/base/b.h"\n',
                      "mid/core/p.h": '#include "mid/base/b.h"\n#include "mid/cards/c.h"\n'})
    room_cases = [
        ({"mid/cards/c.cpp": '#include "mid/cards/c.h"\n#include "mid/base/b.h"\n'}, []),
        # An arrow back up from the ground room.
        ({"mid/base/b.cpp": '#include "mid/core/p.h"\n'},
         ['mid/base/b.cpp:1: includes "mid/core/p.h": room base of mid may not include room core (it includes: '
          'nothing']),
        # A loop: core includes cards, and cards would include core.
        ({"mid/cards/c.cpp": '// two\n#include "mid/core/p.h"\n'},
         ['mid/cards/c.cpp:2: includes "mid/core/p.h": room cards of mid may not include room core (it includes: '
          'base']),
        ({"mid/loose.cpp": ""}, ["mid/loose.cpp:1: stands in no room of mid"]),
        ({"mid/attic/a.cpp": ""}, ["mid/attic/a.cpp:1: stands in no room of mid"]),
        ({"mid/core/p.h": '#include "mid/base/b.h"\n'},
         ["scripts/check_layering.py: room core of mid lists cards, which no include of core uses any more"]),
    ]
    failures = run_cases(cases, base, graph, {}) + run_cases(room_cases, room_base, graph, rooms)
    bad_graphs = [
        ({"a": ["b"], "b": []}, "an edge going up"),
        ({"a": [], "b": ["a", "c"]}, "which the graph does not name"),
        # In floor order library by library, yet the folders p and m include each other.
        ({"p/low": [], "m": ["p/low"], "p/high": ["m"]}, "the folders m -> p -> m include each other"),
    ]
    bad_rooms = [
        ({"mid": {"a": ["b"], "b": []}}, "mid room a includes b, which is not below it: an arrow going up"),
        ({"mid": {"a": ["z"]}}, "which is no room of mid"),
        ({"nowhere": {"a": []}}, "rooms of nowhere, which the graph does not name"),
    ]
    bad = [(bad_graph, None, fragment) for bad_graph, fragment in bad_graphs]
    bad += [(graph, table, fragment) for table, fragment in bad_rooms]
    for bad_graph, table, fragment in bad:
        try:
            validate(bad_graph, table)
            print("self-test: graph %s, rooms %s went unnoticed" % (bad_graph, table))
            failures += 1
        except ValueError as error:
            if fragment not in str(error):
                print("self-test: graph %s, rooms %s: %s" % (bad_graph, table, error))
                failures += 1
    try:
        validate(ALLOWED, ROOMS)
    except ValueError as error:
        print("self-test: the project's graph: %s" % error)
        failures += 1
    total = len(cases) + len(room_cases) + len(bad_graphs) + len(bad_rooms) + 1
    print("self-test: %d passed, %d failed" % (total - failures, failures))
    return 1 if failures else 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    if len(argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    problems = check(argv[1], ALLOWED, ROOMS)
    for problem in problems:
        print(problem)
    if problems:
        print("%d problem(s) with the library graph (scripts/check_layering.py, ARCHITECTURE.md)" % len(problems))
        return 1
    print("every include of %s follows the allowed library graph" % argv[1])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
