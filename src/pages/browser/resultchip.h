#pragma once

#include <functional>

#include <QFrame>
#include <QMetaObject>
#include <QPixmap>
#include <QString>

#include "storage/contentrow.h"

class QLabel;
class QPainter;
class QImage;

namespace xui {

class Text;

// One catalogue item as a 64 px row of a result column: a 48 x 48 logo or
// poster (or a generated placeholder), the name, the category, and on the
// right edge one action mark (a remove cross, a filled heart, or an outline
// heart offering to make it a favourite). Its owner reacts through plain
// callbacks, not signals.
//
// A column holds hundreds of chips, so a chip is one widget that paints its
// picture and texts itself; the labels the accessors return are made on the
// first call to one of them, and from then on they show the picture and texts.
class ResultChip : public QFrame {
    Q_OBJECT

public:
    ResultChip(const storage::ContentRow &row, QWidget *parent = nullptr);
    ~ResultChip() override;

    // Shows another item in the same chip, as a new chip would show it: not a
    // favourite, the item's picture or placeholder. The callbacks stay; the
    // owner sets them for the new item.
    void setRow(const storage::ContentRow &row);

    // Called when the body is clicked.
    std::function<void()> onActivated;

    // A set callback shows the cross on hover and takes clicks on the action spot.
    void setOnRemove(std::function<void()> callback);
    // A set callback shows the outline heart on hover and takes clicks on the action spot.
    void setOnFavoriteToggled(std::function<void()> callback);
    void setFavorite(bool on);

    bool isFavorite() const { return m_favorite; }
    // The shown item's type and provider id, the keys of its favourite.
    QString kind() const { return m_kind; }
    int itemId() const { return m_itemId; }
    bool isPressed() const { return m_pressed; }
    bool isHovered() const { return m_hovered; }
    QString name() const { return m_name; }
    QString secondaryText() const { return m_secondaryText; }
    QLabel *posterLabel() const;
    Text *titleLabel() const;
    Text *secondaryLabel() const;
    bool hasRemoveIcon() const { return !m_removeIcon.isNull(); }
    // The 32 x 32 spot at the right edge that takes the action mark's clicks.
    QRect actionRect() const;
    // The 16 x 16 cell the mark is drawn in, centred in the action spot.
    QRect markRect() const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void buildLabels();
    QRect pictureRect() const;
    void paintContent(QPainter &painter) const;
    void applyPicture(const QPixmap &picture, bool placeholder);
    void applyPlaceholder();
    void applyImage(const QImage &image);
    void elideTexts();
    void renderRemoveIcon();
    void dropImageConnections();
    bool hasAction() const { return bool(m_onRemove) || bool(m_onFavoriteToggled); }

    QLabel *m_posterLabel = nullptr;
    Text *m_titleLabel = nullptr;
    Text *m_secondaryLabel = nullptr;
    QPixmap m_removeIcon;
    QPixmap m_picture;
    bool m_placeholder = true;
    QString m_titleShown;
    QString m_secondaryShown;
    bool m_favorite = false;
    bool m_posterShape = false;
    QString m_kind;
    int m_itemId = 0;
    QString m_name;
    QString m_secondaryText;
    bool m_pressed = false;
    bool m_hovered = false;
    std::function<void()> m_onRemove;
    std::function<void()> m_onFavoriteToggled;
    QMetaObject::Connection m_imageReadyConnection;
    QMetaObject::Connection m_imageFailedConnection;
    QString m_iconUrl;
    // The room the texts were last elided for.
    int m_elidedWidth = -1;
};

} // namespace xui
