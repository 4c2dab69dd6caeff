/*
 * Holds the interface language and swaps the Qt translators behind it. setLanguage removes the old
 * pair, loads the program's catalog and Qt's own, records the code and then emits languageChanged,
 * which runs the hooks registered through onLanguageChanged. The code and both translators live in
 * function-local statics that the functions here share. en-US is the language of the source texts:
 * it needs no catalog, and a program catalog that fails to load falls back to it.
 */
#include "i18n/i18n.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include "i18n/languagenotifier.h"
#include "logger/logger.h"

namespace i18n {

namespace {

struct Row {
    const char *code;
    const char *englishName;
    const char *flagKey;
};

constexpr Row kLanguages[] = {
    {"en-US", "English", "us"}, {"fr-FR", "French", "fr"},     {"it-IT", "Italian", "it"}, {"es-ES", "Spanish", "es"},
    {"de-DE", "German", "de"},  {"pt-BR", "Portuguese", "br"}, {"ar-SA", "Arabic", "sa"},  {"tr-TR", "Turkish", "tr"},
    {"pl-PL", "Polish", "pl"},  {"ru-RU", "Russian", "ru"},
};

const QString kSourceLanguage = QStringLiteral("en-US");

QString &currentCode()
{
    static QString code = kSourceLanguage;
    return code;
}

// The translators are children of the application object, which deletes them when it goes.
// QPointer then turns null, so a later setLanguage does not delete them again.
QPointer<QTranslator> &installedTranslator()
{
    static QPointer<QTranslator> translator;
    return translator;
}

// Qt's own catalog for the language (standard buttons, the file dialog, text-edit
// menus of Qt's widgets), as the system's Qt installs it: "qtbase_pt_BR", else the
// bare language's "qtbase_de".
QPointer<QTranslator> &installedQtTranslator()
{
    static QPointer<QTranslator> translator;
    return translator;
}

// Qt's catalog with one text held back: the one by which Qt turns the whole window
// right to left for Arabic. The window stays left to right in every language; the
// Arabic lines isolate their own runs instead.
class QtCatalog : public QTranslator {
public:
    explicit QtCatalog(QObject *parent)
        : QTranslator(parent)
    {
    }
    bool loadFor(const QString &code)
    {
        QString name = code;
        name.replace(QLatin1Char('-'), QLatin1Char('_'));
        const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        for (const QString &candidate : {name, name.section(QLatin1Char('_'), 0, 0)}) {
            if (m_catalog.load(QStringLiteral("qtbase_") + candidate, folder))
                return true;
        }
        qCInfo(logger::lcUi).noquote()
            << QStringLiteral("qt catalog not found language=\"%1\" folder=\"%2\"").arg(code, folder);
        return false;
    }
    // The messages lie in m_catalog while the base object has none, so without this override Qt
    // would take the translator for an empty one.
    bool isEmpty() const override { return m_catalog.isEmpty(); }
    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override
    {
        // A null string means "not found": Qt asks the next translator and at last uses the source
        // text itself, which is not "RTL", so the layout stays left to right.
        if (qstrcmp(sourceText, "QT_LAYOUT_DIRECTION") == 0)
            return QString();
        return m_catalog.translate(context, sourceText, disambiguation, n);
    }

private:
    QTranslator m_catalog;
};

QTranslator *loadQtCatalog(const QString &code)
{
    auto *translator = new QtCatalog(QCoreApplication::instance());
    // The caller gets a translator that is loaded but not yet installed, or null, in which case
    // Qt's own texts stay untranslated.
    if (translator->loadFor(code))
        return translator;
    delete translator;
    return nullptr;
}

QString catalogPath(const QString &code)
{
    return QStringLiteral(":/i18n/ombrixplayer_%1.qm").arg(code);
}

} // namespace

LanguageNotifier *LanguageNotifier::instance()
{
    // Created on first use and never deleted, so connections to it hold until the program ends.
    static LanguageNotifier *const notifier = new LanguageNotifier;
    return notifier;
}

QString currentLanguage()
{
    return currentCode();
}

QString toUpper(const QString &text)
{
    QString name = currentCode();
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    // The locale is built from the current code because setLanguage leaves QLocale's default
    // alone.
    return QLocale(name).toUpper(text);
}

void onLanguageChanged(QObject *context, std::function<void()> callback)
{
    // An empty std::function would throw when the signal calls it, so it is never connected.
    if (!context || !callback)
        return;
    QObject::connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, context,
                     [callback = std::move(callback)] { callback(); });
}

