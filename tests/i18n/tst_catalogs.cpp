/*
 * Parses translation catalogs into flat lists of entries and collects what is wrong with them as
 * strings, so one run reports all the findings of a language instead of stopping at the first. The
 * catalog tests take their languages from checked-languages.txt, while the lookup test takes them
 * from the catalog files in the folder. Both go through readCatalog, and the comparisons
 * themselves touch no files, so the hand-made entries of the later tests run through the same code
 * as the real catalogs.
 */
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

#include "support/recordingtranslator.h"

// Holds the finished catalogs to their source texts: every entry translated, the same
// placeholders, markup and mnemonics, the plural forms the language needs, and no
// text left in English unless it is listed as staying the same on purpose.
namespace {

// The build has to define the macro as a string literal, since QStringLiteral accepts nothing
// else.
const QString kDir = QStringLiteral(OMBRIX_TRANSLATIONS_DIR);

// Entries are built by position, in readCatalog and in the tests, so inserting or reordering a
// field here changes the meaning of those brace lists.
struct Message {
    QString context;
    QString source;
    QString comment;
    QString type; // the translation's type attribute: unfinished, vanished, obsolete or empty
    bool numerus = false;
    QStringList translations; // one per plural form, or the single translation
};

// Walks the file once and carries the context name forward to the messages that follow it. The
// error string is written only on failure, so callers pass an empty one and test it afterwards.
// After a parse error the entries read up to that point are still returned.
QList<Message> readCatalog(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message current;
    while (!xml.atEnd()) {
        xml.readNext();
        // A plural entry is complete only at the closing tag, once its numerusform children are
        // in. A plain entry is added at the opening tag instead, where readElementText has already
        // consumed the closing one, so neither kind is added twice.
        if (xml.isEndElement() && current.numerus && xml.name() == QLatin1String("translation"))
            messages.append(current);
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Starting from a fresh value keeps a message without a comment from inheriting the
            // comment of the message before it.
            current = Message{
                context, {}, {}, {}, xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes"), {}};
        } else if (name == QLatin1String("source")) {
            // By default readElementText raises a parse error when it meets a child element, so a
            // text with unescaped markup ends the loop and comes back through the error string.
            current.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            current.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            current.type = xml.attributes().value(QLatin1String("type")).toString();
            if (!current.numerus) {
                current.translations = {xml.readElementText()};
                messages.append(current);
            }
        } else if (name == QLatin1String("numerusform")) {
            current.translations.append(xml.readElementText());
        }
    }
    // An error also makes atEnd true, so a malformed or truncated file leaves the loop normally
    // and is noticed only here.
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

// From "ombrixplayer_de-DE.ts" the section after the first underscore is "de-DE.ts", and dropping
// three characters leaves "de-DE". Sorting by name keeps the order the same between runs.
QStringList allLanguages()
{
    QStringList codes;
    for (const QString &name : QDir(kDir).entryList({QStringLiteral("ombrixplayer_*.ts")}, QDir::Files, QDir::Name))
        codes << name.section(QLatin1Char('_'), 1).chopped(3);
    return codes;
}

// The same source in another context or with another comment is a different entry, so all three
// parts go into the key. Both sides of the lookup test must build their keys here to compare
// equal.
QString key(const QString &context, const QString &source, const QString &comment)
{
    return context + QLatin1Char('\t') + source + QLatin1Char('\t') + comment;
}

// Lines come back untrimmed, because spaces at the ends can belong to a source text; a caller that
// wants a bare code trims it. A "#" counts as a comment mark only in the first column. A file that
// can't be opened gives an empty list, so the caller decides whether that is an error.
QStringList listFile(const QString &name)
{
    QFile file(kDir + QLatin1Char('/') + name);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty() && !line.startsWith(QLatin1Char('#')))
            lines.append(line);
    }
    return lines;
}

// Goes by the first two letters: "ru-RU" gives 3, and "de-DE" is not in the table and gets the
// default of 2. A new language with another number of forms needs an entry, or its correct plurals
// are reported as faults.
int pluralForms(const QString &code)
{
    static const QHash<QString, int> forms{
        {QStringLiteral("ar"), 6}, {QStringLiteral("pl"), 3}, {QStringLiteral("ru"), 3}, {QStringLiteral("tr"), 1}};
    return forms.value(code.left(2), 2);
}

