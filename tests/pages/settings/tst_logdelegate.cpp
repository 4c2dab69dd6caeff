// The log viewer's rows: the four columns at their offsets, the message cut at
// the right with its tooltip, fills for selected and hovered rows, and
// tooltips that show a message as it was logged, markup included.

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QListView>
#include <QPainter>
#include <QTest>
#include <QTextDocument>
#include <QtMath>
#include <QToolTip>

#include "logfixture.h"
#include "pages/settings/logdelegate.h"
#include "pages/settings/logmodel.h"
#include "support/testenvironment.h"
#include "theme/typography.h"

using logtest::entry;
using xui::LogDelegate;
using xui::LogModel;

namespace {

const QColor kBackground(0x21, 0x25, 0x2B);

int rowHeight()
{
    return QFontMetrics(typography::mono12()).height() + 10;
}

QImage paintRow(const LogModel &model, int width, QStyle::State state = QStyle::State_Enabled, int row = 0)
{
    QImage image(width, rowHeight(), QImage::Format_ARGB32);
    image.fill(kBackground);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, width, rowHeight());
    option.state = state;
    LogDelegate delegate;
    delegate.paint(&painter, option, model.index(row, 0));
    return image;
}

// Whether the columns [left, right) of the image hold anything but the background.
bool inked(const QImage &image, int left, int right)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = qMax(0, left); x < qMin(right, image.width()); ++x)
            if (image.pixelColor(x, y) != kBackground)
                return true;
    return false;
}

// Whether a pixel close to the colour (its text drawn) is in the columns.
bool showsColour(const QImage &image, int left, int right, const QColor &colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = qMax(0, left); x < qMin(right, image.width()); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - colour.red()) + qAbs(c.green() - colour.green()) + qAbs(c.blue() - colour.blue()) < 30)
                return true;
        }
    return false;
}

// The longest start of the text, of at least 20 characters, whose advance in
// the log font has a fraction between 0 and one half: rounded, it looks
// narrower than it is, and a row as wide as that rounded advance cuts it. The
// whole text where the font's advances are whole pixels.
QString roundedDown(const QString &text)
{
    const QFontMetricsF metrics(typography::mono12());
    for (qsizetype length = text.size(); length >= 20; --length) {
        const qreal advance = metrics.horizontalAdvance(text.left(length));
        const qreal fraction = advance - qFloor(advance);
        if (fraction > 0.05 && fraction < 0.45)
            return text.left(length);
    }
    return text;
}

// What a tooltip text shows to a person.
QString shownText(const QString &toolTip)
{
    if (!Qt::mightBeRichText(toolTip))
        return toolTip;
    QTextDocument document;
    document.setHtml(toolTip);
    return document.toPlainText();
}

} // namespace

class TestLogDelegate : public QObject {
    Q_OBJECT
    testsupport::TestEnvironment m_env;

private slots:
    void initTestCase() { typography::ensureAppFont(); }

    void rowHeightIsFixed()
    {
        LogDelegate delegate;
        QCOMPARE(delegate.sizeHint(QStyleOptionViewItem(), QModelIndex()), QSize(0, rowHeight()));
    }

