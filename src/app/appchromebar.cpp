/*
 * Draws the bar with a menu button at the left and, at the right, a button naming the current
 * playlist. setPlaylists() stores the list that openPlaylistMenu() later shows and hides the title
 * button when the current playlist has no name to show. setUpdating() swaps the button's icon for
 * a blank one and lays a spinner over the gap. User choices leave the bar as signals; it does not
 * switch playlists itself.
 */
#include "app/appchromebar.h"

#include <cmath>

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>

#include "app/playlistnavmenu.h"
#include "i18n/i18n.h"
#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/button.h"
#include "xui/iconbutton.h"
#include "xui/rotatingicon.h"

namespace xui {

namespace {

constexpr int kMenuButtonSide = 32;
constexpr int kMenuIconSize = 18;
constexpr int kTitleMaxWidth = 280;
constexpr int kTitleIconSize = 14;
// Room the button keeps beside the name: its icon, padding and gap.
constexpr int kTitleReserve = 48;
// Where the small button draws its icon.
constexpr int kTitleIconInset = 14;
constexpr double kSpinnerAlpha = 0.95;

QColor accentBase()
{
    return theme::parseColor(theme::current()->accent(theme::currentScheme()).base);
}

} // namespace

AppChromeBar::AppChromeBar(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AppChromeBar"));
    // A plain QWidget subclass does not paint a style sheet background without this attribute. The
    // sheet selects by object name, so the background does not spread to the child widgets.
    setAttribute(Qt::WA_StyledBackground);
    theme::bindStyleSheet(this, [] {
        return QStringLiteral("QWidget#AppChromeBar { background: %1; }")
            .arg(QLatin1String(theme::current()->windowBg));
    });

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 12, 12, 8);
    row->setSpacing(0);

    m_menuButton = new IconButton(this);
    m_menuButton->setObjectName(QStringLiteral("AppChromeMenuButton"));
    m_menuButton->setButtonSize(kMenuButtonSide);
    m_menuButton->setChromeVariant(IconButton::Ghost);
    m_menuButton->setSvgIcon(QStringLiteral(":/icons/menu.svg"), kMenuIconSize);
    connect(m_menuButton, &QPushButton::clicked, this, &AppChromeBar::menuRequested);
    row->addWidget(m_menuButton, 0, Qt::AlignVCenter);
    row->addStretch();

    m_titleButton = new Button(QString(), Button::Ghost, Button::Small, this);
    m_titleButton->setObjectName(QStringLiteral("AppChromeTitleButton"));
    m_titleButton->setMaximumWidth(kTitleMaxWidth);
    m_titleButton->setFont(typography::body());
    m_titleButton->setIconSize(QSize(kTitleIconSize, kTitleIconSize));
    m_titleButton->installEventFilter(this);
    refreshPlaylistIcon();
    theme::onAppearanceChanged(m_titleButton, [this] { refreshPlaylistIcon(); });
    m_titleButton->hide();
    connect(m_titleButton, &QPushButton::clicked, this, [this] { openPlaylistMenu(); });
    row->addWidget(m_titleButton, 0, Qt::AlignVCenter);

    // The spinner lies on the title button outside any layout, so placeUpdatingIcon() must
    // position it by hand. It lets mouse events through, so a click on it still opens the playlist
    // menu.
    m_updatingIcon = new RotatingIcon(m_titleButton, kTitleIconSize);
    m_updatingIcon->setObjectName(QStringLiteral("AppChromeUpdatingIcon"));
    m_updatingIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
    const auto renderSpinner = [this] {
        QColor tint = accentBase();
        tint.setAlphaF(float(kSpinnerAlpha));
        m_updatingIcon->setPixmap(
            icons::pixmap(QStringLiteral(":/icons/loader-circle.svg"), tint, QSize(kTitleIconSize, kTitleIconSize)));
    };
    renderSpinner();
    theme::onAppearanceChanged(m_updatingIcon, renderSpinner);
    m_updatingIcon->hide();

    retranslateUi();
    i18n::onLanguageChanged(this, [this] { retranslateUi(); });
}

void AppChromeBar::retranslateUi()
{
    m_menuButton->setToolTip(tr("Menu"));
    m_updatingIcon->setToolTip(tr("Your playlist is updating"));
    m_menuButton->setSvgIcon(QStringLiteral(":/icons/menu.svg"), kMenuIconSize);
}

