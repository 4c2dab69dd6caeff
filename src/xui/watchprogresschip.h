#pragma once

#include <QString>
#include <QWidget>

class QVariantAnimation;

namespace xui {

// A pill that shows how far an item has been watched: an eye, the watched
// time as HH:MM:SS, and a pale accent fill that slides to the watched share.
class WatchProgressChip : public QWidget {
public:
    explicit WatchProgressChip(QWidget *parent = nullptr);

    // A duration below one second counts as nothing watched.
    void setProgress(qint64 positionSeconds, qint64 durationSeconds);

    QString label() const { return m_label; }
    // The share set last, 0 to 1.
    double progress() const { return m_progress; }
    // The share drawn now, on its way to progress().
    double shownProgress() const { return m_shownProgress; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_label;
    double m_progress = 0;
    double m_shownProgress = 0;
    QVariantAnimation *m_progressAnimation = nullptr;
};

} // namespace xui
