#pragma once

#include <QString>
#include <QWidget>

#include "storage/contentrow.h"
#include "records/vod.h"

namespace xui {

class DetailMovieInfoPanel;
class FavoriteButton;

// The movie side of a detail page: the movie's head block over a dotted wash,
// and the catalogue row of the movie on show, which the page plays.
class DetailMoviePanel : public QWidget {
    Q_OBJECT

public:
    explicit DetailMoviePanel(QWidget *parent = nullptr);

    // Copies the row and shows it in the head block.
    void setRow(const storage::ContentRow &row);
    // Fills the head block; a container extension in the details replaces the row's.
    void setVodInfo(const xtreamcodes::VodInfo &info);
    void refreshCover();
    void setWatchProgress(qint64 positionSecs, qint64 durationSecs);
    void setWatchProgressEnabled(bool enabled);
    void retranslate();

    const storage::ContentRow &row() const { return m_row; }
    DetailMovieInfoPanel *infoPanel() const { return m_infoPanel; }
    FavoriteButton *favoriteButton() const;
    // The URL of the cover the head block shows; empty when none.
    QString coverUrl() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void buildLayout();

    storage::ContentRow m_row;
    DetailMovieInfoPanel *m_infoPanel = nullptr;
};

} // namespace xui