// Reads the literals as UTF-8. An empty literal still makes a list of one empty string, which is
// what the "empty" row needs to reach the per-text checks.
QStringList strings(std::initializer_list<const char *> texts)
{
    QStringList list;
    for (const char *text : texts)
        list << QString::fromUtf8(text);
    return list;
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Sorting lets a translation reorder what it takes from the source, while repeats are kept: "%1 of
// %2" and "%2 de %1" both give %1,%2, but a text that uses %1 twice gives %1,%1 and differs.
QStringList matches(const QRegularExpression &re, const QString &text, int group = 0)
{
    QStringList found;
    for (auto it = re.globalMatch(text); it.hasNext();)
        found.append(it.next().captured(group));
    return sorted(found);
}

QStringList placeholders(const QString &text)
{
    // The optional L is part of the match, so %L1 and %1 count as different placeholders. A
    // percent sign with no digit or n after it, like the last one in "%3%", is plain text.
    static const QRegularExpression re(QStringLiteral("%L?(\\d+|n)"));
    return matches(re, text);
}

QStringList tags(const QString &text)
{
    // The match takes in the attributes, so a changed style differs just as a missing tag does,
    // and a closing tag is an item of its own. A "<" that no letter or slash follows is left
    // alone.
    static const QRegularExpression re(QStringLiteral("</?([a-zA-Z][a-zA-Z0-9]*)\\b[^>]*>"));
    return matches(re, text);
}

int mnemonics(const QString &text)
{
    QString rest = text;
    // The doubled ampersand stands for a literal one and has to go before the rest is counted:
    // "&&&Open" becomes "&Open" and counts one mnemonic, "Tom && Jerry" counts none. Character
    // entities go next, because their ampersand marks no key either.
    rest.remove(QStringLiteral("&&"));
    static const QRegularExpression entity(QStringLiteral("&[a-zA-Z]+;|&#\\d+;"));
    rest.remove(entity);
    return int(rest.count(QLatin1Char('&')));
}

// The window stays left to right, so a right-to-left line that takes values (versions,
// addresses, counts) reads in order only as a right-to-left isolate (U+2067 ... U+2069)
// with every placeholder inside a first-strong isolate (U+2068 ... U+2069).
bool isolated(const QString &marked, const QString &code)
{
    static const QRegularExpression rtlLetter(QStringLiteral("[\\x{0590}-\\x{08FF}]"));
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    // A placeholder inside markup (a colour in a style) is no text and stays as it is.
    const QString text = QString(marked).remove(tag);
    // Other languages pass at once, and so does an Arabic text without a right-to-left letter,
    // such as "%1 kb/s", since it has no mixed direction to keep in order.
    if (code.left(2) != QLatin1String("ar") || !text.contains(rtlLetter) || placeholders(text).isEmpty())
        return true;
    // Tested on the text without its tags, so an enclosing tag may stand outside the line's
    // isolate.
    if (!text.startsWith(QChar(0x2067)) || !text.endsWith(QChar(0x2069)))
        return false;
    // Counts the open first-strong isolates; the last character is left out because it closes the
    // line itself. In a line ending in U+2068 %1 U+2069 U+2069 the depth rises to 1, the
    // placeholder is met at 1, and the first U+2069 brings it back to 0. A bare placeholder is met
    // at 0 and fails.
    int depth = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QChar(0x2068))
            ++depth;
        else if (c == QChar(0x2069) && i + 1 < text.size())
            --depth;
        else if (c == QLatin1Char('%') && i + 1 < text.size()
                 && (text.at(i + 1).isDigit() || text.at(i + 1) == u'L' || text.at(i + 1) == u'n') && depth < 1)
            return false;
    }
    return true;
}

