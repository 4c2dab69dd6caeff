// The cost of an appearance change with a full screen of bound widgets: a theme
// switch and an accent switch with 2,000 visible xui::Text labels and styled
// buttons, timed on the GUI thread from the call to the last repaint, beside a
// bare setStyleSheet loop over the same widgets; and the icon cache's hit rate
// while 500 list rows of mixed icon sizes and colours are painted.
#include <algorithm>
#include <cstdio>
#include <functional>

#include <QAbstractListModel>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QTest>

#include "../common/benchfigure.h"
#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/text.h"

namespace {

// The figure titles in main spell out 2,000 and 500 as plain text, so a change to kWidgets or
// kRows has to be carried into those strings too.
constexpr int kWidgets = 2000;
constexpr int kColumns = 20;
// Even rounds switch to dark and Teal, odd rounds to light and Coral, so six rounds time each
// direction three times.
constexpr int kRounds = 6;
constexpr int kRows = 500;

// Counts paint events on every widget it watches.
class PaintCounter : public QObject {
public:
    qint64 paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // False passes the event on, so the widget still paints itself and the count only
        // observes.
        return false;
    }
};

// Runs the event loop until a pass delivers no paint at all: the screen has
// caught up with the change.
void drain(PaintCounter &counter)
{
    // Three quiet passes in a row end the loop and one paint sets the count back to zero, so a
    // repaint queued by an earlier pass is still waited for. A watched widget that repainted
    // without end would keep this from returning.
    for (int idle = 0; idle < 3;) {
        const qint64 before = counter.paints;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents();
        idle = counter.paints == before ? idle + 1 : 0;
    }
}

// Reads the theme and scheme at the moment of the call, so the text is right only until the next
// switch. main also replaces the "8px" in it to vary the corner radius, so that piece of text must
// stay.
QString buttonSheet()
{
    const theme::Theme *t = theme::current();
    const theme::Accent accent = t->accent(theme::currentScheme());
    return QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %3; border-radius: 8px; "
                          "padding: 4px 10px; } QPushButton:hover { background: %4; }")
        .arg(QLatin1String(accent.base), QLatin1String(t->textOnAccent), QLatin1String(accent.pressed),
             QLatin1String(accent.hover));
}

// Sorts its own copy, leaving the caller's order alone. With an even count it takes the upper of
// the two middle values: of six times, index 3, the fourth smallest. An empty list gives 0.
double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

// The window owns the widgets as their parent; the list only borrows the pointers and is valid as
// long as the window lives.
struct Screen {
    QWidget window;
    QList<QWidget *> widgets;
    PaintCounter counter;

    Screen()
    {
        auto *grid = new QGridLayout(&window);
        grid->setSpacing(2);
        for (int i = 0; i < kWidgets; ++i) {
            QWidget *widget = nullptr;
            // Even indices become labels, odd ones buttons. As i is even here, i % 17 still
            // reaches all 17 role values, while i % 12 yields the six even tone values.
            if (i % 2 == 0) {
                widget = new xui::Text(QStringLiteral("Label %1").arg(i), xui::Text::Role(i % 17),
                                       xui::Text::Tone(i % 12), &window);
            } else {
                auto *button = new QPushButton(QStringLiteral("Button %1").arg(i), &window);
                // Hands over the function rather than its text, because a text built here would
                // keep the colours of this moment.
                theme::bindStyleSheet(button, &buttonSheet);
                widget = button;
            }
            // Paint events go to each widget separately, so a filter on the window alone would not
            // see those of its children.
            widget->installEventFilter(&counter);
            widgets.append(widget);
            // Fills row by row: widget 45 lands in row 2, column 5, and 2,000 widgets make 100
            // rows.
            grid->addWidget(widget, i / kColumns, i % kColumns);
        }
        window.resize(2400, 1400);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            std::printf("the window was not exposed\n");
        // Lets the first paints finish here, so that they are not charged to the first timed
        // switch.
        drain(counter);
    }
};

