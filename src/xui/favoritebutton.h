#pragma once

#include <QPushButton>
#include <QString>

namespace xui {

// The heart that shows whether an item is a favourite: outlined when it is not,
// filled in the theme's favourite colour when it is. A click only asks: it emits
// favoriteToggled(), and the owner stores the change and calls setFavorite.
class FavoriteButton : public QPushButton {
    Q_OBJECT

public:
    explicit FavoriteButton(QWidget *parent = nullptr);

    bool isFavorite() const { return m_favorite; }
    bool isIconOnly() const { return m_iconOnly; }
    bool isBusy() const { return m_busy; }
    int buttonSize() const { return m_buttonSize; }
    int heartSize() const { return m_iconSize; }
    QString busyText() const { return m_busyText; }

    // With `on`, a size × size square showing only an iconSize heart. Turning it
    // off again keeps the square and its style.
    void setIconOnly(bool on, int size, int iconSize);
    void setFavorite(bool on);
    // Shows `text` instead of the heart and disables the button until clearBusy.
    void setBusy(const QString &text);
    void clearBusy();

signals:
    void favoriteToggled();

private:
    void refresh();

    bool m_favorite = false;
    bool m_iconOnly = false;
    bool m_busy = false;
    int m_buttonSize = 32;
    int m_iconSize = 18;
    QString m_busyText;
};

} // namespace xui
