/*
 * Draws one playlist as a card of fixed size and turns mouse input into signals that carry the
 * playlist's ids; opening, editing and deleting are left to whoever receives them. The constructor
 * builds all widgets once, setPlaylist() fills them through the refresh methods, and setLoading()
 * and setDeleting() lay passing states over them. Hover and press are animated values that
 * paintEvent() reads to blend its colours. The "synced" line renews itself through a single-shot
 * timer that is armed only while the card is visible. The shadow pixmaps are shared, which works
 * because all cards have the same size.
 */
#include "pages/dashboard/playlistcard.h"

#include <cmath>

#include <QContextMenuEvent>
#include <QEasingCurve>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QTimer>
#include <QVBoxLayout>

#include "i18n/i18n.h"
#include "pages/dashboard/playlistmenu.h"
#include "storage/playlistdb.h"
#include "theme/cachedshadow.h"
#include "theme/icons.h"
#include "theme/shadow.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/animations.h"
#include "xui/badge.h"
#include "xui/gradientdivider.h"
#include "xui/iconbutton.h"
#include "xui/spinner.h"
#include "xui/text.h"

namespace xui {

namespace {

constexpr int kRadius = 12;
constexpr int kContentMargin = 16;
constexpr int kAvatarSide = 60;
constexpr int kMenuButtonSide = 32;
constexpr int kMenuIconSide = 18;
// Presses this close to the menu button still open the menu: 8 pixels on each side make the
// 32-pixel button answer over 48.
constexpr int kMenuHitSlack = 8;
constexpr int kNotesMaxWidth = 184;
// Notes are cut 20 pixels short of the label's maximum width, so the shortened text fits with room
// to spare.
constexpr int kNotesElideWidth = 164;
constexpr int kLockBadgeSide = 22;
constexpr int kLockIconSide = 12;
constexpr int kLockBadgeInset = 8;
// Used by placeLockBadge() when the content has no valid size.
constexpr int kFallbackContentHeight = 244;
constexpr int kShadowMargin = 32;
constexpr int kHoverMs = 180;
constexpr int kPressInMs = 90;
constexpr int kPressOutMs = 160;
// The visible panel of a popup menu starts this far inside its window.
constexpr int kMenuShadowMargin = 8;
constexpr int kMenuGap = 4;

constexpr qint64 kMinute = 60;
constexpr qint64 kHour = 3600;
constexpr qint64 kDay = 86400;
// A flat 30 days, not a calendar month: the age from which the footer shows a date instead of a
// count of days.
constexpr qint64 kMonth = 30 * kDay;
// The footer's text changes at most once a minute; a timer that fires a little
// early is simply armed again for the rest.
constexpr qint64 kMinuteMs = kMinute * 1000;
// Lower limit of the timer: a refresh that lands just before a minute boundary must not arm itself
// again with a delay near zero.
constexpr qint64 kShortestRefreshMs = 500;

// The mask "& 7" in avatarColor() relies on there being exactly eight entries; another count needs
// another way to pick the index.
const char *const kAvatarPalette[] = {"#5b8def", "#a370f0", "#2ec4b6", "#fb9c0c",
                                      "#ef476f", "#16b364", "#f59e0b", "#06b6d4"};

QColor accentBase()
{
    return theme::parseColor(theme::current()->accent(theme::currentScheme()).base);
}

QColor mix(const QColor &a, const QColor &b, double t)
{
    QColor result;
    result.setRgbF(float(a.redF() * (1 - t) + b.redF() * t), float(a.greenF() * (1 - t) + b.greenF() * t),
                   float(a.blueF() * (1 - t) + b.blueF() * t), float(a.alphaF() * (1 - t) + b.alphaF() * t));
    return result;
}

// One pair for every card: the blur is rendered per appearance, not per card.
QPixmap &sharedRestShadow()
{
    static QPixmap pixmap;
    return pixmap;
}

QPixmap &sharedHoverShadow()
{
    static QPixmap pixmap;
    return pixmap;
}

// Renders both shadows in the colours of the current theme. A card shows them only after
// applyShadowPixmaps(), which therefore has to follow.
void rebuildShadowPixmaps()
{
    sharedRestShadow() = shadow::boxShadow(PlaylistCard::kWidth, PlaylistCard::kHeight, kRadius, 10, 0, kShadowMargin,
                                           theme::cardShadowColor());
    sharedHoverShadow() = shadow::boxShadow(PlaylistCard::kWidth, PlaylistCard::kHeight, kRadius, 16, 0, kShadowMargin,
                                            theme::cardShadowHoverColor());
}

} // namespace

PlaylistCard::PlaylistCard(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("PlaylistCard"));
    setFixedSize(kWidth, kHeight);
    setAttribute(Qt::WA_Hover);
    // paintEvent() draws the whole face with its rounded corners, so no style or palette
    // background may be filled in beneath it.
    setAttribute(Qt::WA_StyledBackground, false);
    setAutoFillBackground(false);
    setFrameShape(QFrame::NoFrame);
    setStyleSheet(QString());
    setCursor(Qt::PointingHandCursor);