// Expects a screen that is already quiet, since leftover repaints would count towards this change.
// The time includes the quiet passes that end drain, which all three kinds of change pay alike.
double timeAppearance(Screen &screen, const std::function<void()> &change)
{
    QElapsedTimer timer;
    timer.start();
    change();
    drain(screen.counter);
    return timer.nsecsElapsed() / 1e6;
}

// A list whose rows each paint an icon from a mix of files, sizes and colours.
class IconRows : public QAbstractListModel {
public:
    int rowCount(const QModelIndex &) const override { return kRows; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        return role == Qt::DisplayRole ? QVariant(QStringLiteral("Row %1").arg(index.row())) : QVariant();
    }
};

class IconDelegate : public QStyledItemDelegate {
public:
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        static const char *names[] = {"tv",   "film", "heart",  "star",     "folder", "clock",
                                      "lock", "info", "search", "settings", "play",   "cast"};
        static const int sizes[] = {16, 18, 24};
        const theme::Theme *t = theme::current();
        // Built on every call, unlike the two static tables, because the colours follow the
        // current theme and scheme.
        const char *colours[] = {t->textPrimary, t->textTertiary, t->error, t->accent(theme::currentScheme()).base};
        const int row = index.row();
        // The file changes with every row, the size every 12 rows and the colour every 36, so the
        // 144 combinations repeat after 144 rows. Row 50 gives "heart" (50 % 12 = 2), 18 pixels
        // (50 / 12 = 4, 4 % 3 = 1) and textTertiary (50 / 36 = 1).
        const int side = sizes[(row / 12) % 3];
        const QPixmap icon =
            icons::pixmap(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(names[row % 12])),
                          QColor::fromString(QLatin1String(colours[(row / 36) % 4])), QSize(side, side));
        // The largest icon, 24 pixels, spans 2 to 26 of the 28-pixel row and ends at x = 28, clear
        // of the text at 34.
        painter->drawPixmap(option.rect.topLeft() + QPoint(4, 2), icon);
        painter->drawText(option.rect.adjusted(34, 0, 0, 0), Qt::AlignVCenter, index.data().toString());
    }
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override { return QSize(300, 28); }
};

} // namespace

