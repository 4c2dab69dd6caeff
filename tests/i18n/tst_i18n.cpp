/*
 * Switches the language through i18n::setLanguage and checks what follows from it: the code in
 * effect, the signal, the log lines, the translated texts, upper-casing and the registered hooks.
 * The language is state of the whole process, so a test sets the one it needs before comparing,
 * and several go back to en-US at the end. Expected texts are written out literally, so rewording
 * one of them in a catalog means changing it here too.
 */
#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include "i18n/i18n.h"
#include "i18n/languagenotifier.h"
#include "logger/logger.h"
#include "support/testenvironment.h"
#include "util/human.h"

// The environment member is constructed together with the test object, so it is in place before
// initTestCase starts the logger.
class TestI18n : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

    // Compares the whole message, not a part of it, so a changed log wording fails the tests. It
    // searches all the entries the logger returns, which can include those of earlier rows.
    bool logged(const QString &message) const
    {
        const auto entries = logger::entries();
        return std::any_of(entries.begin(), entries.end(),
                           [&](const logger::Entry &e) { return e.message == message; });
    }

private slots:
    void initTestCase() { logger::init(); }

    void setLanguage_data()
    {
        // An empty failedCatalog means that the row expects no failure line and the test looks for
        // none.
        QTest::addColumn<QString>("requested");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("failedCatalog");
        QTest::addColumn<QString>("networkFailed");
        QTest::newRow("empty") << ""
                               << "en-US"
                               << ""
                               << "Network request failed.";
        QTest::newRow("blank") << "   "
                               << "en-US"
                               << ""
                               << "Network request failed.";
        // Spaces around a code are dropped before it is used, and the blank row above ends up as
        // an empty code in the same way.
        QTest::newRow("trimmed french") << " fr-FR "
                                        << "fr-FR"
                                        << ""
                                        << "La requête réseau a échoué.";
        QTest::newRow("german") << "de-DE"
                                << "de-DE"
                                << ""
                                << "Die Netzwerkanfrage ist fehlgeschlagen.";
        QTest::newRow("russian") << "ru-RU"
                                 << "ru-RU"
                                 << ""
                                 << "Ошибка сетевого запроса.";
        // Codes are compared by exact case: "en-us" is treated as an unknown language, its catalog
        // path is logged as failed, and English takes over.
        QTest::newRow("case matters") << "en-us"
                                      << "en-US"
                                      << ":/i18n/ombrixplayer_en-us.qm"
                                      << "Network request failed.";
        QTest::newRow("unknown") << "xx-XX"
                                 << "en-US"
                                 << ":/i18n/ombrixplayer_xx-XX.qm"
                                 << "Network request failed.";
    }
    void setLanguage()
    {
        QFETCH(QString, requested);
        QFETCH(QString, current);
        QFETCH(QString, failedCatalog);
        QFETCH(QString, networkFailed);
        // The spy has to exist before the switch, or it would miss the signal.
        QSignalSpy changed(i18n::LanguageNotifier::instance(), &i18n::LanguageNotifier::languageChanged);
        i18n::setLanguage(requested);
        QCOMPARE(i18n::currentLanguage(), current);
        // One signal is due for each call, even when the request falls back to English or English
        // was already in effect.
        QCOMPARE(changed.count(), 1);
        // With no reply to examine the general failure text comes back, which shows that the
        // catalog is really in use and not just its code reported.
        QCOMPARE(human::networkErrorMessage(nullptr), networkFailed);
        // The line names the language in effect, not the requested one: for "xx-XX" it says en-US.
        QVERIFY(logged(QStringLiteral("language switched code=\"%1\"").arg(current)));
        if (!failedCatalog.isEmpty())
            QVERIFY(logged(QStringLiteral("language catalog load failed path=\"%1\"").arg(failedCatalog)));
    }

    void toUpper_data()
    {
        // Rows where plain upper-casing isn't enough: Turkish keeps the dot, so "listesi" becomes
        // "LİSTESİ" while "ı" becomes "I", and the German "ß" grows into two letters.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("upper");
        QTest::newRow("english") << "en-US"
                                 << "live tv"
                                 << "LIVE TV";
        QTest::newRow("turkish dotted i") << "tr-TR"
                                          << "canlı yayın listesi"
                                          << "CANLI YAYIN LİSTESİ";
        QTest::newRow("german sharp s") << "de-DE"
                                        << "straße"
                                        << "STRASSE";
    }
    void toUpper()
    {
        QFETCH(QString, language);
        QFETCH(QString, text);
        QFETCH(QString, upper);
        i18n::setLanguage(language);
        QCOMPARE(i18n::toUpper(text), upper);
    }

    void translatedArgumentsStillFill()
    {
        i18n::setLanguage(QStringLiteral("fr-FR"));
        // 418 gets the general sentence and 404 one of its own; in both the number must land in
        // the translated text's placeholder.
        QCOMPARE(human::httpStatusMessage(418), QStringLiteral("Le serveur a refusé la requête (HTTP 418)."));
        QCOMPARE(human::httpStatusMessage(404),
                 QStringLiteral("L'URL de la playlist est introuvable sur le serveur (HTTP 404)."));
        i18n::setLanguage(QStringLiteral("en-US"));
        QCOMPARE(human::httpStatusMessage(418), QStringLiteral("The server rejected the request (HTTP 418)."));
    }

    // Qt's own widgets (standard buttons, the file dialog) speak the chosen language
    // too; the program's catalog still answers its own texts, and English leaves
    // nothing of either behind.
    void qtOwnTextsFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("german") << "de-DE"
                                << "Abbrechen";
        QTest::newRow("portuguese of brazil") << "pt-BR"
                                              << "Cancelar";
        QTest::newRow("russian") << "ru-RU"
                                 << "Отмена";
        QTest::newRow("arabic") << "ar-SA"
                                << "ألغِ";
    }
    void qtOwnTextsFollowTheLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, cancel);
        i18n::setLanguage(code);
        // QPlatformTheme is the context Qt uses for its standard button texts, so this answer
        // comes from Qt's catalog and not from the program's.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
        // Qt would turn the window right to left by this text; the window stays left to right.
        QVERIFY(QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION") != QLatin1String("RTL"));
        // Any text but the English one will do here, because the row only has to show that the
        // program's catalog is active beside Qt's.
        QVERIFY(human::httpStatusMessage(404)
                != QStringLiteral("The playlist URL was not found on the server (HTTP 404)."));
        // A translator left installed would still answer in the previous language, so the button
        // text must be back to its source.
        i18n::setLanguage(QStringLiteral("en-US"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    }

    void sameCodeTwiceEmitsTwice()
    {
        // Choosing the current language again is not skipped; listeners are told both times.
        QSignalSpy changed(i18n::LanguageNotifier::instance(), &i18n::LanguageNotifier::languageChanged);
        i18n::setLanguage(QStringLiteral("it-IT"));
        i18n::setLanguage(QStringLiteral("it-IT"));
        QCOMPARE(changed.count(), 2);
        i18n::setLanguage(QStringLiteral("en-US"));
    }

    void hooksFollowTheirContext()
    {
        // Declared before keeper and therefore destroyed after it, as the hooks write to this list
        // by reference.
        QStringList calls;
        i18n::onLanguageChanged(nullptr, [&] { calls << QStringLiteral("null context"); });
        QObject keeper;
        // An empty function must do no harm: the switch below still has to reach the two hooks
        // registered after it.
        i18n::onLanguageChanged(&keeper, {});
        i18n::onLanguageChanged(&keeper, [&] { calls << QStringLiteral("first"); });
        i18n::onLanguageChanged(&keeper, [&] { calls << QStringLiteral("second"); });
        auto *gone = new QObject;
        i18n::onLanguageChanged(gone, [&] { calls << QStringLiteral("gone"); });
        QVERIFY(calls.isEmpty()); // never at registration
        // Deleted before the switch, so its hook must have gone with it.
        delete gone;
        i18n::setLanguage(QStringLiteral("es-ES"));
        // The exact list proves three things: the null context was refused, the deleted one is
        // silent, and the rest run in the order of registration.
        QCOMPARE(calls, (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
        i18n::setLanguage(QStringLiteral("en-US"));
    }

    void languageTable()
    {
        // The size and the positions are fixed here, so adding or moving a language means updating
        // these numbers.
        const QList<i18n::Language> languages = i18n::availableLanguages();
        QCOMPARE(languages.size(), 10);
        QCOMPARE(languages.first().code, QStringLiteral("en-US"));
        QCOMPARE(languages.first().flagIcon, QStringLiteral(":/icons/flags/us.svg"));
        QCOMPARE(languages.at(5).code, QStringLiteral("pt-BR"));
        QCOMPARE(languages.at(5).flagIcon, QStringLiteral(":/icons/flags/br.svg"));
        QCOMPARE(languages.at(6).englishName, QStringLiteral("Arabic"));
        for (const i18n::Language &language : languages)
            QVERIFY2(language.available, qPrintable(language.code)); // every catalog is embedded
        QVERIFY(i18n::hasCatalog(QStringLiteral("en-US")));
        // Case matters here as it does in setLanguage.
        QVERIFY(!i18n::hasCatalog(QStringLiteral("en-us")));
    }

    void systemLanguageMatchesByLanguageOnly()
    {
        // The system locale is fixed per process; the pick for the current one is one of the table's codes.
        const QString picked = i18n::systemLanguage();
        QVERIFY(i18n::hasCatalog(picked));
        // An English system gets en-US whatever its country, so en-GB does too, and the C locale
        // counts as English. For other systems only membership in the table is checked, since the
        // answer depends on the machine.
        if (QLocale::system().language() == QLocale::English || QLocale::system().language() == QLocale::C)
            QCOMPARE(picked, QStringLiteral("en-US"));
    }
};

// Translators are installed on an application object, so a core application is needed, but no
// window system is.
QTEST_GUILESS_MAIN(TestI18n)
#include "tst_i18n.moc"
