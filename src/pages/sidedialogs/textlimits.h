#pragma once

#include <QByteArray>
#include <QString>

class QPlainTextEdit;

namespace xui {

// The first `limit` UTF-16 units of the text, one fewer when the cut would leave
// the first half of a surrogate pair behind: a character is kept whole or not at all.
QString leftCharacters(const QString &text, qsizetype limit);

// The text without the halves of surrogate pairs that stand alone, wherever they
// are: a cut through a character (a length limit hit by a paste mid-text) leaves
// one behind, and a lone half cannot go out as UTF-8. When position is given, an
// index into the text, it is moved back by the halves removed before it.
QString wholeCharacters(const QString &text, qsizetype *position = nullptr);

// Cuts the edit's text to `limit` units (as leftCharacters) when it is longer,
// without a change signal; the cursor stays where it was, or at the new end.
// Returns whether it cut.
bool capPlainText(QPlainTextEdit *edit, qsizetype limit);

// The log text as sent with an issue report: the text itself when its UTF-8 form
// has at most maxBytes bytes; otherwise the last maxBytes bytes from the first
// line start among them (or from the first whole character when they hold no line
// feed), behind the marker "[log truncated to last 3 MB]\n".
QString logExcerpt(const QString &log, qsizetype maxBytes);

} // namespace xui
