#pragma once

// Catalogues and logos for the live pane's tests: live channels written by the
// storage layer into a real SQLite file, guide rows around the current time, and
// a local server that answers logo requests with generated PNGs.

#include <functional>
#include <memory>
#include <optional>

#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QVBoxLayout>
#include <QWidget>
#include <QTest>

#include "imagecache/service.h"
#include "pages/live/livepane.h"
#include "session/playbacksource.h"
#include "storage/cataloguefixture.h"
#include "storage/playlistdb.h"
#include "support/localhttpserver.h"
#include "support/pictures.h"
#include "support/waitbounds.h"
#include "theme/theme.h"
#include "theme/themerecord.h"

namespace livetest {

// How long a test waits for what the event loop delivers (timer batches, logos,
// dispatches): a bound for a loaded machine, never a measure of speed.
const int kWaitMs = testsupport::workWaitMs();

// Logos on 127.0.0.1: "/logo/<name>.png" answer a PNG of the colour given,
// after the delay given.
struct LogoServer : testsupport::PictureServer {
    QString logo(const QString &name, const QColor &colour, int delayMs = 0) const
    {
        return serve(QStringLiteral("/logo/%1.png").arg(name),
                     testsupport::pngOf(colour, QSize(64, 64), QImage::Format_ARGB32), delayMs);
    }
};

// One live channel as a test describes it.
struct Channel {
    int streamId = 0;
    QString name;
    QString icon;
    QString epgId;
    bool catchup = false;
    QString directSource;
};

inline qint64 nowUtc()
{
    return QDateTime::currentSecsSinceEpoch();
}

// A catalogue of live channels in one playlist database.
class Catalogue {
public:
    explicit Catalogue(const QString &publicId = QStringLiteral("live")) { m_ok = m_db.open(1, publicId); }

    bool isOpen() const { return m_ok; }
    storage::PlaylistDb *db() { return &m_db; }

    // A live category with the given provider id; returns its row id.
    int addCategory(int xtreamId, const QString &name)
    {
        return fixture::addCategory(m_db, QStringLiteral("live"), xtreamId, name);
    }

    bool addChannels(const QList<Channel> &channels, int categoryXtreamId)
    {
        QList<storage::LiveStreamRow> rows;
        rows.reserve(channels.size());
        for (const Channel &c : channels) {
            storage::LiveStreamRow row = fixture::live(c.streamId, c.streamId, c.name, {categoryXtreamId});
            row.category_id = categoryXtreamId;
            if (!c.icon.isEmpty())
                row.stream_icon = c.icon;
            if (!c.epgId.isEmpty())
                row.epg_channel_id = c.epgId;
            row.tv_archive = c.catchup ? 1 : 0;
            if (c.catchup)
                row.tv_archive_duration = 3;
            if (!c.directSource.isNull())
                row.direct_source = c.directSource;
            rows.append(row);
        }
        return m_db.upsertLiveStreams(rows);
    }

    // Every later insert into or delete from the favourites fails, as a full
    // disk or a read-only file would make it; mended by dropping the triggers.
    bool breakFavoriteWrites(bool broken = true)
    {
        const QSqlDatabase connection = fixture::connectionOf(m_db);
        if (!broken)
            return fixture::exec(connection, QStringLiteral("DROP TRIGGER IF EXISTS fail_favorite_insert"))
                   && fixture::exec(connection, QStringLiteral("DROP TRIGGER IF EXISTS fail_favorite_delete"));
        return fixture::exec(connection, QStringLiteral("CREATE TRIGGER fail_favorite_insert BEFORE INSERT ON "
                                                        "favorites BEGIN SELECT RAISE(ABORT, 'disk is full'); END"))
               && fixture::exec(connection, QStringLiteral("CREATE TRIGGER fail_favorite_delete BEFORE DELETE ON "
                                                           "favorites BEGIN SELECT RAISE(ABORT, 'disk is full'); END"));
    }

