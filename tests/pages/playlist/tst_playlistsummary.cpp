// The sync summary pane: rows, elapsed time, the sentence of what changed, the
// "View details" link and the note for too many changes, fed through the
// session's finished signal as a real sync would.

#include <QLabel>
#include <QLocale>
#include <QStackedWidget>
#include <QTest>

#include "i18n/i18n.h"
#include "i18n/languagenotifier.h"
#include "pages/playlist/playlistdetailpage.h"
#include "playlistpagefixture.h"
#include "support/grabwriter.h"
#include "support/named.h"
#include "support/testenvironment.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/animations.h"
#include "xui/badge.h"
#include "xui/button.h"
#include "xui/link.h"
#include "xui/text.h"

using Counts = storage::PlaylistDb::ContentCountsByType;
using playlistpagetest::diffOf;
using playlistpagetest::plainOf;
using xui::PlaylistDetailPage;

namespace {

// Only the first three numbers are needed for an Xtream sync; an M3U one is given zeros there and
// then its channels and categories. counts(0, 0, 0, 1, 7) is thus 1 M3U channel in 7 categories.
Counts counts(int live, int vod, int series, int m3u = 0, int liveCategories = 0)
{
    Counts c;
    c.liveStreams = live;
    c.vodStreams = vod;
    c.series = series;
    c.m3uChannels = m3u;
    c.liveCategories = liveCategories;
    return c;
}

// Each row as "title|badges|count", badges joined with "/".
QStringList rowsOf(const PlaylistDetailPage &page)
{
    // Reads what the pane really holds, in layout order, so a row too many, too few or out of
    // place shows up in the comparison. Each layout item must be a widget: a spacer or nested
    // layout would give a null row here.
    QStringList rows;
    QVBoxLayout *layout = testsupport::named<QVBoxLayout>(&page, "playlistSummaryRows");
    for (int i = 0; i < layout->count(); ++i) {
        QWidget *row = layout->itemAt(i)->widget();
        QStringList badges;
        // Badges come in the order they were created under the row, so the expected
        // "+1,000/-1,000" also fixes added before removed. A variant other than Success is written
        // as "-".
        for (auto *badge : row->findChildren<xui::Badge *>())
            badges.append((badge->variant() == xui::Badge::Success ? QStringLiteral("+") : QStringLiteral("-"))
                          + badge->text());
        // Direct children only, so a label nested deeper in the row is not taken for the title or
        // the count.
        const QList<QLabel *> labels = row->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
        QString title;
        QString count;
        // The type tells the two apart: an xui::Text is the title, any other label with text is
        // the count. Empty labels are passed over so that they can't wipe a count already found.
        for (QLabel *label : labels) {
            if (qobject_cast<xui::Text *>(label))
                title = label->text();
            else if (!label->text().isEmpty())
                count = label->text();
        }
        // The three-string arg() fills all places in one pass, so a "%" in a title is not expanded
        // again. With no badges the middle stays empty, as in "Movies||1 movies".
        rows.append(QStringLiteral("%1|%2|%3").arg(title, badges.join(QLatin1Char('/')), count));
    }
    return rows;
}

} // namespace

// Each test builds its own page, hands it a finished sync through finish(), and reads the child
// widgets back by object name. The page's slots run within the emit, so most checks follow at
// once, without waiting. The environment is a member, so it stands before the first test slot runs
// and outlasts the last.
class TestPlaylistSummary : public QObject {
    Q_OBJECT
    testsupport::TestEnvironment m_env;

    // Takes the diff first, but the signal wants before and after first. Both are Counts, so
    // swapping them would compile and quietly turn a first load into a later one.
    static void finish(PlaylistDetailPage &page, const storage::SyncContentDiff &diff, qlonglong elapsedMs, bool xtream,
                       const Counts &before, const Counts &after)
    {
        emit testsupport::named<app::PlaylistSession>(&page, "playlistSession")
            ->finished(before, after, diff, elapsedMs, xtream, QStringLiteral("Provider"));
    }

private slots:
    void initTestCase()
    {
        // Runs once, before any test builds a page, so that every page meets instant animations
        // and the fake engine.
        xui::setAnimationsInstant(true);
        playlistpagetest::installFakeEngine();
    }

