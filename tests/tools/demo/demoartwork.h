#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace testsupport {

// The demo's pictures: flat coloured cards with a title, drawn with QPainter. Colour
// and decoration come from the title alone, so one title always gives the same
// picture (the edges of big letters may differ by a few shades with the state of Qt's
// glyph cache).
// Drawing text needs a QGuiApplication (the offscreen platform will do).
class DemoArtwork {
public:
    enum class Shape {
        Logo,     // a channel's square logo
        Poster,   // a movie's or series' upright cover
        Backdrop, // a wide picture behind a detail page or of an episode
        Avatar,   // the account's round picture
    };

    static QSize size(Shape shape);
    // caption: a small second line (a year, a genre), may be empty.
    static QImage draw(Shape shape, const QString &title, const QString &caption = QString());
    static QByteArray png(Shape shape, const QString &title, const QString &caption = QString());
};

} // namespace testsupport
