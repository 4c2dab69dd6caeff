/*
 * Tests the functions that turn loosely typed JSON into C++ values, checking both the value
 * returned and the issues recorded on the way. Tests named with a matching `_data` slot run once
 * per row of that table, and a row pairs a JSON text with the expected result and expected issues.
 * The JSON text is parsed, handed to the function under test with a fresh ParseContext and a path,
 * and the context's issue list is then compared. An invalid QVariant as expected value means that
 * nothing was returned, which may come with an issue (bad input) or without one (null, blank).
 * Later tests cover lists, object members, aliases and whole reply bodies, ending with strict
 * mode, where the issue is thrown.
 */
#include <cmath>
#include <limits>

#include <QJsonObject>
#include <QTest>

#include "mappingtest.h"
#include "xtreamcodes/mapping/coercion.h"
#include "xtreamcodes/mapping/parseerror.h"

using namespace xtreamcodes;
using mappingtest::jsonObject;
using mappingtest::jsonValue;

namespace {

// The path handed to the functions under test, so it turns up in the expected issue texts. List
// tests expect an element index after it, such as `$.v[2]`.
const QString kPath = QStringLiteral("$.v");

// 2024-03-01T12:00:00Z
constexpr qint64 kNoonSeconds = 1709294400;
// Expected moments are compared as milliseconds since the epoch, so this is the form the date rows
// use.
constexpr qint64 kNoonMs = kNoonSeconds * 1000;

// Flattens the first issue into one string, so a table cell can hold code, path and message
// together. Later issues don't show here, which is why checkScalar also limits their number.
QString issueText(const ParseContext &context)
{
    // No issue gives an empty string, matching the `QString()` in rows that expect none.
    if (context.issues.isEmpty())
        return {};
    const ParseIssue &issue = context.issues.constFirst();
    return issue.code + QLatin1Char(' ') + issue.path + QLatin1String(": ") + issue.message;
}

} // namespace

// The helpers stand under plain `private` because Qt Test runs private slots as tests; moving them
// into the slots section would make it try to run scalarColumns as a test.
class TestCoercion : public QObject {
    Q_OBJECT

private:
    // Columns shared by the scalar coercion tables.
    void scalarColumns()
    {
        QTest::addColumn<QByteArray>("json");
        // A QVariant lets one column hold int, double, bool, string or millisecond values, and an
        // invalid one stands for an empty optional.
        QTest::addColumn<QVariant>("expected");
        QTest::addColumn<QString>("issue"); // "code $.v: message", empty for none
    }

    // Runs one row of a scalar table against `coerce`. T must be the type inside the optional that
    // `coerce` returns. A failed check returns from this helper only, not from the calling slot,
    // so the call should stay the slot's last statement.
    template <typename T, typename Coerce>
    void checkScalar(Coerce coerce)
    {
        // QFETCH looks columns up by name and type in the current row, so these three must match
        // scalarColumns.
        QFETCH(QByteArray, json);
        QFETCH(QVariant, expected);
        QFETCH(QString, issue);
        ParseContext context;
        const std::optional<T> result = coerce(jsonValue(json), context, kPath);
        QCOMPARE(mappingtest::asVariant(result), expected);
        QCOMPARE(issueText(context), issue);
        // issueText reads just the first issue; without this check a second one would go
        // unnoticed.
        QVERIFY(context.issues.size() <= 1);
        if (!context.issues.isEmpty()) // the value is the JSON value as it arrived
            QCOMPARE(context.issues.constFirst().value, jsonValue(json).toVariant());
    }

private slots:
    void toInt_data()
    {
        scalarColumns();
        // The expected issue texts are built once per table, since many rows share them. They
        // spell out the full message, so changing a wording in the mapping code means changing it
        // here.
        const QString invalid = QStringLiteral("invalid_int $.v: Could not parse value as int.");
        // Both truncation texts carry the code `int_truncated`; only the message tells whether the
        // source was a JSON number or a string.
        const QString numberCut =
            QStringLiteral("int_truncated $.v: Value had decimal component and was truncated to int.");
        const QString textCut =
            QStringLiteral("int_truncated $.v: String number had decimal component and was truncated.");
        // This row has no JSON text at all, unlike the next one, which holds a JSON null. Both
        // must give no value and no issue.
        QTest::newRow("missing") << QByteArray() << QVariant() << QString();
        QTest::newRow("null") << QByteArray("null") << QVariant() << QString();
        QTest::newRow("empty text") << QByteArray("\"\"") << QVariant() << QString();
        // Spaces and a tab count as blank after trimming, so this is absence of a value, not a bad
        // number.
        QTest::newRow("blank text") << QByteArray("\"  \\t \"") << QVariant() << QString();
        QTest::newRow("number") << QByteArray("42") << QVariant(42) << QString();
        QTest::newRow("text padded") << QByteArray("\" 7 \"") << QVariant(7) << QString();
        QTest::newRow("text plus") << QByteArray("\"+5\"") << QVariant(5) << QString();
        QTest::newRow("text minus zero") << QByteArray("\"-0\"") << QVariant(0) << QString();
        // A decimal point alone is no loss: 12.0 equals 12, so no truncation is reported. Compare
        // "12.5" below, which still gives 12 but with an issue.
        QTest::newRow("text whole decimal") << QByteArray("\"12.0\"") << QVariant(12) << QString();
        QTest::newRow("text exponent") << QByteArray("\"1e3\"") << QVariant(1000) << QString();
        QTest::newRow("text fraction") << QByteArray("\"12.5\"") << QVariant(12) << textCut;
        QTest::newRow("number fraction") << QByteArray("12.9") << QVariant(12) << numberCut;
        // Truncation goes towards zero: -12.9 becomes -12, where rounding down would give -13.
        // Likewise 12.9 above becomes 12, not 13.
        QTest::newRow("negative fraction") << QByteArray("-12.9") << QVariant(-12) << numberCut;
        // Both ends of the int range are accepted, here as a number and below as text. The rows
        // further down step one past each end and must fail.
        QTest::newRow("int max") << QByteArray("2147483647") << QVariant(2147483647) << QString();
        QTest::newRow("int min text") << QByteArray("\"-2147483648\"") << QVariant(std::numeric_limits<int>::min())
                                      << QString();
        QTest::newRow("word") << QByteArray("\"abc\"") << QVariant() << invalid;
        QTest::newRow("hex") << QByteArray("\"0x1A\"") << QVariant() << invalid;
        // A JSON boolean is not taken as 0 or 1 here, although toBool does accept the numbers 0
        // and 1.
        QTest::newRow("bool") << QByteArray("true") << QVariant() << invalid;
        QTest::newRow("array") << QByteArray("[1]") << QVariant() << invalid;
        QTest::newRow("object") << QByteArray("{\"a\":1}") << QVariant() << invalid;
        // Not representable as an int: reported, never converted.
        QTest::newRow("text nan") << QByteArray("\"nan\"") << QVariant() << invalid;
        QTest::newRow("text inf") << QByteArray("\"inf\"") << QVariant() << invalid;
        QTest::newRow("text -infinity") << QByteArray("\"-Infinity\"") << QVariant() << invalid;
        // 2147483648 is one above the largest int, so it must be refused rather than wrap round to
        // a negative value.
        QTest::newRow("text above int") << QByteArray("\"2147483648\"") << QVariant() << invalid;
        QTest::newRow("text huge exponent") << QByteArray("\"1e20\"") << QVariant() << invalid;
        // This text is both out of range and fractional. The range error wins: one `invalid_int`
        // and no value, rather than `int_truncated` with a cut value.
        QTest::newRow("text huge fraction") << QByteArray("\"3000000000.5\"") << QVariant() << invalid;
        QTest::newRow("number above int") << QByteArray("3000000000") << QVariant() << invalid;
        // One below the smallest int, the mirror of the "text above int" row.
        QTest::newRow("number below int") << QByteArray("-2147483649") << QVariant() << invalid;
        QTest::newRow("number huge") << QByteArray("1e300") << QVariant() << invalid;
    }
    // The qualified name is needed, since inside the class plain `toInt` means this slot, not the
    // function under test. The same holds for the other slots named after their function.
    void toInt() { checkScalar<int>(&xtreamcodes::toInt); }