void AppChromeBar::refreshPlaylistIcon()
{
    if (m_updating) {
        // The slot stays free for the spinner drawn over it.
        const double ratio = m_titleButton->devicePixelRatioF();
        // The pixmap is sized in device pixels: at a ratio of 1.5, 14 becomes 21, and setting the
        // ratio makes it measure 14 again in the layout. The blank icon keeps the name from
        // shifting when the spinner comes and goes.
        QPixmap blank(QSize(int(std::lround(kTitleIconSize * ratio)), int(std::lround(kTitleIconSize * ratio))));
        blank.setDevicePixelRatio(ratio);
        blank.fill(Qt::transparent);
        m_titleButton->setIcon(QIcon(blank));
        return;
    }
    m_titleButton->setIcon(QIcon(
        icons::pixmap(QStringLiteral(":/icons/list-music.svg"), accentBase(), QSize(kTitleIconSize, kTitleIconSize))));
}

void AppChromeBar::setPlaylists(const QList<std::pair<int, QString>> &playlists, int currentId)
{
    // An open menu was built from the old list and selection, so it is closed when either changes;
    // an identical update leaves it open.
    if (m_menu && (playlists != m_playlists || currentId != m_currentPlaylist))
        m_menu->close();
    m_playlists = playlists;
    m_currentPlaylist = currentId;
    QString name;
    for (const auto &[id, entryName] : playlists) {
        if (id == currentId) {
            name = entryName;
            break;
        }
    }
    if (name.isEmpty()) {
        m_titleButton->hide();
        return;
    }
    // With the maximum width of 280, an icon of 14 and a reserve of 48, the name gets 218 pixels.
    const int room = qMax(0, m_titleButton->maximumWidth() - m_titleButton->iconSize().width() - kTitleReserve);
    // Eliding comes before the ampersands are doubled, so the doubled marks neither count towards
    // the width nor get cut in half. "Rock & Pop" is set as "Rock && Pop" and shows as typed.
    const QString elided = QFontMetrics(m_titleButton->font()).elidedText(name, Qt::ElideRight, room);
    // A push button reads '&' as a shortcut mark; the name keeps its ampersands.
    m_titleButton->setText(QLatin1Char(' ') + QString(elided).replace(QLatin1Char('&'), QLatin1String("&&")));
    // The account's text is never read as markup: escaped inside rich text it
    // shows exactly as typed.
    m_titleButton->setToolTip(QStringLiteral("<qt>%1</qt>").arg(name.toHtmlEscaped()));
    m_titleButton->show();
}

void AppChromeBar::setUpdating(bool updating)
{
    if (updating == m_updating)
        return;
    m_updating = updating;
    // refreshPlaylistIcon() chooses the icon by m_updating, so the flag has to be stored first.
    refreshPlaylistIcon();
    if (updating) {
        placeUpdatingIcon();
        m_updatingIcon->show();
        m_updatingIcon->raise();
        m_updatingIcon->start();
    } else {
        m_updatingIcon->stop();
        m_updatingIcon->hide();
    }
}

void AppChromeBar::placeUpdatingIcon()
{
    // Centres the spinner vertically: a button 32 high and a spinner 14 high leave 18, so it sits
    // at 9. A button no taller than the spinner puts it at 0.
    const int spare = m_titleButton->height() - m_updatingIcon->height();
    m_updatingIcon->move(kTitleIconInset, spare > 0 ? spare / 2 : 0);
}

bool AppChromeBar::eventFilter(QObject *watched, QEvent *event)
{
    // The button's height can change while the spinner is visible, so it is placed again. The
    // event is only observed and goes on to the button as usual.
    if (watched == m_titleButton && m_updating && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        placeUpdatingIcon();
    return QWidget::eventFilter(watched, event);
}

void AppChromeBar::openPlaylistMenu()
{
    if (m_playlists.isEmpty() || !m_titleButton)
        return;
    if (m_menu)
        m_menu->close();
    auto *menu = new PlaylistNavMenu(m_playlists, m_currentPlaylist, this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    m_menu = menu;
    connect(menu, &PlaylistNavMenu::switchTriggered, this, &AppChromeBar::switchPlaylistRequested);
    connect(menu, &PlaylistNavMenu::exitTriggered, this, &AppChromeBar::exitPlaylistRequested);
    // The menu needs its final size before it is placed, because its width sets the left edge:
    // with the button's right edge at 900 and a menu 240 wide, it starts at 660 and both right
    // edges line up.
    menu->adjustSize();
    const QPoint corner = m_titleButton->mapToGlobal(QPoint(m_titleButton->width(), m_titleButton->height()));
    menu->move(corner.x() - menu->width(), corner.y());
    menu->show();
}

} // namespace xui
