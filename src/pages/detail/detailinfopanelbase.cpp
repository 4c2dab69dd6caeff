/*
 * Builds the widget tree of a detail page's head block and fills, lays out and hides its sections
 * for a subclass. The subclass resets it to a catalogue row, feeds it values through the set and
 * apply methods, then calls updateSectionsWith, which opens or closes the rows according to which
 * labels are hidden. Genre and plot keep their full text in members, and a resize cuts or wraps
 * them again from there. Posters come from the shared image cache; on a miss the panel waits for a
 * queued answer, and the generation number and poster URL decide whether it is still used.
 */
#include "pages/detail/detailinfopanelbase.h"

#include <limits>

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QVBoxLayout>

#include "imagecache/service.h"
#include "pages/detail/chiprowlayout.h"
#include "pages/detail/detailtext.h"
#include "theme/shadow.h"
#include "theme/theme.h"
#include "theme/typography.h"
#include "xui/badge.h"
#include "xui/favoritebutton.h"
#include "xui/plaintooltip.h"
#include "xui/ratingbadge.h"
#include "xui/text.h"

namespace xui {

namespace {

// Width and gap are also subtracted in layoutPlot, and their sum is built into kGenreReserve (148
// + 16 + 8 = 172), so a change to either must be carried over there by hand.
constexpr int kPosterWidth = 148;
constexpr int kPosterHeight = 222;
constexpr int kPosterRadius = 12;
constexpr int kPosterGap = 16;
constexpr int kDetailInfoPanelBaseColumnSpacing = 12;
constexpr int kRowSpacing = 8;
constexpr int kFavoriteSize = 32;
constexpr int kFavoriteIcon = 18;
// The poster, the gap and 8 px more: the room the genre badge never gets.
constexpr int kGenreReserve = 172;
// The badge's icon, padding and border around its text.
constexpr int kGenreBadgeChrome = 38;

// The vertical policy Minimum lets a box grow but not shrink below its layout's size hint, so a
// short page does not squash the rows inside it.
QWidget *translucentBox(const QString &name, QSizePolicy::Policy horizontal, QWidget *parent)
{
    auto *box = new QWidget(parent);
    box->setObjectName(name);
    box->setAttribute(Qt::WA_TranslucentBackground);
    box->setSizePolicy(horizontal, QSizePolicy::Minimum);
    return box;
}

// Starts without text; the apply methods fill the badge in before or right after showing it.
Badge *metaBadge(const QString &iconPath, QWidget *parent)
{
    auto *badge = new Badge(QString(), Badge::NeutralFilled, parent);
    badge->setIcon(iconPath);
    return badge;
}

} // namespace

// Leaves the block as resetToRow does, with all sections hidden, but with an empty title and no
// picture. The subclass has to supply both.
DetailInfoPanelBase::DetailInfoPanelBase(const QString &kind, QWidget *parent)
    : QWidget(parent)
{
    const QString prefix = QStringLiteral("Detail") + kind;
    setObjectName(prefix + QStringLiteral("InfoPanel"));
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kPosterGap);
    layout->setAlignment(Qt::AlignTop);

    auto *posterBox = new QWidget(this);
    posterBox->setObjectName(prefix + QStringLiteral("Cover"));
    posterBox->setFixedSize(kPosterWidth, kPosterHeight);
    // Clicks on the poster, its label included, fall through to the widget behind it.
    posterBox->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(posterBox, 0, Qt::AlignTop);
    m_posterLabel = new QLabel(posterBox);
    m_posterLabel->setGeometry(0, 0, kPosterWidth, kPosterHeight);
    m_posterLabel->setAlignment(Qt::AlignCenter);
    m_posterLabel->setAttribute(Qt::WA_TranslucentBackground);
    theme::bindStyleSheet(m_posterLabel, [] { return QStringLiteral("QLabel { background: transparent; }"); });

