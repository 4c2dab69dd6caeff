#pragma once

#include <optional>

#include <QString>
#include <QWidget>

#include "records/series.h"

namespace xui {

class Badge;
class Text;

// Names the episode that the detail page's player is playing, right under the
// player: the episode code, the title and the season, a line of facts and up
// to four lines of plot. Its width is the player's; its height is what its
// content needs at that width. Hidden until an episode is set.
class DetailNowPlayingPanel : public QWidget {
    Q_OBJECT

public:
    explicit DetailNowPlayingPanel(QWidget *parent = nullptr);

    // Shows the episode; seasonName is the provider's name of its season, or
    // empty for "Season %1".
    void setEpisode(const xtreamcodes::Episode &episode, const QString &seasonName);
    // Forgets the episode and hides.
    void clear();
    // Fixes the width (ignored when not above 0) and lays the texts out again.
    void setAvailableWidth(int width);
    // 0 for a width not above 0 or without a title.
    int heightForAvailableWidth(int width) const;
    void retranslate();

    Badge *codeBadge() const { return m_codeBadge; }
    Text *titleLabel() const { return m_titleLabel; }
    Text *metaLabel() const { return m_metaLabel; }
    Text *plotLabel() const { return m_plotLabel; }
    QString titleText() const { return m_titleText; }
    QString metaText() const { return m_metaText; }
    QString plotText() const { return m_plotText; }
    int availableWidth() const { return m_availableWidth; }
    const std::optional<xtreamcodes::Episode> &episode() const { return m_episode; }
    int seasonNumber() const { return m_seasonNumber; }

private:
    void relayout();
    QString plotLines(int width) const;

    Badge *m_codeBadge = nullptr;
    Text *m_titleLabel = nullptr;
    Badge *m_seasonBadge = nullptr;
    Text *m_metaLabel = nullptr;
    Text *m_plotLabel = nullptr;
    QString m_titleText;
    QString m_metaText;
    QString m_plotText;
    int m_availableWidth = 0;
    std::optional<xtreamcodes::Episode> m_episode;
    int m_seasonNumber = 0;
    QString m_seasonName;
};

} // namespace xui
