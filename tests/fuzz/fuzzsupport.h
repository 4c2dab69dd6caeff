#pragma once

// What the fuzz targets share: a Qt application object made once, with the
// program's logging off, and a reader that takes choices and pieces of text from
// the front of an input.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <QByteArray>
#include <QCoreApplication>
#include <QLoggingCategory>
#include <QStandardPaths>

namespace fuzzsupport {

// Qt's application object, made on the first call; settings and files go to the
// test locations, never to a real profile. The program's logging is off: its
// lines for every input (a parse, its channels, its error) would fill the run's
// output with millions of lines and slow it down. A finding still shows: the
// oracle, the sanitizers and libFuzzer write to stderr themselves, and a fatal
// message cannot be filtered. QT_LOGGING_RULES, which wins over these rules,
// brings lines back when an input is to be looked at.
inline void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "ombrix-fuzz";
    static char *argv[] = {name, nullptr};
    QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("OmbrixFuzz"));
    QCoreApplication::setApplicationName(QStringLiteral("OmbrixFuzz"));
    static QCoreApplication *const app = new QCoreApplication(argc, argv);
    Q_UNUSED(app);
}

// A finding: stops the run where libFuzzer and the replay driver both see it.
[[noreturn]] inline void fail(const char *what)
{
    std::fprintf(stderr, "fuzz oracle: %s\n", what);
    std::abort();
}

// Consumes an input from its front: single bytes for choices, and pieces that
// end at a separator byte (or at the end of the input).
class Input {
public:
    Input(const std::uint8_t *data, std::size_t size)
        : m_data(reinterpret_cast<const char *>(data))
        , m_size(size)
    {
    }

    bool atEnd() const { return m_pos >= m_size; }
    // The next byte, 0 once the input is used up.
    std::uint8_t byte() { return atEnd() ? 0 : std::uint8_t(m_data[m_pos++]); }
    // The bytes up to the next separator (which is consumed, not returned).
    QByteArray piece(char separator = '\n')
    {
        const std::size_t start = m_pos;
        while (m_pos < m_size && m_data[m_pos] != separator)
            ++m_pos;
        QByteArray text(m_data + start, qsizetype(m_pos - start));
        if (m_pos < m_size)
            ++m_pos;
        return text;
    }
    // Whatever is left.
    QByteArray rest()
    {
        QByteArray text(m_data + m_pos, qsizetype(m_size - m_pos));
        m_pos = m_size;
        return text;
    }

private:
    const char *m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

} // namespace fuzzsupport