    QWidget *column = translucentBox(prefix + QStringLiteral("Info"), QSizePolicy::Expanding, this);
    auto *columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(kDetailInfoPanelBaseColumnSpacing);
    // With the only stretch in the row, the column gets all the width the poster and the gap leave
    // over; layoutPlot computes its wrap width on that assumption.
    layout->addWidget(column, 1, Qt::AlignTop);

    QWidget *titleRow = translucentBox(prefix + QStringLiteral("TitleRow"), QSizePolicy::Preferred, column);
    auto *titleLayout = new QHBoxLayout(titleRow);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    titleLayout->setSpacing(kRowSpacing);
    titleLayout->setAlignment(Qt::AlignTop);
    m_title = new Text(QString(), Text::H5, titleRow);
    // Names, plots and credits come from the provider: never read them as markup.
    m_title->setTextFormat(Qt::PlainText);
    m_title->setWordWrap(true);
    QSizePolicy titlePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    // A fresh QSizePolicy has no height-for-width flag. With it set, the layout asks for the
    // title's height at its real width, so a name that wraps to several lines gets room for them.
    titlePolicy.setHeightForWidth(true);
    m_title->setSizePolicy(titlePolicy);
    m_title->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    titleLayout->addWidget(m_title, 1);
    m_favoriteButton = new FavoriteButton(titleRow);
    m_favoriteButton->setIconOnly(true, kFavoriteSize, kFavoriteIcon);
    m_favoriteButton->hide();
    titleLayout->addWidget(m_favoriteButton, 0, Qt::AlignTop);
    columnLayout->addWidget(titleRow);

    m_detailsBox = translucentBox(prefix + QStringLiteral("Details"), QSizePolicy::Preferred, column);
    auto *detailsLayout = new QVBoxLayout(m_detailsBox);
    detailsLayout->setContentsMargins(0, 0, 0, 0);
    detailsLayout->setSpacing(kDetailInfoPanelBaseColumnSpacing);
    columnLayout->addWidget(m_detailsBox);

    m_metaRow = translucentBox(prefix + QStringLiteral("MetaPrimary"), QSizePolicy::Preferred, m_detailsBox);
    // In a narrow column the badges that do not fit are left out, whole,
    // rather than squeezed or widening the block past its scroll area.
    m_metaLayout = new ChipRowLayout(m_metaRow);
    m_metaLayout->setContentsMargins(0, 0, 0, 0);
    m_metaLayout->setSpacing(kRowSpacing);
    m_metaRow->setMinimumWidth(1);
    m_ratingBadge = new RatingBadge(m_metaRow);
    m_ratingBadge->setObjectName(prefix + QStringLiteral("Rating"));
    m_yearBadge = metaBadge(QStringLiteral(":/icons/calendar.svg"), m_metaRow);
    m_yearBadge->setObjectName(prefix + QStringLiteral("Year"));
    m_durationBadge = metaBadge(QStringLiteral(":/icons/clock.svg"), m_metaRow);
    m_durationBadge->setObjectName(prefix + QStringLiteral("Duration"));
    m_metaLayout->addWidget(m_ratingBadge);
    m_metaLayout->addWidget(m_yearBadge);
    m_metaLayout->addWidget(m_durationBadge);
    detailsLayout->addWidget(m_metaRow);

    m_genreRow = translucentBox(prefix + QStringLiteral("Genre"), QSizePolicy::Preferred, m_detailsBox);
    auto *genreLayout = new QHBoxLayout(m_genreRow);
    genreLayout->setContentsMargins(0, 0, 0, 0);
    genreLayout->setSpacing(0);
    genreLayout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_genreBadge = metaBadge(QStringLiteral(":/icons/film.svg"), m_genreRow);
    m_genreBadge->setObjectName(prefix + QStringLiteral("GenreBadge"));
    // The badge is elided to the width on every resize; a minimum taken from
    // its text would keep the column from ever getting narrower.
    m_genreBadge->setMinimumWidth(1);
    genreLayout->addWidget(m_genreBadge);
    genreLayout->addStretch(1);
    detailsLayout->addWidget(m_genreRow);

