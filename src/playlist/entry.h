#pragma once

#include <array>
#include <utility>

#include <QHash>
#include <QSharedData>
#include <QSharedDataPointer>
#include <QString>
#include <QStringView>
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
};

namespace detail {

class LineTexts;

// A reference to a piece of memory that strings share: the one the texts of
// an entry lie in.
class SharedChars {
public:
    SharedChars() = default;
    // Takes over a reference already taken.
    explicit SharedChars(QArrayData *adopted)
        : m_data(adopted)
    {
    }
    SharedChars(const SharedChars &other) noexcept
        : m_data(other.m_data)
    {
        if (m_data)
            m_data->ref();
    }
    SharedChars(SharedChars &&other) noexcept
        : m_data(std::exchange(other.m_data, nullptr))
    {
    }
    SharedChars &operator=(SharedChars other) noexcept
    {
        std::swap(m_data, other.m_data);
        return *this;
    }
    ~SharedChars();

    QArrayData *get() const { return m_data; }

private:
    QArrayData *m_data = nullptr;
};

} // namespace detail

// One item of an M3U playlist: its "#EXTINF:" attributes, the options that
// travel with its URL and a guess of what kind of stream it is.
//
// A large playlist's entries are built in one go into fresh memory, whose
// first write costs more than the parse itself, so an entry is kept small.
// The texts it has of its own (name, URL and four attributes) lie one after
// another in one piece of memory that the entries read together share, each
// ending in a zero as a string's text does; they are read as strings that
// share that memory. The fields most entries carry besides are held here,
// the others in details that equal entries share (and entries without any
// hold none of).
struct Entry {
    enum class Kind : quint8 {
        Unknown = 0,
        Live = 1,
        Movie = 2,
        Series = 3,
        Radio = 4
    };
    // The texts an entry has of its own.
    enum class Text : quint8 {
        Name,
        Url,
        TvgId,
        TvgName,
        TvgLogo,
        TvgChno
    };
    static constexpr int kTexts = 6;

    QString name() const { return text(Text::Name); }
    QString url() const { return text(Text::Url); }
    QString tvgId() const { return text(Text::TvgId); }
    QString tvgName() const { return text(Text::TvgName); }
    QString tvgLogo() const { return text(Text::TvgLogo); }
    QString tvgChno() const { return text(Text::TvgChno); }
    void setName(QStringView name) { setText(Text::Name, name); }
    void setUrl(QStringView url) { setText(Text::Url, url); }
    void setTvgId(QStringView id) { setText(Text::TvgId, id); }
    void setTvgName(QStringView name) { setText(Text::TvgName, name); }
    void setTvgLogo(QStringView logo) { setText(Text::TvgLogo, logo); }
    void setTvgChno(QStringView chno) { setText(Text::TvgChno, chno); }

    // A text of the entry's own; null where it has none, empty where it
    // was given empty.
    QString text(Text which) const;
    // The same, read in place: valid while the entry stays as it is.
    QStringView textView(Text which) const;
    void setText(Text which, QStringView text);

    QString groupTitle;
    QHash<QString, QString> extras;
    double duration = -1.0;
    int seasonNumber = 0;
    int episodeNumber = 0;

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
    // The parser places the texts of the entries it reads.
    friend class detail::LineTexts;

    static const EntryDetails &noDetails()
    {
        static const EntryDetails none;
        return none;
    }

    // The first character of a text that has any.
    const char16_t *charsOf(int which) const;
    // Takes texts laid out in `block` from `first` on, one after another in
    // the order of Text, the ones with characters each ending in a zero; the
    // caller has taken a reference of the block for the entry.
    void placeTexts(QArrayData *block, const char16_t *first, const std::array<QStringView, kTexts> &texts);

    QSharedDataPointer<EntryDetails> m_details;
    // The memory that holds the texts, and where in it they start.
    detail::SharedChars m_block;
    // Bytes from the start of the block.
    quint32 m_firstText = 0;
    std::array<quint32, kTexts> m_sizes = {};
    // A bit for each text that is not null.
    quint8 m_given = 0;

public:
    // Last, where it takes no room of its own.
    Kind kind = Kind::Unknown;
};

} // namespace playlist

// Every member is relocatable, so lists of entries grow by moving memory
// instead of moving each entry.
Q_DECLARE_TYPEINFO(playlist::Entry, Q_RELOCATABLE_TYPE);