    m_syncedTimer = new QTimer(this);
    m_syncedTimer->setObjectName(QLatin1String(kSyncedTimerName));
    m_syncedTimer->setSingleShot(true);
    connect(m_syncedTimer, &QTimer::timeout, this, &PlaylistCard::refreshSyncedLabel);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(buildContent(), 1);
    auto *divider = new GradientDivider(this);
    // QWidget::update() is overloaded; qOverload<>() picks the one without arguments. The divider
    // has to be repainted when the mode changes.
    connect(theme::notifier(), &theme::ThemeNotifier::modeChanged, divider, qOverload<>(&QWidget::update));
    outer->addWidget(divider);
    outer->addWidget(buildFooter());

    // In no layout: refreshKindBadge() sizes and places it by hand on top of the content.
    m_kindBadge = new Badge(QString(), Badge::Neutral, this);
    m_kindBadge->setObjectName(QStringLiteral("PlaylistKindBadge"));
    m_kindBadge->raise();

    // The lock badge is a child of m_content, so the content must exist by now. All three calls
    // also have to come before the hooks below, whose handlers use the badge, the deleting text
    // and the shadow without checking for null.
    buildLockBadge();
    buildDeletingMarks();
    buildShadow();

    theme::onAppearanceChanged(this, [this] { onAppearanceChanged(); });
    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
}

// The card's face, top to bottom: the menu button, the avatar, the name over a
// short divider, the notes and the loading spinner.
QWidget *PlaylistCard::buildContent()
{
    m_content = new QWidget(this);
    auto *content = new QVBoxLayout(m_content);
    content->setContentsMargins(kContentMargin, kContentMargin, kContentMargin, kContentMargin);
    content->setSpacing(0);
    buildMenuButton(content);
    buildIdentity(content);

    m_loadingSpinner = new Spinner(m_content, 22);
    m_loadingSpinner->setObjectName(QStringLiteral("PlaylistLoadingSpinner"));
    m_loadingSpinner->setLineWidth(2.2);
    m_loadingSpinner->setColor(accentBase());
    m_loadingSpinner->hide();
    auto *spinnerRow = new QHBoxLayout;
    spinnerRow->setContentsMargins(0, 0, 0, 0);
    spinnerRow->addStretch();
    spinnerRow->addWidget(m_loadingSpinner);
    spinnerRow->addStretch();
    content->addLayout(spinnerRow);
    content->addStretch();
    return m_content;
}

void PlaylistCard::buildMenuButton(QVBoxLayout *content)
{
    m_menuButton = new IconButton(m_content);
    m_menuButton->setObjectName(QStringLiteral("PlaylistCardMenuButton"));
    m_menuButton->setButtonSize(kMenuButtonSide);
    m_menuButton->setChromeVariant(IconButton::Ghost);
    m_menuButton->setSvgIcon(QStringLiteral(":/icons/ellipsis.svg"), kMenuIconSide,
                             [] { return theme::parseColor(theme::current()->textTertiary); });
    // Covers clicks on the button itself; mousePressEvent() handles those that land just beside
    // it.
    connect(m_menuButton, &QPushButton::clicked, this, &PlaylistCard::openMenuBelowButton);
    auto *menuRow = new QHBoxLayout;
    menuRow->setContentsMargins(0, 0, 0, 0);
    menuRow->setSpacing(0);
    menuRow->addStretch();
    menuRow->addWidget(m_menuButton);
    content->addLayout(menuRow);
    content->addSpacing(4);
}

