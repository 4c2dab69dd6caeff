#pragma once

#include <optional>

#include <QDateTime>
#include <QMetaObject>
#include <QString>
#include <QWidget>

#include "storage/contentrow.h"

class QImage;
class QLabel;

namespace xui {

class Badge;
class ChipRowLayout;
class FavoriteButton;
class RatingBadge;
class Text;

// What the head blocks of a movie's and a series' detail page share: the
// poster, the title with its (hidden) favourite button, and a details box of
// meta badges, genre, plot and credits. Every section hides itself while it
// has nothing to show, and the details box while all of them are hidden. The
// two blocks differ in where their data come from, which meta badges they
// show and how they load their poster.
class DetailInfoPanelBase : public QWidget {
    Q_OBJECT

public:
    // Created hidden and unconnected; the owner decides what it does.
    FavoriteButton *favoriteButton() const { return m_favoriteButton; }
    // The URL whose picture the poster shows or waits for; empty when none.
    QString posterUrl() const { return m_posterUrl; }
    // The catalogue row last given to setRow.
    const storage::ContentRow &row() const { return m_row; }

    QLabel *posterLabel() const { return m_posterLabel; }
    Text *titleLabel() const { return m_title; }
    Text *plotLabel() const { return m_plotLabel; }
    QString genreText() const { return m_genreText; }
    QString plotText() const { return m_plotText; }
    QString castText() const { return m_castText; }
    QString directorText() const { return m_directorText; }

    // The picture shown while there is no poster.
    static QImage placeholderImage();

protected:
    // `kind` names the object names: "Movie" gives "DetailMovieCover" and so on.
    DetailInfoPanelBase(const QString &kind, QWidget *parent);

    void resizeEvent(QResizeEvent *event) override;

    ChipRowLayout *metaLayout() const { return m_metaLayout; }

    // The row's name as title and every section emptied and hidden.
    void resetToRow(const storage::ContentRow &row);
    void setTitleText(const QString &text);
    // Hides the meta badges, the genre badge and their rows.
    void clearMeta();
    // The release date's year when valid, else the fallback text when not empty.
    void applyYear(const std::optional<QDateTime> &releaseDate, const std::optional<QString> &fallbackYear);
    void applyDuration(const QString &text);
    void applyGenre(const std::optional<QString> &genre);
    // Both formats take the text as %1; they are translated by the caller.
    void applyCredits(const QString &castFormat, const QString &directorFormat);
    // Takes the plot trimmed, lays it out and shows the label when it is not
    // empty; returns the laid-out height (see layoutPlot).
    int setPlotText(const std::optional<QString> &plot);
    void setCredits(const std::optional<QString> &cast, const std::optional<QString> &director);
    // Wraps the plot by hand for the column's width and fixes the label's
    // height; returns that height, 0 when the plot was not laid out.
    int layoutPlot();
    void layoutGenre();
    int genreTextWidth() const;
    // `extraMeta`: a meta item of the subclass is showing.
    void updateSectionsWith(bool extraMeta);
    void applyPosterImage(const QImage &image);
    void showPlaceholderPoster();

    // Poster requests. Every new request raises the generation; an answer
    // counts only for the generation and poster URL it was asked for.
    // Shows the memory cache's picture of url; false when it is not there.
    bool showCachedPoster(const QString &url);
    // Waits (queued) for url's picture and asks the image cache for it. The
    // current picture stays until the answer arrives.
    void fetchPoster(const QString &url);
    // Stops waiting for the pending answer.
    virtual void dropPosterRequest();
    // Whether an answer for url, asked for in that generation, still counts.
    bool posterAnswerCounts(const QString &requestedUrl, quint64 generation, const QString &url) const;

    storage::ContentRow m_row;
    QLabel *m_posterLabel = nullptr;
    Text *m_title = nullptr;
    FavoriteButton *m_favoriteButton = nullptr;
    QWidget *m_metaRow = nullptr;
    ChipRowLayout *m_metaLayout = nullptr;
    QWidget *m_genreRow = nullptr;
    RatingBadge *m_ratingBadge = nullptr;
    Badge *m_yearBadge = nullptr;
    Badge *m_durationBadge = nullptr;
    Badge *m_genreBadge = nullptr;
    Text *m_plotLabel = nullptr;
    Text *m_directorLabel = nullptr;
    Text *m_castLabel = nullptr;
    QWidget *m_creditsBox = nullptr;
    QWidget *m_detailsBox = nullptr;
    QString m_posterUrl;
    QString m_genreText;
    QString m_plotText;
    QString m_castText;
    QString m_directorText;
    quint64 m_generation = 0;
    QMetaObject::Connection m_readyConnection;

private:
    void onPosterReady(const QString &requestedUrl, quint64 generation, const QString &url);
};

} // namespace xui