    void fill_data()
    {
        // The columns must keep the order of the values streamed into each row below, and their
        // names must match the QFETCH calls in fill().
        QTest::addColumn<bool>("xtream");
        QTest::addColumn<storage::SyncContentDiff>("diff");
        QTest::addColumn<Counts>("before");
        // The totals expected here come from the "after" counts that fill() supplies (1200, 1 and
        // 34, or 1 channel in 7 categories), never from "before".
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("sentence"); // empty: hidden
        QTest::addColumn<bool>("link");
        QTest::addColumn<QString>("note"); // empty: hidden

        // With nothing stored before, there is no last update to compare with: the 3 added
        // channels still get their badge, but the sentence and the link stay away.
        QTest::newRow("first xtream load")
            << true << diffOf(3, 0, 0, 0, 0, 0) << counts(0, 0, 0)
            << QStringList{QStringLiteral("Live TV|+3|1,200 channels"), QStringLiteral("Movies||1 movies"),
                           QStringLiteral("Series||34 series")}
            << QString() << false << QString();
        // The counterpart of the first load: content was there before, but an empty diff leaves no
        // badges and nothing to say.
        QTest::newRow("no changes") << true << diffOf(0, 0, 0, 0, 0, 0) << counts(5, 5, 5)
                                    << QStringList{QStringLiteral("Live TV||1,200 channels"),
                                                   QStringLiteral("Movies||1 movies"),
                                                   QStringLiteral("Series||34 series")}
                                    << QString() << false << QString();
        // diffOf takes added and removed in turn for channels, movies and series, so this is 12
        // channels and 1 movie added, 2 series removed. Each direction is named once, after its
        // whole list, and types without a change are left out.
        QTest::newRow("mixed") << true << diffOf(12, 0, 1, 0, 0, 2) << counts(5, 5, 5)
                               << QStringList{QStringLiteral("Live TV|+12|1,200 channels"),
                                              QStringLiteral("Movies|+1|1 movies"),
                                              QStringLiteral("Series|-2|34 series")}
                               << QStringLiteral(
                                      "Since the last update, 12 channels and 1 movie added and 2 series removed.")
                               << true << QString();
        // Three items in one direction take commas and a final "and"; two, as above, take "and"
        // alone. With nothing removed, that half of the sentence is gone.
        QTest::newRow("three added") << true << diffOf(12, 0, 1, 0, 4, 0) << counts(5, 5, 5)
                                     << QStringList{QStringLiteral("Live TV|+12|1,200 channels"),
                                                    QStringLiteral("Movies|+1|1 movies"),
                                                    QStringLiteral("Series|+4|34 series")}
                                     << QStringLiteral(
                                            "Since the last update, 12 channels, 1 movie, and 4 series added.")
                                     << true << QString();
        // The "added" half is dropped, and the noun follows its number: "1 channel" but "3
        // movies".
        QTest::newRow("only removed") << true << diffOf(0, 1, 0, 3, 0, 0) << counts(5, 5, 5)
                                      << QStringList{QStringLiteral("Live TV|-1|1,200 channels"),
                                                     QStringLiteral("Movies|-3|1 movies"),
                                                     QStringLiteral("Series||34 series")}
                                      << QStringLiteral("Since the last update, 1 channel and 3 movies removed.")
                                      << true << QString();
        // 1000 + 1000 = 2000 changes is the largest total that still gets the link, so the limit
        // is inclusive.
        QTest::newRow("2000 changes") << true << diffOf(1000, 1000, 0, 0, 0, 0) << counts(5, 5, 5)
                                      << QStringList{QStringLiteral("Live TV|+1,000/-1,000|1,200 channels"),
                                                     QStringLiteral("Movies||1 movies"),
                                                     QStringLiteral("Series||34 series")}
                                      << QStringLiteral(
                                             "Since the last update, 1,000 channels added and 1,000 channels removed.")
                                      << true << QString();
        // One more, 1000 + 1001 = 2001, swaps the link for the note, which gives the total. The
        // sentence and the badges stay.
        QTest::newRow("2001 changes") << true << diffOf(1000, 1001, 0, 0, 0, 0) << counts(5, 5, 5)
                                      << QStringList{QStringLiteral("Live TV|+1,000/-1,001|1,200 channels"),
                                                     QStringLiteral("Movies||1 movies"),
                                                     QStringLiteral("Series||34 series")}
                                      << QStringLiteral(
                                             "Since the last update, 1,000 channels added and 1,001 channels removed.")
                                      << false
                                      << QStringLiteral("Too many changes to list individually (2,001 total).");
        // The 9 channels before rule out a first load, so it is the M3U kind alone that keeps the
        // diff's 3 added and 3 removed out of the badges, sentence and link.
        QTest::newRow("m3u with changes")
            << false << diffOf(3, 3, 0, 0, 0, 0) << counts(0, 0, 0, 9)
            << QStringList{QStringLiteral("Categories||7 categories"), QStringLiteral("Channels||1 channels")}
            << QString() << false << QString();
    }

