/*
 * Builds a drawer on the left edge with the account at the top, the menu below it and a footer,
 * then keeps it current: texts on a language change, colours on a theme change, the account card
 * on setAccount. The build steps append to one shared column, so their order is the order on
 * screen, and they must run before the texts are filled in. Menu entries and links close the
 * drawer and then emit a signal; what happens next is up to the receiver. The avatar comes from
 * the image cache or a download, and the pending URL decides whether a finished download still
 * counts.
 */
#include "app/sidebar.h"

#include <cmath>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/website.h"
#include "i18n/i18n.h"
#include "logger/logger.h"
#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/avatar.h"
#include "xui/avatarfetch.h"
#include "xui/avatarimages.h"
#include "xui/divider.h"
#include "xui/iconbutton.h"
#include "xui/link.h"
#include "xui/text.h"

namespace xui {

namespace {

constexpr int kMinimumWidth = 272;
constexpr double kWidthFraction = 0.21;
constexpr int kAvatarDiameter = 56;
constexpr QSize kEntryIconCanvas(24, 16); // the glyph and 8 px before the text
constexpr QSize kEntryIconSize(16, 16);
constexpr int kLogoSide = 22;
constexpr double kLogoOpacity = 0.88;

QColor colour(const char *text)
{
    return theme::parseColor(text);
}

// The round chrome look of the close and theme buttons: radius half the width.
void bindRoundChrome(IconButton *button)
{
    // The width is read each time the sheet is built, so the button's size has to be set before
    // this is bound: a width of 28 gives a radius of 14, a width of 32 gives 16. The fixed 8 only
    // serves a button without a width.
    theme::bindStyleSheet(button, [button] {
        const theme::Theme *t = theme::current();
        const int radius = button->width() > 0 ? button->width() / 2 : 8;
        return QStringLiteral("QPushButton {  background: %1;  border: none;  border-radius: %2px;}"
                              "QPushButton:hover   { background: %3; }"
                              "QPushButton:pressed { background: %4; }")
            .arg(QLatin1String(t->chromeBg))
            .arg(radius)
            .arg(QLatin1String(t->chromeHoverBg), QLatin1String(t->chromePressedBg));
    });
}

// Keeps a menu entry's glyph in step with the pointer: textPrimary under it,
// textTertiary otherwise. The label keeps textPrimary throughout.
class MenuItemHoverSync : public QObject {
public:
    // The theme callback is registered with the button but uses this object, so the two must end
    // together. makeMenuItem ensures that by passing the button as the parent as well.
    MenuItemHoverSync(QPushButton *button, const QString &iconPath, QObject *parent)
        : QObject(parent)
        , m_button(button)
        , m_iconPath(iconPath)
    {
        // Draws the first icon here, since no enter or leave event has arrived yet.
        render();
        theme::onAppearanceChanged(button, [this] { render(); });
    }

