/*
 * Turns an episode record into short display texts and fits them to whatever width the page hands
 * down. setEpisode stores the raw texts, and relayout elides them afresh from those stored copies,
 * so widening the panel brings back words that a narrower width had cut. The height comes from
 * font metrics in heightForAvailableWidth, a calculation that leaves the widgets alone, so the
 * page can ask for it before it settles the width. No text is laid out until setAvailableWidth has
 * supplied a width above 0.
 */
#include "pages/detail/detailnowplayingpanel.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "i18n/i18n.h"
#include "logger/logger.h"
#include "pages/detail/detailtext.h"
#include "theme/shadow.h"
#include "theme/typography.h"
#include "xui/badge.h"
#include "xui/plaintooltip.h"
#include "xui/text.h"

namespace xui {

namespace {

constexpr int kTopMargin = 12;
constexpr int kDetailNowPlayingPanelSpacing = 4;
constexpr int kDetailNowPlayingPanelRowSpacing = 8;
constexpr int kMetaGap = 2;
constexpr int kPlotGap = 4;
// The layout's spacing, the 2 px gap and the next spacing around the meta line.
constexpr int kMetaExtra = 10;
// The plot's gap and the spacings around it.
constexpr int kDetailNowPlayingPanelPlotExtra = 12;
// Three whole lines, then the rest elided on a fourth.
constexpr int kPlotWholeLines = 3;

} // namespace

DetailNowPlayingPanel::DetailNowPlayingPanel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DetailNowPlayingPanel"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, kTopMargin, 0, 0);
    layout->setSpacing(kDetailNowPlayingPanelSpacing);

    auto *top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(kDetailNowPlayingPanelRowSpacing);
    m_codeBadge = new Badge(QString(), Badge::AccentSolid, this);
    m_codeBadge->setFont(typography::captionBold());
    m_titleLabel = new Text(QString(), Text::Subtitle, this);
    m_seasonBadge = new Badge(QString(), Badge::AccentSoft, this);
    m_seasonBadge->setObjectName(QStringLiteral("DetailNowPlayingSeason"));
    top->addWidget(m_codeBadge, 0, Qt::AlignVCenter);
    top->addWidget(m_titleLabel, 1, Qt::AlignVCenter);
    top->addWidget(m_seasonBadge, 0, Qt::AlignVCenter);
    layout->addLayout(top);

    m_metaLabel = new Text(QString(), Text::Caption, Text::Tertiary, this);
    m_plotLabel = new Text(QString(), Text::Body, Text::Tertiary, this);
    // The Ignored horizontal policy keeps a long title or plot from widening the panel. Line
    // breaks and elision are worked out in relayout, so the labels' own word wrap stays off.
    for (Text *label : {m_titleLabel, m_metaLabel, m_plotLabel}) {
        // Episode titles and plots come from the provider: never markup.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(false);
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    }
    layout->addSpacing(kMetaGap);
    layout->addWidget(m_metaLabel);
    layout->addSpacing(kPlotGap);
    layout->addWidget(m_plotLabel);

    i18n::onLanguageChanged(this, [this] { retranslate(); });
    hide();
}

// The episode and the season name are kept as given, not just the texts made from them, because
// retranslate builds the texts again from these copies in the new language.
void DetailNowPlayingPanel::setEpisode(const xtreamcodes::Episode &episode, const QString &seasonName)
{
    m_episode = episode;
    m_seasonName = seasonName;
    m_seasonNumber = episode.season.value_or(0);

    const std::optional<int> number = episode.episode_num;
    // This title stands in only when the record has none. A number above 0 gives a numbered label;
    // 0 or a missing number gives the untitled text. The code badge below asks only that a number
    // is present, so it also shows for 0.
    const QString fallbackTitle = number && *number > 0 ? detail::episodeLabel(*number) : detail::untitledText();
    m_titleText = episode.title ? *episode.title : fallbackTitle;
    m_metaText = detail::episodeMetaLine(episode);
    m_plotText = episode.info.plot.value_or(QString()).trimmed();

    if (number) {
        m_codeBadge->setText(detail::episodeCode(*number));
        m_codeBadge->show();
    } else {
        m_codeBadge->hide();
    }
    const QString season = !seasonName.isEmpty() ? seasonName : detail::seasonLabel(m_seasonNumber, QString());
    m_seasonBadge->setText(season);
    m_seasonBadge->setVisible(!season.isEmpty());

    if (logger::lcUi().isDebugEnabled())
        qCDebug(logger::lcUi).noquote() << QStringLiteral("now playing title=\"%1\"").arg(m_titleText);
    relayout();
    show();
}

