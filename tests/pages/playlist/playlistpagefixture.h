#pragma once

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTextDocument>
#include <QTimer>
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
// Keeps every toast that shows up until the holder goes: a loaded machine can take
// longer than a toast's few seconds between its showing and the test's reading of it.
// Its timer starts as it is made, so it is stopped on the next turn of the loop.
class ToastHolder : public QObject {
public:
    ToastHolder() { QCoreApplication::instance()->installEventFilter(this); }
    ~ToastHolder() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *toast = qobject_cast<xui::Toast *>(watched)) {
                const QPointer<xui::Toast> held(toast);
                QMetaObject::invokeMethod(
                    this,
                    [held] {
                        if (auto *timer = held ? held->findChild<QTimer *>(QStringLiteral("toastTimer")) : nullptr)
                            timer->stop();
                    },
                    Qt::QueuedConnection);
            }
        }
        return false;
    }
};

inline QStringList toastTexts(QWidget *host)
{
    QStringList texts;
    for (auto *toast : host->window()->findChildren<xui::Toast *>())
        if (!toast->isDismissed())
            texts.append(toast->text());
    return texts;
}

} // namespace playlistpagetest
