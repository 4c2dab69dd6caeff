/*
 * Builds a popup of five entries that are created without a label and then named together by
 * retranslate, which runs again on each language change. A click goes from the entry's button
 * through one shared handler, which closes the popup and emits the signal handed in for that
 * entry. Nothing here acts on a playlist; that is left to whoever receives the signals.
 */
#include "pages/dashboard/playlistmenu.h"

#include <QPushButton>

#include "i18n/i18n.h"

namespace xui {

namespace {

constexpr int kContentWidth = 180;

} // namespace

PlaylistMenu::PlaylistMenu(QWidget *parent)
    : PopupMenuBase(QStringLiteral("PlaylistMenu"), kContentWidth, parent)
{
    m_edit = addEntry(QStringLiteral(":/icons/pencil.svg"), MenuItemButton::Normal, &PlaylistMenu::editTriggered);
    m_reloadCache =
        addEntry(QStringLiteral(":/icons/refresh-cw.svg"), MenuItemButton::Normal, &PlaylistMenu::reloadCacheTriggered);
    m_deleteCache = addEntry(QStringLiteral(":/icons/database-zap.svg"), MenuItemButton::Normal,
                             &PlaylistMenu::deleteCacheTriggered);
    m_deleteSettings = addEntry(QStringLiteral(":/icons/settings.svg"), MenuItemButton::Normal,
                                &PlaylistMenu::deleteSettingsTriggered);
    addSpacing();
    addDivider();
    addSpacing();
    m_delete =
        addEntry(QStringLiteral(":/icons/trash-2.svg"), MenuItemButton::Destructive, &PlaylistMenu::deleteTriggered);

    // Has to follow the last addEntry, since retranslate uses all five entry pointers without a
    // check.
    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
}

QPushButton *PlaylistMenu::addEntry(const QString &iconPath, MenuItemButton::Kind kind,
                                    void (PlaylistMenu::*triggered)())
{
    // The label stays empty here, so that retranslate is the one place that sets texts.
    QPushButton *entry = addItem(iconPath, QString(), kind);
    connect(entry, &QPushButton::clicked, this, [this, triggered] {
        // The request may open a dialog; the menu is gone before it does.
        close();
        emit(this->*triggered)();
    });
    return entry;
}

void PlaylistMenu::retranslate()
{
    m_edit->setText(tr("Edit"));
    m_reloadCache->setText(tr("Reload cache"));
    m_deleteCache->setText(tr("Delete cache"));
    m_deleteSettings->setText(tr("Delete settings"));
    m_delete->setText(tr("Delete"));
}

} // namespace xui
