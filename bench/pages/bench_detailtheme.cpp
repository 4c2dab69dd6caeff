// A theme switch on the detail page of a series with many episodes. The page,
// in a window as the playlist page hosts it, with its player on an engine that
// plays nothing, shows the first season of a series of 1,000 episodes. A switch
// is timed with the page on screen, beside what a switch does for the window
// whatever follows the theme (its repaint freeze and the application palette
// of the other theme; Qt marks every widget for a repaint there) with the
// episode cards' painting left out, and the page's next show after a switch
// made while it was away is timed beside its next show with nothing changed.
// Each is the longest pass of the event loop from the call until a second after
// the screen caught up, as a GUI-thread stall (wall time less the thread's waits
// for a processor, bench/common/stallprobe.h), at its median over the rounds:
// what a switch costs must not grow with the cards, and the cards on screen
// must paint in little of it. Beside them, a card's paint (with what it holds)
// in the GUI thread's CPU time, per card painted in those switches and shows.

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QPalette>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

#include "../common/benchfigure.h"
#include "../common/benchhome.h"
#include "../common/benchplant.h"
#include "../common/stallprobe.h"
#include "pages/detail/detailcontentpanel.h"
#include "pages/detail/detailepisodecard.h"
#include "pages/detail/detailpage.h"
#include "pages/detail/detailseriespanel.h"
#include "player/ui/base/videosurface.h"
#include "support/fakevideoengine.h"
#include "theme/theme.h"
#include "xtreamcodes/mapping/parsecontext.h"
#include "xtreamcodes/mapping/series.h"
#include "xui/animations.h"
#include "xui/layerhost.h"

namespace {

constexpr int kRounds = 7;
constexpr int kEpisodes = 1000;
// A switch may stop the window this much longer than its freeze and palette
// alone, and the next show after one this much longer than a show with nothing
// waiting. Cards that each take a sheet of their own, under a page and a scroll
// area whose sheets change with the theme, read some twenty and thirty times as
// long; cards that paint from the theme in force about 1.2 and 1.6 times.
constexpr double kRatioLimit = 2.0;
// A card's paint with what it holds (its still, its badge and three texts), in
// the GUI thread's CPU time: three cards show at once, each painted twice in a
// switch. They read 0.26 to 0.28 ms (the worst round 0.73 ms) on a loaded
// machine; a card that paints 20 ms more reads 20.6 ms.
constexpr double kCardPaintLimitMs = 2.0;
// How long the event loop runs on after the screen seems to have caught up, so
// that a late pass (a deferred repaint or deletion) counts too.
constexpr int kSettleMs = 1000;
const QStringList kThemes = {QStringLiteral("latte"), QStringLiteral("dawn")};

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

void settle()
{
    QEventLoop loop;
    QTimer::singleShot(kSettleMs, &loop, &QEventLoop::quit);
    loop.exec();
}

// One season of `episodes` episodes, each with a title, its facts and a plot.
xtreamcodes::SeriesInfo seriesOf(int episodes)
{
    QJsonArray list;
    for (int i = 1; i <= episodes; ++i) {
        list.append(QJsonObject{
            {QStringLiteral("id"), QString::number(50000 + i)},
            {QStringLiteral("episode_num"), i},
            {QStringLiteral("title"), QStringLiteral("Episode %1 of the long series").arg(i)},
            {QStringLiteral("container_extension"), QStringLiteral("mkv")},
            {QStringLiteral("season"), 1},
            {QStringLiteral("info"),
             QJsonObject{{QStringLiteral("duration_secs"), 2700},
                         {QStringLiteral("plot"), QStringLiteral("What happens in part %1, told in a line or two so "
                                                                 "that the card shows its plot as well.")
                                                      .arg(i)}}}});
    }
    const QJsonObject answer{{QStringLiteral("info"), QJsonObject{{QStringLiteral("name"), QStringLiteral("Long")}}},
                             {QStringLiteral("episodes"), QJsonObject{{QStringLiteral("1"), list}}}};
    xtreamcodes::ParseContext context;
    return xtreamcodes::mapSeriesInfo(answer, context, QStringLiteral("$"));
}

bool inCard(QObject *object)
{
    for (auto *widget = qobject_cast<QWidget *>(object); widget; widget = widget->parentWidget()) {
        if (qobject_cast<xui::DetailEpisodeCard *>(widget))
            return true;
    }
    return false;
}

// The application, timing the paint events of the episode cards and of what
// they hold while `timing` is set, and dropping them while `unpainted` is.
class Application : public QApplication {
public:
    using QApplication::QApplication;

