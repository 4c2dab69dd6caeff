// The painted rows of the live channel lists: indicator and text reserve, the
// programme progress, logos and their shared cache, repaints and animation of
// the active row, and the direct-source marker's tooltip.

#include <memory>

#include <QHelpEvent>
#include <QListWidget>
#include <QPainter>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>
#include <QTextDocument>
#include <QToolTip>
#include <QTranslator>

#include "livefixture.h"
#include "pages/live/livechanneldelegate.h"
#include "support/eventdrain.h"
#include "support/paintcounter.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "support/widgetpixels.h"
#include "theme/theme.h"
#include "theme/themerecord.h"

using xui::LiveChannelDelegate;

namespace {

constexpr int kWidth = 300;
// Taken from the delegate, so the vertical positions computed from it follow a change of the row
// height. sizeIsConstant() pins the number itself.
constexpr int kHeight = LiveChannelDelegate::kRowHeight;

// The defaults describe a bare channel without programme, logo or marks, so a test sets only what
// it is about. Stream 7 is the id that indicatorAndReserve_data() makes active.
struct Row {
    QString name = QStringLiteral("Channel");
    int streamId = 7;
    bool hasNow = false;
    QString title;
    qint64 start = 0;
    qint64 stop = 0;
    QImage logo;
    QString logoKey;
    bool favourite = false;
    bool direct = false;
};

// The item has no owner yet; appendRow() hands it to the model, which deletes it.
QStandardItem *itemFor(const Row &row)
{
    auto *item = new QStandardItem(row.name);
    item->setData(row.streamId, LiveChannelDelegate::StreamIdRole);
    item->setData(row.hasNow, LiveChannelDelegate::HasNowRole);
    item->setData(row.title, LiveChannelDelegate::NowTitleRole);
    item->setData(row.start, LiveChannelDelegate::NowStartRole);
    item->setData(row.stop, LiveChannelDelegate::NowStopRole);
    // The role stays unset for a row without a logo, so the delegate meets a missing value and not
    // a null image.
    if (!row.logo.isNull())
        item->setData(row.logo, LiveChannelDelegate::LogoImageRole);
    item->setData(row.logoKey, LiveChannelDelegate::LogoKeyRole);
    item->setData(row.favourite, LiveChannelDelegate::FavoriteRole);
    item->setData(row.direct, LiveChannelDelegate::DirectSourceRole);
    return item;
}

// One row painted alone on white.
QImage paintRow(LiveChannelDelegate &delegate, const QModelIndex &index, int width = kWidth)
{
    QImage image(width, kHeight, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, width, kHeight);
    // Enabled, but neither selected nor hovered, so no such highlight mixes with the colours under
    // test.
    option.state = QStyle::State_Enabled;
    delegate.paint(&painter, option, index);
    return image;
}

// Whether any pixel of the rectangle differs from white.
bool inked(const QImage &image, const QRect &rect)
{
    // Clipped to the image, since pixelColor() must not be asked for a point outside it.
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white))
                return true;
    return false;
}

// Whether the rectangle holds a dark pixel, as glyphs of the name are on a light theme.
bool darkInk(const QImage &image, const QRect &rect)
{
    // The loop below tests the HSV value, which is the largest of the three channels. A strong
    // colour such as a bright accent therefore does not count as dark, only near-black text does.
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (image.pixelColor(x, y).value() < 140)
                return true;
    return false;
}

// Depends on the theme in force at the time of the call, so it is only useful after
// initTestCase().
QColor accentBase()
{
    return theme::parseColor(theme::current()->accent(theme::currentScheme()).base);
}

} // namespace

