/*
 * Collects lookups as escaped lines in a set and merges them into a sorted file. translate() may
 * run in several threads, so the mutex guards the set, while a lock file guards the output between
 * processes. Since lines are compared as whole strings, escaped() must give the same text in each
 * run for the merge to drop duplicates.
 */
#include "support/recordingtranslator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMutexLocker>
#include <QSaveFile>

namespace testsupport {

QString RecordingTranslator::translate(const char *context, const char *sourceText, const char *disambiguation,
                                       int) const
{
    if (!context || !sourceText || !*sourceText)
        return QString();
    // A missing disambiguation and an empty one give the same line, which then ends in a tab.
    const QString line = escaped(QString::fromUtf8(context)) + QLatin1Char('\t')
                         + escaped(QString::fromUtf8(sourceText)) + QLatin1Char('\t')
                         + escaped(disambiguation ? QString::fromUtf8(disambiguation) : QString());
    QMutexLocker lock(&m_mutex);
    m_seen.insert(line);
    // A null string tells Qt that this translator has no answer, so it asks the next one or falls
    // back to the source text.
    return QString();
}

bool RecordingTranslator::writeTo(const QString &path) const
{
    QSet<QString> lines;
    {
        // The set is copied under the mutex, so lookups in other threads don't wait for the file
        // work below.
        QMutexLocker lock(&m_mutex);
        lines = m_seen;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Several processes of one test program (a test shared out over parts) merge
    // into the same file: one at a time, or the last would drop the others' lines.
    QLockFile merging(path + QStringLiteral(".lock"));
    if (!merging.lock())
        return false;
    QFile old(path);
    if (old.open(QIODevice::ReadOnly | QIODevice::Text)) {
        for (const QString &line : QString::fromUtf8(old.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            lines.insert(line);
    }
    QStringList sorted(lines.begin(), lines.end());
    sorted.sort();
    // The old file stays whole until commit() replaces it; a failed write makes commit() return
    // false.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    for (const QString &line : sorted)
        file.write(line.toUtf8() + '\n');
    return file.commit();
}

QString RecordingTranslator::escaped(const QString &text)
{
    QString out = text;
    // Backslashes go first: done last, this would double the one in a tab's "\t", which would then
    // read back as a backslash and a t.
    out.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    out.replace(QLatin1Char('\t'), QLatin1String("\\t"));
    out.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return out;
}

QString RecordingTranslator::unescaped(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Reads pairs from left to right, so an escaped backslash followed by n stays a backslash
        // and an n. A lone backslash at the end is kept.
        if (text.at(i) == QLatin1Char('\\') && i + 1 < text.size()) {
            const QChar next = text.at(++i);
            out += next == QLatin1Char('t') ? QChar(u'\t') : next == QLatin1Char('n') ? QChar(u'\n') : next;
        } else {
            out += text.at(i);
        }
    }
    return out;
}

} // namespace testsupport
