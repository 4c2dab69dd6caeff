/*
 * Puts one playlist card on a small window, feeds it records, and checks what it shows and which
 * signals it sends. Most tests call setPlaylist(), switch a state such as loading, deleting or
 * disabled, send mouse or hover events, and read the child widgets by object name. The footer
 * tests also write catalogue files, since the sync age comes from those and not from the record.
 * init() makes a fresh window and card for each row and cleanup() drops both, so states do not
 * leak from one test to the next.
 */
#include <QApplication>
#include <QContextMenuEvent>
#include <QEnterEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "dashboardfixture.h"
#include "pages/dashboard/playlistcard.h"
#include "pages/dashboard/playlistmenu.h"
#include "storage/playlistdb.h"
#include "support/grabwriter.h"
#include "support/testenvironment.h"
#include "support/named.h"
#include "theme/cachedshadow.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/animations.h"
#include "xui/badge.h"
#include "xui/iconbutton.h"
#include "xui/spinner.h"
#include "xui/text.h"

using testsupport::named;

using xui::PlaylistCard;

namespace {

// Hover is faked with events, so the result does not depend on where the real pointer is.
// sendEvent() delivers them before it returns, so with instant animations the caller can read the
// new state on the next line.
void hover(QWidget *widget, bool on)
{
    if (on) {
        QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), widget->mapToGlobal(QPointF(10, 10)));
        QApplication::sendEvent(widget, &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(widget, &leave);
    }
}

// A point for plain card clicks, centred across and 20 pixels below the centre. It has to stay
// away from the menu button, because a press near that opens the menu instead of pressing the
// card.
QPoint middle(const QWidget *card)
{
    return QPoint(card->width() / 2, card->height() / 2 + 20);
}

// The card's menu entry with that text, once the menu is open.
QPushButton *menuEntry(PlaylistCard *card, const QString &text)
{
    // Without an open menu the result is null, which lets the caller's check fail cleanly instead
    // of crashing.
    if (!testsupport::namedOrNull<xui::PlaylistMenu>(card, "PlaylistMenu"))
        return nullptr;
    const QList<QPushButton *> entries =
        testsupport::namedOrNull<xui::PlaylistMenu>(card, "PlaylistMenu")->findChildren<QPushButton *>();
    for (QPushButton *entry : entries) {
        // The whole text must match: "Delete" must not find "Delete cache" or "Delete settings".
        if (entry->text() == text)
            return entry;
    }
    return nullptr;
}

} // namespace

class TestPlaylistCard : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    // Owns the window and, through Qt's parent and child rule, the card on it.
    std::unique_ptr<QWidget> m_window;
    // Not an owner: the card dies with m_window, so this is valid from init() until cleanup().
    PlaylistCard *m_card = nullptr;