// The punctuation inside a placeholder's first-strong isolate, or nothing. The
// isolate lays its run out in the value's own direction, so a full stop or a
// comma taken into it lands on the wrong side of the value in a right-to-left
// line ("وأزيل .5 أفلام"); it belongs after the isolate's end. What binds a value
// together (the slash of "3/10", the sign of "50%") stays inside.
QString punctuationInIsolate(const QString &text)
{
    // Each match runs from a U+2068 to the nearest U+2069, and the group holds what lies between
    // them.
    static const QRegularExpression isolate(QStringLiteral("\\x{2068}([^\\x{2069}]*)\\x{2069}"));
    static const QRegularExpression placeholder(QStringLiteral("%L?(\\d+|n)"));
    static const QString punctuation =
        QStringLiteral(".,;:!?\u2026\u060C\u061B\u061F\"'()[]{}\u00AB\u00BB\u201C\u201D\u201E");
    for (auto it = isolate.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // What is left once the placeholders are gone decides: "%1." leaves a full stop and is
        // returned, while "%1/%2" leaves a slash and "%3%" a percent sign, neither of which is in
        // the list.
        const QString rest = QString(match.captured(1)).remove(placeholder);
        for (const QChar c : rest) {
            if (punctuation.contains(c))
                return match.captured(1);
        }
    }
    return QString();
}

// What is wrong with one message in the catalog of the given language, or nothing.
QStringList faults(const Message &m, const QString &code, const QSet<QString> &sameAllowed)
{
    // Adds up every fault it finds instead of returning at the first. The checks on the entry as a
    // whole come before those on its texts, and an empty result means the entry passes.
    QStringList found;
    // Obsolete and vanished entries are faults as well, so they have to be removed from a checked
    // catalog, not just left behind.
    if (!m.type.isEmpty())
        found << QStringLiteral("is %1").arg(m.type);
    if (m.numerus && m.translations.size() != pluralForms(code))
        found << QStringLiteral("has %1 plural forms, needs %2").arg(m.translations.size()).arg(pluralForms(code));
    // Every plural form is compared with the one source text, so a singular that spells out its
    // number and drops %n is a fault.
    for (const QString &t : m.translations) {
        if (t.isEmpty()) {
            found << QStringLiteral("is empty");
            // An empty text would also differ in placeholders and markup, so the one line stands
            // for them all.
            continue;
        }
        // Both lists go into a single arg call on purpose. They contain text like %1 themselves,
        // and a chained second call would fill that in instead of the message's own marker.
        if (placeholders(t) != placeholders(m.source))
            found << QStringLiteral("placeholders %1 differ from %2")
                         .arg(placeholders(t).join(u','), placeholders(m.source).join(u','));
        if (tags(t) != tags(m.source))
            found << QStringLiteral("markup %1 differs from %2").arg(tags(t).join(u' '), tags(m.source).join(u' '));
        if (mnemonics(t) != mnemonics(m.source))
            found << QStringLiteral("mnemonic lost or added in \"%1\"").arg(t);
        // The exception goes by the source text alone, so a listed text may stay the same in every
        // context.
        if (t == m.source && !sameAllowed.contains(m.source))
            found << QStringLiteral("equals its source (list it in same-as-source.txt if meant)");
        if (!isolated(t, code))
            found << QStringLiteral("mixes right-to-left words with a placeholder outside directional isolates");
        // Runs for every language, unlike the check before it; a text without a first-strong
        // isolate gives nothing.
        if (const QString run = punctuationInIsolate(t); !run.isEmpty())
            found << QStringLiteral("puts punctuation inside a placeholder's isolate (\"%1\"): move it after the "
                                    "isolate's end")
                         .arg(run);
    }
    return found;
}

