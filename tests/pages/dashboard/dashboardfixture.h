#pragma once

#include <memory>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QUrl>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "account/apiclient.h"
#include "pages/dashboard/dashboardpage.h"
#include "storage/playlistdb.h"
#include "support/accountservicedouble.h"
#include "xui/layerhost.h"
#include "xui/messagedialog.h"
#include "xui/toast.h"

namespace dashboardtest {

// A top-level window with a layer host, as the main window has one: pages and
// dialogs inside it show their layers there.
inline std::unique_ptr<QWidget> makeWindow(const QSize &size = QSize(1180, 760))
{
    auto window = std::make_unique<QWidget>();
    window->resize(size);
    new xui::LayerHost(window.get());
    return window;
}

// The dashboard filling the window, as the main window's page stack shows it.
inline DashboardPage *addPage(QWidget *window, ApiClient *api)
{
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *page = new DashboardPage(api, window);
    layout->addWidget(page);
    return page;
}

inline bool showWindow(QWidget *window)
{
    window->show();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowExposed(window);
}

inline ApiClient::Playlist record(int id, const QString &name, const QString &url = QString(),
                                  const QString &publicId = QString())
{
    ApiClient::Playlist playlist;
    playlist.id = id;
    playlist.name = name;
    playlist.url = url.isEmpty() ? QStringLiteral("http://lists.example.com/%1.m3u").arg(id) : url;
    playlist.public_id = publicId.isEmpty() ? QStringLiteral("pl%1").arg(id) : publicId;
    return playlist;
}

// A catalogue for the playlist whose last full sync was the given number of
// seconds ago; the file itself is written now.
inline bool writeCatalogue(const QString &publicId, qint64 secondsAgo)
{
    storage::PlaylistDb db;
    if (!db.open(1, publicId))
        return false;
    return db.setLastFullSyncAt(QDateTime::currentMSecsSinceEpoch() - secondsAgo * 1000);
}

// The texts of the toasts shown on a host, oldest first.
inline QStringList toastTexts(QWidget *host)
{
    QStringList texts;
    const QList<xui::Toast *> toasts = host->findChildren<xui::Toast *>();
    for (const xui::Toast *toast : toasts)
        texts << toast->text();
    return texts;
}

// The account service double with a signed-in client of it.
class Service {
public:
    bool start()
    {
        double_ = std::make_unique<testsupport::AccountServiceDouble>();
        if (!double_->listen())
            return false;
        ApiClient::Config config;
        config.endpoints.fallbackBaseUrl = double_->baseUrl();
        config.keyRing = double_->keyRing();
        // A failover finds this one server, or none while the name lookup fails;
        // nothing leaves 127.0.0.1.
        config.endpoints.acceptBaseUrl = [](const QUrl &url) { return url.host() == QLatin1String("127.0.0.1"); };
        config.endpoints.dohUrl = QUrl(double_->baseUrl() + QStringLiteral("/no-dns"));
        config.endpoints.txtLookup = [this](const QString &, const QHostAddress &, QObject *owner,
                                            std::function<void(const net::EndpointResolver::TxtAnswer &)> done) {
            net::EndpointResolver::TxtAnswer answer;
            if (lookupFails)
                answer.error = QStringLiteral("no answer");
            else
                answer.records.append(
                    {QJsonDocument(QJsonObject{{QStringLiteral("api_servers"),
                                                QJsonArray{QJsonObject{{QStringLiteral("id"), 1},
                                                                       {QStringLiteral("host"), double_->baseUrl()}}}}})
                         .toJson(QJsonDocument::Compact)});
            QTimer::singleShot(0, owner, [done, answer] { done(answer); });
        };
        client_ = std::make_unique<ApiClient>(config);
        client_->setAccessToken(double_->issueToken());
        return true;
    }
    void stop()
    {
        client_.reset();
        double_.reset();
    }

    testsupport::AccountServiceDouble &service() { return *double_; }
    ApiClient *client() const { return client_.get(); }

    // Adds a playlist to the account; returns its record as the service keeps it.
    QJsonObject add(const QString &name, const QString &url, const QJsonObject &more = QJsonObject())
    {
        QJsonObject fields = more;
        fields.insert(QStringLiteral("name"), name);
        fields.insert(QStringLiteral("url"), url);
        return double_->addPlaylist(fields);
    }

    // The failover's name lookup fails while this is set.
    bool lookupFails = false;

private:
    std::unique_ptr<testsupport::AccountServiceDouble> double_;
    std::unique_ptr<ApiClient> client_;
};

// The title and text of a message layer, for answers that look at it.
struct Shown {
    QString title;
    QString text;
};

inline Shown shownBy(QWidget *layer)
{
    Shown shown;
    shown.title = layer->windowTitle();
    if (auto *dialog = qobject_cast<xui::MessageDialog *>(layer))
        shown.text = dialog->text();
    return shown;
}

} // namespace dashboardtest
