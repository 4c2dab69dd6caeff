#pragma once

#include <QWidget>

class QLabel;
class QSpacerItem;
class QVBoxLayout;

namespace player {

// The card that tells why a stream failed, centred over the picture: an alert
// icon, a bold title and an optional detail line. It is no overlay card: it
// takes no focus, lets every mouse event through to the player and never
// closes itself; it stays until the player clears it.
class PlayerErrorOverlay : public QWidget {
    Q_OBJECT

public:
    explicit PlayerErrorOverlay(QWidget *parent = nullptr);

    // Shows the texts, each cut with "..." when too long, and logs them whole.
    // URLs in either text are shown and logged with their credentials masked.
    void showError(const QString &title, const QString &detail);
    // Hides the card and empties both texts.
    void clearError();
    // Fixes the width by the message cards' rule; the height follows the texts.
    void fitToSize(const QSize &available);
    // As fitToSize; where the texts then need more than `maxHeight`, the card
    // grows wider, up to the available width less a margin, until they fit,
    // and leaves its icon out where even that is not enough.
    void fitWithin(const QSize &available, int maxHeight);
    // The size factor (1.1 in the player's fullscreen appearance); a hidden
    // card re-applies its fonts and icon at its next show.
    void setUiScale(const double &factor);

    double uiScale() const { return m_scale; }
    bool metricsDirty() const { return m_metricsDirty; }
    int cardWidth() const { return m_cardWidth; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void renderIcon();
    void applyMetrics();
    void fitHeight();
    void setIconShown(bool shown);

    double m_scale = 1.0;
    bool m_metricsDirty = false;
    QLabel *m_iconLabel = nullptr;
    QSpacerItem *m_iconGap = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_detailLabel = nullptr;
    QVBoxLayout *m_layout = nullptr;
    int m_cardWidth = 280;
};

} // namespace player
