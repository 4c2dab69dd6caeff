#pragma once

// Shared pieces of the playlist settings panel tests: the stored settings as the
// panels leave them, a wheel turn over a widget inside a scrolling page, and the
// toasts a panel shows.

#include <QApplication>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QSettings>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWidget>

#include "xui/toast.h"
#include "support/logcapture.h"

namespace panelfixture {

// The value stored under "ombrix/playlist/<id>/<path>", invalid when absent.
inline QVariant stored(const QString &publicId, const QString &path)
{
    QSettings settings;
    settings.sync();
    return settings.value(QStringLiteral("ombrix/playlist/%1/%2").arg(publicId, path));
}

inline void store(const QString &publicId, const QString &path, const QVariant &value)
{
    QSettings settings;
    settings.setValue(QStringLiteral("ombrix/playlist/%1/%2").arg(publicId, path), value);
    settings.sync();
}

// Every key of the playlist's groups with its value, for "nothing was written" checks.
inline QVariantMap playlistKeys(const QString &publicId)
{
    QSettings settings;
    settings.sync();
    settings.beginGroup(QStringLiteral("ombrix/playlist/%1").arg(publicId));
    QVariantMap out;
    for (const QString &key : settings.allKeys())
        out.insert(key, settings.value(key));
    return out;
}

// A page that scrolls, holding the panel at the top of a tall column.
struct ScrollPage {
    explicit ScrollPage(QWidget *panel)
    {
        area.resize(700, 400);
        auto *column = new QWidget;
        auto *layout = new QVBoxLayout(column);
        layout->addWidget(panel);
        layout->addSpacing(3000);
        area.setWidget(column);
        area.setWidgetResizable(true);
        area.show();
    }
    // Active, and with no widget holding the keyboard focus (activation hands it
    // to the first box of the panel).
    bool activate()
    {
        QApplication::setActiveWindow(&area);
        if (!QTest::qWaitForWindowActive(&area))
            return false;
        if (QWidget *focused = QApplication::focusWidget())
            focused->clearFocus();
        return QApplication::focusWidget() == nullptr;
    }
    QScrollArea area;
};

// One notch of the wheel, downwards, over the widget's centre, handed on to the
// parents while nobody accepts it, as Qt does with a wheel turn from the system
// (a wheel event sent by a test goes to its receiver only). Returns the widget
// that took it.
inline QWidget *turnWheel(QWidget *widget)
{
    QPoint at = widget->rect().center();
    const QPoint global = widget->mapToGlobal(at);
    for (QWidget *w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        QWheelEvent event(at, global, QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(w, &event);
        if (event.isAccepted())
            return w;
        at = w->mapToParent(at);
    }
    return nullptr;
}

// The texts and kinds of the toasts shown on the host, oldest first.
inline QList<QPair<QString, int>> toasts(QWidget *host)
{
    QList<QPair<QString, int>> out;
    for (xui::Toast *toast : host->findChildren<xui::Toast *>(Qt::FindDirectChildrenOnly))
        out.append({toast->text(), int(toast->kind())});
    return out;
}

using testsupport::LogCapture;

} // namespace panelfixture