    for (Badge *badge : {static_cast<Badge *>(m_ratingBadge), m_yearBadge, m_durationBadge, m_genreBadge})
        badge->setFont(typography::bodySmallStrong());

    m_plotLabel = new Text(QString(), Text::BodyLarge, m_detailsBox);
    m_plotLabel->setObjectName(prefix + QStringLiteral("Plot"));
    m_plotLabel->setWordWrap(false);
    m_plotLabel->setTextFormat(Qt::PlainText);
    m_plotLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The vertical policy is Fixed because layoutPlot sets the height itself from the number of
    // wrapped lines.
    m_plotLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Wrapped by hand for the width, so its lines must not hold the width up.
    m_plotLabel->setMinimumWidth(1);
    detailsLayout->addWidget(m_plotLabel);

    m_creditsBox = translucentBox(prefix + QStringLiteral("Credits"), QSizePolicy::Preferred, m_detailsBox);
    auto *creditsLayout = new QVBoxLayout(m_creditsBox);
    creditsLayout->setContentsMargins(0, 0, 0, 0);
    creditsLayout->setSpacing(kDetailInfoPanelBaseColumnSpacing);
    m_directorLabel = new Text(QString(), Text::Body, Text::Tertiary, m_creditsBox);
    m_directorLabel->setObjectName(prefix + QStringLiteral("Director"));
    m_castLabel = new Text(QString(), Text::Body, Text::Tertiary, m_creditsBox);
    m_castLabel->setObjectName(prefix + QStringLiteral("Cast"));
    for (Text *label : {m_directorLabel, m_castLabel}) {
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        creditsLayout->addWidget(label);
    }
    detailsLayout->addWidget(m_creditsBox);

    // Children that were not hidden explicitly appear together with their parent, so each empty
    // section is hidden here before the panel is first shown.
    clearMeta();
    m_plotLabel->hide();
    m_directorLabel->hide();
    m_castLabel->hide();
    m_creditsBox->hide();
    m_detailsBox->hide();
}

QImage DetailInfoPanelBase::placeholderImage()
{
    return QImage(QStringLiteral(":/images/preview.png"));
}

// Both texts are rebuilt from m_genreText and m_plotText rather than from what the labels show, so
// widening the panel brings back words that a narrower width had cut.
void DetailInfoPanelBase::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutGenre();
    layoutPlot();
}

// Stops short of the poster picture, the generation and any pending request: the caller raises the
// generation and drops the request first, and sets a picture afterwards. Clearing m_posterUrl
// alone already makes an answer for the previous poster fail posterAnswerCounts.
void DetailInfoPanelBase::resetToRow(const storage::ContentRow &row)
{
    m_row = row;
    m_posterUrl.clear();
    m_castText.clear();
    m_directorText.clear();
    setTitleText(row.name);
    clearMeta();
    m_plotText.clear();
    for (Text *label : {m_plotLabel, m_castLabel, m_directorLabel}) {
        label->clear();
        label->hide();
    }
    m_creditsBox->hide();
    m_detailsBox->hide();
}

void DetailInfoPanelBase::setTitleText(const QString &text)
{
    m_title->setText(text);
}

// Has to run before a refill, because applyYear, applyDuration and applyGenre return early on an
// empty value without hiding their badge, which would leave the previous title's value showing.
// Emptying m_genreText also turns layoutGenre into a no-op until a new genre arrives.
void DetailInfoPanelBase::clearMeta()
{
    m_genreText.clear();
    m_ratingBadge->hide();
    m_yearBadge->hide();
    m_durationBadge->hide();
    m_genreBadge->setText(QString());
    m_genreBadge->setToolTip(QString());
    m_genreBadge->hide();
    m_metaRow->hide();
    m_genreRow->hide();
}