private slots:
    void initTestCase()
    {
        theme::applyTheme(QStringLiteral("light"));
        // Press and hover progress are compared with exactly 0.0 or 1.0 right after an event,
        // which would fail while an animation was still running.
        xui::setAnimationsInstant(true);
    }

    void init()
    {
        m_window = dashboardtest::makeWindow(QSize(400, 400));
        // Made before the window is shown, so the card becomes visible together with it. Many
        // checks use isVisible(), which is false for any child of a hidden window.
        m_card = new PlaylistCard(m_window.get());
        m_card->move(60, 40);
        QVERIFY(dashboardtest::showWindow(m_window.get()));
    }

    void cleanup()
    {
        // Deletes the card too, so the pointer is cleared right after to keep it from dangling.
        m_window.reset();
        m_card = nullptr;
    }

    // The rows sit on both sides of each change of unit. Ages are rounded down: 3599 s is 59 min,
    // 86399 s is 23 h, and 2591999 s, one second short of 30 days, is 29 d.
    void syncedText_data()
    {
        QTest::addColumn<qint64>("age");
        QTest::addColumn<QString>("expected");
        QTest::newRow("59 s") << qint64(59) << QStringLiteral("Synced just now");
        QTest::newRow("60 s") << qint64(60) << QStringLiteral("Synced 1 min ago");
        QTest::newRow("3599 s") << qint64(3599) << QStringLiteral("Synced 59 min ago");
        QTest::newRow("3600 s") << qint64(3600) << QStringLiteral("Synced 1 h ago");
        QTest::newRow("86399 s") << qint64(86399) << QStringLiteral("Synced 23 h ago");
        QTest::newRow("86400 s") << qint64(86400) << QStringLiteral("Synced 1 d ago");
        QTest::newRow("2591999 s") << qint64(2591999) << QStringLiteral("Synced 29 d ago");
        // From 30 days on, a date replaces the age. It is the day of the sync, 5 March, and not
        // the day of reading, which would be 4 April.
        QTest::newRow("30 days") << qint64(2592000) << QStringLiteral("Synced Mar 5, 2025");
        // A negative age, as when the clock was set back after a sync, reads as fresh and not as a
        // negative number.
        QTest::newRow("in the future") << qint64(-3600) << QStringLiteral("Synced just now");
    }

    void syncedText()
    {
        QFETCH(qint64, age);
        QFETCH(QString, expected);
        const QDateTime modified(QDate(2025, 3, 5), QTime(12, 0));
        QCOMPARE(PlaylistCard::syncedText(modified, modified.addSecs(age)), expected);
        // An invalid time means that there was no sync. It does not depend on the row, so it is
        // simply repeated with each.
        QCOMPARE(PlaylistCard::syncedText(QDateTime(), modified), QStringLiteral("Never synced"));
    }

    void footerReadsTheCatalogueFile()
    {
        // The last argument is the public identifier, which leads to the catalogue file. No file
        // exists for "aged" yet, hence the first "Never synced".
        ApiClient::Playlist playlist =
            dashboardtest::record(1, QStringLiteral("Home"), QString(), QStringLiteral("aged"));
        m_card->setPlaylist(playlist);
        QCOMPARE(named<xui::Text>(m_card, "PlaylistSynced")->text(), QStringLiteral("Never synced"));

        // 7230 seconds is two hours plus half a minute. The text stays at 2 h until 10800 seconds,
        // so a slow run does not change it.
        QVERIFY(dashboardtest::writeCatalogue(QStringLiteral("aged"), 2 * 3600 + 30));
        // Reads the age again for the playlist the card already has, without another
        // setPlaylist().
        m_card->refreshSyncedLabel();
        QCOMPARE(named<xui::Text>(m_card, "PlaylistSynced")->text(), QStringLiteral("Synced 2 h ago"));

        playlist.public_id.clear(); // no identifier, no file
        m_card->setPlaylist(playlist);
        QCOMPARE(named<xui::Text>(m_card, "PlaylistSynced")->text(), QStringLiteral("Never synced"));

        // A file written just now that holds no synced catalogue (an open that
        // failed on it touched it) was never synced.
        playlist.public_id = QStringLiteral("damaged");
        // Asking the database class for the path puts the damaged file exactly where a catalogue
        // for this identifier is looked up.
        const QString path = storage::PlaylistDb::databasePathFor(playlist.public_id);
        QFile damaged(path);
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("not a catalogue");
        // Closing writes out the buffered bytes, so the card meets the damaged content and not an
        // empty file.
        damaged.close();
        m_card->setPlaylist(playlist);
        QCOMPARE(named<xui::Text>(m_card, "PlaylistSynced")->text(), QStringLiteral("Never synced"));
    }

    // The footer follows the catalogue's age while the card stays shown, and is
    // current again whenever the card is shown; a hidden card keeps no timer.
    void footerFollowsTheClock()
    {
        QVERIFY(dashboardtest::writeCatalogue(QStringLiteral("ticking"), 0));
        // The stored time is read back instead of taking the present time, so the ages below are
        // exact to the millisecond and the timer intervals can be compared for equality.
        const QDateTime modified =
            QDateTime::fromMSecsSinceEpoch(storage::PlaylistDb::storedLastFullSyncAt(QStringLiteral("ticking")));
        // Shared between this test and the clock callback. The card keeps the callback until
        // cleanup(), after this function has returned, so a reference to a local would not live
        // long enough.
        const auto now = std::make_shared<QDateTime>(modified.addSecs(7 * 60 + 10));
        // Set before the playlist, so that the first text and the first timer interval already
        // follow the fake clock.
        m_card->setClock([now] { return *now; });
        m_card->setPlaylist(dashboardtest::record(1, QStringLiteral("Home"), QString(), QStringLiteral("ticking")));
        QCOMPARE(named<xui::Text>(m_card, "PlaylistSynced")->text(), QStringLiteral("Synced 7 min ago"));
        auto *timer = m_card->findChild<QTimer *>(QLatin1String(PlaylistCard::kSyncedTimerName));
        QVERIFY(timer);
        QVERIFY(timer->isActive());
        // The age is 7 min 10 s, or 430 s. The text changes at 480 s, so the timer waits 50 s.
        QCOMPARE(timer->interval(), 50'000); // when the text turns to 8 min

        const auto tick = [&](qint64 ageSeconds) {
            *now = modified.addSecs(ageSeconds);
            // Invokes the signal by name, since QTimer's timeout is a private signal that other
            // classes cannot emit. The direct connection runs the card's handler before this
            // returns, so no test has to wait for real minutes.
            QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
        };
        tick(8 * 60);
        QCOMPARE(named<xui::Text>(m_card, "PlaylistSynced")->text(), QStringLiteral("Synced 8 min ago"));
        // At exactly 480 s the next change is at 540 s, a full minute away.
        QCOMPARE(timer->interval(), 60'000);
        tick(27 * 60 + 59);
        QCOMPARE(named<xui::Text>(m_card, "PlaylistSynced")->text(), QStringLiteral("Synced 27 min ago"));
        // 27 min 59 s is 1679 s, and the text turns at 1680 s, so one second remains.
        QCOMPARE(timer->interval(), 1'000);
        // The age jumps from 27 min 59 s past the hour, so the text must come from the clock and
        // not from counting ticks.
        tick(61 * 60); // a timer that came late
        QCOMPARE(named<xui::Text>(m_card, "PlaylistSynced")->text(), QStringLiteral("Synced 1 h ago"));
        QVERIFY(timer->isActive());

        m_card->hide();
        QVERIFY(!timer->isActive());
        *now = modified.addSecs(3 * 86400);
        // Nothing ticks between hiding and this call, so the new text shows that showing the card
        // refreshes it and starts the timer again.
        m_card->show();
        QCOMPARE(named<xui::Text>(m_card, "PlaylistSynced")->text(), QStringLiteral("Synced 3 d ago"));
        QVERIFY(timer->isActive());
    }

    void avatarLetterAndColour()
    {
        // Blanks around the name are skipped and the letter is made upper case. A name with
        // nothing left gets "?".
        QCOMPARE(PlaylistCard::avatarInitial(QStringLiteral("  sports  ")), QStringLiteral("S"));
        QCOMPARE(PlaylistCard::avatarInitial(QStringLiteral("  ")), QStringLiteral("?"));
        QCOMPARE(PlaylistCard::avatarInitial(QString()), QStringLiteral("?"));
        // An empty name takes the colour of "?"; blanks keep a colour of their own.
        QCOMPARE(PlaylistCard::avatarColor(QString()), PlaylistCard::avatarColor(QStringLiteral("?")));
        const QStringList palette{QStringLiteral("#5b8def"), QStringLiteral("#a370f0"), QStringLiteral("#2ec4b6"),
                                  QStringLiteral("#fb9c0c"), QStringLiteral("#ef476f"), QStringLiteral("#16b364"),
                                  QStringLiteral("#f59e0b"), QStringLiteral("#06b6d4")};
        const QString blanks = QStringLiteral("  ");
        // Eight colours are picked from by the low three bits of the hash, an index from 0 to 7.
        // The fixed seed 0 keeps the random seed that Qt picks per process out of the result. The
        // hash is taken of the blanks as given, although the initial ignores them.
        QCOMPARE(PlaylistCard::avatarColor(blanks), QColor::fromString(palette.at(qHash(QStringView(blanks), 0) & 7)));
        QVERIFY(palette.contains(PlaylistCard::avatarColor(QStringLiteral("Movies")).name()));

        m_card->setPlaylist(dashboardtest::record(1, QStringLiteral("Movies")));
        const QImage avatar = named<QLabel>(m_card, "PlaylistAvatar")->pixmap().toImage();
        const QColor centre = avatar.pixelColor(avatar.width() / 4, avatar.height() / 2);
        const QColor base = PlaylistCard::avatarColor(QStringLiteral("Movies"));
        // Hues are compared with some tolerance rather than whole colours, so the painted avatar
        // may differ from the base colour in shade.
        QVERIFY2(qAbs(centre.hue() - base.hue()) < 12, qPrintable(centre.name()));
    }

    void notesAreElidedWithTheirTooltip()
    {
        ApiClient::Playlist playlist = dashboardtest::record(1, QStringLiteral("Home"));
        playlist.notes = QStringLiteral("A very long note about this playlist that cannot fit on the card at all");
        m_card->setPlaylist(playlist);
        // U+2026 is the single ellipsis character that ends a shortened text.
        QVERIFY(named<xui::Text>(m_card, "PlaylistNotes")->text().endsWith(QChar(0x2026)));
        // Measured with the label's own font, so the limit of 164 pixels holds for the text as it
        // is drawn.
        QVERIFY(named<xui::Text>(m_card, "PlaylistNotes")
                    ->fontMetrics()
                    .horizontalAdvance(named<xui::Text>(m_card, "PlaylistNotes")->text())
                <= 164);
        // The tooltip gives the full note. It equals the raw text here because the note has no
        // character that HTML escaping would change; namesAreNeverMarkup() covers the other case.
        QCOMPARE(named<xui::Text>(m_card, "PlaylistNotes")->toolTip(), playlist.notes);
        QCOMPARE(named<xui::Text>(m_card, "PlaylistNotes")->tone(), xui::Text::Tertiary);

        // The same card is reused, so the placeholder must also replace the old tone and remove
        // the old tooltip.
        playlist.notes.clear();
        m_card->setPlaylist(playlist);
        QCOMPARE(named<xui::Text>(m_card, "PlaylistNotes")->text(), QStringLiteral("Add notes"));
        QCOMPARE(named<xui::Text>(m_card, "PlaylistNotes")->tone(), xui::Text::Disabled);
        QVERIFY(named<xui::Text>(m_card, "PlaylistNotes")->toolTip().isEmpty());
    }

    void namesAreNeverMarkup()
    {
        ApiClient::Playlist playlist = dashboardtest::record(1, QStringLiteral("<b>Bold</b> & <i>co</i>"));
        playlist.notes = QStringLiteral("<img src=x>");
        m_card->setPlaylist(playlist);
        // With Qt's automatic text format the tags would be interpreted and the name shown in
        // bold; plain text keeps them as characters.
        QCOMPARE(named<xui::Text>(m_card, "PlaylistName")->textFormat(), Qt::PlainText);
        QCOMPARE(named<xui::Text>(m_card, "PlaylistName")->text(), playlist.name);
        QCOMPARE(named<xui::Text>(m_card, "PlaylistNotes")->textFormat(), Qt::PlainText);
        // A tooltip has no text format to set and detects rich text by itself, so its text is
        // escaped instead: "<img src=x>" becomes "&lt;img src=x&gt;".
        QCOMPARE(named<xui::Text>(m_card, "PlaylistNotes")->toolTip(), playlist.notes.toHtmlEscaped());
    }

    void kindBadge()
    {
        ApiClient::Playlist playlist = dashboardtest::record(1, QStringLiteral("Home"));
        playlist.api_support = true;
        m_card->setPlaylist(playlist);
        QCOMPARE(named<xui::Badge>(m_card, "PlaylistKindBadge")->text(), QStringLiteral("API"));
        QCOMPARE(named<xui::Badge>(m_card, "PlaylistKindBadge")->variant(), xui::Badge::Success);
        QCOMPARE(named<xui::Badge>(m_card, "PlaylistKindBadge")->toolTip(), QStringLiteral("Opens via provider API"));
        QCOMPARE(named<xui::Badge>(m_card, "PlaylistKindBadge")->pos(), QPoint(8, 22));
        // Switching the same card over checks that text, variant and tooltip are all replaced, not
        // just set the first time.
        playlist.api_support = false;
        m_card->setPlaylist(playlist);
        QCOMPARE(named<xui::Badge>(m_card, "PlaylistKindBadge")->text(), QStringLiteral("M3U"));
        QCOMPARE(named<xui::Badge>(m_card, "PlaylistKindBadge")->variant(), xui::Badge::Error);
        QCOMPARE(named<xui::Badge>(m_card, "PlaylistKindBadge")->toolTip(),
                 QStringLiteral("Opens as a raw M3U playlist"));
    }

    // The lock badge has no single rule over all states: each setter decides from what it looks
    // at. Starting to load or to delete hides it. The end of loading shows it for a locked
    // playlist without regard to deleting, while the end of deleting does respect loading. The
    // order of the calls below therefore matters.
    void lockBadgeFollowsTheStates()
    {
        ApiClient::Playlist playlist = dashboardtest::record(1, QStringLiteral("Kids"));
        playlist.lock_password = QStringLiteral("1234");
        m_card->setPlaylist(playlist);
        QFrame *lock = named<QFrame>(m_card, "PlaylistLockBadge");
        QVERIFY(lock->isVisible());

        m_card->setLoading(true);
        QVERIFY(!lock->isVisible());
        m_card->setLoading(false);
        QVERIFY(lock->isVisible());

        m_card->setDeleting(true);
        QVERIFY(!lock->isVisible());
        // Loading ends without looking at the deleting state.
        m_card->setLoading(true);
        // Deleting is still on from above, yet the badge returns, because the end of loading
        // considers just the password.
        m_card->setLoading(false);
        QVERIFY(lock->isVisible());
        m_card->setLoading(true);
        m_card->setDeleting(false); // still loading: stays hidden
        QVERIFY(!lock->isVisible());
        m_card->setLoading(false);
        QVERIFY(lock->isVisible());

        m_card->setDeleting(true);
        m_card->setPlaylist(playlist); // looks only at loading
        QVERIFY(lock->isVisible());
        m_card->setDeleting(false);

        playlist.lock_password.clear();
        m_card->setPlaylist(playlist);
        QVERIFY(!lock->isVisible());
        m_card->setLoading(true);
        // Without a password the end of loading has nothing to bring back.
        m_card->setLoading(false);
        QVERIFY(!lock->isVisible());
    }

    // A click counts when press and release both happen on the card with no leave between them.
    // After the first good click the count must stay at 1 through the three rejected attempts that
    // follow.
    void clickRules()
    {
        m_card->setPlaylist(dashboardtest::record(7, QStringLiteral("Home")));
        QSignalSpy clicked(m_card, &PlaylistCard::clicked);

        QTest::mouseClick(m_card, Qt::LeftButton, {}, middle(m_card));
        QCOMPARE(clicked.count(), 1);
        // The signal carries the id from the record, 7, and not a position in some list.
        QCOMPARE(clicked.first().first().toInt(), 7);

        // Out of the card and back: leaving ends the press.
        QTest::mousePress(m_card, Qt::LeftButton, {}, middle(m_card));
        QCOMPARE(m_card->pressProgress(), 1.0);
        hover(m_card, false);
        QCOMPARE(m_card->pressProgress(), 0.0);
        hover(m_card, true);
        // The release is inside the card again, but the leave event has already dropped the press,
        // so there is nothing to complete.
        QTest::mouseRelease(m_card, Qt::LeftButton, {}, middle(m_card));
        QCOMPARE(clicked.count(), 1);

        // Released outside.
        QTest::mousePress(m_card, Qt::LeftButton, {}, middle(m_card));
        // Five pixels left of the card's edge; mouse coordinates are relative to the card, so a
        // negative x is outside.
        QTest::mouseRelease(m_card, Qt::LeftButton, {}, QPoint(-5, 10));
        QCOMPARE(clicked.count(), 1);

        // A release made up from touch.
        QTest::mousePress(m_card, Qt::LeftButton, {}, middle(m_card));
        // Built by hand to give the event the source that Qt sets when it derives mouse events
        // from touch. The left button is the one released, so it is no longer among the buttons
        // held.
        QMouseEvent release(QEvent::MouseButtonRelease, middle(m_card), middle(m_card),
                            m_card->mapToGlobal(middle(m_card)), Qt::LeftButton, Qt::NoButton, Qt::NoModifier,
                            Qt::MouseEventSynthesizedByQt);
        QApplication::sendEvent(m_card, &release);
        QCOMPARE(clicked.count(), 1);
    }

    void loadingIgnoresClicksButNotTheMenu()
    {
        m_card->setPlaylist(dashboardtest::record(7, QStringLiteral("Home")));
        QSignalSpy clicked(m_card, &PlaylistCard::clicked);
        m_card->setLoading(true);
        QVERIFY(named<xui::Spinner>(m_card, "PlaylistLoadingSpinner")->isVisible());
        QCOMPARE(m_card->cursor().shape(), Qt::WaitCursor);
        // Press and release are sent apart so that the progress can be read between them: a
        // loading card must not even look pressed.
        QTest::mousePress(m_card, Qt::LeftButton, {}, middle(m_card));
        QCOMPARE(m_card->pressProgress(), 0.0);
        QTest::mouseRelease(m_card, Qt::LeftButton, {}, middle(m_card));
        QCOMPARE(clicked.count(), 0);

        QTest::mouseClick(named<xui::IconButton>(m_card, "PlaylistCardMenuButton"), Qt::LeftButton);
        // The lookup gives null when there is no menu, so it is tested before isVisible() is
        // called on it.
        QVERIFY(testsupport::namedOrNull<xui::PlaylistMenu>(m_card, "PlaylistMenu")
                && testsupport::namedOrNull<xui::PlaylistMenu>(m_card, "PlaylistMenu")->isVisible());
        testsupport::namedOrNull<xui::PlaylistMenu>(m_card, "PlaylistMenu")->close();
        m_card->setLoading(false);
        QCOMPARE(m_card->cursor().shape(), Qt::PointingHandCursor);
    }

    void pressNearTheMenuButtonOpensTheMenu()
    {
        m_card->setPlaylist(dashboardtest::record(7, QStringLiteral("Home")));
        // The button's rectangle in the card's coordinates, which are the ones mousePress() on the
        // card takes.
        const QRect button(named<xui::IconButton>(m_card, "PlaylistCardMenuButton")->mapTo(m_card, QPoint(0, 0)),
                           named<xui::IconButton>(m_card, "PlaylistCardMenuButton")->size());
        // Six pixels left of and six below the button's lower left corner: outside the button, so
        // the card itself receives the press and has to route it to the menu.
        const QPoint beside = button.bottomLeft() + QPoint(-6, 6);
        QTest::mousePress(m_card, Qt::LeftButton, {}, beside);
        QVERIFY(testsupport::namedOrNull<xui::PlaylistMenu>(m_card, "PlaylistMenu")
                && testsupport::namedOrNull<xui::PlaylistMenu>(m_card, "PlaylistMenu")->isVisible());
        // The press has been used for the menu, so it must not start a card press as well. No
        // release is sent: the menu opens on the press.
        QCOMPARE(m_card->pressProgress(), 0.0);
        // The visible panel ends where the button ends.
        const QPoint buttonRight =
            named<xui::IconButton>(m_card, "PlaylistCardMenuButton")
                ->mapToGlobal(QPoint(named<xui::IconButton>(m_card, "PlaylistCardMenuButton")->width(), 0));
        // QRect::right() is the last pixel inside, hence the + 1, and the menu window reaches 8
        // pixels beyond its visible panel. With right() at 299 the panel ends at 292, which has to
        // be the button's right edge on the screen.
        QCOMPARE(testsupport::namedOrNull<xui::PlaylistMenu>(m_card, "PlaylistMenu")->geometry().right() + 1 - 8,
                 buttonRight.x());
        testsupport::namedOrNull<xui::PlaylistMenu>(m_card, "PlaylistMenu")->close();
    }

    void deletingIgnoresPresses()
    {
        ApiClient::Playlist playlist = dashboardtest::record(7, QStringLiteral("Home"));
        m_card->setPlaylist(playlist);
        QSignalSpy clicked(m_card, &PlaylistCard::clicked);
        m_card->setDeleting(true);
        QVERIFY(named<QWidget>(m_card, "PlaylistDeletingOverlay")->isVisible());
        QVERIFY(named<QFrame>(m_card, "PlaylistDeletingBadge")->isVisible());
        // Disabling the button closes one way to the menu; the context menu event below still
        // opens it.
        QVERIFY(!named<xui::IconButton>(m_card, "PlaylistCardMenuButton")->isEnabled());
        QTest::mouseClick(m_card, Qt::LeftButton, {}, middle(m_card));
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(m_card->pressProgress(), 0.0);

        // Sent by hand because a right click from QTest gives mouse events and not this one. It
        // takes the position both in the card and on the screen.
        QContextMenuEvent menu(QContextMenuEvent::Mouse, middle(m_card), m_card->mapToGlobal(middle(m_card)));
        QApplication::sendEvent(m_card, &menu);
        QVERIFY(testsupport::namedOrNull<xui::PlaylistMenu>(m_card, "PlaylistMenu")
                && testsupport::namedOrNull<xui::PlaylistMenu>(m_card, "PlaylistMenu")->isVisible());
        testsupport::namedOrNull<xui::PlaylistMenu>(m_card, "PlaylistMenu")->close();

        m_card->setDeleting(false);
        QVERIFY(!named<QWidget>(m_card, "PlaylistDeletingOverlay")->isVisible());
        QVERIFY(named<xui::IconButton>(m_card, "PlaylistCardMenuButton")->isEnabled());
    }

    // The signals are named by their SIGNAL() strings, so one test body can serve all five
    // entries. The last column tells which signals carry the public identifier as a second
    // argument.
    void menuEntriesBecomeRequests_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<bool>("withPublicId");
        QTest::newRow("edit") << QStringLiteral("Edit") << QByteArray(SIGNAL(editRequested(int))) << false;
        QTest::newRow("reload") << QStringLiteral("Reload cache")
                                << QByteArray(SIGNAL(reloadCacheRequested(int, QString))) << true;
        QTest::newRow("cache") << QStringLiteral("Delete cache")
                               << QByteArray(SIGNAL(deleteCacheRequested(int, QString))) << true;
        QTest::newRow("settings") << QStringLiteral("Delete settings")
                                  << QByteArray(SIGNAL(deleteSettingsRequested(int, QString))) << true;
        QTest::newRow("delete") << QStringLiteral("Delete") << QByteArray(SIGNAL(deleteRequested(int))) << false;
    }

    void menuEntriesBecomeRequests()
    {
        QFETCH(QString, entry);
        QFETCH(QByteArray, signal);
        QFETCH(bool, withPublicId);
        m_card->setPlaylist(dashboardtest::record(9, QStringLiteral("Home"), QString(), QStringLiteral("pub_9")));
        QSignalSpy spy(m_card, signal.constData());
        // Starts as true, so the check at the end also fails if the slot never runs.
        bool menuOpenWhenAsked = true;
        // The slot takes no arguments and so fits every signal in the table. Within one thread it
        // runs during the emission, which lets it see whether the menu is still open at that very
        // moment.
        connect(m_card, signal.constData(), this, SLOT(noteMenuState()));
        m_menuOpenAtRequest = &menuOpenWhenAsked;

        QTest::mouseClick(named<xui::IconButton>(m_card, "PlaylistCardMenuButton"), Qt::LeftButton);
        QPushButton *button = menuEntry(m_card, entry);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().at(0).toInt(), 9);
        if (withPublicId)
            QCOMPARE(spy.first().at(1).toString(), QStringLiteral("pub_9"));
        // The menu has to close before the request goes out, so that whatever handles the request
        // does not start under an open popup.
        QVERIFY(!menuOpenWhenAsked);
        // The local it points to ends with this function.
        m_menuOpenAtRequest = nullptr;
    }

    void hoverAndDisable()
    {
        m_card->setPlaylist(dashboardtest::record(1, QStringLiteral("Home")));
        hover(m_card, true);
        QCOMPARE(named<shadow::CachedShadow>(m_card, "PlaylistCardShadow")->hoverProgress(), 1.0);
        QTest::mousePress(m_card, Qt::LeftButton, {}, middle(m_card));
        QCOMPARE(m_card->pressProgress(), 1.0);
        // Disabling must drop both hover and press by itself, as no leave or release event is sent
        // here.
        m_card->setEnabled(false);
        QCOMPARE(named<shadow::CachedShadow>(m_card, "PlaylistCardShadow")->hoverProgress(), 0.0);
        QCOMPARE(m_card->pressProgress(), 0.0);
        hover(m_card, true); // a disabled card does not light up
        QCOMPARE(named<shadow::CachedShadow>(m_card, "PlaylistCardShadow")->hoverProgress(), 0.0);
    }

    void themeSwitchRecolours()
    {
        m_card->setPlaylist(dashboardtest::record(1, QStringLiteral("Home")));
        const QImage light = m_card->grab().toImage();
        theme::applyTheme(QStringLiteral("dark"));
        const QImage dark = m_card->grab().toImage();
        // Back to light before anything is checked: the theme is global, and a failing check would
        // return early and leave the later tests with the dark one.
        theme::applyTheme(QStringLiteral("light"));
        const QPoint inside(30, 150);
        // The same point of the card is compared in both pictures. A gap of more than 60 on the 0
        // to 255 lightness scale rules out a card that kept its old colours.
        QVERIFY(light.pixelColor(inside).lightness() > dark.pixelColor(inside).lightness() + 60);
    }

    void grabs()
    {
        // Has no parent and is not tied to m_window, so the test deletes it at the end, and the
        // four cards with it.
        auto *row = new QWidget;
        row->setObjectName(QStringLiteral("CardRow"));
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(32, 32, 32, 32);
        layout->setSpacing(24);
        ApiClient::Playlist plain =
            dashboardtest::record(1, QStringLiteral("Home TV"), QString(), QStringLiteral("g1"));
        plain.notes = QStringLiteral("Living room");
        ApiClient::Playlist locked = dashboardtest::record(2, QStringLiteral("Kids"), QString(), QStringLiteral("g2"));
        locked.lock_password = QStringLiteral("1234");
        locked.api_support = false;
        ApiClient::Playlist loading =
            dashboardtest::record(3, QStringLiteral("Sports"), QString(), QStringLiteral("g3"));
        loading.notes = QStringLiteral("Weekend football and every late-night game from abroad");
        ApiClient::Playlist deleting =
            dashboardtest::record(4, QStringLiteral("Old list"), QString(), QStringLiteral("g4"));
        // Two of the four records get a catalogue, 5 minutes and 3 days old. The other two have
        // none, so the pictures show the unsynced footer as well.
        QVERIFY(dashboardtest::writeCatalogue(QStringLiteral("g1"), 5 * 60));
        QVERIFY(dashboardtest::writeCatalogue(QStringLiteral("g3"), 3 * 86400));
        QList<PlaylistCard *> cards;
        // The order here fixes the indices used below: 2 is the loading card and 3 the deleting
        // one.
        for (const ApiClient::Playlist &playlist : {plain, locked, loading, deleting}) {
            auto *card = new PlaylistCard(row);
            card->setPlaylist(playlist);
            layout->addWidget(card);
            cards << card;
        }
        // The sheet is given as a function and not as fixed text because the colour depends on the
        // current theme, and both a light and a dark picture are taken. The selector names the
        // row, so the cards do not take over its background.
        theme::bindStyleSheet(row, [] {
            return QStringLiteral("QWidget#CardRow { background: %1; }").arg(QLatin1String(theme::current()->windowBg));
        });
        row->setAttribute(Qt::WA_StyledBackground);
        row->show();
        cards.at(2)->setLoading(true);
        cards.at(3)->setDeleting(true);
        hover(cards.at(0), true);
        const testsupport::Grabs grabs = testsupport::saveGrabs(row, QStringLiteral("cards"));
        QVERIFY(!grabs.light.isNull());
        QVERIFY(!grabs.dark.isNull());
        delete row;
    }

public slots:
    // Not a test: notes whether the menu was still open when a request came.
    void noteMenuState()
    {
        // The pointer is null except while the menu test runs, and then nothing is noted. Qt Test
        // runs private slots as tests; this one is public so that it can be connected by name
        // without being run as one.
        if (m_menuOpenAtRequest)
            *m_menuOpenAtRequest = testsupport::namedOrNull<xui::PlaylistMenu>(m_card, "PlaylistMenu")->isVisible();
    }

private:
    // Points to a local of menuEntriesBecomeRequests() while that waits for a request. A slot
    // connected by name cannot capture a local, so the address is passed through this member.
    bool *m_menuOpenAtRequest = nullptr;
};

// Runs the private slots under a QApplication, which the widgets need before any of them is
// created.
QTEST_MAIN(TestPlaylistCard)
#include "tst_playlistcard.moc"