// The avatar, the name, the short divider under it and the notes.
void PlaylistCard::buildIdentity(QVBoxLayout *content)
{
    m_avatar = new QLabel(m_content);
    m_avatar->setObjectName(QStringLiteral("PlaylistAvatar"));
    m_avatar->setFixedSize(kAvatarSide, kAvatarSide);
    m_avatar->setAlignment(Qt::AlignCenter);
    auto *avatarRow = new QHBoxLayout;
    avatarRow->setContentsMargins(0, 0, 0, 0);
    avatarRow->addStretch();
    avatarRow->addWidget(m_avatar);
    avatarRow->addStretch();
    content->addLayout(avatarRow);
    content->addSpacing(12);

    m_nameLabel = new Text(QString(), Text::H6, m_content);
    m_nameLabel->setObjectName(QStringLiteral("PlaylistName"));
    // Names come from the account service: never markup.
    m_nameLabel->setTextFormat(Qt::PlainText);
    m_nameLabel->setAlignment(Qt::AlignCenter);
    content->addWidget(m_nameLabel);
    content->addSpacing(8);

    auto *shortDivider = new GradientDivider(m_content);
    shortDivider->setFixedWidth(64);
    connect(theme::notifier(), &theme::ThemeNotifier::modeChanged, shortDivider, qOverload<>(&QWidget::update));
    auto *dividerRow = new QHBoxLayout;
    dividerRow->setContentsMargins(0, 0, 0, 0);
    dividerRow->addStretch();
    dividerRow->addWidget(shortDivider);
    dividerRow->addStretch();
    content->addLayout(dividerRow);
    content->addSpacing(8);

    m_notesLabel = new Text(QString(), Text::BodySmallStrong, Text::Tertiary, m_content);
    m_notesLabel->setObjectName(QStringLiteral("PlaylistNotes"));
    m_notesLabel->setTextFormat(Qt::PlainText);
    // Mouse events pass through the notes, so a click on them counts as a click on the card.
    m_notesLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_notesLabel->setAlignment(Qt::AlignCenter);
    m_notesLabel->setMaximumWidth(kNotesMaxWidth);
    // The label takes no more width than its text needs, and the stretches on both sides keep it
    // centred.
    m_notesLabel->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    auto *notesRow = new QHBoxLayout;
    notesRow->setContentsMargins(0, 0, 0, 0);
    notesRow->addStretch();
    notesRow->addWidget(m_notesLabel);
    notesRow->addStretch();
    content->addLayout(notesRow);
    content->addSpacing(8);
}

// The "synced ..." line under the divider.
QWidget *PlaylistCard::buildFooter()
{
    auto *footer = new QWidget(this);
    auto *footerRow = new QHBoxLayout(footer);
    footerRow->setContentsMargins(14, 8, 14, 8);
    footerRow->setSpacing(0);
    m_syncedLabel = new Text(QString(), Text::BodySmall, Text::Muted, footer);
    m_syncedLabel->setObjectName(QStringLiteral("PlaylistSynced"));
    m_syncedLabel->setAlignment(Qt::AlignCenter);
    footerRow->addStretch();
    footerRow->addWidget(m_syncedLabel, 0, Qt::AlignVCenter);
    footerRow->addStretch();
    return footer;
}

// The lock mark in the content's corner, shown for playlists with a password.
void PlaylistCard::buildLockBadge()
{
    m_lockBadge = new QFrame(m_content);
    m_lockBadge->setObjectName(QStringLiteral("PlaylistLockBadge"));
    m_lockBadge->setAttribute(Qt::WA_StyledBackground);
    m_lockBadge->setFixedSize(kLockBadgeSide, kLockBadgeSide);
    auto *lockRow = new QHBoxLayout(m_lockBadge);
    lockRow->setContentsMargins(0, 0, 0, 0);
    lockRow->setSpacing(0);
    m_lockIcon = new QLabel(m_lockBadge);
    m_lockIcon->setFixedSize(kLockIconSide, kLockIconSide);
    m_lockIcon->setAttribute(Qt::WA_TranslucentBackground);
    lockRow->addWidget(m_lockIcon, 0, Qt::AlignCenter);
    // A radius of half the side, 22 / 2 = 11, turns the square badge into a circle.
    theme::bindStyleSheet(m_lockBadge, [] {
        return QStringLiteral("QFrame#PlaylistLockBadge {  background: %1;  border: none;  border-radius: %2px;}")
            .arg(theme::rgba(theme::current()->accent(theme::currentScheme()).base, 0.18))
            .arg(kLockBadgeSide / 2);
    });
    refreshLockIcon();
    theme::onAppearanceChanged(m_lockIcon, [this] { refreshLockIcon(); });
    m_lockBadge->hide();
}

