#pragma once

#include <QStackedWidget>

class QGraphicsOpacityEffect;
class QPropertyAnimation;

namespace xui {

// A stack of pages that fades the page it switches to in from transparent,
// eased out over a fixed time. The fade's opacity effect is on only while the
// fade runs, so the pages paint directly otherwise. The cards that keep two
// pages behind one header (a list and the list of its groups) switch with it.
class FadingStack : public QStackedWidget {
    Q_OBJECT

public:
    explicit FadingStack(int fadeMs, QWidget *parent = nullptr);

    // Shows page, fading it in; nothing when it is shown already.
    void fadeTo(QWidget *page);
    // Shows page at once, ending a fade on its way.
    void cutTo(QWidget *page);

    QGraphicsOpacityEffect *fadeEffect() const { return m_fadeEffect; }
    QPropertyAnimation *fadeAnimation() const { return m_fadeAnimation; }

private:
    QGraphicsOpacityEffect *m_fadeEffect = nullptr;
    QPropertyAnimation *m_fadeAnimation = nullptr;
};

} // namespace xui
