/*
 * Draws a heart button from three pieces of state (favourite, icon-only and busy), which refresh()
 * turns into text, icon and tooltip. The setters store their part and call refresh(), as do theme
 * and language changes. A click changes no state here: it emits favoriteToggled(), and the heart
 * turns once setFavorite is called.
 */
#include "xui/favoritebutton.h"

#include "i18n/i18n.h"
#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"

namespace xui {

namespace {

constexpr int kTextFormHeart = 18;
constexpr int kFavoriteButtonMinimumHeight = 32;

} // namespace

FavoriteButton::FavoriteButton(QWidget *parent)
    : QPushButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setIconSize(QSize(kTextFormHeart, kTextFormHeart));
    setMinimumHeight(kFavoriteButtonMinimumHeight);
    setFont(typography::bodyStrong());
    theme::bindStyleSheet(this, [] {
        const theme::Theme *t = theme::current();
        return QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %3; border-radius: 8px;"
                              " padding: 0px 20px; }"
                              " QPushButton:hover { background: %4; }"
                              " QPushButton:pressed { background: %5; }"
                              " QPushButton:disabled { color: %6; }")
            .arg(QLatin1String(t->windowBg), QLatin1String(t->textPrimary), QLatin1String(t->border),
                 QLatin1String(t->chromeBg), QLatin1String(t->chromeHoverBg), QLatin1String(t->textMuted));
    });
    // The busy check stands beside the disabled state, so a click asks for nothing while busy even
    // if the button was enabled from outside.
    connect(this, &QPushButton::clicked, this, [this] {
        if (!m_busy)
            emit favoriteToggled();
    });
    // The heart is a finished pixmap and the texts are stored strings, so neither follows a theme
    // or language change until refresh() makes them again.
    theme::onAppearanceChanged(this, [this] { refresh(); });
    i18n::onLanguageChanged(this, [this] { refresh(); });
    refresh();
}

void FavoriteButton::setIconOnly(bool on, int size, int iconSize)
{
    m_iconOnly = on;
    m_buttonSize = size;
    m_iconSize = iconSize;
    if (on) {
        setFixedSize(size, size);
        setIconSize(QSize(iconSize, iconSize));
        // Half the side rounds the square to a circle: a size of 32 gives a radius of 16.
        const int radius = size / 2;
        theme::bindStyleSheet(this, [radius] {
            const theme::Theme *t = theme::current();
            return QStringLiteral("QPushButton { background: transparent; border: none; border-radius: %1px;"
                                  " padding: 0px; }"
                                  " QPushButton:hover { background: %2; }"
                                  " QPushButton:pressed { background: %3; }"
                                  " QPushButton:disabled { color: %4; }")
                .arg(QString::number(radius), QLatin1String(t->hoverOverlay), QLatin1String(t->pressedOverlay),
                     QLatin1String(t->textMuted));
        });
    }
    refresh();
}

void FavoriteButton::setFavorite(bool on)
{
    // While busy the new state is kept for clearBusy; the busy text stays.
    if (on == m_favorite && !m_busy)
        return;
    m_favorite = on;
    refresh();
}

void FavoriteButton::setBusy(const QString &text)
{
    m_busy = true;
    m_busyText = text;
    setEnabled(false);
    refresh();
}

void FavoriteButton::clearBusy()
{
    // With no busy state to end, the button's enabled state is left as the owner set it.
    if (!m_busy)
        return;
    m_busy = false;
    setEnabled(true);
    refresh();
}

void FavoriteButton::refresh()
{
    // Busy goes before the favourite state. A setFavorite made meanwhile is stored, and the
    // refresh in clearBusy draws it.
    if (m_busy) {
        setText(m_busyText);
        setIcon(QIcon());
        setToolTip(QString());
        return;
    }
    // m_iconSize counts in the icon-only form alone; the form with text keeps its 18 px heart.
    const int side = m_iconOnly ? m_iconSize : kTextFormHeart;
    const QSize size(side, side);
    setIcon(QIcon(m_favorite ? icons::heartFilledPixmap(size) : icons::heartPixmap(size)));
    if (m_iconOnly)
        setText(QString());
    else
        // The leading blank keeps the text off the heart.
        setText(QLatin1Char(' ') + (m_favorite ? tr("Saved") : tr("Favorite")));
    setToolTip(m_favorite ? tr("Remove from favorites") : tr("Add to favorites"));
}

} // namespace xui