// The "deleting" badge and the veil over the card while a delete runs.
void PlaylistCard::buildDeletingMarks()
{
    m_deletingBadge = new QFrame(this);
    m_deletingBadge->setObjectName(QStringLiteral("PlaylistDeletingBadge"));
    m_deletingBadge->setAttribute(Qt::WA_StyledBackground);
    auto *deletingRow = new QHBoxLayout(m_deletingBadge);
    deletingRow->setContentsMargins(8, 4, 12, 4);
    deletingRow->setSpacing(6);
    m_deletingSpinner = new Spinner(m_deletingBadge, 14);
    m_deletingSpinner->setLineWidth(2.0);
    m_deletingSpinner->setColor(accentBase());
    m_deletingText = new Text(QString(), Text::CaptionStrong, Text::Accent, m_deletingBadge);
    deletingRow->addWidget(m_deletingSpinner, 0, Qt::AlignVCenter);
    deletingRow->addWidget(m_deletingText, 0, Qt::AlignVCenter);
    theme::bindStyleSheet(m_deletingBadge, [] {
        return QStringLiteral("QFrame#PlaylistDeletingBadge {  background: %1;  border: none;  border-radius: %2px;}")
            .arg(QLatin1String(theme::current()->accent(theme::currentScheme()).subtle))
            .arg(8);
    });
    m_deletingBadge->hide();

    // In no layout either: positionDeletingOverlay() lays it over the content alone, so the footer
    // stays uncovered.
    m_deletingOverlay = new QWidget(this);
    m_deletingOverlay->setObjectName(QStringLiteral("PlaylistDeletingOverlay"));
    m_deletingOverlay->setAttribute(Qt::WA_StyledBackground);
    theme::bindStyleSheet(m_deletingOverlay, [] {
        return QStringLiteral("QWidget#PlaylistDeletingOverlay {  background: %1;  border-radius: %2px;}")
            .arg(theme::rgba(theme::current()->windowBg, 0.6))
            .arg(kRadius);
    });
    m_deletingOverlay->hide();
}

