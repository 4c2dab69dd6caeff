#pragma once

#include <QString>

#include "player/ui/cards/pressablerow.h"

class QHBoxLayout;

namespace xui {
class NowPlayingIndicator;
}

namespace player {

// One episode in the episode picker: an accent number badge ("E07"), the
// title, and for the playing episode an accent wash and an animated
// now-playing indicator at its right end. Its texts never change.
class EpisodeRow : public PressableRow {
    Q_OBJECT

public:
    EpisodeRow(int episodeId, const QString &numberText, const QString &title, double scale, QWidget *parent = nullptr);

    int episodeId() const { return m_episodeId; }
    QString numberText() const { return m_numberText; }
    QString title() const { return m_title; }
    double scale() const { return m_scale; }
    bool isCurrent() const { return m_current; }
    // The playing episode gets the indicator; the others lose it.
    void setCurrent(bool current);
    xui::NowPlayingIndicator *indicator() const { return m_indicator; }

    // The number badge, and where the title is drawn: after the badge, up to
    // 10 px from the right edge or 8 px before the indicator.
    QRect badgeRect() const;
    QRect titleRect() const;

    QSize sizeHint() const override;

signals:
    void clicked(int episodeId);

protected:
    void onClicked() override;
    void paintEvent(QPaintEvent *event) override;

private:
    int badgeTextWidth() const;

    int m_episodeId = 0;
    QString m_numberText;
    QString m_title;
    double m_scale = 1.0;
    bool m_current = false;
    QHBoxLayout *m_layout = nullptr;
    xui::NowPlayingIndicator *m_indicator = nullptr;
};

} // namespace player