// A date of 2010-07-16 gives "2010". A date that is present but invalid counts as missing, so a
// fallback of "1999" is then shown instead.
void DetailInfoPanelBase::applyYear(const std::optional<QDateTime> &releaseDate,
                                    const std::optional<QString> &fallbackYear)
{
    QString year;
    if (releaseDate && releaseDate->isValid())
        year = releaseDate->toString(QStringLiteral("yyyy"));
    else if (fallbackYear && !fallbackYear->isEmpty())
        year = *fallbackYear;
    if (year.isEmpty())
        return;
    m_yearBadge->setText(year);
    m_yearBadge->show();
}

void DetailInfoPanelBase::applyDuration(const QString &text)
{
    if (text.isEmpty())
        return;
    m_durationBadge->setText(text);
    m_durationBadge->show();
}

void DetailInfoPanelBase::applyGenre(const std::optional<QString> &genre)
{
    m_genreText = genre.value_or(QString()).trimmed();
    if (m_genreText.isEmpty())
        return;
    // Shown before the layout call, since layoutGenre does nothing while the badge is hidden.
    m_genreBadge->show();
    layoutGenre();
}

// Works from the texts stored by setCredits, so it can run again with newly translated formats. It
// switches only the two labels; the box around them follows in updateSectionsWith.
void DetailInfoPanelBase::applyCredits(const QString &castFormat, const QString &directorFormat)
{
    if (!m_castText.isEmpty()) {
        m_castLabel->setText(castFormat.arg(m_castText));
        m_castLabel->show();
    } else {
        m_castLabel->hide();
    }
    // Providers write "-" for an unknown director.
    if (m_directorText.isEmpty() || m_directorText == QLatin1String("-")) {
        m_directorLabel->hide();
    } else {
        m_directorLabel->setText(directorFormat.arg(m_directorText));
        m_directorLabel->show();
    }
}

int DetailInfoPanelBase::setPlotText(const std::optional<QString> &plot)
{
    m_plotText = plot.value_or(QString()).trimmed();
    const int height = layoutPlot();
    // Visibility depends on the text and not on the returned height, which is 0 for a real plot
    // too while the panel has no usable width.
    m_plotLabel->setVisible(!m_plotText.isEmpty());
    return height;
}

// Only stores the trimmed texts; the labels change when applyCredits runs next.
void DetailInfoPanelBase::setCredits(const std::optional<QString> &cast, const std::optional<QString> &director)
{
    m_castText = cast.value_or(QString()).trimmed();
    m_directorText = director.value_or(QString()).trimmed();
}

int DetailInfoPanelBase::layoutPlot()
{
    if (m_plotText.isEmpty()) {
        m_plotLabel->clear();
        return 0;
    }
    // The column's width is derived from the panel's: at 800 px it is 800 - 148 - 16 = 636.
    const int w = width() - kPosterWidth - kPosterGap;
    // Too narrow to wrap for, as before the first real layout: the raw text goes in, the label's
    // height stays as it was, and the next resize does the proper layout.
    if (w <= 0) {
        m_plotLabel->setText(m_plotText);
        return 0;
    }
    const QFont font = m_plotLabel->font();
    // The line limit is the largest int, so the helper serves here to wrap the plot and not to
    // shorten it.
    const QString wrapped = shadow::elideLines(m_plotText, font, w, std::numeric_limits<int>::max());
    m_plotLabel->setText(wrapped);
    // Relies on the wrapped lines being joined by newlines: four newlines mean five lines, and the
    // label is fixed to the height of five.
    const int height = detail::textHeight(font, int(wrapped.count(QLatin1Char('\n'))) + 1);
    m_plotLabel->setFixedHeight(height);
    return height;
}

// Clamped at 0, which layoutGenre takes as no usable width yet.
int DetailInfoPanelBase::genreTextWidth() const
{
    return qMax(width() - kGenreReserve, 0);
}