// The cached drop shadow and the hover and press animations that drive it.
void PlaylistCard::buildShadow()
{
    m_shadow = new shadow::CachedShadow(this);
    m_shadow->setObjectName(QStringLiteral("PlaylistCardShadow"));
    rebuildShadowPixmaps();
    applyShadowPixmaps();
    // The card uses m_shadow for as long as it lives, so no other effect may be set on it:
    // setGraphicsEffect() deletes the effect it replaces.
    setGraphicsEffect(m_shadow);

    m_hoverAnimation = new QPropertyAnimation(m_shadow, "hoverProgress", this);
    m_hoverAnimation->setDuration(kHoverMs);
    m_hoverAnimation->setEasingCurve(QEasingCurve::OutCubic);
    // The background and border follow the shadow's progress.
    connect(m_hoverAnimation, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    // Drives this card's own pressProgress property. The duration is missing here because
    // animatePress() sets it at each start, with different times for in and out.
    m_pressAnimation = new QPropertyAnimation(this, "pressProgress", this);
    m_pressAnimation->setEasingCurve(QEasingCurve::OutCubic);
}

// Keeps a copy and rewrites everything drawn from it, so it can be called again with changed data.
// The copy is needed later as well: the menu signals, the click and the timed footer refresh all
// read m_playlist.
void PlaylistCard::setPlaylist(const ApiClient::Playlist &playlist)
{
    m_playlist = playlist;
    refreshName();
    refreshKindBadge();
    placeLockBadge();
    m_lockBadge->setVisible(!m_playlist.lock_password.isEmpty() && !m_loading);
    m_lockBadge->raise();
    refreshAvatar();
    refreshNotes();
    refreshSyncedLabel();
}

// A call with the same value returns early, so a running spinner is not restarted. While loading,
// the lock badge gives way to the spinner and mousePressEvent() swallows left presses on the card,
// but the menu can still be opened.
void PlaylistCard::setLoading(bool loading)
{
    if (loading == m_loading)
        return;
    m_loading = loading;
    if (loading) {
        m_loadingSpinner->show();
        m_loadingSpinner->start();
    } else {
        m_loadingSpinner->stop();
        m_loadingSpinner->hide();
    }
    m_lockBadge->setVisible(!loading && !m_playlist.lock_password.isEmpty());
    setCursor(loading ? Qt::WaitCursor : Qt::PointingHandCursor);
}

// Lays the veil and the badge over the card and disables the menu button; mousePressEvent()
// refuses presses of every button while m_deleting is set. Switching it off brings the lock badge
// back only if the playlist has a password and no load is running.
void PlaylistCard::setDeleting(bool deleting)
{
    if (deleting == m_deleting)
        return;
    m_deleting = deleting;
    if (deleting)
        m_deletingSpinner->start();
    else
        m_deletingSpinner->stop();
    m_deletingOverlay->setVisible(deleting);
    m_deletingBadge->setVisible(deleting);
    if (deleting) {
        positionDeletingOverlay();
        m_lockBadge->hide();
    } else {
        m_lockBadge->setVisible(!m_playlist.lock_password.isEmpty() && !m_loading);
    }
    m_menuButton->setEnabled(!deleting);
    if (deleting) {
        // Forgetting the press here means that the release still to come emits no clicked().
        m_pressed = false;
        setCursor(Qt::WaitCursor);
    } else {
        setCursor(Qt::PointingHandCursor);
    }
}

// Chooses the unit by the age and rounds down through integer division: 59 s is "just now", 150 s
// is "2 min ago", 3600 s is already "1 h ago", and from 30 days on the date appears. A time in the
// future gives negative seconds and also reads "just now". An invalid time means that no sync is
// known.
QString PlaylistCard::syncedText(const QDateTime &modified, const QDateTime &now)
{
    if (!modified.isValid())
        return tr("Never synced");
    const qint64 seconds = modified.secsTo(now);
    if (seconds < kMinute)
        return tr("Synced just now");
    if (seconds < kHour)
        return tr("Synced %1 min ago").arg(seconds / kMinute);
    if (seconds < kDay)
        return tr("Synced %1 h ago").arg(seconds / kHour);
    if (seconds < kMonth)
        return tr("Synced %1 d ago").arg(seconds / kDay);
    // Month names follow the language chosen in the application, not the system's. The pattern is
    // translatable too, so a language can put the day before the month.
    const QLocale locale(i18n::currentLanguage());
    return tr("Synced %1").arg(locale.toString(modified, tr("MMM d, yyyy")));
}

// Writes the footer text and arms the timer for its next change. The timeout calls this method
// again, so the chain goes on by itself until the card is no longer visible.
void PlaylistCard::refreshSyncedLabel()
{
    if (!m_syncedLabel)
        return;
    const QDateTime now = m_clock ? m_clock() : QDateTime::currentDateTime();
    // The time of the last sync that stored a catalogue, not of the file: an
    // open that failed, or any other write, touches the file as well.
    const qint64 syncedAt = storage::PlaylistDb::storedLastFullSyncAt(m_playlist.public_id);
    // Zero or less stands for no stored sync; the invalid QDateTime then makes syncedText() answer
    // "Never synced".
    const QDateTime modified = syncedAt > 0 ? QDateTime::fromMSecsSinceEpoch(syncedAt) : QDateTime();
    m_syncedLabel->setText(syncedText(modified, now));
    // A sync may store a catalogue while the card is shown, so the time is
    // looked at again each minute even when there is none yet.
    if (!isVisible()) {
        m_syncedTimer->stop();
        return;
    }
    // Waits until the age reaches its next full minute: at 150,000 ms the remainder is 30,000, so
    // 60,000 - 30,000 = 30,000 ms are left. Without a sync, or with one dated in the future, the
    // full minute applies.
    qint64 untilNextMinute = kMinuteMs;
    if (modified.isValid()) {
        const qint64 age = modified.msecsTo(now);
        if (age >= 0)
            untilNextMinute = kMinuteMs - age % kMinuteMs;
    }
    m_syncedTimer->start(int(qBound(kShortestRefreshMs, untilNextMinute, kMinuteMs)));
}

// Ages are measured against this clock from now on; an empty one goes back to the system time. The
// label is refreshed at once, which also arms the timer anew.
void PlaylistCard::setClock(Clock clock)
{
    m_clock = std::move(clock);
    refreshSyncedLabel();
}

// Renews the texts that depend on the language; the name and the avatar do not. The menu is
// created at its first opening, so there may be none yet.
void PlaylistCard::retranslate()
{
    m_menuButton->setToolTip(tr("More options"));
    m_lockBadge->setToolTip(tr("Password-protected"));
    m_deletingText->setText(tr("Deleting"));
    refreshKindBadge();
    refreshNotes();
    refreshSyncedLabel();
    if (m_menu)
        m_menu->retranslate();
}

// Receives each step of the press animation. qFuzzyCompare() compares relatively and is of no use
// near zero, where this value starts and ends, so 1.0 is added to both sides.
void PlaylistCard::setPressProgress(double progress)
{
    if (qFuzzyCompare(1.0 + progress, 1.0 + m_pressProgress))
        return;
    m_pressProgress = progress;
    update();
}

// Equal names get equal colours: the fixed seed 0 avoids Qt's random hash seed, which differs from
// one process to the next. "& 7" keeps the lowest three bits, so a hash of 29 gives index 5. An
// empty name is hashed as "?", the letter avatarInitial() shows for it.
QColor PlaylistCard::avatarColor(const QString &name)
{
    const QString hashed = name.isEmpty() ? QStringLiteral("?") : name;
    return QColor::fromString(QLatin1String(kAvatarPalette[qHash(QStringView(hashed), 0) & 7]));
}

// Skips leading spaces, so "  movies" gives "M"; a name that is empty or blank gives "?".
QString PlaylistCard::avatarInitial(const QString &name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return QStringLiteral("?");
    return QString(trimmed.at(0).toUpper());
}

void PlaylistCard::refreshName()
{
    // A long name ends in an ellipsis within the card; the tooltip holds all of it.
    const int room = kWidth - 2 * kContentMargin;
    const QString elided = m_nameLabel->fontMetrics().elidedText(m_playlist.name, Qt::ElideRight, room);
    m_nameLabel->setText(elided);
    // The tooltip is set only when the name was cut. It is escaped because a tooltip would render
    // a name that looks like markup as rich text.
    m_nameLabel->setToolTip(elided == m_playlist.name ? QString() : m_playlist.name.toHtmlEscaped());
}

// Shows which way the playlist opens, according to api_support. It runs for new data and for a new
// language, as the tooltips are translated.
void PlaylistCard::refreshKindBadge()
{
    if (!m_kindBadge)
        return;
    if (m_playlist.api_support) {
        m_kindBadge->setText(QStringLiteral("API"));
        m_kindBadge->setIcon(QStringLiteral(":/icons/cloud.svg"));
        m_kindBadge->setVariant(Badge::Success);
        m_kindBadge->setToolTip(tr("Opens via provider API"));
    } else {
        m_kindBadge->setText(QStringLiteral("M3U"));
        m_kindBadge->setIcon(QStringLiteral(":/icons/file-text.svg"));
        m_kindBadge->setVariant(Badge::Error);
        m_kindBadge->setToolTip(tr("Opens as a raw M3U playlist"));
    }
    // No layout resizes the badge, so its size has to follow the new text and icon here, after
    // both are set.
    m_kindBadge->adjustSize();
    m_kindBadge->move(8, 22);
    m_kindBadge->raise();
}

// Without notes the label shows a prompt in the disabled tone, and the tooltip is cleared so that
// nothing remains of earlier notes. Otherwise the text is cut to kNotesElideWidth and the tooltip
// holds all of it.
void PlaylistCard::refreshNotes()
{
    if (m_playlist.notes.isEmpty()) {
        m_notesLabel->setTone(Text::Disabled);
        m_notesLabel->setText(tr("Add notes"));
        m_notesLabel->setToolTip(QString());
        return;
    }
    m_notesLabel->setTone(Text::Tertiary);
    m_notesLabel->setText(m_notesLabel->fontMetrics().elidedText(m_playlist.notes, Qt::ElideRight, kNotesElideWidth));
    m_notesLabel->setToolTip(m_playlist.notes.toHtmlEscaped());
}

// Paints the circle and the initial into a pixmap of device pixels: at a ratio of 1.5 it is 60 *
// 1.5 = 90 pixels wide, while the painter still works in coordinates from 0 to 60. The theme's
// text colour becomes part of the image, so a change of appearance needs a new one.
void PlaylistCard::refreshAvatar()
{
    const double dpr = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    const int side = int(std::lround(kAvatarSide * dpr));
    QPixmap canvas(side, side);
    canvas.setDevicePixelRatio(dpr);
    canvas.fill(Qt::transparent);

    QPainter painter(&canvas);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const QColor colour = avatarColor(m_playlist.name);
    QLinearGradient gradient(0, 0, kAvatarSide, kAvatarSide);
    gradient.setColorAt(0, colour.lighter(118));
    gradient.setColorAt(1, colour.darker(115));
    painter.setBrush(gradient);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(0, 0, kAvatarSide, kAvatarSide));
    painter.setFont(typography::font(25, typography::Semibold, typography::Ui));
    painter.setPen(theme::parseColor(theme::current()->textOnAccent));
    painter.drawText(QRectF(0, 0, kAvatarSide, kAvatarSide), Qt::AlignCenter, avatarInitial(m_playlist.name));
    // Painting has to end before the pixmap is handed on.
    painter.end();
    m_avatar->setPixmap(canvas);
}