    void toDouble_data()
    {
        scalarColumns();
        const QString invalid = QStringLiteral("invalid_double $.v: Could not parse value as double.");
        QTest::newRow("null") << QByteArray("null") << QVariant() << QString();
        // A single space is blank too, so text fields sent empty in place of a number don't
        // produce issues.
        QTest::newRow("empty text") << QByteArray("\" \"") << QVariant() << QString();
        QTest::newRow("number") << QByteArray("2.5") << QVariant(2.5) << QString();
        QTest::newRow("text") << QByteArray("\" 7.4 \"") << QVariant(7.4) << QString();
        QTest::newRow("text exponent") << QByteArray("\"1e3\"") << QVariant(1000.0) << QString();
        // Placeholder words are reported, unlike blank text, which passes in silence.
        QTest::newRow("word") << QByteArray("\"N/A\"") << QVariant() << invalid;
        QTest::newRow("bool") << QByteArray("false") << QVariant() << invalid;
        QTest::newRow("object") << QByteArray("{}") << QVariant() << invalid;
        // The words for not-a-number and infinity are refused even though a double could hold
        // those values, so callers get a finite number or nothing from such text.
        QTest::newRow("text nan") << QByteArray("\"nan\"") << QVariant() << invalid;
        QTest::newRow("text inf") << QByteArray("\"inf\"") << QVariant() << invalid;
    }
    void toDouble() { checkScalar<double>(&xtreamcodes::toDouble); }

    void toBool_data()
    {
        scalarColumns();
        const QString invalid = QStringLiteral("invalid_bool $.v: Could not parse value as bool.");
        QTest::newRow("null") << QByteArray("null") << QVariant() << QString();
        QTest::newRow("empty text") << QByteArray("\"\"") << QVariant() << QString();
        QTest::newRow("true") << QByteArray("true") << QVariant(true) << QString();
        QTest::newRow("one") << QByteArray("1") << QVariant(true) << QString();
        // JSON has one number type, so 1.0 and 1 compare as the same value.
        QTest::newRow("one point zero") << QByteArray("1.0") << QVariant(true) << QString();
        QTest::newRow("zero") << QByteArray("0") << QVariant(false) << QString();
        // Text is trimmed and matched without regard to case, so " TRUE " gives true.
        QTest::newRow("TRUE padded") << QByteArray("\" TRUE \"") << QVariant(true) << QString();
        QTest::newRow("text 1") << QByteArray("\"1\"") << QVariant(true) << QString();
        QTest::newRow("text 0") << QByteArray("\"0\"") << QVariant(false) << QString();
        QTest::newRow("text False") << QByteArray("\"False\"") << QVariant(false) << QString();
        // Only the words true and false and the digits 1 and 0 are accepted in these rows; other
        // common spellings such as yes and on are reported rather than guessed.
        QTest::newRow("yes") << QByteArray("\"yes\"") << QVariant() << invalid;
        QTest::newRow("on") << QByteArray("\"on\"") << QVariant() << invalid;
        // Numbers don't follow the C rule that nonzero is true: 2 is invalid, as is its text form
        // below.
        QTest::newRow("two") << QByteArray("2") << QVariant() << invalid;
        QTest::newRow("text 2") << QByteArray("\"2\"") << QVariant() << invalid;
        QTest::newRow("array") << QByteArray("[]") << QVariant() << invalid;
    }
    void toBool() { checkScalar<bool>(&xtreamcodes::toBool); }