    void fill()
    {
        QFETCH(bool, xtream);
        QFETCH(storage::SyncContentDiff, diff);
        QFETCH(Counts, before);
        QFETCH(QStringList, rows);
        QFETCH(QString, sentence);
        QFETCH(bool, link);
        QFETCH(QString, note);

        PlaylistDetailPage page(nullptr);
        page.resize(900, 700);
        // The spy has to exist before finish(), or a signal sent during it would be missed and the
        // zero below would prove nothing.
        QSignalSpy settled(&page, &PlaylistDetailPage::loadSettled);
        // The "after" counts follow the kind of playlist, since an M3U one fills other fields.
        // 12345 ms is the 12.3s checked below.
        finish(page, diff, 12345, xtream, before, xtream ? counts(1200, 1, 34) : counts(0, 0, 0, 1, 7));

        QCOMPARE(page.state(), PlaylistDetailPage::State::Summary);
        QCOMPARE(testsupport::named<QStackedWidget>(&page, "playlistStack")->currentWidget(),
                 testsupport::named<QWidget>(&page, "playlistSummaryPane"));
        // Reaching the summary must not count as the load having settled.
        QCOMPARE(settled.count(), 0);
        QCOMPARE(testsupport::named<xui::Text>(&page, "playlistSummaryTitle")->text(),
                 QStringLiteral("Playlist updated"));
        QCOMPARE(testsupport::named<xui::Text>(&page, "playlistSummaryElapsed")->text(), QStringLiteral("12.3s"));
        QCOMPARE(rowsOf(page), rows);
        // This page is never shown, so isVisible() would be false for every child. isHidden()
        // tells whether the label itself was hidden.
        QCOMPARE(testsupport::named<QLabel>(&page, "playlistSummarySentence")->isHidden(), sentence.isEmpty());
        // The label's text wraps its numbers in colour markup, so it is compared as plain text.
        if (!sentence.isEmpty())
            QCOMPARE(plainOf(testsupport::named<QLabel>(&page, "playlistSummarySentence")->text()), sentence);
        QCOMPARE(!testsupport::named<xui::Link>(&page, "playlistDetailsLink")->isHidden(), link);
        QCOMPARE(testsupport::named<xui::Text>(&page, "playlistSummaryNote")->isHidden(), note.isEmpty());
        if (!note.isEmpty())
            QCOMPARE(testsupport::named<xui::Text>(&page, "playlistSummaryNote")->text(), note);
        // The row's name goes into the file name with dashes for spaces, as in
        // "summary-2001-changes", so the rows don't overwrite each other's picture.
        testsupport::saveGrabs(&page, QStringLiteral("summary-%1")
                                          .arg(QString::fromLatin1(QTest::currentDataTag()))
                                          .replace(QLatin1Char(' '), QLatin1Char('-')));
    }

