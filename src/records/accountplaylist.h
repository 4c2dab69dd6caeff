#pragma once

#include <QString>
#include <QtGlobal>

// One playlist of the account; fields are named after their JSON keys. The account
// client names it ApiClient::Playlist; it lives here so that the services that
// only read a playlist (the guide, the session) need not link the account client.
struct AccountPlaylist {
    qint32 id = 0;
    QString public_id;
    qint32 sort_id = 0;
    QString name;
    QString url;
    QString notes;
    QString lock_password;
    bool api_support = true;
    QString epg_url;
    QString epg_source = QStringLiteral("internal");
    QString stream_format = QStringLiteral("ts");
    qint32 epg_refresh_hours = 24;
    qint32 epg_shift_hours = 0;
    QString created_at;
    QString updated_at;
};
