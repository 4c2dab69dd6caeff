#!/usr/bin/env python3
"""Finds texts in src/ that a person would read but that no translation function wraps.

A string literal counts as a text for people when it reads like English prose (a
capitalised word followed by more words, or a sentence ending in a full stop or an
ellipsis), or when it is handed straight to a call that shows text (setText,
setToolTip, a Text or Button, a menu action ...). It is fine inside tr(),
QCoreApplication::translate(), the QT_TR*_NOOP markers, and in log lines and
assertions, which people read in English. Everything else must be listed, with a
reason, in scripts/untranslated-allowed.txt.

    check_untranslated.py [ROOT]       scan ROOT/src (default: this checkout)
    check_untranslated.py --self-test  the scanner on small made-up files
"""
import fnmatch
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ALLOWED = os.path.join(HERE, "untranslated-allowed.txt")

TRANSLATORS = {"tr", "translate", "QT_TR_NOOP", "QT_TRANSLATE_NOOP", "QT_TR_N_NOOP", "QT_TRANSLATE_N_NOOP",
               "QT_TRANSLATE_NOOP3", "qtTrId", "QT_TRID_NOOP"}
# Calls whose text people never read as part of the interface.
SILENT = {"qCDebug", "qCInfo", "qCWarning", "qCCritical", "qDebug", "qInfo", "qWarning", "qCritical", "qFatal",
          "Q_ASSERT", "Q_ASSERT_X", "Q_ARG", "Q_LOGGING_CATEGORY", "setObjectName", "setProperty", "property",
          "Q_PROPERTY", "SIGNAL", "SLOT", "logLine", "trace", "setAccessibleName", "setRawHeader", "rawHeader",
          "hasRawHeader"}
# Calls that make a string of a literal; a bare literal is one outside them.
WRAPPERS = {"QStringLiteral", "QLatin1String", "QLatin1StringView", "QByteArrayLiteral", "QString", "QByteArray",
            "fromUtf8", "fromLatin1", "QStringView", "qgetenv", "qEnvironmentVariable"}
# Calls that put their text arguments on the screen.
SHOWN = {"setText", "setToolTip", "setPlaceholderText", "setWindowTitle", "setStatusTip", "setWhatsThis",
         "addAction", "addItem", "addItems", "addTab", "insertItem", "setTabText", "setItemText", "setTitle",
         "setSubtitle", "setHeading", "setMessage", "setDescription", "setLabelText", "showMessage", "showToast",
         "setEmptyText", "setHint", "setCaption", "Text", "Button", "QLabel", "QPushButton", "QAction", "QMenu",
         "QCheckBox", "QRadioButton", "QGroupBox", "addColumn"}

TOKEN = re.compile(r'''
    (?P<comment>//[^\n]*|/\*.*?\*/)
  | (?P<raw>(?:u8|u|U|L)?R"(?P<delim>[^(\s]*)\((?P<rawbody>.*?)\)(?P=delim)")
  | (?P<string>(?:u8|u|U|L)?"(?:[^"\\\n]|\\.)*")
  | (?P<char>'(?:[^'\\\n]|\\.)*')
  | (?P<ident>[A-Za-z_][A-Za-z_0-9]*)
  | (?P<punct>[(){};\[\]])
  | (?P<other>[^\sA-Za-z_"'(){};\[\]/]+|/)
''', re.S | re.X)

PLACEHOLDER = re.compile(r"%L?\d+|%n")
WORD = re.compile(r"[A-Za-z][a-z]+")
CAPITALISED_WORD = re.compile(r"^[A-Z][a-z]+\b")


def unescape(body):
    return re.sub(r"\\(.)", lambda m: {"n": "\n", "t": "\t"}.get(m.group(1), m.group(1)), body)


def literals(text):
    """Yields (line, text, enclosing call names from outermost to innermost, statement names)."""
    stack = []  # per open bracket: the identifier before it
    statement = []  # identifiers of the current statement
    last_ident = None
    line = 1
    pos = 0
    for m in TOKEN.finditer(text):
        line += text.count("\n", pos, m.start())
        pos = m.start()
        kind = m.lastgroup
        if kind in ("rawbody", "delim"):
            kind = "raw"
        token = m.group(0)
        if kind == "comment":
            continue
        if kind == "ident":
            last_ident = token
            statement.append(token)
            continue
        if kind in ("string", "raw"):
            body = m.group("rawbody") if m.group("raw") else unescape(token[token.index('"') + 1:-1])
            yield line, body, [name for name in stack if name], statement
            last_ident = None
            continue
        if kind == "punct":
            if token in "([":
                stack.append(last_ident if token == "(" else None)
            elif token in ")]":
                if stack:
                    stack.pop()
            elif token in ";}":
                # A statement ends (also one inside a lambda that is an argument).
                stack = []
                statement = []
            elif token == "{" and not stack:
                statement = []
        last_ident = None


def looks_like_prose(text):
    if re.search(r"<[a-zA-Z/][^>]*>", text):
        text = re.sub(r"&[a-z]+;", "\"", re.sub(r"<[^>]*>", " ", text))  # the words of rich text
    bare = PLACEHOLDER.sub("", text).strip()
    if not WORD.search(bare):
        return False
    # a count or name with its noun: "%1 mode", "%n attempt(s)"
    if PLACEHOLDER.search(text) and " " in text.strip() and re.fullmatch(r"[a-z]{3,}(?: [a-z]+)*(?:\(s\))?", bare):
        return True
    if re.search(r"[=<>{}\\]|://|^[:/.]|\b[a-z_]+/[a-z_]", bare):
        return False  # keys, markup, URLs, paths, log fields
    if re.match(r"^(SELECT|INSERT|UPDATE|DELETE|CREATE|DROP|ALTER|PRAGMA|WITH|BEGIN|COMMIT)\b", bare):
        return False
    words = bare.split()
    if CAPITALISED_WORD.match(bare) and len(words) >= 2 and any(WORD.fullmatch(w.strip(".,:;!?…()“”\"'")) and
                                                                w[0].islower() for w in words[1:]):
        return True
    return bool(CAPITALISED_WORD.match(bare)) and bare.endswith((".", "…", "?", "!")) and len(words) >= 2