    void toString_data()
    {
        scalarColumns();
        const QString invalid = QStringLiteral("invalid_string $.v: Could not parse value as string.");
        QTest::newRow("null") << QByteArray("null") << QVariant() << QString();
        // Here empty text is a value, unlike in the int, double, bool and date tables.
        // `QVariant(QString())` is a valid variant holding an empty string, while `QVariant()` in
        // the null row means no value.
        QTest::newRow("empty text stays") << QByteArray("\"\"") << QVariant(QString()) << QString();
        // The surrounding spaces must survive; trimming happens in the other scalar conversions,
        // not in this one.
        QTest::newRow("untrimmed") << QByteArray("\" x \"") << QVariant(QStringLiteral(" x ")) << QString();
        QTest::newRow("false") << QByteArray("false") << QVariant(QStringLiteral("false")) << QString();
        QTest::newRow("integer") << QByteArray("42") << QVariant(QStringLiteral("42")) << QString();
        QTest::newRow("negative") << QByteArray("-7") << QVariant(QStringLiteral("-7")) << QString();
        QTest::newRow("fraction") << QByteArray("1.5") << QVariant(QStringLiteral("1.5")) << QString();
        // Seventeen significant digits are kept, enough to restore the same double. 0.1 has no
        // exact binary form, so its stored value shows as 0.10000000000000001, while 1.5 above is
        // exact and stays short.
        QTest::newRow("tenth") << QByteArray("0.1") << QVariant(QStringLiteral("0.10000000000000001")) << QString();
        QTest::newRow("1e15") << QByteArray("1e15") << QVariant(QStringLiteral("1000000000000000")) << QString();
        // 1e20 is beyond a 64-bit integer and comes out in exponent form, whereas 1e15 above is
        // written out in full digits.
        QTest::newRow("1e20") << QByteArray("1e20") << QVariant(QStringLiteral("1e+20")) << QString();
        QTest::newRow("array") << QByteArray("[\"a\"]") << QVariant() << invalid;
        QTest::newRow("object") << QByteArray("{}") << QVariant() << invalid;
    }
    void toString() { checkScalar<QString>(&xtreamcodes::toString); }

