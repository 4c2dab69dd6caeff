#pragma once

#include <QString>

#include "player/ui/cards/pressablerow.h"

namespace player {

// One season in the episode picker's season list: its title, and its number
// of episodes muted at the right; the listed season is drawn in the accent.
class SeasonRow : public PressableRow {
    Q_OBJECT

public:
    SeasonRow(int index, const QString &title, const QString &countText, double scale, QWidget *parent = nullptr);

    int index() const { return m_index; }
    QString title() const { return m_title; }
    QString countText() const { return m_countText; }
    double scale() const { return m_scale; }
    bool isCurrent() const { return m_current; }
    void setCurrent(bool current);

    // The title from 12 px, up to the count box that ends 12 px from the right.
    QRect titleRect() const;
    QRect countRect() const;

    QSize sizeHint() const override;

signals:
    void clicked(int index);

protected:
    void onClicked() override;
    void paintEvent(QPaintEvent *event) override;

private:
    int m_index = 0;
    QString m_title;
    QString m_countText;
    double m_scale = 1.0;
    bool m_current = false;
};

} // namespace player