    bool timing = false;
    bool unpainted = false;
    double cardPaintMs = 0; // the GUI thread's CPU time
    int cardPaints = 0;     // paints of the cards themselves

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || !(timing || unpainted) || !inCard(receiver))
            return QApplication::notify(receiver, event);
        if (unpainted)
            return true;
        const double start = benchprobe::threadCpuMs();
        const bool done = QApplication::notify(receiver, event);
        cardPaintMs += benchprobe::threadCpuMs() - start;
        cardPaints += qobject_cast<xui::DetailEpisodeCard *>(receiver) ? 1 : 0;
        return done;
    }
};

// A planted fault (benchplant.h): every card's paint takes 20 ms of CPU more.
class SlowCardPaint : public QObject {
protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            benchplant::burnCpuMs(20);
        return false;
    }
};

// The window of the program as far as the page needs it: a layer host and the page.
struct Window {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    xui::DetailPage *page = nullptr;

    explicit Window(int episodes)
    {
        window->resize(1280, 800);
        new xui::LayerHost(window.get());
        auto *layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        page = new xui::DetailPage(window.get());
        layout->addWidget(page);
        storage::ContentRow row;
        row.type = QStringLiteral("series");
        row.xtreamId = 7;
        row.seriesId = 7;
        row.name = QStringLiteral("Long");
        page->contentPanel()->showItem(true, row);
        page->contentPanel()->setSeriesInfo(seriesOf(episodes));
        page->pageStack()->setCurrentWidget(page->contentPage());
        window->show();
        settle();
    }

    int cards() const
    {
        return int(page->contentPanel()->seriesPanel()->findChildren<xui::DetailEpisodeCard *>().size());
    }
};

// The longest pass of `action` from its start until a second after the screen
// has caught up, as a GUI-thread stall.
template <typename Action>
double longestPass(Action action)
{
    benchprobe::StallProbe probe;
    probe.start();
    action();
    settle();
    probe.stopMs();
    return probe.longestStallMs();
}

// What a switch does for the window whatever follows the theme: its updates
// turned off, the application palette set, its updates turned on again (every
// widget marked for a repaint) and one repaint.
void frozen(Window &window, const QPalette &palette)
{
    window.window->setUpdatesEnabled(false);
    QApplication::setPalette(palette);
    window.window->setUpdatesEnabled(true);
    window.window->update();
}

QString otherTheme()
{
    return theme::currentThemeId() == kThemes.at(0) ? kThemes.at(1) : kThemes.at(0);
}

// The application palette each theme sets.
QHash<QString, QPalette> palettes()
{
    QHash<QString, QPalette> byTheme;
    for (int i = 0; i < 2; ++i) {
        theme::applyTheme(otherTheme());
        byTheme.insert(theme::currentThemeId(), QApplication::palette());
    }
    return byTheme;
}

// The cards' paint per card painted while `action` runs, in the GUI thread's CPU
// time; its stall as longestPass() takes it.
template <typename Action>
double timeCardPaint(Application &app, QList<double> &perCard, Action action)
{
    app.cardPaintMs = 0;
    app.cardPaints = 0;
    app.timing = true;
    const double stall = longestPass(action);
    app.timing = false;
    if (app.cardPaints > 0)
        perCard << app.cardPaintMs / app.cardPaints;
    return stall;
}