    // Channels "<prefix> 1" … "<prefix> n" with stream ids from firstId on.
    static QList<Channel> numbered(int n, int firstId = 1, const QString &prefix = QStringLiteral("Channel"))
    {
        QList<Channel> channels;
        channels.reserve(n);
        for (int i = 0; i < n; ++i) {
            Channel c;
            c.streamId = firstId + i;
            c.name = QStringLiteral("%1 %2").arg(prefix).arg(i + 1, 4, 10, QLatin1Char('0'));
            c.epgId = QStringLiteral("ch%1.tv").arg(firstId + i);
            channels.append(c);
        }
        return channels;
    }

    // A guide programme; a stop of 0 is stored as none.
    bool addProgramme(const QString &channel, qint64 start, qint64 stop, const QString &title)
    {
        const QVariant stopValue = stop > 0 ? QVariant(stop) : QVariant(QMetaType::fromType<qint64>());
        return fixture::exec(fixture::connectionOf(m_db),
                             QStringLiteral("INSERT INTO epg_programmes (channel_id, start_utc, stop_utc, title) "
                                            "VALUES (?, ?, ?, ?)"),
                             {channel, start, stopValue, title});
    }

    // Many programmes in one transaction: for every channel id, `perChannel`
    // consecutive half-hour programmes, the second of them on air now.
    bool addGuide(const QStringList &channels, int perChannel)
    {
        QSqlDatabase connection = fixture::connectionOf(m_db);
        connection.transaction();
        QSqlQuery query(connection);
        query.prepare(
            QStringLiteral("INSERT INTO epg_programmes (channel_id, start_utc, stop_utc, title) VALUES (?, ?, ?, ?)"));
        const qint64 first = nowUtc() - 2700;
        for (const QString &channel : channels) {
            for (int i = 0; i < perChannel; ++i) {
                query.addBindValue(channel);
                query.addBindValue(first + i * 1800);
                query.addBindValue(first + (i + 1) * 1800);
                query.addBindValue(QStringLiteral("Show %1 on %2").arg(i).arg(channel));
                if (!query.exec())
                    return false;
            }
        }
        return connection.commit();
    }

private:
    storage::PlaylistDb m_db;
    bool m_ok = false;
};

inline storage::CategoryRow liveCategory(int id, const QString &name = QStringLiteral("News"))
{
    storage::CategoryRow row;
    row.id = id;
    row.type = QStringLiteral("live");
    row.name = name;
    return row;
}

// The pane in a shown window, as the browser hosts it: on the window's
// background, which the pane itself leaves to what lies behind it.
struct PaneWindow {
    PaneWindow(storage::PlaylistDb *db, QSize size)
    {
        window.setObjectName(QStringLiteral("paneWindow"));
        window.setAttribute(Qt::WA_StyledBackground);
        theme::bindStyleSheet(&window, [] {
            return QStringLiteral("QWidget#paneWindow { background: %1; }")
                .arg(QLatin1String(theme::current()->windowBg));
        });
        window.resize(size);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        pane = new xui::LivePane(db, &window);
        layout->addWidget(pane);
        window.show();
        exposed = QTest::qWaitForWindowExposed(&window);
    }

    QWidget window;
    xui::LivePane *pane = nullptr;
    bool exposed = false;
};

// A playback source without a session: each live channel plays with what the
// test's function builds for it (nothing: no address).
class FunctionSource : public app::PlaybackSource {
public:
    using Build = std::function<std::optional<player::PlaybackContext>(const storage::ContentRow &channel)>;
    explicit FunctionSource(Build build)
        : app::PlaybackSource(nullptr)
        , m_build(std::move(build))
    {
    }
    std::optional<player::PlaybackContext> live(const storage::ContentRow &channel) const override
    {
        return m_build(channel);
    }

private:
    Build m_build;
};

} // namespace livetest