    void columns_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QColor>("levelColour");
        QTest::addColumn<bool>("levelWord");
        QTest::newRow("debug") << 0 << QStringLiteral("network") << QColor(0x8A, 0x93, 0xA0) << true;
        QTest::newRow("info") << 1 << QStringLiteral("epg") << QColor(0x4D, 0xA3, 0xFF) << true;
        QTest::newRow("warning") << 2 << QStringLiteral("ui") << QColor(0xF2, 0xB0, 0x3D) << true;
        QTest::newRow("error") << 3 << QStringLiteral("default") << QColor(0xFF, 0x6B, 0x6B) << true;
        QTest::newRow("unknown level") << 9 << QStringLiteral("app") << QColor(0xC9, 0xCB, 0xD1) << false;
    }

    void columns()
    {
        QFETCH(int, level);
        QFETCH(QString, category);
        QFETCH(QColor, levelColour);
        QFETCH(bool, levelWord);
        LogModel model;
        model.setEntries({entry(level, QStringLiteral("message text"), category)});
        const QImage image = paintRow(model, 700);
        QVERIFY(inked(image, 0, 16) == false);
        QVERIFY(showsColour(image, 16, 112, QColor(0x6B, 0x70, 0x79)));
        QCOMPARE(showsColour(image, 126, 178, levelColour), levelWord);
        QCOMPARE(inked(image, 126, 178), levelWord);
        QVERIFY(showsColour(image, 190, 266, QColor(0x7E, 0x86, 0x93)));
        QVERIFY(showsColour(image, 282, 684, QColor(0xC9, 0xCB, 0xD1)));
        QVERIFY(!inked(image, 684, 700));
        QCOMPARE(LogDelegate::levelWord(level).isEmpty(), !levelWord);
    }

    void textsOfTheColumns()
    {
        QCOMPARE(logger::categoryTag(QStringLiteral("something else")), QStringLiteral("SYSTEM"));
        QCOMPARE(LogDelegate::levelWord(2), QStringLiteral("WARN"));
        // A record of an earlier day shows its time only: the time column is
        // as wide as "HH:mm:ss.zzz" and nothing of a date fits before it.
        const QFontMetrics metrics(typography::mono12());
        QVERIFY(metrics.horizontalAdvance(QStringLiteral("09:26:53.589")) <= 96);
    }

    // Only the message needs room: it gets none at 299 px, while the other
    // columns still draw, and never reaches the last 16 px of the row.
    void narrowRows_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("message");
        QTest::newRow("299") << 299 << false;
        QTest::newRow("330") << 330 << true;
        QTest::newRow("wide") << 600 << true;
    }

    void narrowRows()
    {
        QFETCH(int, width);
        QFETCH(bool, message);
        LogModel model;
        model.setEntries({entry(3, QStringLiteral("WWWW"), QStringLiteral("network"))});
        const QImage image = paintRow(model, width);
        QVERIFY(inked(image, 16, 112));
        QVERIFY(inked(image, 126, 178));
        QVERIFY(inked(image, 190, 266));
        QCOMPARE(inked(image, 282, width), message);
        QVERIFY(!inked(image, width - 16, width));
    }

    void fills_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("alpha");
        QTest::newRow("plain") << int(QStyle::State(QStyle::State_Enabled).toInt()) << 0;
        QTest::newRow("hovered") << int((QStyle::State_Enabled | QStyle::State_MouseOver).toInt()) << 12;
        QTest::newRow("selected") << int((QStyle::State_Enabled | QStyle::State_Selected).toInt()) << 24;
        QTest::newRow("selected and hovered")
            << int((QStyle::State_Enabled | QStyle::State_Selected | QStyle::State_MouseOver).toInt()) << 24;
    }

    void fills()
    {
        QFETCH(int, state);
        QFETCH(int, alpha);
        LogModel model;
        model.setEntries({entry(1, QStringLiteral("x"))});
        const QImage image = paintRow(model, 400, QStyle::State::fromInt(state));
        const QColor corner = image.pixelColor(2, 2);
        const auto over = [alpha](int base) { return (255 * alpha + base * (255 - alpha) + 127) / 255; };
        QVERIFY(qAbs(corner.red() - over(kBackground.red())) <= 1);
        QVERIFY(qAbs(corner.blue() - over(kBackground.blue())) <= 1);
    }

    // The tooltip appears exactly when the painted message is cut: the row is
    // painted at widths around the message's rounded advance, and its message
    // column compared with a row wide enough for all of it. Where the font has
    // fractional advances, the message is of a length that rounding calls a
    // fit at its rounded advance while the painted row cuts it.
    void toolTipWhenCut_data()
    {
        QTest::addColumn<int>("slack");
        QTest::addColumn<int>("cut"); // 1 cut, 0 whole, -1 as the font has it
        QTest::newRow("at the rounded advance") << 0 << -1;
        QTest::newRow("one pixel more") << 1 << 0;
        QTest::newRow("room to spare") << 40 << 0;
        QTest::newRow("one pixel short") << -1 << 1;
        QTest::newRow("far too narrow") << -200 << 1;
    }

    void toolTipWhenCut()
    {
        QFETCH(int, slack);
        QFETCH(int, cut);
        const QString message = roundedDown(
            QStringLiteral("<b>bold</b> & \"quoted\" 'text' and more words in the message, then some more"));
        const int advance = QFontMetrics(typography::mono12()).horizontalAdvance(message);
        LogModel model;
        model.setEntries({entry(2, message), entry(1, QStringLiteral("short"))});
        QListView view;
        view.setModel(&model);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        LogDelegate delegate;
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, advance + 299 + slack, rowHeight());

        // What the row paints of the message against the whole of it.
        const int end = option.rect.width() - 16;
        const QImage row = paintRow(model, option.rect.width()).copy(282, 0, end - 282, rowHeight());
        const QImage whole = paintRow(model, option.rect.width() + 400).copy(282, 0, end - 282, rowHeight());
        const bool paintedCut = row != whole;
        if (cut >= 0)
            QCOMPARE(paintedCut, cut == 1);

        // A tooltip left from another row is hidden by a row whose message fits.
        QToolTip::showText(view.mapToGlobal(QPoint(5, 5)), QStringLiteral("left over"), &view);
        QHelpEvent event(QEvent::ToolTip, QPoint(5, 5), view.mapToGlobal(QPoint(5, 5)));
        QVERIFY(delegate.helpEvent(&event, &view, option, model.index(0, 0)));
        if (paintedCut) {
            QVERIFY(QToolTip::isVisible());
            QCOMPARE(shownText(QToolTip::text()), message);
        } else {
            QTRY_VERIFY(!QToolTip::isVisible());
        }
        QToolTip::hideText();
    }

    void toolTipTextIsPlain_data()
    {
        QTest::addColumn<QString>("message");
        QTest::newRow("markup") << QStringLiteral("<img src=x> <b>loud</b>");
        QTest::newRow("entity") << QStringLiteral("a &amp; b &lt; c");
        QTest::newRow("ampersand only") << QStringLiteral("tom & jerry");
        QTest::newRow("lines") << QStringLiteral("first\nsecond   spaced");
    }

    void toolTipTextIsPlain()
    {
        QFETCH(QString, message);
        QCOMPARE(shownText(LogDelegate::plainToolTip(message)), message);
    }
};

QTEST_MAIN(TestLogDelegate)
#include "tst_logdelegate.moc"
