#pragma once

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QWidget>

#include "player/ui/base/videosurface.h"
#include "player/ui/core/player.h"
#include "storage/syncchanges.h"
#include "support/fakevideoengine.h"
#include "support/named.h"
#include "xui/toast.h"

namespace playlistpagetest {

// Every player made from here on (the browser's live player, the detail pages'
// inline players) plays on a fake engine: no libVLC, every call recorded.
inline void installFakeEngine()
{
    player::VideoSurface::setEngineFactory([](QWidget *parent) { return new testsupport::FakeVideoEngine(parent); });
}

// The fake engine behind a player made after installFakeEngine().
inline testsupport::FakeVideoEngine *engineOf(const player::Player *player)
{
    return player ? qobject_cast<testsupport::FakeVideoEngine *>(
               testsupport::named<player::VideoSurface>(player, "VideoSurface")->engine())
                  : nullptr;
}

// The browser's live player: the one player inside the browser.
inline player::Player *livePlayerOf(QWidget *browser)
{
    const auto players = browser->findChildren<player::Player *>();
    return players.size() == 1 ? players.first() : nullptr;
}

// n entries named "<prefix> 1" .. "<prefix> n".
inline QList<storage::SyncChangeEntry> entries(int count, const QString &prefix)
{
    QList<storage::SyncChangeEntry> list;
    list.reserve(count);
    for (int i = 1; i <= count; ++i)
        list.append({QStringLiteral("%1 %2").arg(prefix).arg(i), QString()});
    return list;
}

// A diff with the given numbers of added and removed items per Xtream Codes type.
inline storage::SyncContentDiff diffOf(int liveAdded, int liveRemoved, int moviesAdded, int moviesRemoved,
                                       int seriesAdded, int seriesRemoved)
{
    storage::SyncContentDiff diff;
    diff.live.added = entries(liveAdded, QStringLiteral("New channel"));
    diff.live.removed = entries(liveRemoved, QStringLiteral("Old channel"));
    diff.movies.added = entries(moviesAdded, QStringLiteral("New movie"));
    diff.movies.removed = entries(moviesRemoved, QStringLiteral("Old movie"));
    diff.series.added = entries(seriesAdded, QStringLiteral("New series"));
    diff.series.removed = entries(seriesRemoved, QStringLiteral("Old series"));
    return diff;
}

// What a rich text reads as.
inline QString plainOf(const QString &richText)
{
    QTextDocument document;
    document.setHtml(richText);
    return document.toPlainText();
}

// The texts of the toasts shown over a widget, oldest first.
inline QStringList toastTexts(QWidget *host)
{
    QStringList texts;
    for (auto *toast : host->window()->findChildren<xui::Toast *>())
        if (!toast->isDismissed())
            texts.append(toast->text());
    return texts;
}

} // namespace playlistpagetest