    // Paints the glyph at the left of a wider transparent canvas and sets the whole canvas as the
    // icon. The gap before the text is thus part of the icon and stays the same in both hover
    // states.
    void render()
    {
        const theme::Theme *t = theme::current();
        const QColor tint = colour(m_button->testAttribute(Qt::WA_UnderMouse) ? t->textPrimary : t->textTertiary);
        const QPixmap glyph = icons::pixmap(m_iconPath, tint, kEntryIconSize);
        // A glyph that failed to load has no ratio of its own, so the button's is used. The empty
        // canvas is still set as the icon, which keeps this entry's text in line with the others.
        const double ratio = glyph.isNull() ? m_button->devicePixelRatioF() : glyph.devicePixelRatio();
        // The canvas is sized in device pixels: at a ratio of 1.5 the 24 x 16 canvas becomes 36 x
        // 24. Rounding matters for ratios that give fractions, such as 1.1, where 26.4 x 17.6
        // becomes 26 x 18.
        QPixmap canvas(QSize(int(std::lround(kEntryIconCanvas.width() * ratio)),
                             int(std::lround(kEntryIconCanvas.height() * ratio))));
        // Set before painting, so that the painter works in logical pixels and the glyph keeps its
        // 16 px size on the canvas.
        canvas.setDevicePixelRatio(ratio);
        // A new QPixmap has undefined content; without the fill, the gap beside the glyph could
        // show leftovers.
        canvas.fill(Qt::transparent);
        if (!glyph.isNull()) {
            QPainter painter(&canvas);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                                   | QPainter::SmoothPixmapTransform);
            painter.drawPixmap(QPoint(0, 0), glyph);
        }
        m_button->setIcon(QIcon(canvas));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Qt has set the under-mouse flag by the time these arrive.
        if (watched == m_button && (event->type() == QEvent::Enter || event->type() == QEvent::Leave))
            render();
        // The event is only observed. Answering true would keep it from the button, which needs it
        // for its own hover look.
        return false;
    }

private:
    QPushButton *m_button;
    QString m_iconPath;
};

// The callers in buildMenu pass an empty text; retranslateUi supplies the label, at the start and
// after each language change.
QPushButton *makeMenuItem(const QString &iconPath, const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize(kEntryIconCanvas);
    button->setMinimumHeight(36);
    button->setFont(typography::bodyStrong());
    button->installEventFilter(new MenuItemHoverSync(button, iconPath, button));
    theme::bindStyleSheet(button, [] {
        const theme::Theme *t = theme::current();
        // The first three arg() calls fill the text colour, the 8 px radius and the 12 px side
        // padding. The last one fills the three remaining markers together, and %5 occurs twice,
        // so the hover and pressed states share one text colour.
        return QStringLiteral("QPushButton {  background: transparent;  color: %1;  border: none;  "
                              "border-radius: %2px;  padding: 0 %3px;  text-align: left;}"
                              "QPushButton:hover   { background: %4; color: %5; }"
                              "QPushButton:pressed { background: %6; color: %5; }")
            .arg(QLatin1String(t->textPrimary))
            .arg(8)
            .arg(12)
            .arg(QLatin1String(t->hoverOverlay), QLatin1String(t->textPrimary), QLatin1String(t->pressedOverlay));
    });
    return button;
}

QPushButton *makeFooterTextButton(const QString &text, const QFont &font, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(font);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

Sidebar::Sidebar(QWidget *host)
    : SlideOverDrawer(host)
{
    setObjectName(QStringLiteral("Sidebar"));
    setEdge(LeftEdge);
    setMinimumDrawerWidth(kMinimumWidth);
    setWidthFraction(kWidthFraction);
    setScrimEnabled(true);
    setEdgeShadowEnabled(false);
    // The selector names this very frame, so the background does not spread to the child widgets.
    // It matches through the object name set above; changing one means changing the other.
    theme::bindStyleSheet(this, [] {
        return QStringLiteral("QFrame#Sidebar { background: %1; }").arg(QLatin1String(theme::current()->windowBg));
    });

    contentLayout()->setContentsMargins(0, 0, 0, 0);
    contentLayout()->setSpacing(0);

    auto *topRow = new QHBoxLayout;
    topRow->setContentsMargins(12, 12, 12, 0);
    topRow->addStretch();
    m_closeButton = new IconButton(contentWidget());
    m_closeButton->setObjectName(QStringLiteral("SidebarClose"));
    m_closeButton->setButtonSize(28);
    m_closeButton->setSvgIcon(QStringLiteral(":/icons/chevron-left.svg"), 16,
                              [] { return colour(theme::current()->textTertiary); });
    connect(m_closeButton, &QPushButton::clicked, this, &SlideOverDrawer::closeDrawer);
    bindRoundChrome(m_closeButton);
    topRow->addWidget(m_closeButton, 0, Qt::AlignTop);
    contentLayout()->addLayout(topRow);

    m_column = new QVBoxLayout;
    m_column->setContentsMargins(20, 0, 20, 0);
    m_column->setSpacing(0);
    // The stretch factor gives the column all the height that the top row and the footer leave.
    contentLayout()->addLayout(m_column, 1);

    buildAccountCard();
    buildMenu();
    // Has to follow both build steps, which create most of the labels empty. The name and email
    // are not touched here; they stay empty until setAccount.
    retranslateUi();
    i18n::onLanguageChanged(this, [this] { retranslateUi(); });
}

// Lays out the avatar, name and email without any data. setAccount fills them and may be called
// again for another account.
void Sidebar::buildAccountCard()
{
    m_column->addSpacing(16);
    auto *avatarRow = new QHBoxLayout;
    // The avatar keeps 3 px around its circle for the hover ring; this puts the
    // circle itself on the column's edge.
    avatarRow->setContentsMargins(-3, 0, 0, 0);
    m_avatar = new Avatar(kAvatarDiameter, contentWidget());
    m_avatar->setObjectName(QStringLiteral("SidebarAvatar"));
    m_avatar->setClickable(false);
    avatarRow->addWidget(m_avatar);
    avatarRow->addStretch();
    m_column->addLayout(avatarRow);

    m_column->addSpacing(16);
    m_nameLabel = new Text(QString(), Text::Subtitle, Text::Primary, contentWidget());
    m_nameLabel->setObjectName(QStringLiteral("SidebarName"));
    // The name comes from the account, so it is shown letter for letter; with automatic detection,
    // a name that looks like markup would be rendered as rich text. The email below is treated the
    // same way.
    m_nameLabel->setTextFormat(Qt::PlainText);
    m_nameLabel->setWordWrap(true);
    m_column->addWidget(m_nameLabel);

    m_column->addSpacing(8);
    m_emailLabel = new Text(QString(), Text::BodySmallStrong, Text::Tertiary, contentWidget());
    m_emailLabel->setObjectName(QStringLiteral("SidebarEmail"));
    m_emailLabel->setTextFormat(Qt::PlainText);
    m_emailLabel->setWordWrap(true);
    m_column->addWidget(m_emailLabel);

    m_column->addSpacing(28);
    m_column->addWidget(new Divider(contentWidget()));
    m_column->addSpacing(12);
}

// Adds the entries, the two links and the sign-out entry to the column, then puts the footer below
// the column. Each widget gets an object name, and those with translated text are kept as members
// for retranslateUi.
void Sidebar::buildMenu()
{
    QWidget *content = contentWidget();
    auto *entries = new QVBoxLayout;
    entries->setContentsMargins(0, 0, 0, 0);
    entries->setSpacing(6);
    m_playlistsEntry = makeMenuItem(QStringLiteral(":/icons/list-music.svg"), QString(), content);
    m_playlistsEntry->setObjectName(QStringLiteral("SidebarPlaylists"));
    m_settingsEntry = makeMenuItem(QStringLiteral(":/icons/settings.svg"), QString(), content);
    m_settingsEntry->setObjectName(QStringLiteral("SidebarSettings"));
    m_speedTestEntry = makeMenuItem(QStringLiteral(":/icons/gauge.svg"), QString(), content);
    m_speedTestEntry->setObjectName(QStringLiteral("SidebarSpeedTest"));
    m_multiScreenEntry = makeMenuItem(QStringLiteral(":/icons/monitor-play.svg"), QString(), content);
    m_multiScreenEntry->setObjectName(QStringLiteral("SidebarMultiScreen"));
    m_logsEntry = makeMenuItem(QStringLiteral(":/icons/scroll-text.svg"), QString(), content);
    m_logsEntry->setObjectName(QStringLiteral("SidebarLogs"));
    for (QPushButton *entry : {m_playlistsEntry, m_settingsEntry, m_speedTestEntry, m_multiScreenEntry, m_logsEntry})
        entries->addWidget(entry);
    connectEntry(m_playlistsEntry, &Sidebar::playlistsTriggered);
    connectEntry(m_settingsEntry, &Sidebar::settingsTriggered);
    connectEntry(m_speedTestEntry, &Sidebar::speedTestTriggered);
    connectEntry(m_multiScreenEntry, &Sidebar::multiScreenTriggered);
    connectEntry(m_logsEntry, &Sidebar::logsTriggered);
    m_column->addLayout(entries);
    // Takes up the spare height, so the entries stay under the account card and the links and
    // sign-out entry sit at the bottom.
    m_column->addStretch();

    auto *links = new QHBoxLayout;
    links->setContentsMargins(0, 0, 0, 12);
    m_rateAppLink = new Link(QString(), Link::Small, content);
    m_rateAppLink->setObjectName(QStringLiteral("SidebarRateApp"));
    m_rateAppLink->setFont(typography::body());
    m_rateAppLink->setLeadingIcon(QStringLiteral(":/icons/star.svg"));
    m_reportIssueLink = new Link(QString(), Link::Small, content);
    m_reportIssueLink->setObjectName(QStringLiteral("SidebarReportIssue"));
    m_reportIssueLink->setFont(typography::body());
    m_reportIssueLink->setLeadingIcon(QStringLiteral(":/icons/bug.svg"));
    links->addWidget(m_rateAppLink);
    links->addStretch();
    links->addWidget(m_reportIssueLink);
    // The links take the same route as the menu entries: close the drawer, then emit.
    connectEntry(m_rateAppLink, &Sidebar::rateAppTriggered);
    connectEntry(m_reportIssueLink, &Sidebar::reportIssueTriggered);
    m_column->addLayout(links);

    m_column->addWidget(new Divider(content));
    m_column->addSpacing(12);
    m_signOutEntry = makeMenuItem(QStringLiteral(":/icons/log-out.svg"), QString(), content);
    m_signOutEntry->setObjectName(QStringLiteral("SidebarSignOut"));
    connectEntry(m_signOutEntry, &Sidebar::logoutTriggered);
    m_column->addWidget(m_signOutEntry);
    m_column->addSpacing(12);

    auto *footer = new QWidget(content);
    auto *footerRow = new QHBoxLayout(footer);
    footerRow->setContentsMargins(12, 12, 8, 12);
    footerRow->setSpacing(12);

    auto *block = new QHBoxLayout;
    block->setContentsMargins(0, 0, 0, 0);
    block->setSpacing(6);

    auto *logoColumn = new QVBoxLayout;
    logoColumn->setContentsMargins(0, 0, 0, 0);
    logoColumn->setSpacing(0);
    // Equal stretches above and below centre the logo, and the extra 2 px above move it 1 px down.
    // In a row 40 px high, 16 px are left to share: 8 + 2 above the 22 px logo and 8 below.
    logoColumn->addStretch(10);
    logoColumn->addSpacing(2);
    auto *logo = new QLabel(footer);
    logo->setFixedSize(kLogoSide, kLogoSide);
    const double ratio = devicePixelRatioF();
    // Scaled to device pixels and then marked with the ratio, so the logo stays sharp: at a ratio
    // of 2 the picture has 44 px a side and is shown at 22.
    QPixmap logoPixmap =
        QPixmap(QStringLiteral(":/logos/app-icon.png"))
            .scaled(QSize(kLogoSide, kLogoSide) * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    logoPixmap.setDevicePixelRatio(ratio);
    logo->setPixmap(logoPixmap);
    auto *logoOpacity = new QGraphicsOpacityEffect(logo);
    logoOpacity->setOpacity(kLogoOpacity);
    logo->setGraphicsEffect(logoOpacity);
    logoColumn->addWidget(logo, 0, Qt::AlignHCenter);
    logoColumn->addStretch(10);
    block->addLayout(logoColumn);

    auto *textColumnWidget = new QWidget(footer);
    // A fixed vertical policy keeps the name and version lines at their natural height, close
    // together, when the footer row is taller.
    textColumnWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *textColumn = new QVBoxLayout(textColumnWidget);
    textColumn->setContentsMargins(0, 0, 0, 0);
    textColumn->setSpacing(0);
    // The application name is read once, while the drawer is built, so it has to be set before
    // that; setUpApplication does so. It is not translated, which is why retranslateUi leaves this
    // button alone.
    m_appNameButton =
        makeFooterTextButton(QCoreApplication::applicationName(), typography::bodyStrong(), textColumnWidget);
    m_appNameButton->setObjectName(QStringLiteral("SidebarAppName"));
    m_appNameButton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    theme::bindStyleSheet(m_appNameButton, [] {
        return QStringLiteral("QPushButton {  background: transparent;  border: none;  padding: 0;  color: %1;  "
                              "text-align: left;}QPushButton:hover { color: %1; }QPushButton:pressed { color: %1; }")
            .arg(QLatin1String(theme::current()->textTertiary));
    });
    textColumn->addWidget(m_appNameButton);

    auto *versionRowWidget = new QWidget(textColumnWidget);
    versionRowWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *versionRow = new QHBoxLayout(versionRowWidget);
    versionRow->setContentsMargins(0, 0, 0, 0);
    versionRow->setSpacing(0);
    m_versionLabel = new Text(QString(), Text::Caption, Text::Tertiary, versionRowWidget);
    m_versionLabel->setObjectName(QStringLiteral("SidebarVersion"));
    m_aboutButton = makeFooterTextButton(QString(), typography::caption(), versionRowWidget);
    m_aboutButton->setObjectName(QStringLiteral("SidebarAbout"));
    theme::bindStyleSheet(m_aboutButton, [] {
        const theme::Theme *t = theme::current();
        return QStringLiteral("QPushButton {  background: transparent;  border: none;  padding: 0;  color: %1;}"
                              "QPushButton:hover { color: %2; }")
            .arg(QLatin1String(t->textTertiary), QLatin1String(t->accent(theme::currentScheme()).base));
    });
    // The version text ends in a dash and the row has no spacing, so the label and the About
    // button read as one line. The stretch after them keeps both at the left.
    versionRow->addWidget(m_versionLabel);
    versionRow->addWidget(m_aboutButton);
    versionRow->addStretch();
    textColumn->addWidget(versionRowWidget);
    block->addWidget(textColumnWidget, 1);
    footerRow->addLayout(block, 1);

    // The web site opens in the browser; the drawer stays open.
    const auto openHomePage = [] { QDesktopServices::openUrl(app::websiteUrl()); };
    connect(m_appNameButton, &QPushButton::clicked, this, openHomePage);
    connect(m_aboutButton, &QPushButton::clicked, this, openHomePage);

    m_themeButton = new IconButton(footer);
    m_themeButton->setObjectName(QStringLiteral("SidebarTheme"));
    m_themeButton->setButtonSize(32);
    m_themeButton->setSvgIcon(QStringLiteral(":/icons/palette.svg"), 18,
                              [] { return colour(theme::current()->textTertiary); });
    bindRoundChrome(m_themeButton);
    // Closes and emits in the same order as connectEntry, written out here to log the click first.
    connect(m_themeButton, &QPushButton::clicked, this, [this] {
        qCDebug(logger::lcUi).noquote() << QStringLiteral("theme button opening appearance settings");
        closeDrawer();
        emit appearanceTriggered();
    });
    footerRow->addWidget(m_themeButton, 0, Qt::AlignVCenter);

    // The divider and footer go into the outer layout, not the column, so they span the drawer's
    // full width without the column's 20 px side margins.
    contentLayout()->addWidget(new Divider(content));
    contentLayout()->addWidget(footer);
}

// Takes the signal as a member pointer, so one lambda serves every entry that is connected through
// here. The drawer is told to close before the signal goes out, so a receiver that opens a page or
// dialog runs after that call.
void Sidebar::connectEntry(QPushButton *entry, void (Sidebar::*signal)())
{
    connect(entry, &QPushButton::clicked, this, [this, signal] {
        closeDrawer();
        emit(this->*signal)();
    });
}

void Sidebar::retranslateUi()
{
    // The null checks let this run with only part of the widgets built; one that does not exist
    // yet is skipped.
    if (m_closeButton)
        m_closeButton->setToolTip(tr("Close menu"));
    if (m_themeButton)
        m_themeButton->setToolTip(tr("Theme settings"));
    if (m_playlistsEntry)
        m_playlistsEntry->setText(tr("Playlists"));
    if (m_multiScreenEntry)
        m_multiScreenEntry->setText(tr("Multi Screen"));
    if (m_speedTestEntry)
        m_speedTestEntry->setText(tr("Speed Test"));
    if (m_settingsEntry)
        m_settingsEntry->setText(tr("Settings"));
    if (m_logsEntry)
        m_logsEntry->setText(tr("App Logs"));
    if (m_signOutEntry)
        m_signOutEntry->setText(tr("Sign out"));
    if (m_reportIssueLink)
        m_reportIssueLink->setText(tr("Report an Issue"));
    if (m_rateAppLink)
        m_rateAppLink->setText(tr("Rate the App"));
    // The version is put in after translation, so translators handle a single text with a marker
    // and must keep the %1 and the trailing dash.
    if (m_versionLabel)
        m_versionLabel->setText(tr("App version: v%1 - ").arg(QCoreApplication::applicationVersion()));
    if (m_aboutButton)
        m_aboutButton->setText(tr("About"));
}

void Sidebar::toggleSidebar()
{
    if (isOpen())
        closeDrawer();
    else
        openDrawer();
}

// A hidden entry takes no room in the layout, so the entries below move up and leave no gap.
void Sidebar::setPlaylistsItemVisible(bool visible)
{
    m_playlistsEntry->setVisible(visible);
}

// Stores the account, updates the texts, then settles the picture in one of four ways: no URL
// clears it, a cached image is set at once, a download already under way is left to finish, and
// otherwise a new one starts.
void Sidebar::setAccount(const ApiClient::UserFull &user)
{
    m_firstName = user.firstname;
    m_lastName = user.lastname;
    m_email = user.email;
    m_avatarUrl = user.avatar_url;
    // Reads the members assigned just above, so it has to come after them.
    updateAvatarName();

    // Trimming covers missing parts: a first name alone leaves a trailing space, and two empty
    // names leave a single space, which becomes empty and lets the email stand in. Both parts are
    // filled in one arg() call, so a percent marker inside the first name is not replaced by the
    // last name.
    const QString displayName = QStringLiteral("%1 %2").arg(m_firstName, m_lastName).trimmed();
    m_nameLabel->setText(displayName.isEmpty() ? m_email : displayName);
    m_emailLabel->setText(m_email);
    // Without a name the email is already shown in the name's place, so the second line is hidden
    // instead of repeating it.
    m_emailLabel->setVisible(!displayName.isEmpty() && !m_email.isEmpty());

    // A download still on its way for an earlier account must not paint its
    // picture over this one: it is no longer pending.
    if (m_avatarUrl.isEmpty()) {
        m_pendingAvatarUrl.clear();
        m_avatar->clearImage();
        return;
    }
    const QImage cached = cachedAvatarImage(m_avatarUrl);
    if (!cached.isNull()) {
        // Example: the picture for URL A is still loading when an account with the cached URL B
        // arrives. The pending URL becomes empty, so A's late reply no longer matches and B's
        // picture stays.
        m_pendingAvatarUrl.clear();
        m_avatar->setImage(cached);
        return;
    }
    // A download of this URL already on its way will set the picture.
    if (m_avatarUrl != m_pendingAvatarUrl)
        fetchAvatar(m_avatarUrl);
}

// Applies the same rule as the name label, name first and email otherwise, so the avatar and the
// label agree.
void Sidebar::updateAvatarName()
{
    const QString displayName = QStringLiteral("%1 %2").arg(m_firstName, m_lastName).trimmed();
    m_avatar->setName(displayName.isEmpty() ? m_email : displayName);
}

void Sidebar::fetchAvatar(const QString &url)
{
    // Set before the request starts, because the reply is checked against it. A later fetch
    // overwrites it and thereby makes the earlier reply stale.
    m_pendingAvatarUrl = url;
    // The capture copies the URL. The parameter refers to m_avatarUrl, which another setAccount
    // may change before the reply arrives.
    fetchAvatarImage(&m_network, url, this, [this, url](const AvatarPhoto &photo) {
        // A reply for a URL that is no longer the one wanted is dropped.
        if (url != m_pendingAvatarUrl)
            return;
        // Cleared before the result is looked at, so that after a failure the next setAccount with
        // the same URL starts a new download instead of waiting for one that has ended.
        m_pendingAvatarUrl.clear();
        if (!photo.error.isEmpty()) {
            // The error text may contain the address that was requested, so URLs are redacted
            // before it is logged. The avatar keeps what it showed before.
            qCDebug(logger::lcNetwork).noquote()
                << QStringLiteral("avatar fetch failed error=%1").arg(logger::redactUrlsInText(photo.error));
            return;
        }
        // No error but no image either: the reply arrived and could not be turned into a picture.
        if (photo.image.isNull()) {
            qCDebug(logger::lcNetwork).noquote() << QStringLiteral("avatar fetch failed reason=decode");
            return;
        }
        // Only a decoded picture enters the cache, under the URL it was requested with, where the
        // lookup in setAccount finds it.
        cacheAvatarImage(url, photo.image);
        m_avatar->setImage(photo.image);
    });
}

} // namespace xui
