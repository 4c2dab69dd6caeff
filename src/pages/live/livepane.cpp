// Stand-in until the live TV page lands: constructs, answers every call with nothing.
#include "pages/live/livepane.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace xui {

LivePane::LivePane(storage::PlaylistDb *, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LivePane"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_searchField = new QLineEdit(this);
    m_searchField->setFocusPolicy(Qt::ClickFocus);
    layout->addWidget(m_searchField);
    layout->addStretch(1);
}

void LivePane::showCategory(const storage::CategoryRow &) {}
void LivePane::playInlinePreview(const player::PlaybackContext &, const storage::ContentRow &) {}
void LivePane::revealChannel(int) {}
void LivePane::clearSelection() {}
void LivePane::clearBrowse() {}
void LivePane::clearChannels() {}
void LivePane::showChannelList(bool) {}
void LivePane::showEmptyState() {}
void LivePane::refreshEpg() {}
void LivePane::refreshFavoriteState() {}
void LivePane::setShowEpg(bool) {}
void LivePane::setSettingsScope(const QString &) {}
void LivePane::setGuideDrawer(EpgGuideDrawer *) {}

QLineEdit *LivePane::searchField() const
{
    return m_searchField;
}

void LivePane::setLockedCategoryCheck(std::function<bool(const storage::CategoryRow &)>) {}
void LivePane::warmupPlayer() {}
void LivePane::stopPreview() {}
void LivePane::releasePreview() {}

} // namespace xui
