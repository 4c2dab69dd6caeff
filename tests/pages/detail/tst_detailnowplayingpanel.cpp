/*
 * Checks what the now-playing block shows for an episode and how tall it makes itself. Most tests
 * put a panel in a shown host, pass an episode parsed from JSON to setEpisode, then a width to
 * setAvailableWidth, and read labels, badges and height. The order of these calls matters, because
 * a width given after the episode lays the row out with the badges on screen. Expected heights
 * come from the panel's own fonts and size hints, so they hold for whatever font is installed.
 */
#include <memory>

#include <QFontMetrics>
#include <QTest>
#include <QTextLayout>

#include "detailfixtures.h"
#include "i18n/languagenotifier.h"
#include "pages/detail/detailnowplayingpanel.h"
#include "pages/detail/detailtext.h"
#include "support/named.h"
#include "support/testenvironment.h"
#include "theme/theme.h"
#include "xui/badge.h"
#include "xui/text.h"

using xui::DetailNowPlayingPanel;

namespace {

// Words until the plot needs exactly `lines` lines at the width.
QString plotOfLines(int lines, const QFont &font, int width)
{
    // The isEmpty test forces at least one word, whatever lineCount reports for an empty text. A
    // short word opens at most one new line, so the loop stops on the requested count as long as
    // the width holds a word.
    QString text;
    for (int i = 0; detailtest::lineCount(text, font, width) < lines || text.isEmpty(); ++i)
        text += QStringLiteral("word%1 ").arg(i);
    // Trimming the last space changes the measured text, so plotLines counts the lines again
    // before it uses the plot.
    return text.trimmed();
}

QByteArray episodeJson(const QString &plot)
{
    // The duration gives the panel a meta line too, so the heights plotLines expects include that
    // row.
    QJsonObject info{{QStringLiteral("plot"), plot}, {QStringLiteral("duration_secs"), 2670}};
    QJsonObject episode{{QStringLiteral("id"), 7},
                        {QStringLiteral("episode_num"), 5},
                        {QStringLiteral("title"), QStringLiteral("Night Shift")},
                        {QStringLiteral("season"), 2},
                        {QStringLiteral("info"), info}};
    return QJsonDocument(episode).toJson(QJsonDocument::Compact);
}

} // namespace

// The block under the player that names the playing episode.
class TestDetailNowPlayingPanel : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

    // A panel in a shown host, as under the page's player.
    struct Hosted {
        // The host must be declared before the panel, whose initialiser takes its address. The
        // panel is the host's child and is deleted with it, so the raw pointer needs no delete.
        QWidget host;
        DetailNowPlayingPanel *panel = new DetailNowPlayingPanel(&host);
        Hosted()
        {
            host.resize(800, 400);
            host.show();
        }
    };

