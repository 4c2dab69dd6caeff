#pragma once

#include <QString>

#include "player/ui/cards/pressablerow.h"

namespace player {

// One audio or subtitle track in the track picker: the track's label, and for
// the current track an accent wash and a check badge at the right end.
class TrackRow : public PressableRow {
    Q_OBJECT

public:
    // trackId -1 is the subtitle list's "Disable" row.
    TrackRow(int trackId, bool isAudio, const QString &label, bool selected, double scale, QWidget *parent = nullptr);

    int trackId() const { return m_trackId; }
    bool isAudio() const { return m_isAudio; }
    QString label() const { return m_label; }
    double scale() const { return m_scale; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);

    // Where the label is drawn: 8 px from the left, up to 10 px from the right
    // or 8 px before the check badge.
    QRect textRect() const;
    // The check badge of the selected row.
    QRect badgeRect() const;

    QSize sizeHint() const override;

signals:
    // A completed left click on the row.
    void clicked(int trackId, bool isAudio);
    // The mouse entered the row or the left button went down on it.
    void activity();

protected:
    void onClicked() override;
    void onActivity() override;
    void paintEvent(QPaintEvent *event) override;

private:
    int m_trackId = 0;
    bool m_isAudio = false;
    QString m_label;
    double m_scale = 1.0;
    bool m_selected = false;
};

} // namespace player