    void toDateTime_data()
    {
        scalarColumns();
        const QString invalid = QStringLiteral("invalid_datetime $.v: Could not parse value as UTC DateTime.");
        // fromValue keeps the qint64 type. Date results are compared as milliseconds since the
        // epoch, so every spelling of noon below must reach this same number.
        const QVariant noon = QVariant::fromValue(kNoonMs);
        QTest::newRow("null") << QByteArray("null") << QVariant() << QString();
        QTest::newRow("blank") << QByteArray("\"  \"") << QVariant() << QString();
        QTest::newRow("epoch seconds") << QByteArray("1709294400") << noon << QString();
        QTest::newRow("epoch seconds text") << QByteArray("\" 1709294400 \"") << noon << QString();
        QTest::newRow("epoch ms text") << QByteArray("\"1709294400000\"") << noon << QString();
        QTest::newRow("epoch ms number") << QByteArray("1709294400000") << noon << QString();
        // The fraction of a second is dropped without an issue, unlike the fraction in toInt:
        // 1709294400.9 still gives noon exactly.
        QTest::newRow("epoch fraction") << QByteArray("1709294400.9") << noon << QString();
        // This row and the next pin the switch between units. 99999999999 is read as seconds and
        // multiplied by 1000, while 100000000000, one higher, is already milliseconds and kept as
        // it is.
        QTest::newRow("eleven nines are seconds")
            << QByteArray("99999999999") << QVariant::fromValue(qint64(99999999999) * 1000) << QString();
        QTest::newRow("above are ms") << QByteArray("100000000000") << QVariant::fromValue(qint64(100000000000))
                                      << QString();
        // A sign and leading zeros are allowed in epoch text. The value is -86400 seconds, one day
        // before the epoch, hence -86400000 milliseconds.
        QTest::newRow("negative epoch text")
            << QByteArray("\"-0000086400\"") << QVariant::fromValue(qint64(-86400000)) << QString();
        // Nine digits in text are too few to be taken as an epoch and match no date form either,
        // so the row fails. The ten-digit text above passes.
        QTest::newRow("nine digits") << QByteArray("\"170929440\"") << QVariant() << invalid;
        // A date without a time means midnight UTC: noon less 12 * 3600 * 1000, or 43200000
        // milliseconds.
        QTest::newRow("date") << QByteArray("\"2024-03-01\"") << QVariant::fromValue(kNoonMs - 12 * 3600 * 1000)
                              << QString();
        // February 2024 has 29 days, so the 30th must be refused and not rolled over into March.
        QTest::newRow("no such date") << QByteArray("\"2024-02-30\"") << QVariant() << invalid;
        // Text without an offset is read as UTC, so this gives noon whatever the time zone of the
        // machine running the test. The space, the T and the dash between date and time are
        // equivalent.
        QTest::newRow("date time space") << QByteArray("\"2024-03-01 12:00:00\"") << noon << QString();
        QTest::newRow("date time T") << QByteArray("\"2024-03-01T12:00:00\"") << noon << QString();
        QTest::newRow("date time dash") << QByteArray("\"2024-03-01-12:00:00\"") << noon << QString();
        QTest::newRow("zero date") << QByteArray("\"0000-00-00 00:00:00\"") << QVariant() << invalid;
        // The offset is taken off to reach UTC: 14:00 at +02:00 is 12:00Z, the same moment as
        // `noon`.
        QTest::newRow("offset colon") << QByteArray("\"2024-03-01T14:00:00+02:00\"") << noon << QString();
        QTest::newRow("zulu") << QByteArray("\"2024-03-01T12:00:00Z\"") << noon << QString();
        // Fractions written in date text are kept, here as 500 extra milliseconds, in contrast to
        // the "epoch fraction" row.
        QTest::newRow("milliseconds") << QByteArray("\"2024-03-01 12:00:00.500\"") << QVariant::fromValue(kNoonMs + 500)
                                      << QString();
        QTest::newRow("word") << QByteArray("\"tomorrow\"") << QVariant() << invalid;
        QTest::newRow("bool") << QByteArray("false") << QVariant() << invalid;
        QTest::newRow("object") << QByteArray("{\"t\":1}") << QVariant() << invalid;
        // Out of any date range: reported, never truncated.
        QTest::newRow("text nan") << QByteArray("\"nan\"") << QVariant() << invalid;
        QTest::newRow("text inf") << QByteArray("\"-inf\"") << QVariant() << invalid;
        QTest::newRow("number beyond 64 bits") << QByteArray("1e300") << QVariant() << invalid;
        // 2^63 is one more than the largest qint64 and is exactly representable as a double.
        // Casting it to qint64 would be undefined behaviour, so the bound has to be checked before
        // any cast.
        QTest::newRow("number at 2^63") << QByteArray("9223372036854775808") << QVariant() << invalid;
    }
    // Repeats the steps of checkScalar in its own body and adds a check on the time spec. It does
    // not check the issue's value or the number of issues.
    void toDateTime()
    {
        QFETCH(QByteArray, json);
        QFETCH(QVariant, expected);
        QFETCH(QString, issue);
        ParseContext context;
        const std::optional<QDateTime> result = xtreamcodes::toDateTime(jsonValue(json), context, kPath);
        QCOMPARE(mappingtest::asVariant(result), expected);
        QCOMPARE(issueText(context), issue);
        // The comparison above is on milliseconds, which are the same for any time spec, so a
        // result in local time would pass it. This check catches that.
        if (result)
            QCOMPARE(result->timeSpec(), Qt::UTC);
    }

    // JSON text has no way to write NaN or infinity, so these doubles are passed straight to
    // fromEpoch instead of going through jsonValue.
    void fromEpochRejectsNonFinite_data()
    {
        QTest::addColumn<double>("number");
        QTest::addColumn<QString>("message");
        QTest::newRow("nan") << std::nan("") << QStringLiteral("Epoch value was not finite.");
        QTest::newRow("inf") << std::numeric_limits<double>::infinity()
                             << QStringLiteral("Epoch value was not finite.");
        // -2^63 is finite and would even fit a qint64, yet it lies outside what is accepted. It
        // therefore gets the general message, not the one about finite values.
        QTest::newRow("-2^63") << -9223372036854775808.0 << QStringLiteral("Could not parse value as UTC DateTime.");
    }
    void fromEpochRejectsNonFinite()
    {
        QFETCH(double, number);
        QFETCH(QString, message);
        ParseContext context;
        // fromEpoch takes the context and path first and the number last, the reverse of the toX
        // functions.
        QVERIFY(!fromEpoch(context, kPath, number));
        QCOMPARE(context.issues.size(), 1);
        QCOMPARE(context.issues[0].code, QStringLiteral("invalid_datetime"));
        QCOMPARE(context.issues[0].message, message);
        // NaN never equals itself, so the stored value is checked by type here rather than by
        // equality.
        QCOMPARE(context.issues[0].value.typeId(), QMetaType::Double);
    }