// Sentences that name an accent colour left in English although the language names
// that accent otherwise (the accent picker shows the language's name): each as
// "context "source": the English name".
QStringList englishAccentNames(const QList<Message> &messages)
{
    QHash<QString, QString> named; // English name -> the language's, where they differ
    for (const Message &m : messages) {
        // The accent names are gathered in a pass of their own, so it doesn't matter whether they
        // come before or after the sentences in the file.
        if (m.context == QLatin1String("theme::scheme") && !m.translations.isEmpty()
            && m.translations.constFirst() != m.source)
            named.insert(m.source, m.translations.constFirst());
    }
    QStringList found;
    for (const Message &m : messages) {
        // The entries that define the names are the reference, not sentences to be checked.
        if (m.context == QLatin1String("theme::scheme"))
            continue;
        for (auto it = named.cbegin(); it != named.cend(); ++it) {
            // The word boundaries keep "Coral" from matching inside "Coralline", and escaping
            // keeps special characters in a name literal.
            const QRegularExpression word(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(it.key())));
            // A translation is examined only if its source names the accent, so the same word
            // turning up for another reason is no finding.
            if (!m.source.contains(word))
                continue;
            for (const QString &t : m.translations) {
                if (t.contains(word))
                    found << QStringLiteral("%1 \"%2\": %3 (the accent is \"%4\")")
                                 .arg(m.context, m.source, it.key(), it.value());
            }
        }
    }
    return found;
}

} // namespace

