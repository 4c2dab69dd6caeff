/*
 * Checks the empty-state column of icon, title and optional subtitle in its sizes, tones and
 * themes. The constructor decides the size and whether a subtitle exists at all, while texts, icon
 * and grey tone can change later through setters. Icons are judged by their colour, and by pixmap
 * cache keys that tell a kept pixmap from a new one. The theme is shared by the whole application
 * and cleanup returns it to light, but the test that switches the scheme has to restore Coral
 * itself.
 */
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "support/grabwriter.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "support/widgetpixels.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/emptystate.h"
#include "xui/text.h"

using testsupport::ink;
using testsupport::nearColour;

namespace {

const QString kTv = QStringLiteral(":/icons/tv.svg");

using testsupport::c;

} // namespace

class TestEmptyState : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void initTestCase() { theme::applyTheme(QStringLiteral("light")); }
    void cleanup() { theme::applyTheme(QStringLiteral("light")); }

    // Qt Test runs sizes() once for each row here. The column names and types must match the
    // QFETCH lines there.
    void sizes_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QFont>("title");
        QTest::addColumn<QFont>("subtitle");
        QTest::newRow("small") << 0 << 48 << typography::subtitle() << typography::body();
        QTest::newRow("medium") << 1 << 56 << typography::h5() << typography::body();
        QTest::newRow("large") << 2 << 64 << typography::h4() << typography::bodyLarge();
        // A size outside 0 to 2 falls back to medium; it is not clamped to the nearest one, which
        // would be large.
        QTest::newRow("5 is medium") << 5 << 56 << typography::h5() << typography::body();
    }
    void sizes()
    {
        QFETCH(int, size);
        QFETCH(int, icon);
        QFETCH(QFont, title);
        QFETCH(QFont, subtitle);
        xui::EmptyState state(kTv, QStringLiteral("No channels"), QStringLiteral("Try another category"), size);
        QCOMPARE(state.iconLabel()->size(), QSize(icon, icon));
        // The icon fills its label completely, measured in logical pixels so that the screen's
        // density does not matter.
        QCOMPARE(state.iconLabel()->pixmap().deviceIndependentSize().toSize(), QSize(icon, icon));
        QCOMPARE(state.titleLabel()->font(), title);
        QCOMPARE(state.subtitleLabel()->font(), subtitle);
    }

    void theColumn()
    {
        // The tags in the title give the plain-text check below something to matter for: they must
        // not be read as markup.
        xui::EmptyState state(kTv, QStringLiteral("No <b>channels</b>"), QStringLiteral("Nothing here"), 1);
        QVERIFY(state.testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(state.titleLabel()->tone(), xui::Text::Tertiary);
        QCOMPARE(state.subtitleLabel()->tone(), xui::Text::Muted);
        // The casts give the list a single element type, so one loop can check both labels.
        for (QLabel *label :
             {static_cast<QLabel *>(state.titleLabel()), static_cast<QLabel *>(state.subtitleLabel())}) {
            QCOMPARE(label->alignment(), Qt::AlignCenter);
            QVERIFY(label->wordWrap());
            QCOMPARE(label->textFormat(), Qt::PlainText);
        }
        QCOMPARE(state.iconLabel()->alignment(), Qt::AlignCenter);
        // The icon takes the muted colour, like the subtitle, and not the title's tertiary one.
        QVERIFY(nearColour(ink(state.iconLabel()->pixmap()), c(theme::current()->textMuted)));

        state.setTitle(QStringLiteral("Nothing found"));
        state.setSubtitle(QStringLiteral("Check the spelling"));
        QCOMPARE(state.titleLabel()->text(), QStringLiteral("Nothing found"));
        QCOMPARE(state.subtitleLabel()->text(), QStringLiteral("Check the spelling"));

        // The column is as tall as its content: icon, 12, title, 4, subtitle.
        state.resize(300, state.sizeHint().height());
        state.show();
        // The positions below are settled only after the shown window has been laid out.
        QVERIFY(QTest::qWaitForWindowExposed(&state));
        // QRect::bottom() is the last row inside the rectangle, hence the + 1. An icon of 56
        // starting at y 0 has its bottom at 55 and puts the title at 68.
        QCOMPARE(state.titleLabel()->y(), state.iconLabel()->geometry().bottom() + 1 + 12);
        QCOMPARE(state.subtitleLabel()->y(), state.titleLabel()->geometry().bottom() + 1 + 4);
        // At a width of 300 both centres are 149: the icon covers columns 122 to 177.
        QCOMPARE(state.iconLabel()->geometry().center().x(), state.rect().center().x());
    }

    void withoutASubtitle()
    {
        xui::EmptyState state(kTv, QStringLiteral("No favourites yet"), QString(), 0);
        // An empty subtitle means no label is created, so callers must expect null here.
        QVERIFY(!state.subtitleLabel());
        // The setter has no label to write to and must not create one later.
        state.setSubtitle(QStringLiteral("ignored"));
        QVERIFY(!state.subtitleLabel());
        // Searching the children would also reveal a subtitle label that exists but is not
        // returned; only the title may be found.
        QCOMPARE(state.findChildren<xui::Text *>().size(), 1);
    }

    void iconsFollowTheThemeAndPath()
    {
        xui::EmptyState state(kTv, QStringLiteral("Empty"), QString(), 2);
        theme::applyTheme(QStringLiteral("dark"));
        QVERIFY(nearColour(ink(state.iconLabel()->pixmap()), c(theme::current()->textMuted)));
        // Taken after the theme change, which draws the icon anew. From here an equal key means
        // that the pixmap was kept.
        const qint64 before = state.iconLabel()->pixmap().cacheKey();
        // Setting the same path again must not cause another rendering.
        state.setIcon(kTv);
        QCOMPARE(state.iconLabel()->pixmap().cacheKey(), before);
        state.setIcon(QStringLiteral(":/icons/film.svg"));
        QCOMPARE(state.iconPath(), QStringLiteral(":/icons/film.svg"));
        QVERIFY(state.iconLabel()->pixmap().cacheKey() != before);
    }

    void greyToneIsForGood()
    {
        xui::EmptyState state(kTv, QStringLiteral("No stream"), QStringLiteral("Pick a channel"), 1);
        state.setGreyTone();
        QVERIFY(state.isGrey());
        QCOMPARE(state.titleLabel()->tone(), xui::Text::Grey);
        QCOMPARE(state.subtitleLabel()->tone(), xui::Text::Grey);
        QVERIFY(nearColour(ink(state.iconLabel()->pixmap()), c(theme::current()->textGrey)));
        // A second call changes nothing, so the pixmap with its key must survive it.
        const qint64 before = state.iconLabel()->pixmap().cacheKey();
        state.setGreyTone();
        QCOMPARE(state.iconLabel()->pixmap().cacheKey(), before);

        theme::applyTheme(QStringLiteral("dark"));
        // Grey has its own value in each theme record. The icon must take the dark one and not
        // slip back to muted.
        QVERIFY(nearColour(ink(state.iconLabel()->pixmap()), c(theme::current()->textGrey)));
        QSignalSpy appearance(theme::notifier(), &theme::ThemeNotifier::appearanceChanged);
        // A scheme change makes widgets refresh as well, and the grey must outlast that too.
        theme::applyScheme(theme::scheme::Pink);
        QTRY_COMPARE(appearance.count(), 1);
        QVERIFY(nearColour(ink(state.iconLabel()->pixmap()), c(theme::current()->textGrey)));
        // Returns to Coral for the tests that follow; the count includes the first switch.
        theme::applyScheme(theme::scheme::Coral);
        QTRY_COMPARE(appearance.count(), 2);

        // Without a subtitle the grey tone has only the icon and title to work on, and must cope
        // with the null label.
        xui::EmptyState bare(kTv, QStringLiteral("Idle"), QString(), 0);
        bare.setGreyTone();
        QCOMPARE(bare.titleLabel()->tone(), xui::Text::Grey);
    }

    void gallery()
    {
        QWidget row;
        row.setAutoFillBackground(true);
        auto *layout = new QHBoxLayout(&row);
        layout->setSpacing(24);
        layout->setContentsMargins(24, 24, 24, 24);
        auto *small = new xui::EmptyState(QStringLiteral(":/icons/heart.svg"), QStringLiteral("No favourites yet"),
                                          QStringLiteral("Tap the heart on any channel"), 0, &row);
        auto *medium = new xui::EmptyState(QStringLiteral(":/icons/search-x.svg"), QStringLiteral("Nothing found"),
                                           QStringLiteral("Try a shorter search"), 1, &row);
        auto *large = new xui::EmptyState(kTv, QStringLiteral("No playlists"),
                                          QStringLiteral("Add a playlist to start watching"), 2, &row);
        auto *grey = new xui::EmptyState(QStringLiteral(":/icons/monitor.svg"), QStringLiteral("Empty screen"),
                                         QString(), 1, &row);
        grey->setGreyTone();
        for (QWidget *state : {static_cast<QWidget *>(small), static_cast<QWidget *>(medium),
                               static_cast<QWidget *>(large), static_cast<QWidget *>(grey)}) {
            // The fixed width makes long texts wrap. Four columns of 180, three gaps of 24 and two
            // margins of 24 make the row 840 wide.
            state->setFixedWidth(180);
            // Top alignment keeps each column at its own height, so the icons start on one line.
            layout->addWidget(state, 0, Qt::AlignTop);
        }
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        // Fits the row to its content before the grabs are taken.
        row.resize(row.sizeHint());
        const testsupport::Grabs grabs = testsupport::saveGrabs(&row, QStringLiteral("empty-states"));
        // Only the dark grab is examined, so dark has to be current for the expected colours to
        // match it.
        theme::applyTheme(QStringLiteral("dark"));
        QVERIFY(testsupport::showsColour(grabs.dark, c(theme::current()->textMuted), 40));
        // Grey can be expected because the fourth column was switched to that tone; the other
        // three supply the muted colour.
        QVERIFY(testsupport::showsColour(grabs.dark, c(theme::current()->textGrey), 40));
    }
};

// Supplies main() with a widget application; the moc include after it completes the Q_OBJECT
// class.
QTEST_MAIN(TestEmptyState)

#include "tst_emptystate.moc"
