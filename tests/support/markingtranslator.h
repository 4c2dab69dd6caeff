#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

#include "i18n/languagenotifier.h"

namespace testsupport {

// A stand-in language for retranslation tests: every text of the given
// translation context comes back wrapped in "«…»", so a test sees which
// texts went through translation and were set again. install() makes it the
// application's translator and announces the change as a language switch
// does; the destructor removes it and announces again.
class MarkingTranslator : public QTranslator {
public:
    explicit MarkingTranslator(const char *context)
        : m_context(context)
    {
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

    static QString marked(const QString &text) { return QStringLiteral("\u00AB%1\u00BB").arg(text); }

    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char * = nullptr, int = -1) const override
    {
        if (qstrcmp(context, m_context) != 0)
            return QString();
        return marked(QString::fromUtf8(sourceText));
    }

private:
    const char *m_context;
    bool m_installed = false;
};

} // namespace testsupport