void DetailNowPlayingPanel::clear()
{
    m_episode.reset();
    m_titleText.clear();
    m_metaText.clear();
    m_plotText.clear();
    m_seasonName.clear();
    m_seasonNumber = 0;
    hide();
}

void DetailNowPlayingPanel::setAvailableWidth(int width)
{
    if (width <= 0)
        return;
    m_availableWidth = width;
    setFixedWidth(width);
    relayout();
}

QString DetailNowPlayingPanel::plotLines(int width) const
{
    return shadow::elideLines(m_plotText, m_plotLabel->font(), width, kPlotWholeLines);
}

// Adds up the same blocks that relayout shows, so both must change together. The top row takes the
// taller of the title font and the code badge, plus 12 px; the meta line and the plot add their
// share only when they have text.
int DetailNowPlayingPanel::heightForAvailableWidth(int width) const
{
    if (width <= 0 || m_titleText.isEmpty())
        return 0;
    int height = qMax(QFontMetrics(m_titleLabel->font()).height(), m_codeBadge->sizeHint().height()) + kTopMargin;
    if (!m_metaText.isEmpty())
        height += QFontMetrics(m_metaLabel->font()).height() + kMetaExtra;
    if (!m_plotText.isEmpty()) {
        // plotLines separates its lines with newlines, so the count is one more than the newlines:
        // a plot cut on its fourth line has 3 newlines and gets the height of 4 lines.
        const int lines = int(plotLines(width).count(QLatin1Char('\n'))) + 1;
        height += detail::textHeight(m_plotLabel->font(), lines) + kDetailNowPlayingPanelPlotExtra;
    }
    return height;
}

void DetailNowPlayingPanel::relayout()
{
    const int w = m_availableWidth;
    if (w <= 0 || m_titleText.isEmpty())
        return;

    // Badges take their room from the title only once they are on screen.
    int titleWidth = w;
    // With a width of 400 and badges 50 and 70 px wide, the title keeps 400 - 58 - 78 = 264 px.
    // Very wide badges can push the result below 0, which qMax stops before eliding.
    for (const Badge *badge : {m_codeBadge, m_seasonBadge}) {
        if (badge->isVisible())
            titleWidth -= badge->sizeHint().width() + kDetailNowPlayingPanelRowSpacing;
    }
    m_titleLabel->setText(
        QFontMetrics(m_titleLabel->font()).elidedText(m_titleText, Qt::ElideRight, qMax(titleWidth, 0)));
    m_titleLabel->setToolTip(plainToolTip(m_titleText));

    m_metaLabel->setText(QFontMetrics(m_metaLabel->font()).elidedText(m_metaText, Qt::ElideRight, w));
    m_metaLabel->setVisible(!m_metaText.isEmpty());

    if (!m_plotText.isEmpty()) {
        const QString lines = plotLines(w);
        m_plotLabel->setText(lines);
        m_plotLabel->setFixedHeight(detail::textHeight(m_plotLabel->font(), int(lines.count(QLatin1Char('\n'))) + 1));
        m_plotLabel->setToolTip(plainToolTip(m_plotText));
        m_plotLabel->show();
    } else {
        m_plotLabel->hide();
    }
    setFixedHeight(heightForAvailableWidth(w));
}

void DetailNowPlayingPanel::retranslate()
{
    if (m_episode) {
        // The copy keeps the argument from referring to the contents of m_episode, which
        // setEpisode assigns to while it still reads the argument.
        const xtreamcodes::Episode episode = *m_episode;
        setEpisode(episode, m_seasonName);
    }
}

} // namespace xui
