#pragma once

#include "net/requestoptions.h"

// The options a caller of the given kind builds for a playlist.
inline net::RequestOptions optionsForKind(net::RequestKind kind, const QString &playlistId)
{
    switch (kind) {
    case net::RequestKind::App: return net::appRequestOptions();
    case net::RequestKind::Api: return net::xtreamRequestOptions(playlistId);
    case net::RequestKind::Epg: return net::epgRequestOptions(playlistId);
    case net::RequestKind::Images: return net::imageRequestOptions(playlistId);
    case net::RequestKind::Player: return net::playerRequestOptions(playlistId);
    }
    return {};
}

Q_DECLARE_METATYPE(net::RequestKind)
