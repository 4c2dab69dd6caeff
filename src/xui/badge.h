#pragma once

#include <QColor>
#include <QPixmap>
#include <QSizeF>
#include <QString>
#include <QWidget>

class QPainter;

namespace xui {

// A small pill with a coloured background, a 1 px border, an optional leading
// icon and a short text, for status and category marks.
class Badge : public QWidget {
    Q_OBJECT

public:
    // Any other value gives Neutral's colours.
    enum Variant : int {
        Neutral = 0,
        AccentSolid = 1,
        AccentSoft = 2,
        Success = 3,
        Warning = 4,
        Error = 5,
        Info = 6,
        NeutralFilled = 7,
    };
    // The foreground colours both the text and the icon.
    struct Colors {
        QColor background;
        QColor border;
        QColor foreground;
    };

    Badge(const QString &text, Variant variant, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    Variant variant() const { return Variant(m_variant); }
    QString iconPath() const { return m_iconPath; }
    QPixmap iconPixmap() const { return m_iconPixmap; }

    void setText(const QString &text);
    void setVariant(Variant variant);
    // A resource path of a single-colour SVG icon; empty for none.
    void setIcon(const QString &iconPath);

    // From the current theme and accent, at each call.
    static Colors colorsFor(Variant variant);
    // The pill size for a text in a font, with or without the leading icon.
    static QSizeF measure(const QString &text, const QFont &font, bool withIcon);
    static void paintBadge(QPainter *painter, const QRectF &rect, const QString &text, Variant variant,
                           const QFont &font, const QPixmap &icon);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void renderIcon();

    QString m_text;
    int m_variant = Neutral;
    QString m_iconPath;
    QPixmap m_iconPixmap;
};

} // namespace xui
