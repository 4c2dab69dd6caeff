// Renderer discovery and casting on the controller. libVLC's discovery events arrive in
// onVlcEvent; the device list, the cast target and the signals live on the GUI thread.
#include "player/engine/vlccontroller.h"

#include <vlc/vlc.h>

#include "logger/logger.h"
#include "player/engine/libvlcapi.h"

namespace player {

namespace {

// Finds casting devices through libVLC's renderer discovery, keeps them in `m_renderers` under
// display names, and points the player at one of them or back at local output. Each entry holds a
// reference to its item, given up when the device goes or in `releaseRenderers`. The names sent
// out with `renderersChanged` are the keys `castToRenderer` looks up. libVLC applies a renderer
// when playback starts, so a switch in either direction stops the player, sets the renderer and
// then reopens the current URL.
constexpr char kFallbackDiscoverer[] = "microdns";

} // namespace

// With "TV" and "TV (2)" taken, a new "TV" becomes "TV (3)"; a number freed by a device that left
// is given out again.
QString VlcController::uniqueDeviceName(const QString &name, const QStringList &taken)
{
    QString candidate = name;
    for (int n = 2; taken.contains(candidate); ++n)
        candidate = QStringLiteral("%1 (%2)").arg(name).arg(n);
    return candidate;
}

// Does nothing while a discoverer exists. On failure `m_discoverer` is left null, so a later call
// can try again.
void VlcController::startRendererDiscovery()
{
    if (!m_api || !m_instance || !m_api->libvlc_renderer_discoverer_new || !m_api->libvlc_renderer_discoverer_start
        || !m_api->libvlc_renderer_discoverer_event_manager || !m_api->libvlc_event_attach) {
        qCInfo(logger::lcPlayer).noquote() << QStringLiteral("renderer discovery unavailable missing symbols");
        return;
    }
    if (m_discoverer)
        return;

    QString backend;
    if (m_api->libvlc_renderer_discoverer_list_get && m_api->libvlc_renderer_discoverer_list_release) {
        libvlc_rd_description_t **services = nullptr;
        const size_t count = m_api->libvlc_renderer_discoverer_list_get(m_instance, &services);
        // The first service that yields a discoverer wins: setting `m_discoverer` ends the loop.
        for (size_t i = 0; services && i < count && !m_discoverer; ++i) {
            if (!services[i] || !services[i]->psz_name)
                continue;
            m_discoverer = m_api->libvlc_renderer_discoverer_new(m_instance, services[i]->psz_name);
            if (m_discoverer)
                backend = QString::fromUtf8(services[i]->psz_name);
        }
        // libVLC wants the list back with the count it came with; `backend` already has its own
        // copy of the name.
        if (services)
            m_api->libvlc_renderer_discoverer_list_release(services, count);
    }
    if (!m_discoverer) {
        backend = QString::fromLatin1(kFallbackDiscoverer);
        m_discoverer = m_api->libvlc_renderer_discoverer_new(m_instance, kFallbackDiscoverer);
        if (!m_discoverer) {
            qCWarning(logger::lcPlayer).noquote()
                << QStringLiteral("renderer discovery create failed (no discoverer module)");
            return;
        }
    }

    // The callbacks go on before the start, so that a device found at once is not missed. They sit
    // on the discoverer's own event manager, apart from the player events of `attachEvents`.
    if (libvlc_event_manager_t *manager = m_api->libvlc_renderer_discoverer_event_manager(m_discoverer)) {
        m_api->libvlc_event_attach(manager, libvlc_RendererDiscovererItemAdded, &VlcController::onVlcEvent, this);
        m_api->libvlc_event_attach(manager, libvlc_RendererDiscovererItemDeleted, &VlcController::onVlcEvent, this);
    }

    const int rc = m_api->libvlc_renderer_discoverer_start(m_discoverer);
    if (rc != 0) {
        qCWarning(logger::lcPlayer).noquote() << QStringLiteral("renderer discovery start failed rc=%1").arg(rc);
        if (m_api->libvlc_renderer_discoverer_release)
            m_api->libvlc_renderer_discoverer_release(m_discoverer);
        m_discoverer = nullptr;
        return;
    }
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("renderer discovery started backend=%1").arg(backend);
}

void VlcController::stopRendererDiscovery()
{
    if (!m_api || !m_discoverer)
        return;
    if (m_api->libvlc_renderer_discoverer_stop)
        m_api->libvlc_renderer_discoverer_stop(m_discoverer);
    if (m_api->libvlc_renderer_discoverer_release)
        m_api->libvlc_renderer_discoverer_release(m_discoverer);
    m_discoverer = nullptr;
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("renderer discovery stopped");
}

void VlcController::releaseRenderers()
{
    if (m_api && m_api->libvlc_renderer_item_release) {
        for (libvlc_renderer_item_t *item : std::as_const(m_renderers)) {
            if (item)
                m_api->libvlc_renderer_item_release(item);
        }
    }
    // The pointers go along with their references, so no later lookup can return a released item.
    m_renderers.clear();
}

// `item` arrives with a reference already taken in `onVlcEvent`; this method either stores it in
// `m_renderers` or releases it.
void VlcController::onRendererAdded(libvlc_renderer_item_t *item, const QString &name, int flags)
{
    if (!item)
        return;
    // A call posted before teardown began can still run during it, and its reference must not end
    // up in the list.
    if (m_destroying.load()) {
        if (m_api && m_api->libvlc_renderer_item_release)
            m_api->libvlc_renderer_item_release(item);
        return;
    }
    const QString key = uniqueDeviceName(name, m_renderers.keys());
    m_renderers.insert(key, item);
    qCInfo(logger::lcPlayer).noquote()
        << QStringLiteral("cast device available name=\"%1\" flags=%2").arg(key).arg(flags);
    emit renderersChanged(m_renderers.keys());
}

// `item` is only an address to compare until it matches an entry; the reference held by that entry
// keeps the address from being reused for another device. A device that was never stored, such as
// one without video, matches nothing and is ignored.
void VlcController::onRendererRemoved(libvlc_renderer_item_t *item)
{
    QString key;
    bool found = false;
    for (auto it = m_renderers.cbegin(); it != m_renderers.cend(); ++it) {
        if (it.value() == item) {
            key = it.key();
            found = true;
            break;
        }
    }
    if (!found || key.isEmpty())
        return;
    m_renderers.remove(key);
    if (m_api && m_api->libvlc_renderer_item_release)
        m_api->libvlc_renderer_item_release(item);
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("cast device gone name=\"%1\"").arg(key);
    // Losing the device in use falls back to local output, and `castingChanged` goes out before
    // the shortened list does.
    if (m_castTarget == key)
        stopCasting();
    emit renderersChanged(m_renderers.keys());
}

void VlcController::castToRenderer(const QString &deviceName)
{
    if (!m_api || !m_player || !m_api->libvlc_media_player_set_renderer) {
        qCWarning(logger::lcPlayer).noquote() << QStringLiteral("cast set_renderer unavailable");
        return;
    }
    libvlc_renderer_item_t *item = m_renderers.value(deviceName, nullptr);
    if (!item) {
        qCWarning(logger::lcPlayer).noquote() << QStringLiteral("cast device not found name=\"%1\"").arg(deviceName);
        return;
    }
    m_api->libvlc_media_player_stop(m_player);
    const int rc = m_api->libvlc_media_player_set_renderer(m_player, item);
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("cast set_renderer name=\"%1\" rc=%2").arg(deviceName).arg(rc);
    if (rc == 0) {
        m_castTarget = deviceName;
        // Without a URL there is nothing to reopen; the renderer stays set on the player for a
        // later start.
        if (!m_url.isEmpty()) {
            reloadMedia(m_url, m_mediaOptions);
            play();
        }
        emit castingChanged(m_castTarget);
        return;
    }
    qCWarning(logger::lcPlayer).noquote() << QStringLiteral("cast set_renderer failed name=\"%1\"").arg(deviceName);
    // A null renderer means local output, so the stream stopped above can resume on this machine.
    m_api->libvlc_media_player_set_renderer(m_player, nullptr);
    if (!m_url.isEmpty()) {
        reloadMedia(m_url, m_mediaOptions);
        play();
    }
}

void VlcController::stopCasting()
{
    if (!m_api || !m_player || m_castTarget.isEmpty())
        return;
    // Cleared before the signal, so a slot that calls `stopCasting` again finds no target and
    // returns.
    m_castTarget.clear();
    emit castingChanged(QString());
    if (m_api->libvlc_media_player_set_renderer) {
        m_api->libvlc_media_player_stop(m_player);
        m_api->libvlc_media_player_set_renderer(m_player, nullptr);
        if (!m_url.isEmpty()) {
            reloadMedia(m_url, m_mediaOptions);
            play();
        }
    }
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("cast stopped reverted to local");
}

} // namespace player
