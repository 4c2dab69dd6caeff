// Name folding for search and the backfill of stored folded names.
#include "storage/playlistdb.h"

#include <QSqlQuery>
#include <QVariant>

#include "storage/schema.h"
#include "storage/searchindex.h"
#include "storage/sqlsupport.h"

namespace storage {
namespace {

// Letters that decomposition alone does not reduce to plain Latin (or, for Ё,
// to its base Cyrillic letter). Returns nullptr for a unit that is copied as is.
const char16_t *replacementFor(char16_t unit)
{
    // Only precomposed letters match here; a letter followed by a separate combining mark falls
    // through and loses the mark later in foldName. The Latin replacements are lower case already,
    // while Ё and ё keep their case until the final toLower.
    switch (unit) {
    case u'\u00C6':
    case u'\u00E6': return u"ae";
    case u'\u0152':
    case u'\u0153': return u"oe";
    case u'\u00DF': return u"ss";
    case u'\u00C7':
    case u'\u00E7': return u"c";
    case u'\u00D1':
    case u'\u00F1': return u"n";
    case u'\u00D6':
    case u'\u00D8':
    case u'\u00F6':
    case u'\u00F8': return u"o";
    case u'\u00DC':
    case u'\u00FC': return u"u";
    case u'\u0110':
    case u'\u0111': return u"d";
    case u'\u011E':
    case u'\u011F': return u"g";
    case u'\u0130':
    case u'\u0131': return u"i";
    case u'\u0141':
    case u'\u0142': return u"l";
    case u'\u015E':
    case u'\u015F': return u"s";
    case u'\u0401': return u"\u0415";
    case u'\u0451': return u"\u0435";
    default: return nullptr;
    }
}

bool isMark(QChar unit)
{
    switch (unit.category()) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing: return true;
    default: return false;
    }
}

} // namespace

// Folds in a fixed order: replace, decompose, drop marks, lower the case. "Æon Café" becomes "aeon
// Café", then "aeon Cafe" plus a loose accent, then "aeon Cafe", then "aeon cafe". Stored names
// and search text match only if both went through the same steps, so a change here leaves the
// names already stored folded the old way.
QString PlaylistDb::foldName(const QString &text)
{
    QString replaced;
    replaced.reserve(text.size());
    for (const QChar unit : text) {
        if (const char16_t *replacement = replacementFor(unit.unicode()))
            replaced += QString::fromUtf16(replacement);
        else
            replaced += unit;
    }

    const QString decomposed = replaced.normalized(QString::NormalizationForm_D);
    QString stripped;
    stripped.reserve(decomposed.size());
    for (const QChar unit : decomposed) {
        // A character outside the basic plane arrives as two surrogate units; neither counts as a
        // mark, so both halves are kept together.
        if (!isMark(unit))
            stripped += unit;
    }
    // Never null: an empty name is stored as '' so that the backfill does not
    // select its row again at every opening.
    QString folded = stripped.toLower();
    if (folded.isNull())
        folded = QStringLiteral("");
    return folded;
}

QString PlaylistDb::foldedColumnSql(const QString &expression, const char *table)
{
    return QStringLiteral("ALTER TABLE %1 ADD COLUMN folded_name TEXT GENERATED ALWAYS AS (%2) VIRTUAL")
        .arg(QString::fromUtf8(table), expression);
}

// For "series" this gives idx_series_folded on series(folded_name). There is no IF NOT EXISTS, so
// running it again on the same file fails.
QString PlaylistDb::foldedIndexSql(const char *table)
{
    return QStringLiteral("CREATE INDEX idx_%1_folded ON %1(folded_name)").arg(QString::fromUtf8(table));
}

// One transaction spans all the tables, so a failure in a later one also undoes the names filled
// in earlier ones. SQLite does not nest transactions, so the caller must not have one open.
bool PlaylistDb::backfillFoldedNames()
{
    if (!isOpen() || !m_db.transaction())
        return false;
    for (const char *table : schema::kFoldedTables) {
        const QString name = QString::fromUtf8(table);
        QSqlQuery select(m_db);
        select.setForwardOnly(true);
        if (!select.exec(QStringLiteral("SELECT rowid, name FROM %1 WHERE folded_name IS NULL").arg(name))) {
            m_db.rollback();
            return false;
        }
        QSqlQuery update(m_db);
        update.prepare(QStringLiteral("UPDATE %1 SET folded_name = ? WHERE rowid = ?").arg(name));
        bool changed = false;
        while (select.next()) {
            // A NULL name reads as an empty string and is stored folded as '', which takes the row
            // out of the IS NULL selection.
            update.bindValue(0, foldName(select.value(1).toString()));
            update.bindValue(1, select.value(0).toLongLong());
            if (!update.exec()) {
                m_db.rollback();
                return false;
            }
            changed = true;
        }
        // The search index is refreshed only for a table that gained names, and before the commit,
        // so that both become visible together.
        if (changed && !searchindex::refresh(m_db, name)) {
            m_db.rollback();
            return false;
        }
    }
    return sql::commitOrRollback(m_db, QLatin1StringView("backfillFoldedNames"));
}

} // namespace storage