// Qt Test calls the private slots in the order of declaration and feeds a test from the slot with
// the same name plus _data, so the two have to be renamed together.
class TestCatalogs : public QObject {
    Q_OBJECT

private slots:
    void finished_data()
    {
        QTest::addColumn<QString>("code");
        const QStringList checked = listFile(QStringLiteral("checked-languages.txt"));
        // Without this, a missing or empty list would leave no language to check and the catalogs
        // would go unexamined.
        QVERIFY2(!checked.isEmpty(), "no checked language listed");
        for (const QString &line : checked)
            QTest::newRow(qPrintable(line.trimmed())) << line.trimmed();
    }
    void finished()
    {
        QFETCH(QString, code);
        QSet<QString> sameAllowed;
        // A line holds a language, a tab and the source text. For the German catalog both "*" and
        // "de-DE" in the first field apply. The rest of the line is taken whole, so further tabs
        // remain part of the source.
        for (const QString &line : listFile(QStringLiteral("same-as-source.txt"))) {
            const QString language = line.section(QLatin1Char('\t'), 0, 0);
            if (language == QLatin1String("*") || language == code)
                sameAllowed.insert(line.section(QLatin1Char('\t'), 1));
        }
        QString error;
        const QList<Message> messages = readCatalog(QStringLiteral("%1/ombrixplayer_%2.ts").arg(kDir, code), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // A well-formed file without entries has no faults to report and would pass otherwise.
        QVERIFY(!messages.isEmpty());
        QStringList report;
        for (const Message &m : messages) {
            // As in faults, the single arg call keeps placeholders in the source text from being
            // filled with the next argument.
            for (const QString &fault : faults(m, code, sameAllowed))
                report << QStringLiteral("%1 \"%2\": %3").arg(m.context, m.source, fault);
        }
        // The full list goes to the log, unquoted so that its line breaks stay; the failure
        // message gives only the number.
        if (!report.isEmpty())
            qWarning().noquote() << report.join(u'\n');
        QVERIFY2(report.isEmpty(), qPrintable(QStringLiteral("%1 faults in %2").arg(report.size()).arg(code)));
    }

    // A sentence that names an accent ("Coral") calls it by the language's name
    // for it, the one the accent picker shows.
    void accentNamesTranslated_data() { finished_data(); }
    void accentNamesTranslated()
    {
        // An empty catalog gives no findings here; the finished test is the one that rejects it.
        QFETCH(QString, code);
        QString error;
        const QList<Message> messages = readCatalog(QStringLiteral("%1/ombrixplayer_%2.ts").arg(kDir, code), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QStringList found = englishAccentNames(messages);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    // The checks themselves, on hand-made entries.
    void faultsFound_data()
    {
        // A row says only whether there is any fault, not which one, so a faulty row should break
        // a single rule if it is to prove that rule.
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("translations");
        QTest::addColumn<bool>("numerus");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("faulty");
        QTest::newRow("good") << "Play %1 of %2" << strings({"%1 von %2 abspielen"}) << false << "de-DE" << false;
        QTest::newRow("lost placeholder") << "Play %1 of %2" << strings({"%1 abspielen"}) << false << "de-DE" << true;
        QTest::newRow("swapped placeholders kept") << "%1 of %2" << strings({"%2 de %1"}) << false << "fr-FR" << false;
        QTest::newRow("lost markup") << "<b>Bold</b> text" << strings({"Fetter Text"}) << false << "de-DE" << true;
        QTest::newRow("lost mnemonic") << "&Open" << strings({"Öffnen"}) << false << "de-DE" << true;
        // Both sides count zero mnemonics, so writing out the ampersand as a word is allowed.
        QTest::newRow("escaped ampersand") << "Tom && Jerry" << strings({"Tom und Jerry"}) << false << "de-DE" << false;
        QTest::newRow("empty") << "Open" << strings({""}) << false << "de-DE" << true;
        QTest::newRow("same as source") << "Open" << strings({"Open"}) << false << "de-DE" << true;
        QTest::newRow("listed as same") << "HLS" << strings({"HLS"}) << false << "de-DE" << false;
        QTest::newRow("german plural") << "%n files" << strings({"%n Datei", "%n Dateien"}) << true << "de-DE" << false;
        QTest::newRow("russian needs three")
            << "%n files" << strings({"%n файл", "%n файла"}) << true << "ru-RU" << true;
        // Six equal forms are enough, since the forms are counted and compared with the source but
        // not with each other.
        QTest::newRow("arabic six") << "%n files" << QStringList(6, QStringLiteral("\u2067\u2068%n\u2069 ملف\u2069"))
                                    << true << "ar-SA" << false;
        QTest::newRow("arabic placeholder isolated")
            << "Version %1" << strings({"\u2067الإصدار \u2068%1\u2069\u2069"}) << false << "ar-SA" << false;
        QTest::newRow("arabic placeholder bare") << "Version %1" << strings({"الإصدار %1"}) << false << "ar-SA" << true;
        QTest::newRow("arabic line not isolated")
            << "Version %1" << strings({"الإصدار \u2068%1\u2069"}) << false << "ar-SA" << true;
        // With the tags stripped no placeholder remains, so no isolates are asked for; the tag
        // comparison still sees the %1 in the style.
        QTest::newRow("arabic colour in markup")
            << "<b style='color:%1'>Hi</b>" << strings({"<b style='color:%1'>مرحبا</b>"}) << false << "ar-SA" << false;
        QTest::newRow("arabic numbers only") << "%1 kbps" << strings({"%1 kb/s"}) << false << "ar-SA" << false;
        QTest::newRow("arabic stop after the isolate")
            << "Since then, %1 removed." << strings({"\u2067أُزيل \u2068%1\u2069.\u2069"}) << false << "ar-SA" << false;
        QTest::newRow("arabic stop inside the isolate")
            << "Since then, %1 removed." << strings({"\u2067أُزيل \u2068%1.\u2069\u2069"}) << false << "ar-SA" << true;
        QTest::newRow("arabic stop before the value inside the isolate")
            << "Try again.%1" << strings({"\u2067حاول مرة أخرى\u2068.%1\u2069\u2069"}) << false << "ar-SA" << true;
        QTest::newRow("arabic comma inside a count's isolate")
            << "%n files" << QStringList(6, QStringLiteral("\u2067\u2068%n،\u2069 ملف\u2069")) << true << "ar-SA"
            << true;
        QTest::newRow("arabic ratio and percentage kept whole")
            << "%1/%2 at %3%" << strings({"\u2067\u2068%1/%2\u2069 عند \u2068%3%\u2069\u2069"}) << false << "ar-SA"
            << false;
        QTest::newRow("plural form without count")
            << "%n files" << strings({"eine Datei", "%n Dateien"}) << true << "de-DE" << true;
    }
    void faultsFound()
    {
        QFETCH(QString, source);
        QFETCH(QStringList, translations);
        QFETCH(bool, numerus);
        QFETCH(QString, code);
        QFETCH(bool, faulty);
        const Message m{QStringLiteral("ctx"), source, {}, {}, numerus, translations};
        // Only "HLS" is excused from differing from its source, which is what separates the
        // "listed as same" row from "same as source".
        const QStringList found = faults(m, code, {QStringLiteral("HLS")});
        // Passes when findings exist exactly for the faulty rows. If a good row fails, the message
        // shows what was found.
        QVERIFY2(found.isEmpty() != faulty, qPrintable(found.join(QStringLiteral("; "))));
    }

    // Run by CTest after the whole suite: every text a test looked up for translation
    // is in every catalog. Qt's own texts (its classes' contexts) are not the program's.
    void lookupsInCatalogs()
    {
        const QString folder = qEnvironmentVariable("OMBRIX_CHECK_LOOKUPS");
        if (folder.isEmpty())
            QSKIP("runs after the suite, on the lookups the tests noted");
        // A set, because the same text may be noted by several tests and needs checking only once.
        QSet<QString> looked;
        const QDir dir(folder);
        for (const QString &name : dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
            for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts))
                looked.insert(line);
        }
        if (looked.isEmpty())
            QSKIP("no test noted a lookup");
        // The second letter must be a capital too: "QXmlStream" is skipped, while a context such
        // as "Queue" is still checked.
        static const QRegularExpression qtContext(QStringLiteral("^Q[A-Z]"));
        QStringList report;
        for (const QString &code : allLanguages()) {
            QString error;
            const QList<Message> messages =
                readCatalog(QStringLiteral("%1/ombrixplayer_%2.ts").arg(kDir, code), &error);
            QVERIFY2(error.isEmpty(), qPrintable(error));
            QSet<QString> keys;
            // Entries of every type count here, even unfinished ones, because this test asks only
            // whether the text is present.
            for (const Message &m : messages)
                keys.insert(key(m.context, m.source, m.comment));
            for (const QString &line : looked) {
                // The split comes before the unescaping, so a tab that unescaping brings back
                // can't cut a text in two. A field the line lacks reads as empty, like the comment
                // of an entry that has none.
                const QStringList parts = line.split(QLatin1Char('\t'));
                const QString context = testsupport::RecordingTranslator::unescaped(parts.value(0));
                const QString source = testsupport::RecordingTranslator::unescaped(parts.value(1));
                const QString comment = testsupport::RecordingTranslator::unescaped(parts.value(2));
                // Qt's own classes look up their texts in Qt's catalogs; the program
                // borrows the QXmlStream context for a few texts, which the static
                // check above holds.
                if (qtContext.match(context).hasMatch())
                    continue;
                if (!keys.contains(key(context, source, comment)))
                    report << QStringLiteral("%1: %2 \"%3\" is not in the catalog").arg(code, context, source);
            }
        }
        // The set has no fixed order, so sorting keeps the report the same from run to run.
        report.sort();
        if (!report.isEmpty())
            qWarning().noquote() << report.join(u'\n');
        QVERIFY2(report.isEmpty(), qPrintable(QStringLiteral("%1 looked-up texts missing").arg(report.size())));
    }

    void englishAccentNameFound()
    {
        // Builds a catalog in which Coral has a name of its own, plus one sentence whose source
        // holds both "Coral" and "Coralline". Only the sentence's translation changes between the
        // two calls.
        const auto catalog = [](const char *sentence) {
            return QList<Message>{
                {QStringLiteral("theme::scheme"), QStringLiteral("Coral"), {}, {}, false, strings({"مرجاني"})},
                {QStringLiteral("ctx"), QStringLiteral("Accent Coral. Coralline"), {}, {}, false, strings({sentence})},
            };
        };
        QCOMPARE(englishAccentNames(catalog("لون التمييز Coral.")).size(), 1);
        QVERIFY(englishAccentNames(catalog("لون التمييز مرجاني.")).isEmpty());
    }

    void unfinishedFound()
    {
        const Message m{QStringLiteral("ctx"),     QStringLiteral("Open"), {}, QStringLiteral("unfinished"), false,
                        {QStringLiteral("Öffnen")}};
        // Comparing the whole list also shows that the text itself raises no second fault.
        QCOMPARE(faults(m, QStringLiteral("de-DE"), {}), QStringList{QStringLiteral("is unfinished")});
    }
};

// Creates no application object, as the checks need only files and strings. The moc include after
// it supplies the meta-object code for a Q_OBJECT class defined in a source file.
QTEST_APPLESS_MAIN(TestCatalogs)
#include "tst_catalogs.moc"