void DetailInfoPanelBase::layoutGenre()
{
    // Asks isHidden and not isVisible: applyGenre calls this while the genre row around the badge
    // may still be hidden, and isVisible would then be false and the text never set.
    if (m_genreText.isEmpty() || m_genreBadge->isHidden())
        return;
    const int w = genreTextWidth();
    // At a panel width of 600 the badge may take 600 - 172 = 428 px, which leaves 428 - 38 = 390
    // for the text. Without a usable width the full text is set and a later resize cuts it. The
    // tooltip carries the whole genre either way.
    const QString shown = w < 1 ? m_genreText
                                : QFontMetrics(m_genreBadge->font())
                                      .elidedText(m_genreText, Qt::ElideRight, qMax(w - kGenreBadgeChrome, 0));
    m_genreBadge->setText(shown);
    m_genreBadge->setToolTip(plainToolTip(m_genreText));
}

// Call it after the labels have been updated, since their hidden flags are its input. It must test
// isHidden: children of a hidden box are never isVisible, so with that test a closed details box
// could not open again.
void DetailInfoPanelBase::updateSectionsWith(bool extraMeta)
{
    const bool meta =
        !m_ratingBadge->isHidden() || !m_yearBadge->isHidden() || !m_durationBadge->isHidden() || extraMeta;
    const bool genre = !m_genreBadge->isHidden();
    const bool plot = !m_plotLabel->isHidden();
    const bool credits = !m_directorLabel->isHidden() || !m_castLabel->isHidden();
    m_metaRow->setVisible(meta);
    m_genreRow->setVisible(genre);
    m_creditsBox->setVisible(credits);
    m_detailsBox->setVisible(meta || genre || plot || credits);
}

// The pixmap is made for the device pixel ratio at the time of the call, so it has enough pixels
// on a high-density screen.
void DetailInfoPanelBase::applyPosterImage(const QImage &image)
{
    m_posterLabel->setPixmap(
        shadow::roundedImage(image, kPosterWidth, kPosterHeight, kPosterRadius, devicePixelRatioF()));
}

void DetailInfoPanelBase::showPlaceholderPoster()
{
    applyPosterImage(placeholderImage());
}

// On a miss neither the picture nor m_posterUrl changes; recording the URL is up to the caller.
bool DetailInfoPanelBase::showCachedPoster(const QString &url)
{
    const QImage cached = imagecache::Service::instance()->cachedImage(url, imagecache::Kind::Poster);
    if (cached.isNull())
        return false;
    applyPosterImage(cached);
    return true;
}

// The caller must have dropped the previous request, because overwriting m_readyConnection would
// leave the old connection live, and must have set m_posterUrl, or the answer will not count.
// Connecting before the fetch means no answer can slip by, and the queued delivery runs only after
// this method has returned.
void DetailInfoPanelBase::fetchPoster(const QString &url)
{
    imagecache::Service *service = imagecache::Service::instance();
    const quint64 generation = m_generation;
    m_readyConnection = connect(
        service, &imagecache::Service::imageReady, this,
        [this, url, generation](const QString &readyUrl, const QImage &) { onPosterReady(url, generation, readyUrl); },
        Qt::QueuedConnection);
    service->fetch(url, imagecache::Kind::Poster);
}

// Disconnecting does not recall an answer already posted to the event queue; that one is turned
// away by the generation check.
void DetailInfoPanelBase::dropPosterRequest()
{
    if (m_readyConnection)
        disconnect(m_readyConnection);
    m_readyConnection = QMetaObject::Connection();
}

// Suppose a poster is asked for in generation 4 and another load raises it to 5: the late answer
// carries 4 and is ignored, even if both loads name the same URL. Comparing url with requestedUrl
// filters out the service's answers to other widgets.
bool DetailInfoPanelBase::posterAnswerCounts(const QString &requestedUrl, quint64 generation, const QString &url) const
{
    return generation == m_generation && url == requestedUrl && requestedUrl == m_posterUrl;
}

// An answer that does not count leaves the connection in place, so the wait goes on until the
// right picture is in the cache.
void DetailInfoPanelBase::onPosterReady(const QString &requestedUrl, quint64 generation, const QString &url)
{
    if (!posterAnswerCounts(requestedUrl, generation, url))
        return;
    // The cache's own copy, not the signal's: a null one waits for a later answer.
    if (showCachedPoster(requestedUrl))
        dropPosterRequest();
}

} // namespace xui
