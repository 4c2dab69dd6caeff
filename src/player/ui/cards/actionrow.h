#pragma once

#include <QString>

#include "player/ui/cards/pressablerow.h"

namespace player {

// One row of the player's action menu: an optional icon, a label, an optional
// value at the right and an optional chevron towards a sub-page. The selected
// row is drawn in the accent; a disabled one is dimmed and takes no clicks.
class ActionRow : public PressableRow {
    Q_OBJECT

public:
    ActionRow(const QString &iconPath, const QString &label, QWidget *parent = nullptr);

    QString iconPath() const { return m_iconPath; }
    QString label() const { return m_label; }
    // For a change of the interface language.
    void setLabel(const QString &label);
    QString valueText() const { return m_valueText; }
    void setValueText(const QString &text);
    bool showsChevron() const { return m_chevron; }
    void setShowChevron(bool show);
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    double scale() const { return m_scale; }
    // The row is qRound(40 × scale) high.
    void setUiScale(double scale);

    // Where the label and the value are drawn, between icon and chevron.
    QRect textRect() const;

    // The label and the value as the row draws them. The value keeps its whole
    // text at the right end; the label takes what is left before it, a gap
    // away, cut with an ellipsis when its language words it longer than that.
    struct TextLayout {
        QString label;
        QRect labelBox; // the drawn label's own width
        QString value;
        QRect valueBox; // empty without a value
    };
    TextLayout textLayout() const;

signals:
    void clicked();

protected:
    void onClicked() override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QString m_iconPath;
    QString m_label;
    QString m_valueText;
    double m_scale = 1.0;
    bool m_chevron = false;
    bool m_selected = false;
};

} // namespace player
