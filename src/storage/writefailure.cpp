#include "storage/writefailure.h"

#include <optional>

#include <QSqlError>

namespace storage {
namespace {

using Cause = WriteFailure::Cause;

// SQLite's primary result codes.
constexpr int kPerm = 3;
constexpr int kBusy = 5;
constexpr int kLocked = 6;
constexpr int kReadOnly = 8;
constexpr int kIoErr = 10;
constexpr int kCorrupt = 11;
constexpr int kFull = 13;
constexpr int kNotADb = 26;

std::optional<Cause> causeOfCode(int code)
{
    switch (code & 0xff) { // an extended code carries its primary code in the low byte
    case kFull: return Cause::DiskFull;
    case kPerm:
    case kReadOnly: return Cause::ReadOnly;
    case kCorrupt:
    case kNotADb: return Cause::Damaged;
    case kIoErr: return Cause::DiskError;
    case kBusy:
    case kLocked: return Cause::Busy;
    default: return std::nullopt;
    }
}

// The driver does not pass the code on with every error (a failed COMMIT comes
// without it), but SQLite's text for each of these codes is fixed.
Cause causeOfText(const QString &text)
{
    struct Known {
        const char *text;
        Cause cause;
    };
    static constexpr Known kKnown[] = {
        {"database or disk is full", Cause::DiskFull},
        {"attempt to write a readonly database", Cause::ReadOnly},
        {"database disk image is malformed", Cause::Damaged},
        {"file is not a database", Cause::Damaged},
        {"disk I/O error", Cause::DiskError},
        {"database is locked", Cause::Busy},
        {"database table is locked", Cause::Busy},
    };
    for (const Known &known : kKnown) {
        if (text.contains(QLatin1StringView(known.text), Qt::CaseInsensitive))
            return known.cause;
    }
    return Cause::Unknown;
}

thread_local std::optional<WriteFailure> t_noted;

} // namespace

WriteFailure WriteFailure::fromSqlError(const QSqlError &error)
{
    WriteFailure failure;
    // SQLite's own words; the driver's ("Unable to fetch row") add nothing.
    failure.technical = error.databaseText().trimmed();
    if (failure.technical.isEmpty())
        failure.technical = error.text().trimmed();
    bool numeric = false;
    const int code = error.nativeErrorCode().toInt(&numeric);
    const std::optional<Cause> byCode = numeric ? causeOfCode(code) : std::nullopt;
    failure.cause = byCode ? *byCode : causeOfText(error.databaseText());
    return failure;
}

QLatin1StringView WriteFailure::logKey(Cause cause)
{
    switch (cause) {
    case Cause::Unknown: break;
    case Cause::DiskFull: return QLatin1StringView("disk-full");
    case Cause::ReadOnly: return QLatin1StringView("read-only");
    case Cause::Damaged: return QLatin1StringView("damaged");
    case Cause::DiskError: return QLatin1StringView("disk-error");
    case Cause::Busy: return QLatin1StringView("busy");
    }
    return QLatin1StringView("unknown");
}

void WriteFailure::note(const QSqlError &error)
{
    t_noted = fromSqlError(error);
}

void WriteFailure::note(const WriteFailure &failure)
{
    t_noted = failure;
}

WriteFailure WriteFailure::takeNoted()
{
    WriteFailure taken = t_noted.value_or(WriteFailure());
    t_noted.reset();
    return taken;
}

} // namespace storage
