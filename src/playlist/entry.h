#pragma once

#include <utility>

#include <QHash>
#include <QSharedData>
#include <QSharedDataPointer>
#include <QString>
#include <QtGlobal>

namespace playlist {

// The fields of an entry that most playlists leave empty on most entries, or
// give the same values on many: the guide's shift, language, country and
// URL, the request options and properties, and the "#EXTGRP:" group.
struct EntryDetails : QSharedData {
    QString tvgShift;
    QString tvgLanguage;
    QString tvgCountry;
    QString tvgUrl;
    QString httpUserAgent;
    QString httpReferrer;
    QString httpCookie;
    QHash<QString, QString> httpHeaders;
    QHash<QString, QString> kodiProps;
    QString extGrp;

    bool operator==(const EntryDetails &other) const
    {
        return tvgShift == other.tvgShift && tvgLanguage == other.tvgLanguage && tvgCountry == other.tvgCountry
               && tvgUrl == other.tvgUrl && httpUserAgent == other.httpUserAgent
               && httpReferrer == other.httpReferrer && httpCookie == other.httpCookie
               && httpHeaders == other.httpHeaders && kodiProps == other.kodiProps && extGrp == other.extGrp;
    }
};

// One item of an M3U playlist: its "#EXTINF:" attributes, the options that
// travel with its URL and a guess of what kind of stream it is.
//
// A large playlist's entries are built in one go into fresh memory, whose
// first write costs more than the parse itself: the fields most entries carry
// are held here, the others in details that equal entries share (and entries
// without any hold none of).
struct Entry {
    enum class Kind : quint8 {
        Unknown = 0,
        Live = 1,
        Movie = 2,
        Series = 3,
        Radio = 4
    };

    QString name;
    QString url;
    QString tvgId;
    QString tvgName;
    QString tvgLogo;
    QString tvgChno;
    QString groupTitle;
    QHash<QString, QString> extras;
    double duration = -1.0;
    int seasonNumber = 0;
    int episodeNumber = 0;
    Kind kind = Kind::Unknown;

    // The details, all empty where the entry has none.
    const EntryDetails &details() const { return hasDetails() ? *m_details.constData() : noDetails(); }
    // The details to change: the entry's own, made when it has none or
    // shares them.
    EntryDetails &editDetails()
    {
        if (!hasDetails())
            m_details = new EntryDetails;
        return *m_details;
    }
    bool hasDetails() const { return m_details.constData() != nullptr; }
    // The details as held, for entries with equal ones to share them.
    const QSharedDataPointer<EntryDetails> &sharedDetails() const { return m_details; }
    void setSharedDetails(QSharedDataPointer<EntryDetails> details) { m_details = std::move(details); }

private:
    static const EntryDetails &noDetails()
    {
        static const EntryDetails none;
        return none;
    }

    QSharedDataPointer<EntryDetails> m_details;
};

} // namespace playlist

// Every member is relocatable, so lists of entries grow by moving memory
// instead of moving each entry.
Q_DECLARE_TYPEINFO(playlist::Entry, Q_RELOCATABLE_TYPE);