int main(int argc, char **argv)
{
    // Test mode redirects QStandardPaths, and the variable covers code that reads XDG_CONFIG_HOME
    // itself. Both are set before the application object exists, and the temporary directory,
    // declared before it, is removed after it.
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Velmor Technology"));
    QCoreApplication::setApplicationName(QStringLiteral("Ombrix Player bench"));
    typography::ensureAppFont();
    // Starts in light because round 0 switches to dark; each later round then changes the theme as
    // well.
    theme::applyTheme(QStringLiteral("light"));

    Screen screen;
    std::printf("%d bound widgets visible (%d labels, %d styled buttons)\n", kWidgets, kWidgets / 2, kWidgets / 2);

    QList<double> themeTimes;
    QList<double> accentTimes;
    QList<double> bareTimes;
    for (int round = 0; round < kRounds; ++round) {
        const QString next = round % 2 == 0 ? QStringLiteral("dark") : QStringLiteral("light");
        themeTimes << timeAppearance(screen, [&] { theme::setTheme(next); });
        const theme::scheme::Id scheme = round % 2 == 0 ? theme::scheme::Teal : theme::scheme::Coral;
        accentTimes << timeAppearance(screen, [&] { theme::setScheme(scheme); });

        // The same widgets given new sheets directly, without registry or freeze.
        const QString labelSheet = QStringLiteral("QLabel { color: %1; background: transparent; }")
                                       .arg(round % 2 == 0 ? QStringLiteral("#123456") : QStringLiteral("#654321"));
        // Both sheets are built outside the timed lambda, so the bare figure holds only the
        // setStyleSheet calls and their repaints.
        const QString button =
            buttonSheet().replace(QLatin1String("8px"), round % 2 == 0 ? QLatin1String("7px") : QLatin1String("8px"));
        bareTimes << timeAppearance(screen, [&] {
            for (QWidget *widget : std::as_const(screen.widgets))
                widget->setStyleSheet(qobject_cast<QPushButton *>(widget) ? button : labelSheet);
        });
        // Back to the registry's texts before the next switch.
        for (QWidget *widget : std::as_const(screen.widgets))
            theme::restyle(widget);
        // Finishes the repaints caused by restyle before the next round's theme switch starts its
        // clock.
        drain(screen.counter);
    }
    const double bare = median(bareTimes);
    std::printf("theme switch %.1f ms, accent switch %.1f ms, bare setStyleSheet loop %.1f ms (medians of %d)\n",
                median(themeTimes), median(accentTimes), bare, kRounds);
    benchfigure::emitTime(QStringLiteral("theme.switch_theme"),
                          QStringLiteral("theme switch, 2,000 bound widgets visible, call to last repaint"),
                          median(themeTimes), bare, QStringLiteral("bare setStyleSheet loop over the same widgets"));
    benchfigure::emitTime(QStringLiteral("theme.switch_accent"),
                          QStringLiteral("accent switch, 2,000 bound widgets visible, call to last repaint"),
                          median(accentTimes), bare, QStringLiteral("bare setStyleSheet loop over the same widgets"));
    screen.window.hide();

    // Icons: 12 files x 3 sizes x 4 colours over 500 rows, painted three times.
    QListView list;
    // The view takes ownership of neither the model nor the delegate, so both must stay alive
    // while it paints.
    IconRows model;
    IconDelegate delegate;
    list.setModel(&model);
    list.setItemDelegate(&delegate);
    list.setUniformItemSizes(true);
    // 500 rows of 28 pixels plus 8 make 14,008, tall enough for every row to lie in the viewport
    // without scrolling. The 28 must match IconDelegate::sizeHint.
    list.resize(320, kRows * 28 + 8);
    list.show();
    if (!QTest::qWaitForWindowExposed(&list))
        std::printf("the list was not exposed\n");
    // Showing the list may already have filled the cache, so it is emptied to make pass 0 the cold
    // one. The counters are read afterwards and only their differences are used.
    icons::clearCache();
    const icons::CacheStats before = icons::cacheStats();
    QList<double> paintTimes;
    for (int pass = 0; pass < 3; ++pass) {
        QElapsedTimer timer;
        timer.start();
        // repaint paints before it returns, whereas update would only queue the work and leave it
        // outside the timer.
        list.viewport()->repaint();
        paintTimes << timer.nsecsElapsed() / 1e6;
    }
    const icons::CacheStats after = icons::cacheStats();
    const double hits = double(after.hits - before.hits);
    const double misses = double(after.misses - before.misses);
    // If each of the 144 combinations misses once and then stays cached, 1,500 lookups give 1,356
    // hits, or 90.4 %. With no lookups the rate is 0 instead of a division by zero.
    const double rate = hits + misses > 0 ? 100.0 * hits / (hits + misses) : 0;
    std::printf("icon cache: %.0f hits, %.0f misses (%.1f %%), %d entries; 500 rows painted in %.1f ms cold, "
                "%.1f ms warm\n",
                hits, misses, rate, after.entries, paintTimes.at(0), paintTimes.at(2));
    benchfigure::emitFigure({QStringLiteral("theme.icon_hit_rate"),
                             QStringLiteral("icon cache hit rate, 500 rows of mixed icons painted three times"), rate,
                             QStringLiteral("%"), std::nullopt, QString(), std::nullopt,
                             QStringLiteral("%1 distinct icons").arg(after.entries)});
    // The third pass is the warm value and the first, made on the emptied cache, is its baseline.
    benchfigure::emitTime(QStringLiteral("theme.icon_rows_warm"), QStringLiteral("500 icon rows painted, cache warm"),
                          paintTimes.at(2), paintTimes.at(0), QStringLiteral("the same rows with the cache empty"));
    return 0;
}
