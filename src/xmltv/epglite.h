#pragma once

#include <optional>

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

namespace xtreamcodes {

// The reduced XMLTV record: channels with their names, and programmes with
// channel, times in UTC, title and description.
struct EpgLite {
    struct Channel {
        QString id;
        QList<QString> displayNames;
    };

    struct Programme {
        QString channel;
        std::optional<QDateTime> start;
        std::optional<QDateTime> stop;
        std::optional<QString> title;
        std::optional<QString> description;
    };

    QList<Channel> channels;
    QList<Programme> programmes;
};

// Walks the document token by token; channels and programmes are found at any
// depth. A programme whose start is missing or cannot be read is left out;
// every other one is kept, one that stops as it starts included.
// Markup inside a title, description or display name adds its text. A malformed, truncated or undecodable document
// yields the records completed before the error. Throws std::runtime_error only when the document's entities expand
// past the reader's limits, or one of its tokens is longer than the reader's bound (see guide::XmlDocumentReader):
// such a guide is refused rather than delivered short. longestToken is that bound; 0 keeps the reader's own, and only
// tests give another.
EpgLite parseEpgLite(const QByteArray &xml, qint64 longestToken = 0);

// A guide time as guide::readGuideTime reads it (the compact XMLTV form, or
// ISO 8601); a text without a zone is UTC, and a present result is always in
// UTC.
std::optional<QDateTime> parseEpgLiteDate(const QString &text);

} // namespace xtreamcodes