// The accent colour is part of the pixmap, so the icon is made again at each change of appearance.
void PlaylistCard::refreshLockIcon()
{
    m_lockIcon->setPixmap(
        icons::pixmap(QStringLiteral(":/icons/lock.svg"), accentBase(), QSize(kLockIconSide, kLockIconSide)));
}

// Coordinates are those of m_content, the badge's parent, counted up from its lower edge: at a
// height of 244 the badge sits at y = 244 - 22 - 8 = 214. It must be called again whenever the
// content's height changes.
void PlaylistCard::placeLockBadge()
{
    const QSize size = m_content->size();
    const int height = size.isValid() ? size.height() : kFallbackContentHeight;
    m_lockBadge->move(kContentMargin, height - m_lockBadge->height() - kLockBadgeInset);
}

// Covers the content with the veil and puts the badge in its lower left corner. The badge is
// resized to its hint because the translated text decides its width. It is raised after the veil,
// which would otherwise cover it.
void PlaylistCard::positionDeletingOverlay()
{
    if (!m_content)
        return;
    m_deletingOverlay->setGeometry(m_content->geometry());
    m_deletingOverlay->raise();
    m_deletingBadge->resize(m_deletingBadge->sizeHint());
    const QRect content = m_content->geometry();
    m_deletingBadge->move(content.left() + kContentMargin, content.bottom() - m_deletingBadge->height() - 8);
    m_deletingBadge->raise();
}