    // Shown at its width, the note spans the column, whole, instead of being cut
    // to half a line, and four- and five-digit badges keep the width of their text.
    void nothingIsCut_data()
    {
        QTest::addColumn<storage::SyncContentDiff>("diff");
        QTest::addColumn<int>("liveTotal");
        // Both rows exceed 2000 changes (2,001 and 27,000), without which the note would be hidden
        // and there would be nothing to measure.
        QTest::newRow("thousands") << diffOf(1000, 1001, 0, 0, 0, 0) << 1200;
        QTest::newRow("tens of thousands") << diffOf(12000, 15000, 0, 0, 0, 0) << 123456;
    }
    void nothingIsCut()
    {
        QFETCH(storage::SyncContentDiff, diff);
        QFETCH(int, liveTotal);
        PlaylistDetailPage page(nullptr);
        page.resize(900, 700);
        // Real sizes are needed here, so unlike in fill() the page is shown and exposed before it
        // is filled.
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        finish(page, diff, 12345, true, counts(5, 5, 5), counts(liveTotal, 1, 34));
        xui::Text *note = testsupport::named<xui::Text>(&page, "playlistSummaryNote");
        QVERIFY(note->isVisible());
        QWidget *column = note->parentWidget();
        // The layout may settle only after further events, hence the retrying comparison; the
        // height is read once the width is final, as it depends on it.
        QTRY_COMPARE(note->width(), column->width());
        QCOMPARE(note->height(), note->heightForWidth(note->width()));
        // The first row is Live TV, the only type with changes in both data rows, and so the one
        // with two badges.
        QWidget *row = testsupport::named<QVBoxLayout>(&page, "playlistSummaryRows")->itemAt(0)->widget();
        const QList<xui::Badge *> badges = row->findChildren<xui::Badge *>();
        QCOMPARE(badges.size(), 2);
        for (xui::Badge *badge : badges) {
            // A badge narrower than its size hint would cut its text; one that is wide enough
            // could still stick out of the row, which the next check rules out.
            QVERIFY2(badge->width() >= badge->sizeHint().width(), qPrintable(badge->text()));
            QVERIFY(row->rect().contains(badge->geometry()));
        }
        // The count beside them is whole too.
        for (QLabel *label : row->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
            if (label->text().isEmpty())
                continue;
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
            QVERIFY(row->rect().contains(label->geometry()));
        }
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
        testsupport::saveGrabs(&page, QStringLiteral("summary-whole-") + tag);
    }

    void countsAreColouredByDirection()
    {
        // The sentence is built without a page. 2 channels added must take the theme's success
        // colour and 5 movies removed its error colour, with the markup around the number only and
        // the noun outside it.
        const QString sentence = PlaylistDetailPage::buildSummarySentence(diffOf(2, 0, 0, 5, 0, 0));
        const QString success = QString::fromLatin1(theme::current()->success);
        const QString error = QString::fromLatin1(theme::current()->error);
        QVERIFY(sentence.contains(QStringLiteral("<span style='color:%1;'><b>2</b></span> channels").arg(success)));
        QVERIFY(sentence.contains(QStringLiteral("<span style='color:%1;'><b>5</b></span> movies").arg(error)));
    }