    // A row feeds the same JSON to toStringList and toIntList and gives separate expectations for
    // them. The issue columns hold code and path without the message.
    void lists_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QVariant>("strings");
        QTest::addColumn<QStringList>("stringIssues");
        QTest::addColumn<QVariant>("ints");
        QTest::addColumn<QStringList>("intIssues");
        QTest::newRow("missing") << QByteArray() << QVariant() << QStringList() << QVariant() << QStringList();
        // An empty array is a list that is present and empty, so a valid variant with an empty
        // list is expected, not the invalid variant of the "missing" row.
        QTest::newRow("empty array") << QByteArray("[]") << QVariant(QStringList()) << QStringList()
                                     << QVariant::fromValue(QList<int>()) << QStringList();
        // Empty text is a value for strings and so gives a list with one empty string; for ints it
        // is no value and gives no list at all.
        QTest::newRow("empty text") << QByteArray("\"\"") << QVariant(QStringList{QString()}) << QStringList()
                                    << QVariant() << QStringList();
        // A lone scalar is treated as a one-element list. Where it can't be converted there is no
        // list, and the issue path is `$.v` without an index, because the input had no array.
        QTest::newRow("single text") << QByteArray("\"ts\"") << QVariant(QStringList{QStringLiteral("ts")})
                                     << QStringList() << QVariant() << QStringList{QStringLiteral("invalid_int $.v")};
        QTest::newRow("single number") << QByteArray("5") << QVariant(QStringList{QStringLiteral("5")}) << QStringList()
                                       << QVariant::fromValue(QList<int>{5}) << QStringList();
        // Null elements are left out silently and bad ones with an issue. The path uses the
        // position in the input, so the object is `[2]` although only one element was kept before
        // it.
        QTest::newRow("null, number, object")
            << QByteArray("[null, 3, {}]") << QVariant(QStringList{QStringLiteral("3")})
            << QStringList{QStringLiteral("invalid_string $.v[2]")} << QVariant::fromValue(QList<int>{3})
            << QStringList{QStringLiteral("invalid_int $.v[2]")};
        // For ints, "x" at index 3 is dropped while 5.5 at index 4 is cut to 5 and kept, giving 3,
        // 4, 5 and two issues. For strings the number 5.5 is simply text, and there is no issue.
        QTest::newRow("mixed numbers") << QByteArray("[3, \"4\", null, \"x\", 5.5]")
                                       << QVariant(QStringList{QStringLiteral("3"), QStringLiteral("4"),
                                                               QStringLiteral("x"), QStringLiteral("5.5")})
                                       << QStringList() << QVariant::fromValue(QList<int>{3, 4, 5})
                                       << QStringList{QStringLiteral("invalid_int $.v[3]"),
                                                      QStringLiteral("int_truncated $.v[4]")};
        QTest::newRow("object") << QByteArray("{\"a\":1}") << QVariant()
                                << QStringList{QStringLiteral("invalid_string $.v")} << QVariant()
                                << QStringList{QStringLiteral("invalid_int $.v")};
    }
    void lists()
    {
        QFETCH(QByteArray, json);
        QFETCH(QVariant, strings);
        QFETCH(QStringList, stringIssues);
        QFETCH(QVariant, ints);
        QFETCH(QStringList, intIssues);
        // The two conversions use separate contexts; sharing one would mix their issues into a
        // single list.
        ParseContext stringContext;
        QCOMPARE(mappingtest::asVariant(toStringList(jsonValue(json), stringContext, kPath)), strings);
        QCOMPARE(mappingtest::summary(stringContext.issues), stringIssues);
        ParseContext intContext;
        QCOMPARE(mappingtest::asVariant(toIntList(jsonValue(json), intContext, kPath)), ints);
        QCOMPARE(mappingtest::summary(intContext.issues), intIssues);
    }

    void memberGettersUseMemberPath()
    {
        const QJsonObject object = jsonObject(R"({"n":"x","s":[1],"b":"maybe","d":"y","t":true,"l":{},"il":["z"],
                                                   "blank":"  ","nothing":null})");
        ParseContext context;
        // This is the path of the enclosing object. The getters must add the member name
        // themselves, giving `$[3].n` and, for list elements, `$[3].il[0]`.
        const QString path = QStringLiteral("$[3]");
        // The first seven calls add one issue apiece, and the summary below compares them in
        // order, so reordering the calls means reordering that list.
        QVERIFY(!intField(object, QStringLiteral("n"), context, path));
        QVERIFY(!stringField(object, QStringLiteral("s"), context, path));
        QVERIFY(!boolField(object, QStringLiteral("b"), context, path));
        QVERIFY(!doubleField(object, QStringLiteral("d"), context, path));
        QVERIFY(!dateTimeField(object, QStringLiteral("t"), context, path));
        QVERIFY(!stringListField(object, QStringLiteral("l"), context, path));
        // The array is there but its only element is bad, so the result is an empty list rather
        // than no value. The object passed for `l` above yields no list.
        QCOMPARE(intListField(object, QStringLiteral("il"), context, path), QList<int>());
        // Missing, null and blank members are no issue.
        QVERIFY(!intField(object, QStringLiteral("blank"), context, path));
        QVERIFY(!intField(object, QStringLiteral("nothing"), context, path));
        QVERIFY(!intField(object, QStringLiteral("absent"), context, path));
        QCOMPARE(mappingtest::summary(context.issues),
                 QStringList({QStringLiteral("invalid_int $[3].n"), QStringLiteral("invalid_string $[3].s"),
                              QStringLiteral("invalid_bool $[3].b"), QStringLiteral("invalid_double $[3].d"),
                              QStringLiteral("invalid_datetime $[3].t"), QStringLiteral("invalid_string $[3].l"),
                              QStringLiteral("invalid_int $[3].il[0]")}));
        // The issue keeps the member's original text, not the failed conversion result.
        QCOMPARE(context.issues[0].value, QVariant(QStringLiteral("x")));
    }

    void expectObjectList_data()
    {
        QTest::addColumn<QByteArray>("json");
        // Comparing serialised objects keeps the rows short and makes the order of the list part
        // of the check.
        QTest::addColumn<QByteArrayList>("objects"); // compact JSON of each object
        QTest::addColumn<QStringList>("issues");
        QTest::newRow("missing") << QByteArray() << QByteArrayList() << QStringList();
        QTest::newRow("null") << QByteArray("null") << QByteArrayList() << QStringList();
        QTest::newRow("empty array") << QByteArray("[]") << QByteArrayList() << QStringList();
        // Null is skipped without an issue, while 5 and "x" are reported at their input positions
        // 1 and 3. Only the object survives, and the bad neighbours don't spoil the list.
        QTest::newRow("array with null and number")
            << QByteArray(R"([null, 5, {"a":1}, "x"])") << QByteArrayList{R"({"a":1})"}
            << QStringList{QStringLiteral("invalid_map $[1]"), QStringLiteral("invalid_map $[3]")};
        // When the members are all objects, the outer object counts as a map and its values become
        // the list. QJsonObject keeps its keys sorted, so the value of "1" comes first although
        // the text has "2" first.
        QTest::newRow("keyed by id") << QByteArray(R"({"2":{"k":2},"1":{"k":1}})")
                                     << QByteArrayList{R"({"k":1})", R"({"k":2})"}
                                     << QStringList{QStringLiteral("map_values_list_normalized $")};
        QTest::newRow("single object") << QByteArray(R"({"a":1})") << QByteArrayList{R"({"a":1})"}
                                       << QStringList{QStringLiteral("single_object_list_normalized $")};
        // One member that is not an object is enough to make the whole a single record: `b` is 1,
        // so the list holds the outer object itself and not the value of `a`.
        QTest::newRow("mixed members") << QByteArray(R"({"a":{},"b":1})") << QByteArrayList{R"({"a":{},"b":1})"}
                                       << QStringList{QStringLiteral("single_object_list_normalized $")};
        // An empty object has no members to judge by. It counts as a single record, so the list
        // has one empty object, unlike the empty list for `[]`.
        QTest::newRow("empty object") << QByteArray("{}") << QByteArrayList{"{}"}
                                      << QStringList{QStringLiteral("single_object_list_normalized $")};
        // A bare scalar is not wrapped into a list here, unlike in toStringList; it is reported
        // and the list is empty.
        QTest::newRow("text") << QByteArray("\"x\"") << QByteArrayList()
                              << QStringList{QStringLiteral("invalid_list $")};
        QTest::newRow("number") << QByteArray("3") << QByteArrayList() << QStringList{QStringLiteral("invalid_list $")};
    }
    void expectObjectList()
    {
        QFETCH(QByteArray, json);
        QFETCH(QByteArrayList, objects);
        QFETCH(QStringList, issues);
        ParseContext context;
        const QList<QJsonObject> result = xtreamcodes::expectObjectList(jsonValue(json), context, QStringLiteral("$"));
        QByteArrayList compact;
        for (const QJsonObject &object : result)
            compact.append(QJsonDocument(object).toJson(QJsonDocument::Compact));
        QCOMPARE(compact, objects);
        QCOMPARE(mappingtest::summary(context.issues), issues);
    }

    // Checks the messages and stored values that the table above leaves out, since its summaries
    // hold only code and path.
    void normalisationMessagesAndValues()
    {
        ParseContext context;
        const QJsonValue keyed = jsonValue(R"({"1":{"k":1}})");
        const QJsonValue single = jsonValue(R"({"k":1})");
        // The return values are ignored; the calls share one context so their issues pile up in
        // call order at indexes 0, 1 and 2.
        xtreamcodes::expectObjectList(keyed, context, QStringLiteral("$"));
        xtreamcodes::expectObjectList(single, context, QStringLiteral("$"));
        xtreamcodes::expectObjectList(jsonValue("true"), context, QStringLiteral("$"));
        QCOMPARE(context.issues.size(), 3);
        QCOMPARE(context.issues[0].message, QStringLiteral("Object values were normalized into a list of objects."));
        // The issue carries the whole object as it was before normalising, so nothing of the
        // input's shape is lost to the reader.
        QCOMPARE(context.issues[0].value, keyed.toVariant());
        QCOMPARE(context.issues[1].message, QStringLiteral("Single object was normalized into a one-item list."));
        QCOMPARE(context.issues[1].value, single.toVariant());
        QCOMPARE(context.issues[2].message, QStringLiteral("Expected a list value."));
        QCOMPARE(context.issues[2].value, QVariant(true));
    }

    void objectFields()
    {
        const QJsonObject object = jsonObject(R"({"nul":null,"text":"x","obj":{"a":1},"list":[1]})");
        ParseContext context;
        const QString root = QStringLiteral("$");
        // requireObjectField returns an empty object on any failure, so the result alone can't
        // tell a failure from a member that is `{}`. Null and absent share one code; a value of
        // the wrong type gets another.
        QVERIFY(requireObjectField(object, QStringLiteral("nul"), context, root).isEmpty());
        QVERIFY(requireObjectField(object, QStringLiteral("absent"), context, root).isEmpty());
        QVERIFY(requireObjectField(object, QStringLiteral("text"), context, root).isEmpty());
        QCOMPARE(requireObjectField(object, QStringLiteral("obj"), context, root), jsonObject(R"({"a":1})"));
        QCOMPARE(mappingtest::summary(context.issues),
                 QStringList({QStringLiteral("missing_object_field $.nul"),
                              QStringLiteral("missing_object_field $.absent"), QStringLiteral("invalid_map $.text")}));
        QCOMPARE(context.issues[0].message, QStringLiteral("Expected object field is missing."));
        QVERIFY(!context.issues[0].value.isValid()); // no value, not a JSON null
        QCOMPARE(context.issues[2].message, QStringLiteral("Expected an object/map value."));

        // A fresh context, because the first one already holds three issues and would break the
        // exact comparison below.
        ParseContext listContext;
        // For a list, null and absent members are normal and give an empty list silently, whereas
        // requireObjectField above reports both.
        QVERIFY(objectListField(object, QStringLiteral("nul"), listContext, root).isEmpty());
        QVERIFY(objectListField(object, QStringLiteral("absent"), listContext, root).isEmpty());
        // The object `{"a":1}` has a member that is not an object, so it becomes a one-item list
        // with a normalisation issue.
        QCOMPARE(objectListField(object, QStringLiteral("obj"), listContext, root).size(), 1);
        QCOMPARE(objectListField(object, QStringLiteral("text"), listContext, root).size(), 0);
        QCOMPARE(mappingtest::summary(listContext.issues),
                 QStringList(
                     {QStringLiteral("single_object_list_normalized $.obj"), QStringLiteral("invalid_list $.text")}));
    }

    void resolveAlias_data()
    {
        QTest::addColumn<QByteArray>("object");
        QTest::addColumn<QByteArray>("chosen");
        QTest::addColumn<QStringList>("issues");
        // With no usable alias the result is a JSON null, not Undefined; the comparison tells
        // these apart.
        QTest::newRow("none present") << QByteArray(R"({"end":null})") << QByteArray("null") << QStringList();
        // Null aliases are passed over, so `stop` is chosen. A text and a number that denote the
        // same digits count as agreeing, and the chosen value keeps its own type, here text.
        QTest::newRow("text and number agree")
            << QByteArray(R"({"end":null,"stop":"1709294400","stop_timestamp":1709294400})")
            << QByteArray("\"1709294400\"") << QStringList();
        QTest::newRow("numbers agree numerically")
            << QByteArray(R"({"end":2,"stop":2.0})") << QByteArray("2") << QStringList();
        QTest::newRow("later value differs")
            << QByteArray(R"({"stop":"1709294400","stop_timestamp":1709294401})") << QByteArray("\"1709294400\"")
            << QStringList{QStringLiteral("alias_conflict $[0].stop_timestamp")};
        // Values are not interpreted as dates, so two spellings of the same moment still conflict.
        // The first one is returned all the same.
        QTest::newRow("same moment written differently")
            << QByteArray(R"({"stop":"2024-03-01 12:00:00","stop_timestamp":1709294400})")
            << QByteArray("\"2024-03-01 12:00:00\"")
            << QStringList{QStringLiteral("alias_conflict $[0].stop_timestamp")};
        // Later aliases are compared with the chosen value, and each one that differs gets its own
        // issue under its own key; the search does not stop at the first conflict.
        QTest::newRow("two conflicts") << QByteArray(R"({"end":"a","stop":"b","stop_timestamp":"c"})")
                                       << QByteArray("\"a\"")
                                       << QStringList{QStringLiteral("alias_conflict $[0].stop"),
                                                      QStringLiteral("alias_conflict $[0].stop_timestamp")};
    }
    void resolveAlias()
    {
        QFETCH(QByteArray, object);
        QFETCH(QByteArray, chosen);
        QFETCH(QStringList, issues);
        ParseContext context;
        // The order is the precedence: the first alias that is present and not null wins, whatever
        // the member order in the JSON.
        const QStringList aliases{QStringLiteral("end"), QStringLiteral("stop"), QStringLiteral("stop_timestamp")};
        const QJsonValue value =
            xtreamcodes::resolveAlias(jsonObject(object), aliases, context, QStringLiteral("$[0]"));
        QCOMPARE(value, jsonValue(chosen));
        QCOMPARE(mappingtest::summary(context.issues), issues);
    }

    void aliasConflictNamesChosenKey()
    {
        ParseContext context;
        const QJsonObject object = jsonObject(R"({"end":null,"stop":"1709294400","stop_timestamp":1709294401})");
        xtreamcodes::resolveAlias(object,
                                  {QStringLiteral("end"), QStringLiteral("stop"), QStringLiteral("stop_timestamp")},
                                  context, QStringLiteral("$"));
        QCOMPARE(context.issues.size(), 1);
        // The path names the losing key and the message the winning one. Here that is `stop`,
        // because `end` is null, so the text can't be tied to the first alias in the list.
        QCOMPARE(context.issues[0].message, QStringLiteral("Conflicting alias values detected. \"stop\" was chosen."));
        // The stored value is that of the rejected alias, 1709294401, as an integer.
        QCOMPARE(context.issues[0].value, QVariant::fromValue(qint64(1709294401)));
    }

    void decodeJsonBody_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("issue");
        QTest::newRow("array") << QByteArray("[1]") << int(QJsonValue::Array) << false;
        QTest::newRow("object") << QByteArray("{\"a\":1}") << int(QJsonValue::Object) << false;
        // Servers may answer with an error page in place of JSON. Failure is shown by Undefined,
        // which differs from a body that is a valid JSON null.
        QTest::newRow("html page") << QByteArray("<html><body>502 Bad Gateway</body></html>")
                                   << int(QJsonValue::Undefined) << true;
        QTest::newRow("empty body") << QByteArray() << int(QJsonValue::Undefined) << true;
        QTest::newRow("truncated") << QByteArray("[{\"a\":1},") << int(QJsonValue::Undefined) << true;
    }
    void decodeJsonBody()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, type);
        QFETCH(bool, issue);
        ParseContext context;
        // Has to be registered before the decode call. Qt Test fails the test if the announced
        // warning never comes, so this also proves that the failure is logged.
        if (issue)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("^json decode failed path=\"\\$\" error=\"")));
        const QJsonValue value = xtreamcodes::decodeJsonBody(body, context, QStringLiteral("$"));
        QCOMPARE(int(value.type()), type);
        QCOMPARE(context.issues.size(), issue ? 1 : 0);
        if (!issue)
            return;
        // The reference is into the context's issue list; the later expectObjectList call must add
        // nothing to it, as the last check confirms.
        const ParseIssue &reported = context.issues[0];
        QCOMPARE(reported.code, QStringLiteral("invalid_json"));
        QCOMPARE(reported.path, QStringLiteral("$"));
        QVERIFY(reported.message.startsWith(QStringLiteral("Failed to decode JSON body: ")));
        // The fixed prefix is 28 characters long, so a longer message proves that the parser's own
        // reason follows it.
        QVERIFY(reported.message.size() > 28);
        QCOMPARE(reported.value, QVariant(QString::fromUtf8(body)));
        // The list reply then ends empty without a further issue.
        QVERIFY(xtreamcodes::expectObjectList(value, context, QStringLiteral("$")).isEmpty());
        // Undefined is treated by expectObjectList like a missing value, so one broken body is
        // reported once and not a second time as `invalid_list`.
        QCOMPARE(context.issues.size(), 1);
    }

    void invalidUtf8BodyKeptWithReplacements()
    {
        ParseContext context;
        // Two warnings are expected: the bad bytes are noted first, then the text is still parsed
        // and fails as JSON. The issues below follow the same order.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^json body not utf-8")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^json decode failed")));
        xtreamcodes::decodeJsonBody(QByteArray("\xff\xfe oops"), context, QStringLiteral("$"));
        QCOMPARE(context.issues.size(), 2);
        QCOMPARE(context.issues[0].code, QStringLiteral("invalid_utf8"));
        QCOMPARE(context.issues[1].code, QStringLiteral("invalid_json"));
        // The stored text has replacement characters where the bad bytes stood, with the readable
        // rest kept, so the reply can still be looked at.
        QVERIFY(context.issues[1].value.toString().contains(QChar(QChar::ReplacementCharacter)));
        QVERIFY(context.issues[1].value.toString().endsWith(QStringLiteral(" oops")));
    }

    // A reply that is JSON but for a few bytes that are not UTF-8 (a Latin-1
    // letter in a name) is read whole: those bytes become U+FFFD and one
    // issue says where the first of them stands. In strict mode that issue
    // fails the reply, as any other does.
    void bodyNotUtf8IsReadWithReplacements_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("name");
        // Counted in bytes from zero in the raw body, not in characters of the decoded text.
        QTest::addColumn<qint64>("offset");

        // The opening `{"name":"` takes bytes 0 to 8 and `Caf` bytes 9 to 11, so the bad byte is
        // at 12.
        QTest::newRow("latin-1 letter") << QByteArray("{\"name\":\"Caf\xe9 TV\",\"num\":1}")
                                        << QStringLiteral("Caf\uFFFD TV") << qint64(12);
        // 0xC3 announces a second byte, but a quote follows. Only the lead byte is replaced;
        // swallowing the quote as well would break the JSON.
        QTest::newRow("sequence cut short")
            << QByteArray("{\"name\":\"A\xc3\",\"num\":1}") << QStringLiteral("A\uFFFD") << qint64(10);
        // The literal is split before `b` because a hex escape takes in every hex digit after it,
        // and `\xafb` would be one oversized value. The two bytes are replaced separately, and the
        // offset is that of the first.
        QTest::newRow("overlong slash") << QByteArray("{\"name\":\"a\xc0\xaf"
                                                      "b\",\"num\":1}")
                                        << QStringLiteral("a\uFFFD\uFFFDb") << qint64(10);
        // The valid two-byte letter at bytes 9 and 10 stays intact. With `t` at 11 the bad byte is
        // at 12; counting characters would have given 11.
        QTest::newRow("after good utf-8")
            << QByteArray("{\"name\":\"\xc3\xa9t\xe9\",\"num\":1}") << QStringLiteral("\u00E9t\uFFFD") << qint64(12);
    }
    void bodyNotUtf8IsReadWithReplacements()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, name);
        QFETCH(qint64, offset);

        ParseContext context;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^json body not utf-8 path=\"\\$\"")));
        // Decoding and expectObject share the context, so the single issue counted below shows
        // that the repaired body then passes as an ordinary object.
        const QJsonObject object = xtreamcodes::expectObject(
            xtreamcodes::decodeJsonBody(body, context, QStringLiteral("$")), context, QStringLiteral("$"));
        QCOMPARE(object.value(QStringLiteral("name")).toString(), name);
        QCOMPARE(object.value(QStringLiteral("num")).toInt(), 1);
        QCOMPARE(context.issues.size(), 1);
        QCOMPARE(context.issues[0].code, QStringLiteral("invalid_utf8"));
        QCOMPARE(context.issues[0].path, QStringLiteral("$"));
        QCOMPARE(context.issues[0].value, QVariant(offset));

        // Strict options with an empty issue list. The same body is decoded again, this time
        // expecting an exception in place of a recorded issue.
        ParseContext strict{mappingtest::strictOptions(), {}};
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^json body not utf-8")));
        try {
            xtreamcodes::decodeJsonBody(body, strict, QStringLiteral("$"));
            QFAIL("strict decode did not throw");
        } catch (const xtreamcodes::ParseError &error) {
            // The thrown issue must equal the one recorded in the lenient run, offset included, so
            // both modes report the same facts.
            QCOMPARE(error.issue, context.issues[0]);
        }
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc output is included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestCoercion)
#include "tst_coercion.moc"