void PlaylistCard::applyShadowPixmaps()
{
    m_shadow->setPixmaps(sharedRestShadow(), sharedHoverShadow(), kShadowMargin);
}

// Redoes what holds colours from the old theme: the shadows, the loading spinner and the avatar.
// The lock icon has a hook of its own, and update() lets paintEvent() read the new card colours.
void PlaylistCard::onAppearanceChanged()
{
    rebuildShadowPixmaps();
    applyShadowPixmaps();
    m_loadingSpinner->setColor(accentBase());
    refreshAvatar();
    update();
}

// Paints from back to front: the gradient, the press tint, the border. As hover goes from 0 to 1,
// the far end of the gradient moves towards the subtle accent, the border towards the accent's
// base colour, and the pen grows from 1 to 1.5 pixels.
void PlaylistCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath path;
    // A pen is centred on its path, so the half-pixel inset places a line of width 1 exactly on
    // the outermost pixels instead of half outside the card.
    path.addRoundedRect(QRectF(0.5, 0.5, width() - 1, height() - 1), kRadius, kRadius);

    const double hover = m_shadow ? m_shadow->hoverProgress() : 0.0;
    const theme::Theme *t = theme::current();
    const theme::Accent accent = t->accent(theme::currentScheme());

    QLinearGradient background(QPointF(0.5, 0.5), QPointF(width() - 0.5, height() - 0.5));
    background.setColorAt(0, theme::parseColor(t->cardBg));
    background.setColorAt(1, mix(theme::parseColor(t->cardBgAlt), theme::parseColor(accent.subtle), hover));
    painter.fillPath(path, background);

    if (m_pressProgress > 0) {
        QColor wash = theme::parseColor(accent.base);
        // Alpha runs up to 255, so even a full press adds only 12 / 255, about 5 percent, of the
        // accent.
        wash.setAlpha(int(12 * m_pressProgress));
        painter.fillPath(path, wash);
    }

    painter.setBrush(Qt::NoBrush);
    QPen pen(mix(theme::parseColor(t->border), theme::parseColor(accent.base), hover), 1 + 0.5 * hover, Qt::SolidLine,
             Qt::SquareCap, Qt::MiterJoin);
    pen.setCosmetic(false);
    painter.setPen(pen);
    painter.drawPath(path);
}

// The order of the tests sets what a press may do: a running delete swallows everything, the menu
// area comes next and works even during a load, and a load swallows other left presses. Only what
// remains starts a press, which mouseReleaseEvent() may complete as a click.
void PlaylistCard::mousePressEvent(QMouseEvent *event)
{
    if (m_deleting) {
        event->accept();
        return;
    }
    if (event->button() == Qt::LeftButton) {
        // The button lies inside m_content, so mapTo() converts its corner to card coordinates,
        // the ones the event's position uses.
        const QRect menuHit = QRect(m_menuButton->mapTo(this, QPoint(0, 0)), m_menuButton->size())
                                  .adjusted(-kMenuHitSlack, -kMenuHitSlack, kMenuHitSlack, kMenuHitSlack);
        if (menuHit.contains(event->position().toPoint())) {
            openMenuBelowButton();
            event->accept();
            return;
        }
        if (m_loading) {
            event->accept();
            return;
        }
        m_pressed = true;
        animatePress(true);
    }
    QFrame::mousePressEvent(event);
}

// A click needs a press that began on this card and a release within it, with no load running by
// then. A release outside only winds the press animation back.
void PlaylistCard::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_pressed) {
        m_pressed = false;
        animatePress(false);
        // Events that were synthesised, for instance from touch input, end the press without
        // emitting clicked().
        if (!m_loading && rect().contains(event->position().toPoint())
            && event->source() == Qt::MouseEventNotSynthesized)
            emit clicked(m_playlist.id);
    }
    QFrame::mouseReleaseEvent(event);
}

