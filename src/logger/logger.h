#pragma once

#include <QDateTime>
#include <QList>
#include <QLoggingCategory>
#include <QMetaType>
#include <QString>
#include <QUrl>

namespace logger {

// One message as kept in the in-memory ring and handed to listeners.
struct Entry {
    QDateTime timestamp;
    int level = 0; // 0 debug, 1 info, 2 warning, 3 error
    QString category;
    QString message;
};

// The ten program categories. Every level passes for these; every other
// category (Qt's own, "default") passes only critical and fatal messages.
const QLoggingCategory &lcPlaylists();
const QLoggingCategory &lcEpg();
const QLoggingCategory &lcNetwork();
const QLoggingCategory &lcApp();
const QLoggingCategory &lcPlayer();
const QLoggingCategory &lcAuth();
const QLoggingCategory &lcUi();
const QLoggingCategory &lcDatabase();
const QLoggingCategory &lcUpdate();
const QLoggingCategory &lcSystem();

// The maker's own domain; its subdomains serve the account service.
inline constexpr char kServiceDomain[] = "ombrixplayer.com";

void init();
void shutdown();
void flush();
bool clear();
QList<Entry> entries();
QString logFilePath();
QString logDirectory();
QString categoryTag(const QString &category);

// Text of a URL that is safe to write into logs, error texts and issue reports.
QString redactUrl(const QUrl &url);
bool isServiceHost(const QString &host);
bool backendTraceEnabled();
QString redactCredentials(const QUrl &url);
QString maskValue(const QString &value);
// The text with every scheme://… URL in it, and every URL piece without a scheme (an
// item name with its query, a request path), passed through redactUrl, for free text
// such as the log lines of libVLC and FFmpeg.
QString redactUrlsInText(const QString &text);

} // namespace logger

Q_DECLARE_METATYPE(logger::Entry)