class TestLiveChannelDelegate : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    // darkInk() tells text by its darkness, which needs a theme with dark text on a light ground.
    void initTestCase() { theme::applyTheme(QStringLiteral("light")); }

    void sizeIsConstant()
    {
        LiveChannelDelegate delegate;
        // The default option and the invalid index show that the size depends on neither.
        QCOMPARE(delegate.sizeHint(QStyleOptionViewItem(), QModelIndex()), QSize(0, 62));
    }

    void indicatorAndReserve_data()
    {
        QTest::addColumn<int>("activeId");
        // A plain int, so that a number outside the known states can be passed as well.
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("indicator");
        QTest::addColumn<bool>("reserved");
        QTest::newRow("not active") << 9 << 2 << false << false;
        // -1 is the id that clearActiveStream() leaves behind; it must match no row.
        QTest::newRow("no stream active") << -1 << 2 << false << false;
        // The row is the active one, but state 0 neither draws nor reserves anything.
        QTest::newRow("active, none") << 7 << 0 << false << false;
        QTest::newRow("connecting") << 7 << 1 << true << true;
        QTest::newRow("playing") << 7 << 2 << true << true;
        QTest::newRow("paused") << 7 << 3 << true << true;
        QTest::newRow("buffering") << 7 << 4 << true << true;
        QTest::newRow("stopped") << 7 << 5 << true << true;
        QTest::newRow("error") << 7 << 6 << true << true;
        // Space is reserved for any state other than 0, even one the delegate has no drawing for.
        QTest::newRow("unknown state") << 7 << 9 << false << true;
    }

    // The indicator box sits 30 px from the right; a state reserves that space
    // even when it draws nothing there, and the name stops short of it.
    void indicatorAndReserve()
    {
        QFETCH(int, activeId);
        QFETCH(int, state);
        QFETCH(bool, indicator);
        QFETCH(bool, reserved);
        QStandardItemModel model;
        Row row;
        // Eighty wide letters are more than any row here can hold, so the name runs right up to
        // wherever the delegate stops it.
        row.name = QString(80, QLatin1Char('W'));
        model.appendRow(itemFor(row));
        LiveChannelDelegate delegate;
        delegate.setActiveStream(activeId, state);
        const QImage image = paintRow(delegate, model.index(0, 0));
        // The last column, 299, as QRect::right() would give it. The box then covers columns 269
        // to 286 and rows 22 to 39.
        const int right = kWidth - 1;
        const QRect box(right - 30, (kHeight - 18) / 2, 18, 18);
        // Between the reserved text edge and the box, only text could be drawn.
        const QRect gap(kWidth - 13 - 30 + 2, 20, 8, 22);
        // The box is searched for the indicator's colour and not for ink of any kind, because an
        // unreserved name may run through it. An error has its own colour; the other states use
        // the accent.
        if (indicator)
            QVERIFY(testsupport::showsColour(
                image.copy(box), state == 6 ? theme::parseColor(theme::current()->errorText) : accentBase(), 40));
        else
            QVERIFY(!testsupport::showsColour(image.copy(box), accentBase(), 40));
        // The gap covers columns 259 to 266, just left of the box at 269. Letters show up there
        // exactly when the name was not shortened.
        QCOMPARE(darkInk(image, gap), !reserved);
    }

    void progress_data()
    {
        QTest::addColumn<qint64>("startOffset");
        QTest::addColumn<qint64>("stopOffset");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("track");
        QTest::addColumn<bool>("fillAtStart");
        QTest::addColumn<bool>("fillAtEnd");
        QTest::newRow("half way") << qint64(-1800) << qint64(1800) << QStringLiteral("News") << true << true << false;
        // A programme still to come has an empty track: the fill is held at zero and not drawn
        // backwards.
        QTest::newRow("not begun") << qint64(600) << qint64(1800) << QStringLiteral("News") << true << false << false;
        QTest::newRow("over") << qint64(-3600) << qint64(-60) << QStringLiteral("News") << true << true << true;
        // A span that ends before it starts has no length to divide by, so the whole bar is left
        // out; the title still shows.
        QTest::newRow("stop before start")
            << qint64(-60) << qint64(-120) << QStringLiteral("News") << false << false << false;
        QTest::newRow("no stop") << qint64(-60) << qint64(0) << QStringLiteral("News") << false << false << false;
        // The times are those of the half-way case, so it is the missing title alone that removes
        // the bar.
        QTest::newRow("empty title") << qint64(-1800) << qint64(1800) << QString() << false << false << false;
    }

    void progress()
    {
        QFETCH(qint64, startOffset);
        QFETCH(qint64, stopOffset);
        QFETCH(QString, title);
        QFETCH(bool, track);
        QFETCH(bool, fillAtStart);
        QFETCH(bool, fillAtEnd);
        // The delegate is not handed a time in this test, so the programmes are placed around the
        // clock. The offsets are at least a minute, and a second passing before the paint changes
        // no result.
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        Row row;
        row.hasNow = true;
        row.title = title;
        row.start = now + startOffset;
        // An offset of 0 stands for no stop time and must not become "ends now".
        row.stop = stopOffset == 0 ? 0 : now + stopOffset;
        QStandardItemModel model;
        model.appendRow(itemFor(row));
        LiveChannelDelegate delegate;
        const QImage image = paintRow(delegate, model.index(0, 0));
        // The fill is the accent at alpha 200; blended over white it gives the colour the pixels
        // really have.
        const QColor fill =
            testsupport::over(Qt::white, QColor(accentBase().red(), accentBase().green(), accentBase().blue(), 200));
        // The track starts at x 65 and is 300 - 78 = 222 px long, so it ends at 287. The samples
        // below lie at 67 and 284, a little inside both ends.
        const int trackRight = 65 + (kWidth - 78);
        QCOMPARE(inked(image, QRect(66, 49, trackRight - 68, 3)), track);
        QCOMPARE(testsupport::nearColour(image.pixelColor(67, 50), fill, 24), fillAtStart);
        QCOMPARE(testsupport::nearColour(image.pixelColor(trackRight - 3, 50), fill, 24), fillAtEnd);
        // The title line exists exactly when a title with a start is there.
        QCOMPARE(inked(image, QRect(65, 31, 40, 12)), !title.isEmpty());
    }

    // Two rows with one icon URL share one scaled pixmap; a row without a key
    // is scaled on every paint and never cached.
    void logosShareOneCacheEntry()
    {
        QImage logo(120, 60, QImage::Format_ARGB32);
        logo.fill(Qt::blue);
        QStandardItemModel model;
        Row a;
        a.logo = logo;
        a.logoKey = QStringLiteral("http://logos/one.png");
        // Same picture and same key, but another stream: the cache has to go by the key and not by
        // the channel.
        Row b = a;
        b.streamId = 8;
        Row c = a;
        // Still has its picture, but nothing to file it under.
        c.logoKey.clear();
        model.appendRow(itemFor(a));
        model.appendRow(itemFor(b));
        model.appendRow(itemFor(c));
        LiveChannelDelegate delegate;
        QImage first = paintRow(delegate, model.index(0, 0));
        paintRow(delegate, model.index(1, 0));
        paintRow(delegate, model.index(2, 0));
        // Three rows were painted. The first two share an entry and the third adds none.
        QCOMPARE(delegate.cachedLogoCount(), 1);
        // The logo is drawn inside its circle, no larger than 26 px wide.
        QVERIFY(testsupport::nearColour(first.pixelColor(30, 31), Qt::blue, 20));
        // The circle is centred on x 30, so a logo of 26 px covers about 17 to 42. Column 16 lies
        // just outside it.
        QVERIFY(!testsupport::nearColour(first.pixelColor(16, 31), Qt::blue, 60));
    }

    void placeholderAndHeart()
    {
        QStandardItemModel model;
        Row plain;
        Row favourite;
        favourite.favourite = true;
        model.appendRow(itemFor(plain));
        model.appendRow(itemFor(favourite));
        LiveChannelDelegate delegate;
        const QImage without = paintRow(delegate, model.index(0, 0));
        const QImage with = paintRow(delegate, model.index(1, 0));
        // (62 - 36) / 2 = 13, the top of the 36 px logo area, from which the positions below are
        // taken.
        const int logoTop = (kHeight - 36) / 2;
        QVERIFY(inked(without, QRect(21, logoTop + 9, 18, 18))); // the television
        // Only columns 7 to 11 are searched here, because the logo area begins at 12 and would
        // count as ink. The heart itself is looked for in a larger square, by its colour.
        QVERIFY(!inked(without, QRect(7, logoTop - 2, 5, 5)));
        QVERIFY(testsupport::showsColour(with.copy(7, logoTop - 2, 11, 11),
                                         theme::parseColor(theme::current()->favorite), 40));
    }

    // A name or programme title stored before texts were capped paints as its
    // head elided, the same pixels as a short text with that head.
    void hugeTextsPaintTheirHeadElided_data()
    {
        QTest::addColumn<bool>("inTitle");
        QTest::newRow("channel name") << false;
        QTest::newRow("programme on air") << true;
    }
    void hugeTextsPaintTheirHeadElided()
    {
        QFETCH(bool, inTitle);
        // A million letters after the readable head: measuring or laying out all of it on each
        // paint would make the list unusable.
        const QString huge = QStringLiteral("Channel ") + QString(1000000, QLatin1Char('W'));
        QStandardItemModel model;
        // Two hundred characters are already far wider than the row, so both texts have to be cut
        // at the same place.
        for (const QString &text : {huge, huge.left(200)}) {
            Row row;
            row.hasNow = inTitle;
            // A fixed programme that ended long ago fills its bar completely, so time passing
            // between the two paints cannot make the pictures differ.
            row.start = 1000;
            row.stop = 2000;
            row.title = inTitle ? text : QStringLiteral("News");
            row.name = inTitle ? QStringLiteral("Channel") : text;
            model.appendRow(itemFor(row));
        }
        LiveChannelDelegate delegate;
        const QImage huged = paintRow(delegate, model.index(0, 0));
        // Two rows without any text would also be equal, so this first makes sure that something
        // was written.
        QVERIFY(darkInk(huged, QRect(60, 0, kWidth - 60, kHeight)));
        QCOMPARE(huged, paintRow(delegate, model.index(1, 0)));
    }

    // Pushing the same stream and state again repaints nothing; a new state
    // repaints and starts or stops the animation.
    void activeStreamRepaintsAndAnimates()
    {
        QListWidget list;
        // A view does not take over its delegate, so the list is made its parent and deletes it.
        auto *delegate = new LiveChannelDelegate(&list);
        // setActiveStream() gets no view passed in; this is the one the delegate asks to repaint.
        delegate->setView(&list);
        list.setItemDelegate(delegate);
        auto *item = new QListWidgetItem(QStringLiteral("One"), &list);
        item->setData(LiveChannelDelegate::StreamIdRole, 5);
        list.resize(300, 200);
        list.show();
        // A window that is not on screen gets no paint events, so counting them makes sense only
        // from here on.
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        testsupport::PaintCounter paints(list.viewport());
        testsupport::drainEvents();

        // The timer is created when a state first needs it. Until then the getter returns null,
        // and Paused does not change that.
        QVERIFY(!delegate->animationTimer());
        delegate->setActiveStream(5, LiveChannelDelegate::Paused);
        QTRY_VERIFY_WITH_TIMEOUT(paints.count > 0, livetest::kWaitMs);
        QVERIFY(!delegate->animationTimer());
        testsupport::drainEvents();
        // Set to zero after pending paints were drained, so that whatever is counted next was
        // caused by the next call.
        paints.count = 0;
        delegate->setActiveStream(5, LiveChannelDelegate::Paused);
        testsupport::drainEvents();
        QCOMPARE(paints.count, 0);

        // Nothing was painted since the counter was reset, so the paint awaited below belongs to
        // this change.
        delegate->setActiveStream(5, LiveChannelDelegate::Playing);
        QVERIFY(delegate->animationTimer());
        QVERIFY(delegate->animationTimer()->isActive());
        // 33 ms make about 30 frames a second.
        QCOMPARE(delegate->animationTimer()->interval(), 33);
        QTRY_VERIFY_WITH_TIMEOUT(paints.count > 0, livetest::kWaitMs);
        // Once created, the timer is stopped and kept, so the getter may be used without a null
        // check from here on.
        delegate->setActiveStream(5, LiveChannelDelegate::Stopped);
        QVERIFY(!delegate->animationTimer()->isActive());
        delegate->setActiveStream(5, LiveChannelDelegate::Buffering);
        QVERIFY(delegate->animationTimer()->isActive());
        // Has to stop the animation as well as forget the stream; otherwise the timer would go on
        // repainting a list without an active row.
        delegate->clearActiveStream();
        QVERIFY(!delegate->animationTimer()->isActive());
        QCOMPARE(delegate->activeStreamId(), -1);
        QCOMPARE(delegate->activeState(), 0);
    }

    void pressedRowRepaintsOnChange()
    {
        QListWidget list;
        auto *delegate = new LiveChannelDelegate(&list);
        delegate->setView(&list);
        list.setItemDelegate(delegate);
        new QListWidgetItem(QStringLiteral("One"), &list);
        // The list needs a size that shows row 0, since only a visible row can cause a repaint.
        list.resize(300, 200);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        testsupport::PaintCounter paints(list.viewport());
        testsupport::drainEvents();
        // -1 means that no row is pressed, which is already so; setting it again must not repaint.
        delegate->setPressedRow(-1);
        testsupport::drainEvents();
        QCOMPARE(paints.count, 0);
        delegate->setPressedRow(0);
        QTRY_VERIFY_WITH_TIMEOUT(paints.count > 0, livetest::kWaitMs);
        QCOMPARE(delegate->pressedRow(), 0);
    }

    void directSourceTooltip()
    {
        QListWidget list;
        auto *delegate = new LiveChannelDelegate(&list);
        delegate->setView(&list);
        list.setItemDelegate(delegate);
        auto *item = new QListWidgetItem(QStringLiteral("One"), &list);
        item->setData(LiveChannelDelegate::DirectSourceRole, true);
        list.resize(300, 200);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        const QModelIndex index = list.model()->index(0, 0);
        QStyleOptionViewItem option;
        option.rect = list.visualRect(index);
        const QList<LiveChannelDelegate::MarkerDot> dots = delegate->markersFor(index, option.rect, true);
        QCOMPARE(dots.size(), 1);
        QCOMPARE(dots.first().toolTip, QStringLiteral("Direct source (external link)"));
        // The dot is 8 px wide and high, 8 px below the row's top, with its left edge 15 px before
        // the last column.
        QCOMPARE(dots.first().rect, QRectF(option.rect.right() - 15, option.rect.top() + 8, 8, 8));

        const QPoint onDot = dots.first().rect.center().toPoint();
        // A help event carries the position twice: in the viewport for finding the dot, and on the
        // screen for placing the tip.
        QHelpEvent hit(QEvent::ToolTip, onDot, list.viewport()->mapToGlobal(onDot));
        QVERIFY(delegate->helpEvent(&hit, &list, option, index));
        // Polled, since the tip need not be up as soon as helpEvent() returns.
        QTRY_COMPARE_WITH_TIMEOUT(QToolTip::text(), QStringLiteral("Direct source (external link)"), livetest::kWaitMs);

        // The middle of the row is far from the dot at its right end.
        const QPoint elsewhere = option.rect.center();
        QHelpEvent miss(QEvent::ToolTip, elsewhere, list.viewport()->mapToGlobal(elsewhere));
        QVERIFY(!delegate->helpEvent(&miss, &list, option, index));
        // QToolTip hides with a short delay, so the old text may remain readable for a moment.
        QTRY_VERIFY_WITH_TIMEOUT(QToolTip::text().isEmpty(), livetest::kWaitMs);

        // The markers are worked out from the model's data on each call, so a changed role shows
        // at once.
        item->setData(LiveChannelDelegate::DirectSourceRole, false);
        QVERIFY(delegate->markersFor(index, option.rect, true).isEmpty());
    }

    // Whatever a catalog holds, the tip shows it as written: an "&" is no "&amp;",
    // and text that looks like markup is not taken for markup.
    void tooltipShowsTranslationAsWritten_data()
    {
        QTest::addColumn<QString>("translation");
        QTest::newRow("plain") << QStringLiteral("Direkte Quelle (externer Link)");
        QTest::newRow("ampersand") << QStringLiteral("Source & lien externe");
        QTest::newRow("markup-like") << QStringLiteral("<b>Quelle</b> & Link");
    }
    void tooltipShowsTranslationAsWritten()
    {
        QFETCH(QString, translation);
        // Translates just the tooltip's text. For anything else it returns a null string, which Qt
        // takes as "no translation here". isEmpty() is overridden because a QTranslator without a
        // loaded file calls itself empty.
        struct OneText : QTranslator {
            QString text;
            bool isEmpty() const override { return false; }
            QString translate(const char *, const char *source, const char *, int) const override
            {
                return QLatin1String(source) == QLatin1String("Direct source (external link)") ? text : QString();
            }
        } translator;
        translator.text = translation;
        // Installed before the help event, since the delegate looks up the text when it builds the
        // tip.
        QCoreApplication::installTranslator(&translator);
        QListWidget list;
        auto *delegate = new LiveChannelDelegate(&list);
        delegate->setView(&list);
        list.setItemDelegate(delegate);
        auto *item = new QListWidgetItem(QStringLiteral("One"), &list);
        item->setData(LiveChannelDelegate::DirectSourceRole, true);
        list.resize(300, 200);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        const QModelIndex index = list.model()->index(0, 0);
        QStyleOptionViewItem option;
        option.rect = list.visualRect(index);
        // value(0) gives a default dot if there is no marker. The test then fails at the
        // helpEvent() check below and not on an index out of range.
        const QPoint onDot = delegate->markersFor(index, option.rect, true).value(0).rect.center().toPoint();
        QHelpEvent hit(QEvent::ToolTip, onDot, list.viewport()->mapToGlobal(onDot));
        QVERIFY(delegate->helpEvent(&hit, &list, option, index));
        // The tip has its own copy of the text by now, so the translator can go before the wait.
        QCoreApplication::removeTranslator(&translator);
        QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::text().isEmpty(), livetest::kWaitMs);
        // What the tip's label shows: rich text by its words, plain text as is.
        const QString tip = QToolTip::text();
        QString shown = tip;
        // The tip's label makes the same guess between rich and plain text. If "<b>Quelle</b> &
        // Link" were passed on unescaped, it would be taken for rich text and read "Quelle &
        // Link", and the comparison would fail. Escaped, it comes back from the document with its
        // tags.
        if (Qt::mightBeRichText(tip)) {
            QTextDocument document;
            document.setHtml(tip);
            shown = document.toPlainText();
        }
        QCOMPARE(shown, translation);
        // The tip belongs to the whole application, so it is not left standing for the next data
        // row.
        QToolTip::hideText();
    }
};

QTEST_MAIN(TestLiveChannelDelegate)
#include "tst_livechanneldelegate.moc"
