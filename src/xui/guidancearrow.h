#pragma once

#include <QString>
#include <QWidget>

class QLabel;

namespace xui {

class Text;

// A short hint above a curved arrow that points down-right, drawn faintly, to
// show a first-time user where to go. Mouse events pass through.
class GuidanceArrow : public QWidget {
    Q_OBJECT

public:
    explicit GuidanceArrow(const QString &text, QWidget *parent = nullptr);

    void setText(const QString &text);
    // Renders the arrow in the current theme's muted text colour.
    void refreshArrow();

private:
    QLabel *m_arrowLabel = nullptr;
    Text *m_textLabel = nullptr;
};

} // namespace xui
