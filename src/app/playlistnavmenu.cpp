/*
 * Fills the menu once, in the constructor, from the list passed in; the menu keeps no copy of it.
 * Only the exit entry is kept as a member, because its text is the only one that changes with the
 * language.
 */
#include "app/playlistnavmenu.h"

#include <QPushButton>

#include "i18n/i18n.h"

namespace xui {

namespace {

constexpr int kContentWidth = 220;

} // namespace

PlaylistNavMenu::PlaylistNavMenu(const QList<std::pair<int, QString>> &playlists, int currentId, QWidget *parent)
    : PopupMenuBase(QStringLiteral("PlaylistNavMenu"), kContentWidth, parent)
{
    for (const auto &[id, name] : playlists) {
        if (id == currentId) {
            QPushButton *item = addAccentItem(QStringLiteral(":/icons/check.svg"), name);
            connect(item, &QPushButton::clicked, this, [this] { close(); });
            continue;
        }
        QPushButton *item = addItem(QStringLiteral(":/icons/list-music.svg"), name, MenuItemButton::Normal);
        // A lambda in C++17 cannot capture a structured binding, so the id is copied into a plain
        // variable first.
        const int playlistId = id;
        connect(item, &QPushButton::clicked, this, [this, playlistId] {
            close();
            emit switchTriggered(playlistId);
        });
    }
    // With no playlists the exit entry stands alone, without a divider above it.
    if (!playlists.isEmpty()) {
        addSpacing();
        addDivider();
        addSpacing();
    }
    m_exitItem = addItem(QStringLiteral(":/icons/log-out.svg"), tr("Exit playlist"), MenuItemButton::Normal);
    m_exitItem->setObjectName(QStringLiteral("PlaylistNavExit"));
    connect(m_exitItem, &QPushButton::clicked, this, [this] {
        close();
        emit exitTriggered();
    });
    retranslateUi();
    i18n::onLanguageChanged(this, [this] { retranslateUi(); });
}

void PlaylistNavMenu::retranslateUi()
{
    m_exitItem->setText(tr("Exit playlist"));
}

} // namespace xui