def bare_word(text, calls):
    """A capitalised word or phrase as a bare literal, typically a row of a table of labels."""
    if calls and calls[-1] in WRAPPERS:
        return False
    return bool(re.fullmatch(r"[A-Z][a-z]{2,}(?: [a-z]+)*", text))


def shown_word(text):
    bare = PLACEHOLDER.sub("", text).strip()
    return bool(re.fullmatch(r"[A-Z][a-z]+(?: [A-Za-z][a-z]+)*[.…]?", bare))


def findings(path, text):
    found = []
    for line, body, calls, statement in literals(text):
        # A literal inside tr(...).arg(...) is an argument of the arg call, not of tr,
        # and is judged like any other.
        if any(name in TRANSLATORS for name in calls):
            continue
        if any(name in SILENT for name in statement):
            continue
        shown = bool(calls) and calls[-1] in SHOWN or (len(calls) >= 2 and calls[-1] in ("QStringLiteral",
                                                                                          "QLatin1String",
                                                                                          "QString",
                                                                                          "fromUtf8",
                                                                                          "fromLatin1")
                                                        and calls[-2] in SHOWN)
        if looks_like_prose(body) or (shown and shown_word(body)) or bare_word(body, calls):
            found.append((line, body))
    return found


def load_allowed(path):
    rules = []
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            parts = line.split("\t")
            if len(parts) != 3 or not parts[2].strip():
                raise ValueError("%s:%d: want <file glob> TAB <text or *> TAB <reason>" % (path, number))
            rules.append([parts[0], parts[1], parts[2], 0])
    return rules


def scan(root, rules):
    report = []
    src = os.path.join(root, "src")
    for folder, _dirs, files in sorted(os.walk(src)):
        for name in sorted(files):
            if not name.endswith((".cpp", ".h")):
                continue
            path = os.path.join(folder, name)
            relative = os.path.relpath(path, root)
            with open(path, encoding="utf-8") as f:
                text = f.read()
            for line, body in findings(relative, text):
                rule = next((r for r in rules if fnmatch.fnmatch(relative, r[0]) and r[1] in ("*", body)), None)
                if rule:
                    rule[3] += 1
                    continue
                report.append('%s:%d: "%s" is shown untranslated' % (relative, line, body))
    for pattern, body, _reason, used in rules:
        if not used:
            report.append('untranslated-allowed.txt: "%s" in %s matches nothing any more' % (body, pattern))
    return report


def self_test():
    cases = [
        ('label->setText(tr("Save"));', []),
        ('label->setText(QStringLiteral("Save"));', ["Save"]),
        ('return QStringLiteral("Invalid email or password.");', ["Invalid email or password."]),
        ('return QCoreApplication::translate("ApiClient", "Invalid email or password.");', []),
        ('static const char *k = QT_TRANSLATE_NOOP("ctx", "Select all");', []),
        ('qCWarning(logger::lcUi) << QStringLiteral("Cannot open file: %1").arg(path);', []),
        ('menu->addAction(QStringLiteral("Undo"), this, [] {});', ["Undo"]),
        ('settings.value(QStringLiteral("ui/language"));', []),
        ('setToolTip(QStringLiteral("%1 mode").arg(name));', ["%1 mode"]),
        ('m_preamp = addColumn(QStringLiteral("Pre"));', ["Pre"]),
        ('QStringLiteral("<span style=\'color:%1;\'>Updating your &ldquo;%2&rdquo; playlist…</span>")',
         ["<span style='color:%1;'>Updating your &ldquo;%2&rdquo; playlist…</span>"]),
        ('QStringLiteral("QPushButton:hover { background: %1; }")', []),
        ('row(":/icons/x.svg", "Cut", enabled, cut);', ["Cut"]),
        ('return entry.group.isEmpty() ? u"Uncategorized"_s : entry.group;', ["Uncategorized"]),
        ('request.setRawHeader("Authorization", token);', []),
        ('if (status == QLatin1String("Active"))', []),
        ('auto sql = QStringLiteral("SELECT name FROM groups WHERE id = ?");', []),
        ('// setText(QStringLiteral("Not shown at all."));', []),
        ('failed(QStringLiteral("Empty EPG response."));', ["Empty EPG response."]),
        ('return QStringLiteral("Updating your playlist…");', ["Updating your playlist…"]),
    ]
    failures = 0
    for code, expected in cases:
        got = [body for _line, body in findings("case.cpp", code)]
        ok = got == expected
        print("%s: %s" % ("ok" if ok else "FAIL", code))
        if not ok:
            failures += 1
            print("  got %s, want %s" % (got, expected))
    return 1 if failures else 0


def main():
    if sys.argv[1:] == ["--self-test"]:
        return self_test()
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, ".."))
    report = scan(root, load_allowed(ALLOWED))
    for line in report:
        print(line)
    if report:
        print("%d finding(s): wrap shown texts in tr() or QCoreApplication::translate, or list them with a reason "
              "in scripts/untranslated-allowed.txt" % len(report))
        return 1
    print("no untranslated text found")
    return 0


if __name__ == "__main__":
    sys.exit(main())
