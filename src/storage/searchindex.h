#pragma once

#include <QSqlDatabase>
#include <QString>

// A substring index over the folded names of each content table: an FTS5 table
// with the trigram tokenizer, named "<table>_search", whose rowids are the
// content table's ids. It answers "which rows contain this text" from the index
// instead of reading every name, so search while typing stays quick on large
// catalogues. Like the order indexes it is not part of the file format: a file
// of the current version gets it when it is opened, and every writer of the
// content tables refreshes it in the same transaction as its rows. Searches
// still check each candidate with the name condition, so the index only ever
// narrows which rows are read.
namespace storage::searchindex {

// "<table>_search".
QString indexName(const QString &table);

// Whether the file holds the index of `table`.
bool exists(const QSqlDatabase &db, const QString &table);
// The statement exists() runs, its one value the index's name: for a caller
// that keeps it prepared.
QString existsStatement();

// Creates the index of `table` and fills it from the table when the file has
// none. False when it could not be made (an SQLite without FTS5 or its trigram
// tokenizer): searches then read the names as before.
bool ensure(QSqlDatabase &db, const QString &table);

// Refills the index of `table` from its rows, where the file has one. Writers
// call it inside their transaction after they changed the table's rows. An
// index that cannot be refilled is dropped instead; false only when even that
// failed, or when a stopped job interrupted the refill, and the writer then
// rolls back.
bool refresh(QSqlDatabase &db, const QString &table);

// The full-text query that finds `text` as a substring, or an empty string when
// the text is too short for the trigram index (under three characters).
QString matchQuery(const QString &text);

} // namespace storage::searchindex
