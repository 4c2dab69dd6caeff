#pragma once

// Machine-readable results of the data-path benchmarks: one line per figure on
// stdout, "@bench " followed by a JSON object, beside the prose the benchmark
// prints for people. bench/run.sh gathers these lines into one report.
//
// A figure may carry a baseline measured in the same run (its ratio is
// value / baseline) and a limit: on the ratio when there is a baseline, else
// on the value itself (or on the value where limitOnValue says so). A figure
// whose limit is a frame's or an action's budget may bound its ratio as well
// (ratioLimit), so that it holds on a machine of any speed. A figure that
// misses a limit fails the benchmark's exit status, as a failed check does.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QString>

namespace benchfigure {

struct Figure {
    QString id{};    // stable key, "<benchmark>.<figure>"
    QString title{}; // what was measured, in words
    double value = 0;
    QString unit{}; // "ms", "MiB", ...
    std::optional<double> baseline{};
    QString baselineTitle{};
    std::optional<double> limit{};
    QString note{};
    bool limitOnValue = false; // the limit bounds the value even where there is a baseline
    // A second limit, on the ratio, beside a limit on the value.
    std::optional<double> ratioLimit{};
    // Where the value is the worst of several actions or frames: their median.
    std::optional<double> median{};
};

inline int &missedLimits()
{
    static int count = 0;
    return count;
}

inline void emitFigure(const Figure &figure)
{
    QJsonObject line{{QStringLiteral("id"), figure.id},
                     {QStringLiteral("title"), figure.title},
                     {QStringLiteral("value"), figure.value},
                     {QStringLiteral("unit"), figure.unit}};
    std::optional<double> ratio;
    if (figure.baseline) {
        line.insert(QStringLiteral("baseline"), *figure.baseline);
        line.insert(QStringLiteral("baseline_title"), figure.baselineTitle);
        if (*figure.baseline > 0) {
            ratio = figure.value / *figure.baseline;
            line.insert(QStringLiteral("ratio"), *ratio);
        }
    }
    // A value that is not a number (a division by nothing, a time never taken)
    // holds no limit.
    const bool finite = std::isfinite(figure.value);
    std::optional<bool> pass;
    if (figure.limit) {
        const bool onRatio = figure.baseline.has_value() && !figure.limitOnValue;
        line.insert(QStringLiteral("limit"), *figure.limit);
        line.insert(QStringLiteral("limit_on"), onRatio ? QStringLiteral("ratio") : QStringLiteral("value"));
        const std::optional<double> checked = onRatio ? ratio : std::optional<double>(figure.value);
        pass = finite && checked.has_value() && *checked <= *figure.limit;
    }
    if (figure.ratioLimit) {
        line.insert(QStringLiteral("ratio_limit"), *figure.ratioLimit);
        pass = pass.value_or(true) && finite && ratio.has_value() && *ratio <= *figure.ratioLimit;
    }
    if (pass) {
        line.insert(QStringLiteral("pass"), *pass);
        if (!*pass)
            ++missedLimits();
    }
    if (figure.median)
        line.insert(QStringLiteral("median"), *figure.median);
    if (!figure.note.isEmpty())
        line.insert(QStringLiteral("note"), figure.note);
    const QByteArray json = QJsonDocument(line).toJson(QJsonDocument::Compact);
    std::printf("@bench %s\n", json.constData());
    std::fflush(stdout);
}

// Shorthands for the common shapes.
inline void emitTime(const QString &id, const QString &title, double ms, std::optional<double> baselineMs = {},
                     const QString &baselineTitle = {}, std::optional<double> limit = {}, const QString &note = {})
{
    emitFigure({id, title, ms, QStringLiteral("ms"), baselineMs, baselineTitle, limit, note});
}

inline void emitMemory(const QString &id, const QString &title, double mib, std::optional<double> baselineMiB = {},
                       const QString &baselineTitle = {}, std::optional<double> limit = {}, const QString &note = {})
{
    emitFigure({id, title, mib, QStringLiteral("MiB"), baselineMiB, baselineTitle, limit, note});
}

// The median of a list of values (the upper one of an even count); 0 when empty.
inline double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

inline double worst(const QList<double> &values)
{
    return values.isEmpty() ? 0 : *std::max_element(values.cbegin(), values.cend());
}

// Steps repeated in rounds, step i doing the same work in every round: each
// step at its median over the rounds (stepMedians) or at its best (stepBests).
// A busy machine that takes the processor from one pass of one round only
// adds to that round's time: it does not make a step slow, where a step slow in
// most rounds, or in every one, is. Rounds of different lengths give each step
// the rounds that reached it.
template <typename Pick>
QList<double> perStep(const QList<QList<double>> &rounds, Pick pick)
{
    qsizetype steps = 0;
    for (const QList<double> &round : rounds)
        steps = std::max(steps, round.size());
    QList<double> picked;
    picked.reserve(steps);
    for (qsizetype i = 0; i < steps; ++i) {
        QList<double> values;
        for (const QList<double> &round : rounds) {
            if (i < round.size())
                values << round.at(i);
        }
        picked << pick(values);
    }
    return picked;
}

inline QList<double> stepMedians(const QList<QList<double>> &rounds)
{
    return perStep(rounds, [](const QList<double> &values) { return median(values); });
}

inline QList<double> stepBests(const QList<QList<double>> &rounds)
{
    return perStep(rounds, [](const QList<double> &values) {
        return values.isEmpty() ? 0 : *std::min_element(values.cbegin(), values.cend());
    });
}

// A field of /proc/self/status ("VmHWM", "VmRSS") in MiB; 0 where unreadable.
inline double statusMiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

// Starts a new peak: the next VmHWM reading is the peak since this call.
inline void resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

// A benchmark whose work failed or gave the wrong answer measured nothing worth
// reporting: check() says so on both streams and the benchmark's exit status,
// exitStatus(), fails the run, whatever its figures read.
inline int &failedChecks()
{
    static int count = 0;
    return count;
}

inline bool check(bool ok, const QString &what)
{
    if (!ok) {
        ++failedChecks();
        const QByteArray text = what.toUtf8();
        std::printf("check failed: %s\n", text.constData());
        std::fflush(stdout);
        std::fprintf(stderr, "check failed: %s\n", text.constData());
    }
    return ok;
}

// A figure of several actions or frames each held to the same budget: the worst
// of them is the value held to the limit, their median stands beside it.
inline Figure worstOf(const QString &id, const QString &title, const QList<double> &values, const QString &unit,
                      std::optional<double> limit = {}, const QString &note = {})
{
    check(!values.isEmpty(), QStringLiteral("%1: nothing was measured").arg(id));
    Figure figure{id, title, worst(values), unit, {}, {}, limit, note};
    figure.median = median(values);
    return figure;
}

inline int exitStatus()
{
    return failedChecks() == 0 && missedLimits() == 0 ? 0 : 1;
}

} // namespace benchfigure