void report(const char *what, const QList<double> &values, const QList<double> &baselines, const char *baseline)
{
    out() << QStringLiteral("  %1: %2 ms (worst %3); %4: %5 ms (worst %6)\n")
                 .arg(QLatin1String(what))
                 .arg(benchfigure::median(values), 0, 'f', 1)
                 .arg(benchfigure::worst(values), 0, 'f', 1)
                 .arg(QLatin1String(baseline))
                 .arg(benchfigure::median(baselines), 0, 'f', 1)
                 .arg(benchfigure::worst(baselines), 0, 'f', 1);
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    benchhome::isolate(home);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    QLocale::setDefault(QLocale::c());
    QApplication::setOrganizationName(QStringLiteral("OmbrixBench"));
    QApplication::setApplicationName(QStringLiteral("bench_detailtheme"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    theme::init();
    theme::applyTheme(kThemes.at(0));
    xui::setAnimationsInstant(true);
    // The player plays nothing here; its engine must not load libVLC.
    player::VideoSurface::setEngineFactory([](QWidget *parent) { return new testsupport::FakeVideoEngine(parent); });
    const QHash<QString, QPalette> paletteOf = palettes();

    Window window(kEpisodes);
    benchfigure::check(window.cards() == kEpisodes,
                       QStringLiteral("%1 cards built for %2 episodes").arg(window.cards()).arg(kEpisodes));
    SlowCardPaint slowCardPaint;
    if (benchplant::planted("detailtheme_card_paint")) {
        for (xui::DetailEpisodeCard *card : window.page->findChildren<xui::DetailEpisodeCard *>())
            card->installEventFilter(&slowCardPaint);
    }
    QList<double> switches;
    QList<double> switchesUnfollowed;
    QList<double> switchesUnfollowedPainted;
    QList<double> showsAfterSwitch;
    QList<double> showsAlone;
    QList<double> cardPaint;
    for (int round = 0; round < kRounds; ++round) {
        switches << timeCardPaint(app, cardPaint, [] { theme::applyTheme(otherTheme()); });
        const QPalette current = QApplication::palette();
        // The freeze repaints the cards the same way whatever they paint: the
        // baseline leaves their painting out, so that a slow card shows in the
        // ratio. With it, as a person's window paints them, it is printed beside.
        app.unpainted = true;
        switchesUnfollowed << longestPass([&] { frozen(window, paletteOf.value(otherTheme())); });
        app.unpainted = false;
        frozen(window, current);
        settle();
        switchesUnfollowedPainted << longestPass([&] { frozen(window, paletteOf.value(otherTheme())); });
        frozen(window, current);
        settle();

        window.page->hide();
        settle();
        showsAlone << longestPass([&window] { window.page->show(); });
        window.page->hide();
        settle();
        theme::applyTheme(otherTheme());
        settle();
        showsAfterSwitch << timeCardPaint(app, cardPaint, [&window] { window.page->show(); });
    }

    out() << QStringLiteral("Theme switch on a series' detail page of %1 episodes, median of %2 rounds "
                            "(GUI-thread stall)\n")
                 .arg(kEpisodes)
                 .arg(kRounds);
    report("switch on screen", switches, switchesUnfollowed, "its freeze and palette alone, the cards unpainted");
    report("the same freeze and palette", switchesUnfollowedPainted, switchesUnfollowed, "the cards unpainted");
    report("next show after a switch away", showsAfterSwitch, showsAlone, "next show with nothing changed");
    out() << QStringLiteral("  a card's paint: %1 ms GUI-thread CPU (worst %2) over %3 rounds\n")
                 .arg(benchfigure::median(cardPaint), 0, 'f', 2)
                 .arg(benchfigure::worst(cardPaint), 0, 'f', 2)
                 .arg(cardPaint.size());
    out().flush();
    benchfigure::emitTime(QStringLiteral("detailtheme.switch_shown"),
                          QStringLiteral("theme switch with %1 episode cards on screen").arg(kEpisodes),
                          benchfigure::median(switches), benchfigure::median(switchesUnfollowed),
                          QStringLiteral("the switch's freeze of the window and the other theme's palette alone, "
                                         "nothing following the theme, the episode cards' painting left out, same "
                                         "page"),
                          kRatioLimit,
                          QStringLiteral("the freeze and palette with the cards painted %1 ms")
                              .arg(benchfigure::median(switchesUnfollowedPainted), 0, 'f', 1));
    benchfigure::emitTime(
        QStringLiteral("detailtheme.show_after_switch"),
        QStringLiteral("the page's next show after a switch made while it was away, %1 episode cards").arg(kEpisodes),
        benchfigure::median(showsAfterSwitch), benchfigure::median(showsAlone),
        QStringLiteral("the page's next show with nothing changed, same rounds"), kRatioLimit);
    // Each paint event of a card and of what it holds, in the switches on screen
    // and the shows after a switch: a card's share, per round, at its median.
    benchfigure::check(
        cardPaint.size() == 2 * kRounds,
        QStringLiteral("cards painted in %1 of %2 switches and shows").arg(cardPaint.size()).arg(2 * kRounds));
    benchfigure::emitTime(QStringLiteral("detailtheme.card_paint"),
                          QStringLiteral("an episode card's paint with what it holds, GUI-thread CPU per card painted "
                                         "in the switches on screen and the shows after a switch, median of the %1 "
                                         "rounds' switches and shows")
                              .arg(kRounds),
                          benchfigure::median(cardPaint), {}, {}, kCardPaintLimitMs,
                          QStringLiteral("the worst %1 ms").arg(benchfigure::worst(cardPaint), 0, 'f', 2));
    return benchfigure::exitStatus();
}
