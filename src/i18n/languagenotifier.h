/*
 * Carries a signal without arguments; receivers ask currentLanguage for the new code.
 */
#pragma once

#include <QObject>

namespace i18n {

class LanguageNotifier : public QObject {
    Q_OBJECT
public:
    static LanguageNotifier *instance();

signals:
    void languageChanged();

private:
    LanguageNotifier() = default;
};

} // namespace i18n
