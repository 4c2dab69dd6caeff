#include "pages/detail/trailerwindow.h"

#include <QDesktopServices>
#include <QUrlQuery>
#include <QVBoxLayout>

#include "logger/logger.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/toast.h"

namespace xui {

namespace {

// The video-sharing service: its watch page's host, its short-link host, and
// the name its other hosts (embeds, mobile, music) contain.
constexpr QLatin1StringView kWatchHost("www.youtube.com");
constexpr QLatin1StringView kShortHost("youtu.be");
constexpr QLatin1StringView kServiceName("youtube");
constexpr int kToastMs = 3000;

QString withScheme(const QString &link)
{
    return link.contains(QLatin1String("://")) ? link : QStringLiteral("https://") + link;
}

bool isBareId(const QString &link)
{
    return !link.contains(QLatin1Char('/')) && !link.contains(QLatin1Char('.')) && !link.contains(QLatin1Char(' '));
}

// A warning toast over the window of the page that asked for the trailer.
void warnOver(const QWidget *trailer, const QString &text)
{
    QWidget *page = trailer->parentWidget();
    Toast::showMessage(page ? page->window() : nullptr, text, Toast::Warning, kToastMs);
}

} // namespace

TrailerWindow::TrailerWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("TrailerWindow"));
    setAttribute(Qt::WA_DeleteOnClose, true);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(tr("Trailer"));
    resize(768, 432);
    setMinimumSize(480, 270);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::All, QPalette::Window, theme::parseColor(theme::current()->videoBg));
    setPalette(palette);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

QString TrailerWindow::videoIdOf(const QString &link)
{
    const QString trimmed = link.trimmed();
    if (trimmed.isEmpty())
        return QString();
    if (isBareId(trimmed))
        return trimmed;
    const QUrl url(withScheme(trimmed));
    const QString host = url.host(QUrl::FullyDecoded);
    const QString path = url.path(QUrl::FullyDecoded);
    if (host.contains(kShortHost))
        return path.mid(1);
    if (!host.contains(kServiceName))
        return QString();
    for (const QLatin1StringView prefix : {QLatin1StringView("/embed/"), QLatin1StringView("/shorts/")}) {
        if (path.startsWith(prefix))
            return path.mid(prefix.size());
    }
    const QUrlQuery query(url);
    return query.hasQueryItem(QStringLiteral("v")) ? query.queryItemValue(QStringLiteral("v"), QUrl::FullyDecoded)
                                                   : QString();
}

QUrl TrailerWindow::targetFor(const QString &link)
{
    const QString trimmed = link.trimmed();
    if (trimmed.isEmpty())
        return QUrl();
    const QString id = videoIdOf(trimmed);
    if (!id.isEmpty()) {
        // The id goes into the address encoded: a slash, an ampersand or a
        // hash from the provider stays part of the id.
        return QUrl::fromEncoded(QByteArray("https://") + kWatchHost.latin1() + QByteArray("/watch?v=")
                                     + QUrl::toPercentEncoding(id),
                                 QUrl::StrictMode);
    }
    const QUrl url(withScheme(trimmed));
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return QUrl();
    return url;
}

void TrailerWindow::openTrailer(const QString &link, const QString &title)
{
    const QString trimmed = link.trimmed();
    if (trimmed.isEmpty()) {
        qCWarning(logger::lcPlayer).noquote() << QStringLiteral("trailer open skipped: empty url");
        deleteLater();
        return;
    }
    setWindowTitle(title.isEmpty() ? tr("Trailer") : QStringLiteral("%1 (%2)").arg(title, tr("Trailer")));
    const QUrl target = targetFor(trimmed);
    if (!target.isValid()) {
        // Only web pages open from provider data: never a local file, a share
        // or another program's scheme.
        qCWarning(logger::lcPlayer).noquote()
            << QStringLiteral("trailer open refused url=%1").arg(logger::redactUrl(QUrl(trimmed, QUrl::TolerantMode)));
        warnOver(this, tr("This trailer link cannot be opened."));
        deleteLater();
        return;
    }
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("trailer open url=%1").arg(logger::redactUrl(target));
    if (!QDesktopServices::openUrl(target)) {
        // The desktop found nothing to open it with (no browser set up): say so.
        qCWarning(logger::lcPlayer).noquote()
            << QStringLiteral("trailer open failed url=%1").arg(logger::redactUrl(target));
        warnOver(this, tr("The trailer could not be opened in a web browser."));
    }
    deleteLater();
}

} // namespace xui
