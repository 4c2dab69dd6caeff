#pragma once

#include <functional>

#include <QImage>
#include <QString>
#include <QWidget>

namespace xui {

// One cell of the scene preview: a waiting icon until its frame arrives, then
// the frame with its time; a cross when the scene could not be taken. A left
// click on a cell with a frame hands its position to the activation handler.
class SceneCell : public QWidget {
public:
    explicit SceneCell(QWidget *parent = nullptr);
    ~SceneCell() override;

    void setFrame(const QImage &image, qint64 positionMs);
    void setTimeText(const QString &text);
    void setFailed();
    void setActivatedHandler(std::function<void(qint64)> handler);

    bool hasFrame() const { return m_hasFrame; }
    bool isFailed() const { return m_failed; }
    bool isHovered() const { return m_hovered; }
    qint64 positionMs() const { return m_positionMs; }
    QString timeText() const { return m_timeText; }

    // The scene's time as hh:mm:ss (hours take more digits past 99).
    static QString timeTextFor(qint64 positionMs);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_frame;
    QString m_timeText;
    bool m_failed = false;
    qint64 m_positionMs = -1;
    bool m_hasFrame = false;
    bool m_hovered = false;
    std::function<void(qint64)> m_activated;
};

} // namespace xui
