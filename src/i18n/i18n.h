#pragma once

#include <functional>

#include <QList>
#include <QString>

class QObject;

namespace i18n {

struct Language {
    QString code;
    QString englishName;
    QString flagIcon;
    bool available = false;
};

QString currentLanguage();
// Registers a retranslation hook: callback runs in context's thread after every
// language switch, never at registration, and no longer once context is gone.
void onLanguageChanged(QObject *context, std::function<void()> callback);
bool hasCatalog(const QString &code);
QString systemLanguage();
void setLanguage(const QString &code);
QList<Language> availableLanguages();
// The text in capitals by the current language's rules (Turkish "i" becomes "İ"),
// for texts shown upper-cased.
QString toUpper(const QString &text);

} // namespace i18n
