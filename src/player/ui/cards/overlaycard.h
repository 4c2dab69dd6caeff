#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class QPainter;

namespace xui {
class IconButton;
}

namespace player {

// The base of every card that floats over the video inside the player, and of
// the live pane's channel card. It gives them one behaviour: a translucent
// rounded card in the player's dark palette, closing on Escape and on a mouse
// press outside the card, activity hooks for the cards that close themselves
// after a time without use, a size scale that the player raises in its
// fullscreen appearance, header icon buttons that follow that scale, and the
// style sheets the cards share. It has no meta-object of its own; cards that
// need signals declare them.
class OverlayCard : public QWidget {
public:
    // One header button, remembered so that a change of scale reaches it.
    struct HeaderButton {
        xui::IconButton *button = nullptr;
        int size = 0;     // side at scale 1.0
        int iconSize = 0; // icon side at scale 1.0
        QString iconPath;
    };

    explicit OverlayCard(QWidget *parent = nullptr);
    ~OverlayCard() override;

    // Closes the card; the base hides it when it is open, also while an ancestor
    // keeps it out of sight.
    virtual void dismiss();

protected:
    // The hooks, in this order after the card's dismiss.
    virtual void onShown();
    virtual void onHidden();
    virtual void onUserActivity();
    // Re-applies the scaled metrics: the base re-sizes and re-tints every
    // header button and repaints. Overrides call it for the header buttons.
    virtual void onMetricsChanged();

public:
    // Fits the card into an area of the host: by default the width rule of
    // cardWidthFor and the height of the contents. Cards with their own
    // sizing rule override it.
    virtual void fitToSize(const QSize &available);

    // The card's size factor (1.1 in the player's fullscreen appearance).
    // A visible card re-applies its metrics at once, a hidden one at its next show.
    void setUiScale(const double &factor);
    double uiScale() const { return m_scale; }
    bool metricsDirty() const { return m_metricsDirty; }

    // px times the scale, rounded half away from zero, never below 0.
    int scaled(int px) const;
    QFont scaledFont(const QFont &font) const;
    // 72 % of the host's width, between scaled(280) and scaled(760); the lower
    // bound wins when the two cross.
    int cardWidthFor(int available) const;

    // The card's rounded shape: a fill of the player's shadow colour and, for
    // a positive border alpha, a 2 px ring inside its edge.
    static void paintCardShape(QPainter *painter, const QRect &rect, int fillAlpha, int borderAlpha, double radius);

    static QString scrollAreaStyleSheet();
    static QString primaryLabelStyleSheet();
    static QString secondaryLabelStyleSheet();
    static QString mutedLabelStyleSheet();
    static QString pillButtonStyleSheet(int radius);

    const QList<HeaderButton> &headerButtons() const { return m_headerButtons; }

protected:
    // Paints the card over its whole rectangle, radius scaled(14).
    void paintCard(int fillAlpha, int borderAlpha);
    xui::IconButton *makeHeaderIconButton(const QString &iconPath, int size, const QString &tooltip);
    // A header button with the close icon whose click dismisses the card.
    xui::IconButton *makeCloseButton(int size);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void applyHeaderButton(const HeaderButton &entry);
    void removeFilter();

    QList<HeaderButton> m_headerButtons;
    double m_scale = 1.0;
    bool m_metricsDirty = false;
    bool m_filterInstalled = false;
    // onShown has run and onHidden has not run since: the card is open, in sight or
    // hidden with an ancestor.
    bool m_shown = false;
    // The widget the filter sits on; the parent at the time of the show.
    QPointer<QWidget> m_filterTarget;
};

} // namespace player
