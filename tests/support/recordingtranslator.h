#pragma once

#include <QMutex>
#include <QSet>
#include <QString>
#include <QTranslator>

namespace testsupport {

// Notes every text the program asks to have translated, translating nothing. The
// test environment installs one when OMBRIX_TRANSLATION_LOOKUPS names a folder and
// writes what it saw there at the end of the test, one file per test program, so a
// later step can check that each looked-up text is in the catalogs. Installed first,
// it sees the lookups that no other translator answered.
class RecordingTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;

    // One line per distinct lookup: context, source and disambiguation, tab-separated,
    // with backslash, tab and newline escaped; sorted, merged with what the file held.
    bool writeTo(const QString &path) const;

    static QString escaped(const QString &text);
    static QString unescaped(const QString &text);

private:
    mutable QMutex m_mutex;
    mutable QSet<QString> m_seen;
};

} // namespace testsupport
