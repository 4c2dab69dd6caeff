#pragma once

#include <QUrl>
#include <QWidget>

namespace xui {

// Opens a movie's or series' trailer link in the system browser: a link of the
// video-sharing service (watch, short, embed or shorts link, or a bare video
// id) becomes the service's watch page; any other web link opens as it is.
// Only http and https are ever opened: anything else is refused with a toast,
// and a toast also tells when the desktop could not open the address.
// The window itself is never shown; it deletes itself after the one call.
class TrailerWindow : public QWidget {
    Q_OBJECT

public:
    explicit TrailerWindow(QWidget *parent = nullptr);

    void openTrailer(const QString &link, const QString &title);

    // The address a link opens; invalid when it is not a web address.
    static QUrl targetFor(const QString &link);
    // The service's video id in a link; empty when the link names none.
    static QString videoIdOf(const QString &link);
};

} // namespace xui