// A disabled card shows no hover effect; leaveEvent() winds back without that test.
void PlaylistCard::enterEvent(QEnterEvent *event)
{
    if (isEnabled())
        animateHover(true);
    QFrame::enterEvent(event);
}

void PlaylistCard::leaveEvent(QEvent *event)
{
    animateHover(false);
    clearPress();
    QFrame::leaveEvent(event);
}

// A card can be disabled while the pointer rests on it, so hover and press are undone here without
// waiting for the pointer to leave.
void PlaylistCard::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        animateHover(false);
        clearPress();
    }
    QFrame::changeEvent(event);
}

// The footer is current whenever the card comes into view, and its timer runs
// only while it stays there.
void PlaylistCard::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    // isVisible() already holds during a show event, so this call arms the timer as well as
    // renewing the text.
    refreshSyncedLabel();
}

void PlaylistCard::hideEvent(QHideEvent *event)
{
    QFrame::hideEvent(event);
    m_syncedTimer->stop();
}

// Places again what no layout moves: the lock badge, which hangs on the content's lower edge, and
// the deleting marks while they are shown. The kind badge has a fixed position and needs nothing.
void PlaylistCard::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    refreshNotes();
    if (m_lockBadge && m_content) {
        placeLockBadge();
        m_lockBadge->raise();
    }
    if (m_deleting)
        positionDeletingOverlay();
}

// Opens the same menu at the pointer. Accepting the event keeps it from travelling on to the
// parent widget.
void PlaylistCard::contextMenuEvent(QContextMenuEvent *event)
{
    ensureMenu();
    m_menu->popupAt(event->globalPos());
    event->accept();
}

// Ends a press without a click, since mouseReleaseEvent() emits only while m_pressed is set.
// Without an open press it returns early, so leaving the card starts no needless animation.
void PlaylistCard::clearPress()
{
    if (!m_pressed)
        return;
    m_pressed = false;
    animatePress(false);
}

void PlaylistCard::animateHover(bool on)
{
    m_hoverAnimation->stop();
    m_hoverAnimation->setStartValue(m_shadow->hoverProgress());
    m_hoverAnimation->setEndValue(on ? 1.0 : 0.0);
    startAnimation(m_hoverAnimation);
}

// Continues from the current progress as animateHover() does, but sinks in faster, in 90 ms, than
// it comes back, in 160 ms.
void PlaylistCard::animatePress(bool on)
{
    m_pressAnimation->stop();
    m_pressAnimation->setStartValue(m_pressProgress);
    m_pressAnimation->setEndValue(on ? 1.0 : 0.0);
    m_pressAnimation->setDuration(on ? kPressInMs : kPressOutMs);
    startAnimation(m_pressAnimation);
}

// Creates the menu at its first use, so a card whose menu stays closed has none. The lambdas read
// m_playlist when an entry is chosen, so the signals carry the ids of the playlist set last, even
// if it changed after the menu was made.
void PlaylistCard::ensureMenu()
{
    if (m_menu)
        return;
    m_menu = new PlaylistMenu(this);
    connect(m_menu, &PlaylistMenu::editTriggered, this, [this] { emit editRequested(m_playlist.id); });
    connect(m_menu, &PlaylistMenu::reloadCacheTriggered, this,
            [this] { emit reloadCacheRequested(m_playlist.id, m_playlist.public_id); });
    connect(m_menu, &PlaylistMenu::deleteCacheTriggered, this,
            [this] { emit deleteCacheRequested(m_playlist.id, m_playlist.public_id); });
    connect(m_menu, &PlaylistMenu::deleteSettingsTriggered, this,
            [this] { emit deleteSettingsRequested(m_playlist.id, m_playlist.public_id); });
    connect(m_menu, &PlaylistMenu::deleteTriggered, this, [this] { emit deleteRequested(m_playlist.id); });
}

// adjustSize() has to come first, because the position is worked out from the menu's width.
void PlaylistCard::openMenuBelowButton()
{
    ensureMenu();
    m_menu->adjustSize();
    // The menu's panel (inside its shadow margin) lines up with the button's
    // right edge and opens just below it.
    const QPoint corner = m_menuButton->mapToGlobal(QPoint(m_menuButton->width(), m_menuButton->height()));
    // With the button's lower right corner at (500, 300) and a menu 200 wide, the window opens at
    // x = 500 - 200 + 8 = 308 and y = 300 + 4 - 8 = 296. Its panel then ends at 308 + 200 - 8 =
    // 500, in line with the button, and starts at 304, four pixels below it.
    m_menu->popupAt(
        QPoint(corner.x() - m_menu->width() + kMenuShadowMargin, corner.y() + kMenuGap - kMenuShadowMargin));
}

} // namespace xui