bool hasCatalog(const QString &code)
{
    // Tells only that the catalog file exists; setLanguage still has to cope with one that does
    // not load.
    return code == kSourceLanguage || QFile::exists(catalogPath(code));
}

QString systemLanguage()
{
    const QLocale system = QLocale::system();
    for (const Row &row : kLanguages) {
        const QString code = QLatin1String(row.code);
        QString localeName = code;
        localeName.replace(QLatin1Char('-'), QLatin1Char('_'));
        // Only the language is compared, not the territory: a system set to pt_PT gets pt-BR, and
        // de_AT gets de-DE. A language without a catalog is passed over, which ends in en-US.
        if (QLocale(localeName).language() == system.language() && hasCatalog(code))
            return code;
    }
    return kSourceLanguage;
}

void setLanguage(const QString &requested)
{
    // The old pair goes before anything is loaded, so a switch to en-US leaves no translator
    // installed and the source texts show.
    QPointer<QTranslator> &translator = installedTranslator();
    if (translator) {
        if (QCoreApplication::instance())
            QCoreApplication::removeTranslator(translator);
        delete translator.data();
    }
    translator = nullptr;
    QPointer<QTranslator> &qtTranslator = installedQtTranslator();
    if (qtTranslator) {
        if (QCoreApplication::instance())
            QCoreApplication::removeTranslator(qtTranslator);
        delete qtTranslator.data();
    }
    qtTranslator = nullptr;

    QString code = requested.trimmed();
    if (code.isEmpty())
        code = kSourceLanguage;

    if (code != kSourceLanguage) {
        auto *loaded = new QTranslator(QCoreApplication::instance());
        const QString path = catalogPath(code);
        if (!loaded->load(path)) {
            qCWarning(logger::lcUi).noquote() << QStringLiteral("language catalog load failed path=\"%1\"").arg(path);
            delete loaded;
            // The code must name what is really shown, so currentLanguage reports en-US after a
            // failed load, not the requested language.
            code = kSourceLanguage;
        } else {
            translator = loaded;
            // Qt asks the translator installed last first: the program's catalog
            // goes in after Qt's, so its own wording wins.
            qtTranslator = loadQtCatalog(code);
            if (QCoreApplication::instance()) {
                if (qtTranslator)
                    QCoreApplication::installTranslator(qtTranslator);
                QCoreApplication::installTranslator(loaded);
            }
        }
    }

    // Set before the signal, since the hooks may call currentLanguage or toUpper and must see the
    // new language. The signal goes out even when the code is unchanged.
    currentCode() = code;
    qCInfo(logger::lcUi).noquote() << QStringLiteral("language switched code=\"%1\"").arg(code);
    emit LanguageNotifier::instance()->languageChanged();
}

QList<Language> availableLanguages()
{
    QList<Language> languages;
    languages.reserve(10);
    for (const Row &row : kLanguages) {
        Language language;
        language.code = QLatin1String(row.code);
        language.englishName = QLatin1String(row.englishName);
        language.flagIcon = QStringLiteral(":/icons/flags/%1.svg").arg(QLatin1String(row.flagKey));
        // A language without a catalog stays in the list, marked unavailable.
        language.available = hasCatalog(language.code);
        languages.append(language);
    }
    return languages;
}

} // namespace i18n