private slots:
    void initTestCase() { theme::applyTheme(QStringLiteral("light")); }

    void construction()
    {
        DetailNowPlayingPanel panel;
        QCOMPARE(panel.objectName(), QStringLiteral("DetailNowPlayingPanel"));
        QVERIFY(panel.isHidden());
        QCOMPARE(panel.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        // Without an episode there is nothing to lay out, so even a usable width gives height 0.
        QCOMPARE(panel.heightForAvailableWidth(400), 0);
        QCOMPARE(panel.titleLabel()->textFormat(), Qt::PlainText);
        QCOMPARE(panel.plotLabel()->textFormat(), Qt::PlainText);
    }

    void titleCodeAndSeason_data()
    {
        QTest::addColumn<QByteArray>("episode");
        QTest::addColumn<QString>("seasonName");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("code"); // empty: hidden
        QTest::addColumn<QString>("season");
        QTest::newRow("number, no title")
            << QByteArray(R"({"episode_num": 3, "season": 2})") << QString() << QStringLiteral("Episode 3")
            << QStringLiteral("E03") << QStringLiteral("Season 2");
        QTest::newRow("neither") << QByteArray(R"({"id": 4})") << QString() << QStringLiteral("Untitled") << QString()
                                 << QStringLiteral("Season 0");
        // Number 0 is treated in two ways: the title falls back to Untitled instead of Episode 0,
        // yet the number is present, so the badge reads E00. Leaving the number out, as in the row
        // above, hides the badge.
        QTest::newRow("number 0") << QByteArray(R"({"episode_num": 0})") << QStringLiteral("Specials")
                                  << QStringLiteral("Untitled") << QStringLiteral("E00") << QStringLiteral("Specials");
        QTest::newRow("markup title") << QByteArray(R"({"episode_num": 5, "title": "<u>Five</u>"})") << QString()
                                      << QStringLiteral("<u>Five</u>") << QStringLiteral("E05")
                                      << QStringLiteral("Season 0");
    }
    void titleCodeAndSeason()
    {
        QFETCH(QByteArray, episode);
        QFETCH(QString, seasonName);
        QFETCH(QString, title);
        QFETCH(QString, code);
        QFETCH(QString, season);
        Hosted hosted;
        DetailNowPlayingPanel *panel = hosted.panel;
        panel->setEpisode(detailtest::episode(episode), seasonName);
        QVERIFY(panel->isVisible());
        panel->setAvailableWidth(600);
        QCOMPARE(panel->titleText(), title);
        QCOMPARE(panel->titleLabel()->text(), title);
        QCOMPARE(panel->codeBadge()->isHidden(), code.isEmpty());
        if (!code.isEmpty())
            QCOMPARE(panel->codeBadge()->text(), code);
        QCOMPARE(testsupport::named<xui::Badge>(panel, "DetailNowPlayingSeason")->text(), season);
        QVERIFY(testsupport::named<xui::Badge>(panel, "DetailNowPlayingSeason")->isVisible());
        QCOMPARE(panel->width(), 600);
        QCOMPARE(panel->height(), panel->heightForAvailableWidth(600));
    }

    void metaLineAndHeight()
    {
        Hosted hosted;
        DetailNowPlayingPanel *panel = hosted.panel;
        panel->setEpisode(
            detailtest::episode(
                R"({"episode_num": 1, "title": "T", "info": {"duration_secs": 2670, "video": {"height": 576}}})"),
            QString());
        panel->setAvailableWidth(500);
        // 2670 seconds are 44.5 minutes, shown as 45. A picture height of 576 is labelled 480p.
        QCOMPARE(panel->metaLabel()->text(), QStringLiteral("45 min  \u00B7  480p"));
        QVERIFY(panel->metaLabel()->isVisible());
        QVERIFY(panel->plotLabel()->isHidden());
        const int withMeta = panel->height();

        panel->setEpisode(detailtest::episode(R"({"episode_num": 1, "title": "T"})"), QString());
        QVERIFY(panel->metaLabel()->isHidden());
        // The meta row goes away together with its 10 pixels of spacing, so no blank row stays
        // behind.
        QCOMPARE(panel->height(), withMeta - QFontMetrics(panel->metaLabel()->font()).height() - 10);
        // Title and badge share the first row and the taller one sets its height: a 20 pixel title
        // beside a 24 pixel badge would give 24 + 12 = 36.
        const int expected =
            qMax(QFontMetrics(panel->titleLabel()->font()).height(), panel->codeBadge()->sizeHint().height()) + 12;
        QCOMPARE(panel->height(), expected);
    }

    void plotLines_data()
    {
        QTest::addColumn<int>("needed");
        // Four lines are the limit: a plot of exactly four stays whole, and one of five loses its
        // end to an ellipsis.
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("elided");
        QTest::newRow("one") << 1 << 1 << false;
        QTest::newRow("exactly four") << 4 << 4 << false;
        QTest::newRow("five") << 5 << 4 << true;
        QTest::newRow("nine") << 9 << 4 << true;
    }
    void plotLines()
    {
        QFETCH(int, needed);
        QFETCH(int, shown);
        QFETCH(bool, elided);
        Hosted hosted;
        DetailNowPlayingPanel *panel = hosted.panel;
        const QFont font = panel->plotLabel()->font();
        const QString plot = plotOfLines(needed, font, 400);
        QCOMPARE(detailtest::lineCount(plot, font, 400), needed);
        panel->setEpisode(detailtest::episode(episodeJson(plot)), QString());
        panel->setAvailableWidth(400);
        // The panel breaks the plot itself and puts newlines into the label, so splitting the text
        // counts the lines shown.
        const QStringList lines = panel->plotLabel()->text().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), shown);
        QCOMPARE(lines.last().endsWith(QChar(0x2026)), elided);
        QCOMPARE(panel->plotLabel()->height(), xui::detail::textHeight(font, shown));
        QVERIFY(panel->plotLabel()->toolTip().contains(plot));
        // Adds the rows from the top: title row plus 12, meta line plus 10, plot lines plus 12.
        const int expected =
            qMax(QFontMetrics(panel->titleLabel()->font()).height(), panel->codeBadge()->sizeHint().height()) + 12
            + QFontMetrics(panel->metaLabel()->font()).height() + 10 + xui::detail::textHeight(font, shown) + 12;
        QCOMPARE(panel->heightForAvailableWidth(400), expected);
    }

    void widthsThatChangeNothing()
    {
        Hosted hosted;
        DetailNowPlayingPanel *panel = hosted.panel;
        panel->setEpisode(detailtest::episode(R"({"episode_num": 1, "title": "Kept"})"), QString());
        panel->setAvailableWidth(500);
        // A width of 0 is ignored and the last usable width stays in force.
        panel->setAvailableWidth(0);
        QCOMPARE(panel->availableWidth(), 500);
        QCOMPARE(panel->width(), 500);
        QCOMPARE(panel->heightForAvailableWidth(0), 0);

        // A present but empty title: no height, labels as they were.
        panel->setEpisode(detailtest::episode(R"({"episode_num": 1, "title": ""})"), QString());
        // An empty title is not the same as a missing one, which would be replaced by the episode
        // number as in the "number, no title" row.
        QCOMPARE(panel->heightForAvailableWidth(500), 0);
        QCOMPARE(panel->titleLabel()->text(), QStringLiteral("Kept"));
    }

    void badgesNarrowTheTitleOnceOnScreen()
    {
        QWidget host;
        host.resize(800, 300);
        host.show();
        auto *panel = new DetailNowPlayingPanel(&host);
        const QString title =
            QStringLiteral("A rather long episode title that will not fit in three hundred pixels at all");
        const QFontMetrics metrics(panel->titleLabel()->font());
        // With the width known first, setEpisode lays the title out itself, at a moment when the
        // badges do not yet take any room.
        panel->setAvailableWidth(300);
        panel->setEpisode(detailtest::episode(QJsonDocument(QJsonObject{{QStringLiteral("episode_num"), 5},
                                                                        {QStringLiteral("title"), title}})
                                                  .toJson(QJsonDocument::Compact)),
                          QStringLiteral("Winter"));
        QCOMPARE(panel->titleLabel()->text(), metrics.elidedText(title, Qt::ElideRight, 300));
        // Repeating the same width is not skipped: it lays the row out again, now with both badges
        // visible. Each takes its size hint plus 8, so badges of 40 and 60 pixels would leave 300
        // - 48 - 68 = 184 for the title.
        panel->setAvailableWidth(300);
        const int room = 300 - panel->codeBadge()->sizeHint().width() - 8
                         - testsupport::named<xui::Badge>(panel, "DetailNowPlayingSeason")->sizeHint().width() - 8;
        QCOMPARE(panel->titleLabel()->text(), metrics.elidedText(title, Qt::ElideRight, room));
        QVERIFY(panel->titleLabel()->toolTip().contains(title));
    }

    void clearAndRetranslate()
    {
        Hosted hosted;
        DetailNowPlayingPanel *panel = hosted.panel;
        panel->setEpisode(detailtest::episode(R"({"episode_num": 3})"), QString());
        panel->setAvailableWidth(400);
        // A marker that disappears only if the language change makes the panel fill its label
        // again from the episode it keeps.
        panel->titleLabel()->setText(QStringLiteral("stale"));
        emit i18n::LanguageNotifier::instance()->languageChanged();
        QCOMPARE(panel->titleLabel()->text(), QStringLiteral("Episode 3"));
        panel->clear();
        QVERIFY(panel->isHidden());
        QVERIFY(!panel->episode());
        QCOMPARE(panel->heightForAvailableWidth(400), 0);
        // With the episode gone there is nothing to translate, and the signal must not bring the
        // panel back.
        emit i18n::LanguageNotifier::instance()->languageChanged();
        QVERIFY(panel->isHidden());
    }
};

// Q_OBJECT is used in a .cpp file here, so the moc output has to be included after the class.
QTEST_MAIN(TestDetailNowPlayingPanel)
#include "tst_detailnowplayingpanel.moc"
