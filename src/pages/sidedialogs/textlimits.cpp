/*
 * Cuts text to length limits without leaving half a character, and removes halves left by other
 * cuts. QString lengths count UTF-16 units, while the log limit counts UTF-8 bytes, so logExcerpt
 * does its own cutting.
 */
#include "pages/sidedialogs/textlimits.h"

#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>

namespace xui {

QString leftCharacters(const QString &text, qsizetype limit)
{
    if (limit <= 0)
        return QString();
    if (text.size() <= limit)
        return text;
    qsizetype end = limit;
    // With limit 3 and "ab" followed by an emoji, units 2 and 3 form the pair, so end drops to 2.
    // The size check above keeps at(end) in range.
    if (text.at(end - 1).isHighSurrogate() && text.at(end).isLowSurrogate())
        --end;
    return text.left(end);
}

QString wholeCharacters(const QString &text, qsizetype *position)
{
    QString out;
    out.reserve(text.size());
    const qsizetype at = position ? *position : 0;
    qsizetype removedBefore = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text.at(i);
        if (unit.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += unit;
            out += text.at(++i);
            continue;
        }
        if (unit.isSurrogate()) {
            // With lone halves at 1 and 6, position 4 becomes 3.
            if (i < at)
                ++removedBefore;
            continue;
        }
        out += unit;
    }
    if (position)
        *position -= removedBefore;
    return out;
}

bool capPlainText(QPlainTextEdit *edit, qsizetype limit)
{
    const QString text = edit->toPlainText();
    if (text.size() <= limit)
        return false;
    const QString kept = leftCharacters(text, limit);
    const QSignalBlocker blocker(edit);
    // Read before setPlainText, which puts the cursor back at the start.
    const int position = edit->textCursor().position();
    edit->setPlainText(kept);
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(int(std::min<qsizetype>(position, kept.size())));
    edit->setTextCursor(cursor);
    return true;
}

QString logExcerpt(const QString &log, qsizetype maxBytes)
{
    const QByteArray utf8 = log.toUtf8();
    if (utf8.size() <= maxBytes)
        return log;
    QByteArray tail = utf8.right(maxBytes);
    // The cut can fall inside a line, so the tail "ne1\nline2" becomes "line2".
    const qsizetype lineFeed = tail.indexOf('\n');
    if (lineFeed >= 0) {
        tail.remove(0, lineFeed + 1);
    } else {
        // No line start: begin at the first whole character rather than at a
        // continuation byte, which would decode as a replacement character.
        qsizetype start = 0;
        // UTF-8 continuation bytes have the top bits 10.
        while (start < tail.size() && (quint8(tail.at(start)) & 0xC0) == 0x80)
            ++start;
        tail.remove(0, start);
    }
    return QStringLiteral("[log truncated to last 3 MB]\n") + QString::fromUtf8(tail);
}

} // namespace xui
