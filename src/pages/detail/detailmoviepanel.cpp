/*
 * Wraps the movie's info panel in a page with margins and paints a dotted wash behind it. Calls
 * are passed on to the info panel, which does the display work, while this widget keeps its own
 * copy of the catalogue row.
 */
#include "pages/detail/detailmoviepanel.h"

#include <QVBoxLayout>

#include "i18n/i18n.h"
#include "pages/detail/detailmovieinfopanel.h"
#include "pages/detail/detailwash.h"
#include "theme/theme.h"

namespace xui {

namespace {

constexpr int kRightMargin = 8;
constexpr int kBottomMargin = 32;

} // namespace

DetailMoviePanel::DetailMoviePanel(QWidget *parent)
    : QWidget(parent)
{
    buildLayout();
}

void DetailMoviePanel::buildLayout()
{
    setObjectName(QStringLiteral("DetailMoviePanel"));
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, kRightMargin, kBottomMargin);
    layout->setSpacing(0);
    m_infoPanel = new DetailMovieInfoPanel(this);
    layout->addWidget(m_infoPanel, 0);
    // Spare height collects below the info panel, which stays at the top.
    layout->addStretch(1);
    // The wash is painted by this widget itself, so a theme change needs a repaint.
    theme::onAppearanceChanged(this, [this] { update(); });
    i18n::onLanguageChanged(this, [this] { retranslate(); });
}

void DetailMoviePanel::setRow(const storage::ContentRow &row)
{
    m_row = row;
    if (m_infoPanel)
        m_infoPanel->setRow(row);
}

// Call it after setRow, which replaces m_row and with it the container extension stored here.
// Without a reported extension the row's own remains.
void DetailMoviePanel::setVodInfo(const xtreamcodes::VodInfo &info)
{
    if (m_infoPanel)
        m_infoPanel->setMovieInfo(info);
    // Playing the movie uses the container the details report.
    if (info.movie_data.container_extension)
        m_row.containerExtension = *info.movie_data.container_extension;
}

void DetailMoviePanel::refreshCover()
{
    if (m_infoPanel)
        m_infoPanel->refreshPoster();
}

void DetailMoviePanel::setWatchProgress(qint64 positionSecs, qint64 durationSecs)
{
    if (m_infoPanel)
        m_infoPanel->setWatchProgress(positionSecs, durationSecs);
}

void DetailMoviePanel::setWatchProgressEnabled(bool enabled)
{
    if (m_infoPanel)
        m_infoPanel->setWatchProgressEnabled(enabled);
}

void DetailMoviePanel::retranslate()
{
    if (m_infoPanel)
        m_infoPanel->retranslate();
}

FavoriteButton *DetailMoviePanel::favoriteButton() const
{
    return m_infoPanel ? m_infoPanel->favoriteButton() : nullptr;
}

QString DetailMoviePanel::coverUrl() const
{
    return m_infoPanel ? m_infoPanel->posterUrl() : QString();
}

void DetailMoviePanel::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // The band ends at the info panel's lower edge in this widget's coordinates: with no top
    // margin, a panel 400 px high gives 400. Before it has a height, the fallback applies.
    int band = m_infoPanel ? m_infoPanel->mapTo(this, QPoint(0, m_infoPanel->height())).y() : 0;
    if (band <= 0)
        band = detail::kWashFallbackHeight;
    detail::paintDotWash(this, band);
}

} // namespace xui
