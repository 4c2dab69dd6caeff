#pragma once

#include <functional>

#include <QByteArray>
#include <QList>
#include <QString>

#include "storage/epgprogrammerow.h"

class QIODevice;

namespace guide {

// What the guide's XMLTV reader hands the guide worker.
struct XmltvParseResult {
    QList<storage::EpgProgrammeRow> programmes; // accepted programmes in document order
    int skippedNoTimezone = 0;                  // start with a zone that is no known zone
    int skippedUnparseable = 0;                 // start unreadable (programmes with a channel)

    // The read ended before the end of the document: it is not well-formed,
    // cut off or not decodable, or its entities expand too far. The rows are
    // only those completed before that point (the programme the error cuts
    // off is left out), so the guide must not replace a stored one. xmlErrorText says
    // where and why ("XML error at line %1, column %2: %3").
    bool xmlError = false;
    QString xmlErrorText;
};

// Reads the programmes of an XMLTV document as guide rows, every one with a
// channel and a readable start, whatever its stop. isCancelled may be
// empty; otherwise it is asked every 256 steps, and a cancelled read returns
// no programmes. Equal titles and descriptions share one string. Synchronous;
// logs nothing. longestToken is the reader's bound on one token; 0 keeps its
// own (see XmlDocumentReader), and only tests give another.
XmltvParseResult parseXmltv(const QByteArray &xml, std::function<bool()> isCancelled, qint64 longestToken = 0);

// Takes one batch of rows (it may move them out); false stops the read.
// programmesAtLeast is the number of "programme" start tags counted on the
// whole document, or 0 where the document is read as it comes.
using XmltvRowSink = std::function<bool(QList<storage::EpgProgrammeRow> &rows, qsizetype programmesAtLeast)>;

// The same read with the rows handed out as they are read, so that a guide of
// any size never lies in memory as rows: every full batch of batchRows rows
// goes to takeRows; the rows after the last full batch are left in the
// result's programmes, for the caller to take once it has seen how the read
// ended. A cancelled read, or one that takeRows stopped, leaves them empty.
XmltvParseResult parseXmltv(const QByteArray &xml, std::function<bool()> isCancelled, int batchRows,
                            const XmltvRowSink &takeRows, qint64 longestToken = 0);
// The same, reading the document from a sequential device as it comes.
XmltvParseResult parseXmltv(QIODevice *xml, std::function<bool()> isCancelled, int batchRows,
                            const XmltvRowSink &takeRows, qint64 longestToken = 0);

} // namespace guide
