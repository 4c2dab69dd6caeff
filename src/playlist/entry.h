#pragma once

#include <QHash>
#include <QString>
#include <QtGlobal>

namespace playlist {

// One item of an M3U playlist: its "#EXTINF:" attributes, the options that
// travel with its URL and a guess of what kind of stream it is.
struct Entry {
    enum class Kind : int {
        Unknown = 0,
        Live = 1,
        Movie = 2,
        Series = 3,
        Radio = 4
    };

    double duration = -1.0;
    QString name;
    QString url;
    QString tvgId;
    QString tvgName;
    QString tvgLogo;
    QString tvgChno;
    QString tvgShift;
    QString tvgLanguage;
    QString tvgCountry;
    QString tvgUrl;
    QString groupTitle;
    QHash<QString, QString> extras;
    QString httpUserAgent;
    QString httpReferrer;
    QString httpCookie;
    QHash<QString, QString> httpHeaders;
    QHash<QString, QString> kodiProps;
    QString extGrp;
    Kind kind = Kind::Unknown;
    int seasonNumber = 0;
    int episodeNumber = 0;
};

} // namespace playlist

// Every member is relocatable, so lists of entries grow by moving memory
// instead of moving each entry.
Q_DECLARE_TYPEINFO(playlist::Entry, Q_RELOCATABLE_TYPE);