    // The time the sync took, with one decimal: number and unit written as the
    // interface language writes them, whatever the process's number locale.
    void elapsedTimeHasOneDecimal_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<qlonglong>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << "en-US" << 0LL << QStringLiteral("0.0s");
        QTest::newRow("rounded") << "en-US" << 12345LL << QStringLiteral("12.3s");
        // 3723.456 seconds round up to 3,723.5: long times get a thousands separator but stay in
        // seconds instead of turning into minutes or hours.
        QTest::newRow("long") << "en-US" << 3723456LL << QStringLiteral("3,723.5s");
        QTest::newRow("German") << "de-DE" << 4900LL << QStringLiteral("4,9 s");
        QTest::newRow("French") << "fr-FR" << 4900LL << QStringLiteral("4,9\u00a0s");
        // The unit is the Cyrillic letter, which looks like a Latin "c".
        QTest::newRow("Russian") << "ru-RU" << 4900LL << QStringLiteral("4,9 с");
    }

    void elapsedTimeHasOneDecimal()
    {
        QFETCH(QString, language);
        QFETCH(qlonglong, ms);
        QFETCH(QString, text);
        // Copies the default locale, so it must come before the default is replaced.
        const QLocale processLocale;
        QLocale::setDefault(QLocale::c()); // as the program runs
        i18n::setLanguage(language);
        PlaylistDetailPage page(nullptr);
        page.resize(900, 700);
        finish(page, {}, ms, true, counts(0, 0, 0), counts(1, 1, 1));
        // The text is kept, and language and locale are put back, before anything is compared: a
        // failing QCOMPARE leaves the function at once, and the tests after it would run in the
        // wrong language.
        const QString shown = testsupport::named<xui::Text>(&page, "playlistSummaryElapsed")->text();
        // Only the German, French and Russian rows use 4900 ms, so naming the picture by language
        // gives one file for each.
        if (ms == 4900)
            testsupport::saveGrabs(&page, QStringLiteral("summary-elapsed-") + language);
        i18n::setLanguage(QStringLiteral("en-US"));
        QLocale::setDefault(processLocale);
        QCOMPARE(shown, text);
    }

    // Another fill replaces the rows instead of adding to them.
    void aSecondFillReplacesTheRows()
    {
        PlaylistDetailPage page(nullptr);
        finish(page, diffOf(1, 0, 0, 0, 0, 0), 10, true, counts(1, 1, 1), counts(2, 1, 1));
        // Going from three Xtream rows to two M3U rows tells replacing from adding: leftovers
        // would make five.
        finish(page, {}, 10, false, counts(0, 0, 0, 0), counts(0, 0, 0, 5, 2));
        QCOMPARE(rowsOf(page),
                 (QStringList{QStringLiteral("Categories||2 categories"), QStringLiteral("Channels||5 channels")}));
    }

    // A language switch re-applies the texts and keeps whichever pane is shown.
    void languageChangeKeepsThePane()
    {
        PlaylistDetailPage page(nullptr);
        finish(page, diffOf(2, 0, 0, 0, 0, 0), 10, true, counts(1, 1, 1), counts(3, 1, 1));
        // Sent by hand with the language unchanged, so the English texts must come out the same
        // although the session reports nothing again.
        emit i18n::LanguageNotifier::instance()->languageChanged();
        QCOMPARE(page.state(), PlaylistDetailPage::State::Summary);
        QCOMPARE(testsupport::named<QStackedWidget>(&page, "playlistStack")->currentWidget(),
                 testsupport::named<QWidget>(&page, "playlistSummaryPane"));
        QCOMPARE(plainOf(testsupport::named<QLabel>(&page, "playlistSummarySentence")->text()),
                 QStringLiteral("Since the last update, 2 channels added."));
        // Still three: applying the texts again must not add a second set of rows.
        QCOMPARE(testsupport::named<QVBoxLayout>(&page, "playlistSummaryRows")->count(), 3);
    }

    void viewDetailsNeedsAnXtreamSession()
    {
        // No playlist was opened, so the session is not an Xtream Codes one:
        // the link (shown for the listable diff) opens nothing.
        PlaylistDetailPage page(nullptr);
        page.show();
        finish(page, diffOf(2, 0, 0, 0, 0, 0), 10, true, counts(1, 1, 1), counts(3, 1, 1));
        // Makes sure the link is there to be clicked, so that the missing dialog below is due to
        // the session and not to a hidden link.
        QVERIFY(!testsupport::named<xui::Link>(&page, "playlistDetailsLink")->isHidden());
        QTest::mouseClick(testsupport::named<xui::Link>(&page, "playlistDetailsLink"), Qt::LeftButton);
        // The dialog is looked up by object name among the page's descendants, so the name here
        // has to match the one the dialog is given.
        QVERIFY(page.findChildren<QWidget *>(QStringLiteral("SyncChangesDialog")).isEmpty());
        QCOMPARE(page.state(), PlaylistDetailPage::State::Summary);
    }
};

QTEST_MAIN(TestPlaylistSummary)
#include "tst_playlistsummary.moc"
