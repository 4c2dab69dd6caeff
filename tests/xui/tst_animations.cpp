/*
 * Checks what xui::startAnimation() does with the instant switch off and on. With it off an
 * animation simply runs; with it on a finite one must have written its last value and stopped by
 * the time the call returns, while an endless one runs on. The switch outlives a single test, so
 * cleanup() turns it off after each one.
 */
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include "xui/animations.h"

class TestAnimations : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { xui::setAnimationsInstant(false); }

    void normallyAnimationsRun()
    {
        QWidget widget;
        QPropertyAnimation animation(&widget, "windowOpacity");
        animation.setDuration(10000);
        animation.setStartValue(0.0);
        animation.setEndValue(1.0);
        xui::startAnimation(&animation);
        QCOMPARE(animation.state(), QAbstractAnimation::Running);
        animation.stop();
    }

    void instantAnimationsEndAtOnce_data()
    {
        QTest::addColumn<bool>("backward");
        QTest::newRow("forward") << false;
        QTest::newRow("backward") << true;
    }
    void instantAnimationsEndAtOnce()
    {
        QFETCH(bool, backward);
        xui::setAnimationsInstant(true);
        QVERIFY(xui::animationsInstant());
        QWidget widget;
        // 5 is neither end value, so 10 or 300 below can only have been written by the animation.
        widget.setMinimumWidth(5);
        QPropertyAnimation animation(&widget, "minimumWidth");
        animation.setDuration(10000);
        animation.setStartValue(10);
        animation.setEndValue(300);
        // A backward run ends on the start value, hence 10 instead of 300.
        if (backward)
            animation.setDirection(QAbstractAnimation::Backward);
        QSignalSpy finished(&animation, &QAbstractAnimation::finished);
        xui::startAnimation(&animation);
        QCOMPARE(animation.state(), QAbstractAnimation::Stopped);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(widget.minimumWidth(), backward ? 10 : 300);
    }

    void deletionIsHonoured()
    {
        xui::setAnimationsInstant(true);
        QWidget widget;
        QPointer<QPropertyAnimation> animation = new QPropertyAnimation(&widget, "minimumHeight");
        animation->setDuration(500);
        // With no start value set, the animation begins from the property's current value.
        animation->setEndValue(40);
        xui::startAnimation(animation, QAbstractAnimation::DeleteWhenStopped);
        QCOMPARE(widget.minimumHeight(), 40);
        // Qt deletes a stopped animation through deleteLater(), so the pointer clears only once
        // events are processed.
        QTRY_VERIFY(animation.isNull());
    }

    void endlessAnimationsKeepRunning()
    {
        xui::setAnimationsInstant(true);
        QWidget widget;
        QPropertyAnimation animation(&widget, "windowOpacity");
        animation.setDuration(900);
        animation.setStartValue(0.0);
        animation.setEndValue(1.0);
        // A loop count of -1 has no last value to jump to.
        animation.setLoopCount(-1);
        xui::startAnimation(&animation);
        QCOMPARE(animation.state(), QAbstractAnimation::Running);
        animation.stop();
    }
};

QTEST_MAIN(TestAnimations)

#include "tst_animations.moc"
