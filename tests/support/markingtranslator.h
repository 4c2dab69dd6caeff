#pragma once

#include <initializer_list>

#include <QByteArrayList>
#include <QCoreApplication>
#include <QString>
#include <QTranslator>

#include "i18n/languagenotifier.h"

namespace testsupport {

// A stand-in language for retranslation tests: every text of the given
// translation contexts comes back as "[text]", so a test sees which texts went
// through translation and were set again. A test either installs it itself
// (QCoreApplication::installTranslator) or calls install(), which also announces
// the change as a language switch does; then the destructor removes it and
// announces again.
class MarkingTranslator : public QTranslator {
public:
    explicit MarkingTranslator(const char *context)
        : m_contexts{QByteArray(context)}
    {
    }
    MarkingTranslator(std::initializer_list<const char *> contexts)
    {
        for (const char *context : contexts)
            m_contexts.append(QByteArray(context));
    }
    ~MarkingTranslator() override
    {
        if (m_installed) {
            QCoreApplication::removeTranslator(this);
            emit i18n::LanguageNotifier::instance()->languageChanged();
        }
    }

    void install()
    {
        m_installed = QCoreApplication::installTranslator(this);
        emit i18n::LanguageNotifier::instance()->languageChanged();
    }

    static QString marked(const QString &text) { return QLatin1Char('[') + text + QLatin1Char(']'); }

    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char * = nullptr, int = -1) const override
    {
        if (!m_contexts.contains(QByteArray(context)))
            return QString();
        return marked(QString::fromUtf8(sourceText));
    }

private:
    QByteArrayList m_contexts;
    bool m_installed = false;
};

} // namespace testsupport
