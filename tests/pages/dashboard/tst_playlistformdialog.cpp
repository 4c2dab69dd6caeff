/*
 * Drives PlaylistFormDialog with key presses and clicks against a service double, then checks the
 * widgets, the request bodies that arrived and the flag kept in QSettings. A test usually opens
 * the form with openForm(), fills it, spies on finished before pressing save, and waits for that
 * signal before reading results. Two outcomes are kept apart throughout: finished carrying 1 says
 * the form closed through its save, while wasSaved() says the service took the data. The API
 * switch goes into local settings under the playlist's public identifier, so an add can store it
 * no earlier than the answer. Widgets are found by string names, which have to match those the
 * dialog sets.
 */
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include "dashboardfixture.h"
#include "pages/dashboard/m3ugeneratordialog.h"
#include "pages/dashboard/playlistformdialog.h"
#include "settings/playlistsettings.h"
#include "support/grabwriter.h"
#include "support/layeranswers.h"
#include "support/testenvironment.h"
#include "support/textfit.h"
#include "support/waitbounds.h"
#include "support/widgetpixels.h"
#include "support/named.h"
#include "theme/theme.h"
#include "xui/animations.h"
#include "xui/button.h"
#include "xui/dialogheader.h"
#include "xui/text.h"
#include "xui/textfield.h"
#include "xui/toggleswitch.h"

using testsupport::named;

using testsupport::AccountServiceDouble;
using testsupport::LayerAnswers;
using testsupport::ReplyFault;
using xui::PlaylistFormDialog;

namespace {

// Has get.php, a username and a password, the three parts that turn the API switch on.
const QString kXtreamUrl =
    QStringLiteral("http://panel.example:8080/get.php?username=anna&password=secret&type=m3u_plus");
// A plain list address, for which the switch stays off and its card disabled.
const QString kM3uUrl = QStringLiteral("http://lists.example.com/tv.m3u");
// Creates are counted on this path; edits go to the same path followed by "/" and the playlist's
// id, so the two counts don't mix.
const QString kPlaylistformdialogPlaylists = QStringLiteral("/v1/playlists");

// Matches the text anywhere in a key, whatever identifier the key holds. Settings may still hold
// flags from earlier tests, so callers compare a count taken before with one taken after instead
// of expecting zero.
int storedFlagCount()
{
    return int(QSettings().allKeys().filter(QStringLiteral("api_support")).size());
}

// A missing key also reads as false, so the return value alone can't tell "stored as off" from
// "not stored". Callers check *stored as well; the pointer must not be null.
bool storedFlag(const QString &publicId, bool *stored)
{
    QSettings settings;
    const QString key = settings::apiSupportKey(publicId);
    *stored = settings.contains(key);
    return settings.value(key).toBool();
}

// A body that isn't a JSON object gives an empty object, on which every "does not contain" check
// passes. Pair such checks with one for a value that must be there, as the tests below do with the
// name.
QJsonObject bodyOf(const testsupport::HttpRequest &request)
{
    return QJsonDocument::fromJson(request.body).object();
}

} // namespace

// Qt Test runs the private slots in order of declaration. A slot ending in _data supplies the rows
// for the slot of the same name, and init() and cleanup() run around each row, so rows share no
// window or service state.
class TestPlaylistFormDialog : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    // Members are destroyed in reverse order of declaration: the window first, then the service,
    // and the environment last.
    dashboardtest::Service m_service;
    std::unique_ptr<QWidget> m_window;

    // A form shown without exec(), as the test drives it.
    std::unique_ptr<PlaylistFormDialog> openForm(bool editing, const ApiClient::Playlist &playlist = {})
    {
        // The caller's unique_ptr is a local of the test, so the form is destroyed before
        // cleanup() resets the window it was built on. Keep it that way: a form held longer would
        // outlive its window.
        auto form = std::make_unique<PlaylistFormDialog>(m_service.client(), m_window.get());
        form->setEditMode(editing);
        // When adding, the playlist argument is ignored, so callers leave it at its default.
        if (editing)
            form->loadPlaylist(playlist);
        form->show();
        return form;
    }

    // Types character by character, so the form re-evaluates the URL at each step as it would for
    // a user. With a panel address the switch changes on the way, and its state counts once the
    // last character is in.
    static void fill(PlaylistFormDialog &form, const QString &name, const QString &url)
    {
        named<xui::TextField>(&form, "PlaylistFormName")->lineEdit()->clear();
        QTest::keyClicks(named<xui::TextField>(&form, "PlaylistFormName")->lineEdit(), name);
        named<xui::TextField>(&form, "PlaylistFormUrl")->lineEdit()->clear();
        QTest::keyClicks(named<xui::TextField>(&form, "PlaylistFormUrl")->lineEdit(), url);
    }

    // Places the playlist straight into the service and parses the result as the client does, so
    // the form is loaded with the id and public_id the service knows. Further fields, such as
    // notes, come in through the last argument.
    ApiClient::Playlist stored(const QString &name, const QString &url, const QJsonObject &more = QJsonObject())
    {
        return ApiClient::parsePlaylist(m_service.add(name, url, more));
    }

private slots:
    void initTestCase()
    {
        // grabs() compares the footer with the dialog colour of the theme in force, so the theme
        // is set before any form exists.
        theme::applyTheme(QStringLiteral("light"));
        // Tests read the state straight after a click, for instance a notice opacity of exactly
        // 1.0, which a running animation would not have reached yet.
        xui::setAnimationsInstant(true);
    }

    void init()
    {
        // When a check fails here, Qt Test skips the test function. The service is started anew
        // each time because the tests expect absolute request counts such as 0 or 1.
        QVERIFY(m_service.start());
        m_window = dashboardtest::makeWindow(QSize(1000, 760));
        QVERIFY(dashboardtest::showWindow(m_window.get()));
    }

    // Runs after a failed test too, so the next init() begins without a window and with the
    // service stopped.
    void cleanup()
    {
        m_window.reset();
        m_service.stop();
    }

    // A name of three blanks counts as empty, yet the field keeps them. Both errors appear at
    // once, while the focus goes to the first field in error: the name at first, then the URL once
    // the name is filled.
    void blankNameAndUrlBlockTheSave()
    {
        auto form = openForm(false);
        // The name field has the focus on opening, without a click.
        QCOMPARE(QApplication::focusWidget(), named<xui::TextField>(form.get(), "PlaylistFormName")->lineEdit());
        QTest::keyClicks(named<xui::TextField>(form.get(), "PlaylistFormName")->lineEdit(), QStringLiteral("   "));
        named<xui::TextField>(form.get(), "PlaylistFormUrl")->lineEdit()->setFocus();
        // Return in a text field saves just as the button does.
        QTest::keyClick(named<xui::TextField>(form.get(), "PlaylistFormUrl")->lineEdit(), Qt::Key_Return);
        QCOMPARE(named<xui::TextField>(form.get(), "PlaylistFormName")->errorText(),
                 QStringLiteral("Name cannot be empty."));
        QCOMPARE(named<xui::TextField>(form.get(), "PlaylistFormUrl")->errorText(),
                 QStringLiteral("Playlist URL cannot be empty."));
        QCOMPARE(QApplication::focusWidget(), named<xui::TextField>(form.get(), "PlaylistFormName")->lineEdit());
        QCOMPARE(named<xui::TextField>(form.get(), "PlaylistFormName")->text(), QStringLiteral("   "));
        QVERIFY(!form->isBusy());

        // Typing removes the error at once, before another save is tried.
        QTest::keyClicks(named<xui::TextField>(form.get(), "PlaylistFormName")->lineEdit(), QStringLiteral("Home"));
        QVERIFY(!named<xui::TextField>(form.get(), "PlaylistFormName")->hasError());
        QTest::mouseClick(named<xui::Button>(form.get(), "PlaylistFormSave"), Qt::LeftButton);
        QVERIFY(!named<xui::TextField>(form.get(), "PlaylistFormName")->hasError());
        QCOMPARE(named<xui::TextField>(form.get(), "PlaylistFormUrl")->errorText(),
                 QStringLiteral("Playlist URL cannot be empty."));
        QCOMPARE(QApplication::focusWidget(), named<xui::TextField>(form.get(), "PlaylistFormUrl")->lineEdit());
        // Gives queued work one turn of the event loop before the requests are counted.
        QTest::qWait(0);
        QCOMPARE(m_service.service().requestCount(kPlaylistformdialogPlaylists), 0);
    }

    // Each row pairs an address with the switch state it should produce. Letter case and parameter
    // order make no difference, but the username and the password must both be present.
    void urlDecidesTheApiSwitch_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("xtream");
        QTest::newRow("get.php") << kXtreamUrl << true;
        QTest::newRow("capitals") << QStringLiteral("HTTP://P.EXAMPLE/GET.PHP?USERNAME=A&PASSWORD=B") << true;
        // Here get.php is merely the value of a parameter and the path is /x; the address still
        // counts.
        QTest::newRow("any order") << QStringLiteral("http://p.example/x?password=b&username=a&f=get.php") << true;
        QTest::newRow("m3u file") << kM3uUrl << false;
        QTest::newRow("no password") << QStringLiteral("http://p.example/get.php?username=a") << false;
    }

    // The switch, its card and the value playlist() reports must agree, so that the user can't
    // reach a switch that has no meaning for the address.
    void urlDecidesTheApiSwitch()
    {
        QFETCH(QString, url);
        QFETCH(bool, xtream);
        auto form = openForm(false);
        QVERIFY(!named<QFrame>(form.get(), "PlaylistFormApiCard")->isEnabled()); // no URL yet
        QTest::keyClicks(named<xui::TextField>(form.get(), "PlaylistFormUrl")->lineEdit(), url);
        QCOMPARE(named<xui::ToggleSwitch>(form.get(), "PlaylistFormApiSwitch")->isChecked(), xtream);
        QCOMPARE(named<QFrame>(form.get(), "PlaylistFormApiCard")->isEnabled(), xtream);
        // playlist() reads the fields as they stand; no save is needed first.
        QCOMPARE(form->playlist().api_support, xtream);
    }

    // A choice made by hand holds as long as the address keeps qualifying. Once it stops
    // qualifying the choice is dropped, and a new qualifying address turns the switch on again.
    void switchFollowsEditsOfTheUrl()
    {
        auto form = openForm(false);
        QTest::keyClicks(named<xui::TextField>(form.get(), "PlaylistFormUrl")->lineEdit(), kXtreamUrl);
        QVERIFY(named<xui::ToggleSwitch>(form.get(), "PlaylistFormApiSwitch")->isChecked());
        // The argument is the new state, not whether to animate: this turns the switch off.
        named<xui::ToggleSwitch>(form.get(), "PlaylistFormApiSwitch")->setCheckedAnimated(false);
        QTest::keyClicks(named<xui::TextField>(form.get(), "PlaylistFormUrl")->lineEdit(),
                         QStringLiteral("&output=ts"));
        QVERIFY(!named<xui::ToggleSwitch>(form.get(), "PlaylistFormApiSwitch")
                     ->isChecked()); // stays off while it stays a get.php address

        QLineEdit *edit = named<xui::TextField>(form.get(), "PlaylistFormUrl")->lineEdit();
        // text() returns a copy, so the replacement leaves the field alone until setText() below.
        // That puts the new address in as one change, with get.php and the username still there
        // but the password parameter gone.
        const QString withoutPassword = edit->text().replace(QStringLiteral("password="), QStringLiteral("pw="));
        edit->setText(withoutPassword);
        QVERIFY(!named<xui::ToggleSwitch>(form.get(), "PlaylistFormApiSwitch")->isChecked());
        QVERIFY(!named<QFrame>(form.get(), "PlaylistFormApiCard")->isEnabled());
        // The switch comes back on although it was last turned off by hand, because the address in
        // between did not qualify.
        edit->setText(kXtreamUrl);
        QVERIFY(named<xui::ToggleSwitch>(form.get(), "PlaylistFormApiSwitch")->isChecked());
        QVERIFY(named<QFrame>(form.get(), "PlaylistFormApiCard")->isEnabled());
    }

    // A loaded playlist's own flag wins over what its address suggests: the switch is off for a
    // panel address, while the card stays enabled so that it can be turned on.
    void loadingAPlaylist()
    {
        ApiClient::Playlist playlist = stored(QStringLiteral("Panel"), kXtreamUrl);
        // These two changes touch the local copy alone; the service keeps its own values.
        playlist.api_support = false;
        playlist.lock_password = QStringLiteral("1234");
        auto form = openForm(true, playlist);
        QCOMPARE(form->windowTitle(), QStringLiteral("Edit Playlist"));
        QCOMPARE(named<xui::DialogHeader>(form.get(), "DialogHeader")->title(), QStringLiteral("Edit Playlist"));
        QCOMPARE(named<xui::Button>(form.get(), "PlaylistFormSave")->text(), QStringLiteral("Update"));
        QVERIFY(!named<xui::ToggleSwitch>(form.get(), "PlaylistFormApiSwitch")->isChecked());
        QVERIFY(named<QFrame>(form.get(), "PlaylistFormApiCard")->isEnabled());
        // With the cursor at the start, a long address shows its beginning and not its tail.
        QCOMPARE(named<xui::TextField>(form.get(), "PlaylistFormUrl")->lineEdit()->cursorPosition(), 0);
        // A protected playlist opens the advanced section; the password shows as dots.
        QVERIFY(form->isAdvancedExpanded());
        QVERIFY(named<QWidget>(form.get(), "PlaylistFormAdvanced")->isVisible());
        QCOMPARE(named<xui::TextField>(form.get(), "PlaylistFormLockPassword")->lineEdit()->echoMode(),
                 QLineEdit::Password);
        // Each trigger flips between dots and plain text, so the second one below must bring the
        // dots back.
        named<QAction>(form.get(), "PlaylistFormVisibility")->trigger();
        QCOMPARE(named<xui::TextField>(form.get(), "PlaylistFormLockPassword")->lineEdit()->echoMode(),
                 QLineEdit::Normal);
        named<QAction>(form.get(), "PlaylistFormVisibility")->trigger();
        QCOMPARE(named<xui::TextField>(form.get(), "PlaylistFormLockPassword")->lineEdit()->echoMode(),
                 QLineEdit::Password);
    }

    // The account says the API is supported, but a plain list address forces the switch off.
    // Saving the untouched form therefore writes false to the settings and sends no request:
    // finished carries 1 while wasSaved() stays false.
    void unchangedM3uEditStoresTheFlagOnly()
    {
        ApiClient::Playlist playlist = stored(QStringLiteral("Plain"), kM3uUrl);
        QVERIFY(playlist.api_support); // the account's value
        auto form = openForm(true, playlist);
        QVERIFY(!named<xui::ToggleSwitch>(form.get(), "PlaylistFormApiSwitch")->isChecked());
        QVERIFY(!named<QFrame>(form.get(), "PlaylistFormApiCard")->isEnabled());
        // The spy has to exist before the click, or an early signal would go uncounted.
        QSignalSpy finished(form.get(), &xui::LayerWidget::finished);
        QTest::mouseClick(named<xui::Button>(form.get(), "PlaylistFormSave"), Qt::LeftButton);
        // Read before the event loop runs again: even a save that sends nothing leaves the form
        // busy with its notice showing.
        QVERIFY(form->isBusy());
        QCOMPARE(form->noticeOpacity(), 1.0);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, testsupport::workWaitMs());
        QCOMPARE(finished.first().first().toInt(), 1);
        QVERIFY(!form->wasSaved());
        bool present = false;
        QCOMPARE(storedFlag(playlist.public_id, &present), false);
        // Without this the check above would also pass when nothing had been written.
        QVERIFY(present);
        QCOMPARE(m_service.service().requestCount(QStringLiteral("/v1/playlists/%1").arg(playlist.id)), 0);
    }

    // The switch is not part of what the service stores, so changing it alone must not cause a
    // request. The new state still reaches the settings, here false for an address that would
    // suggest true.
    void onlyTheSwitchChangedSendsNothing()
    {
        ApiClient::Playlist playlist = stored(QStringLiteral("Panel"), kXtreamUrl);
        auto form = openForm(true, playlist);
        QVERIFY(named<xui::ToggleSwitch>(form.get(), "PlaylistFormApiSwitch")->isChecked());
        named<xui::ToggleSwitch>(form.get(), "PlaylistFormApiSwitch")->setCheckedAnimated(false);
        // Trailing blanks of the name do not count as a change.
        named<xui::TextField>(form.get(), "PlaylistFormName")->lineEdit()->end(false);
        QTest::keyClicks(named<xui::TextField>(form.get(), "PlaylistFormName")->lineEdit(), QStringLiteral("  "));
        QSignalSpy finished(form.get(), &xui::LayerWidget::finished);
        QTest::mouseClick(named<xui::Button>(form.get(), "PlaylistFormSave"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, testsupport::workWaitMs());
        QCOMPARE(finished.first().first().toInt(), 1);
        QVERIFY(!form->wasSaved());
        bool present = false;
        QCOMPARE(storedFlag(playlist.public_id, &present), false);
        QVERIFY(present);
        QCOMPARE(m_service.service().requestCount(QStringLiteral("/v1/playlists/%1").arg(playlist.id)), 0);
    }

    // One changed field is enough to send the whole set, including values the test never touches.
    // The name goes from "Panel" to "Panel 2": blanks inside it are kept.
    void editSendsEveryValue()
    {
        ApiClient::Playlist playlist =
            stored(QStringLiteral("Panel"), kXtreamUrl, {{QStringLiteral("notes"), QStringLiteral("Old notes")}});
        auto form = openForm(true, playlist);
        named<xui::TextField>(form.get(), "PlaylistFormNotes")->lineEdit()->clear();
        named<xui::TextField>(form.get(), "PlaylistFormName")->lineEdit()->end(false);
        QTest::keyClicks(named<xui::TextField>(form.get(), "PlaylistFormName")->lineEdit(), QStringLiteral(" 2"));
        QSignalSpy finished(form.get(), &xui::LayerWidget::finished);
        QTest::keyClick(named<xui::TextField>(form.get(), "PlaylistFormName")->lineEdit(), Qt::Key_Return);
        QVERIFY(form->isBusy());
        // The button text and the disabled fields mark the time until the answer, so they are read
        // before the wait below lets it arrive.
        QCOMPARE(named<xui::Button>(form.get(), "PlaylistFormSave")->text(), QStringLiteral("Updating…"));
        QVERIFY(!named<xui::TextField>(form.get(), "PlaylistFormUrl")->lineEdit()->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, testsupport::workWaitMs());
        QCOMPARE(finished.first().first().toInt(), 1);
        QVERIFY(form->wasSaved());
        const QString path = QStringLiteral("/v1/playlists/%1").arg(playlist.id);
        QCOMPARE(m_service.service().requestCount(path), 1);
        const QJsonObject body = bodyOf(m_service.service().requests(path).first());
        QCOMPARE(body.value(QStringLiteral("name")).toString(), QStringLiteral("Panel 2"));
        // An emptied field goes out as an explicit null, whereas an add leaves the key out
        // altogether.
        QVERIFY(body.value(QStringLiteral("notes")).isNull());
        QVERIFY(body.contains(QStringLiteral("notes")));
        // The test set none of these three, so they show that untouched values are sent along too.
        QCOMPARE(body.value(QStringLiteral("epg_source")).toString(), QStringLiteral("internal"));
        QCOMPARE(body.value(QStringLiteral("stream_format")).toString(), QStringLiteral("ts"));
        QCOMPARE(body.value(QStringLiteral("epg_refresh_hours")).toInt(), 24);
        // The flag belongs to the local settings and stays out of the body.
        QVERIFY(!body.contains(QStringLiteral("api_support")));
    }

    // Unlike the name, notes are not trimmed: "Notes" and "Notes " differ, so one added blank
    // causes a request that carries the blank.
    void notesAreComparedAsTyped()
    {
        ApiClient::Playlist playlist =
            stored(QStringLiteral("Panel"), kM3uUrl, {{QStringLiteral("notes"), QStringLiteral("Notes")}});
        auto form = openForm(true, playlist);
        named<xui::TextField>(form.get(), "PlaylistFormNotes")->lineEdit()->end(false);
        QTest::keyClicks(named<xui::TextField>(form.get(), "PlaylistFormNotes")->lineEdit(), QStringLiteral(" "));
        QSignalSpy finished(form.get(), &xui::LayerWidget::finished);
        QTest::mouseClick(named<xui::Button>(form.get(), "PlaylistFormSave"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, testsupport::workWaitMs());
        QVERIFY(form->wasSaved());
        const QString path = QStringLiteral("/v1/playlists/%1").arg(playlist.id);
        QCOMPARE(bodyOf(m_service.service().requests(path).first()).value(QStringLiteral("notes")).toString(),
                 QStringLiteral("Notes "));
    }

    // The identifier that names the settings key is given by the service, so the form has to take
    // it from the answer before it can store the flag.
    void addStoresTheFlagUnderTheNewIdentifier()
    {
        auto form = openForm(false);
        QCOMPARE(form->windowTitle(), QStringLiteral("Add Playlist"));
        fill(*form, QStringLiteral("Panel"), kXtreamUrl);
        QSignalSpy finished(form.get(), &xui::LayerWidget::finished);
        QTest::mouseClick(named<xui::Button>(form.get(), "PlaylistFormSave"), Qt::LeftButton);
        // Still the pending text, as the event loop has not run since the click.
        QCOMPARE(named<xui::Button>(form.get(), "PlaylistFormSave")->text(), QStringLiteral("Adding…"));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, testsupport::workWaitMs());
        QCOMPARE(finished.first().first().toInt(), 1);
        QVERIFY(form->wasSaved());
        QCOMPARE(named<xui::Text>(form.get(), "PlaylistFormNoticeText")->text(), QStringLiteral("Added successfully"));

        const QJsonObject body = bodyOf(m_service.service().requests(kPlaylistformdialogPlaylists).first());
        QCOMPARE(body.value(QStringLiteral("name")).toString(), QStringLiteral("Panel"));
        QCOMPARE(body.value(QStringLiteral("url")).toString(), kXtreamUrl);
        // Optional fields left empty are omitted, not sent as null or as empty strings.
        QVERIFY(!body.contains(QStringLiteral("notes")));
        QVERIFY(!body.contains(QStringLiteral("lock_password")));
        // Read from the service's own list, so the key is checked against what the service
        // assigned and not against what the form believes. The add above made the first entry.
        const QString publicId =
            m_service.service().playlists().first().toObject().value(QStringLiteral("public_id")).toString();
        bool present = false;
        QCOMPARE(storedFlag(publicId, &present), true);
        QVERIFY(present);
    }

    // A created playlist may come back without a public_id. The add still counts as saved, but
    // there is no identifier to build a key from, so no flag may appear.
    void addWithoutAPublicIdStoresNothing()
    {
        // This answer holds just an id and a name, with status 201.
        m_service.service().setRoute("POST", kPlaylistformdialogPlaylists, [](const testsupport::HttpRequest &) {
            return AccountServiceDouble::data(
                QJsonObject{{QStringLiteral("playlist"),
                             QJsonObject{{QStringLiteral("id"), 77}, {QStringLiteral("name"), QStringLiteral("X")}}}},
                201);
        });
        const int flagsBefore = storedFlagCount();
        auto form = openForm(false);
        fill(*form, QStringLiteral("X"), kXtreamUrl);
        QSignalSpy finished(form.get(), &xui::LayerWidget::finished);
        QTest::mouseClick(named<xui::Button>(form.get(), "PlaylistFormSave"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, testsupport::workWaitMs());
        QVERIFY(form->wasSaved());
        QCOMPARE(storedFlagCount(), flagsBefore);
    }

    // The message shows the details that are strings, joined by a blank line. Of the three entries
    // the number 42 is skipped, and the general sentence gives way to the two that remain.
    // Afterwards the form is still open with its input intact and can be sent again.
    void refusalShowsTheDetails()
    {
        m_service.service().injectFault(
            "POST", kPlaylistformdialogPlaylists,
            ReplyFault::error(422, QStringLiteral("validation_failed"), QStringLiteral("Check the fields"),
                              QJsonObject{{QStringLiteral("name"), QStringLiteral("The name is taken.")},
                                          {QStringLiteral("notes"), 42},
                                          {QStringLiteral("url"), QStringLiteral("The URL is not reachable.")}}));
        // Must exist before the form opens, since the form is a layer too and takes the first
        // answer; the error dialog takes the second.
        LayerAnswers answers;
        answers.next().stayOpen(); // the form itself
        dashboardtest::Shown shown;
        // Copies the dialog's texts while it is up and then accepts it. The callback holds a
        // reference to shown, which must live until the dialog has come.
        answers.next().run([&shown](QWidget *layer) { shown = dashboardtest::shownBy(layer); }).accept();
        auto form = openForm(false);
        fill(*form, QStringLiteral("Panel <b>"), kM3uUrl);
        QTest::mouseClick(named<xui::Button>(form.get(), "PlaylistFormSave"), Qt::LeftButton);
        // A title that is no longer empty tells that the callback has run.
        QTRY_VERIFY_WITH_TIMEOUT(!shown.title.isEmpty(), testsupport::workWaitMs());
        QCOMPARE(shown.title, QStringLiteral("Could not add playlist"));
        QCOMPARE(shown.text, QStringLiteral("The name is taken.\n\nThe URL is not reachable."));
        QTRY_VERIFY_WITH_TIMEOUT(!form->isBusy(), testsupport::workWaitMs());
        QVERIFY(!form->wasSaved());
        QCOMPARE(named<xui::TextField>(form.get(), "PlaylistFormName")->text(), QStringLiteral("Panel <b>"));
        QCOMPARE(named<xui::Button>(form.get(), "PlaylistFormSave")->text(), QStringLiteral("Add"));
        QVERIFY(form->isVisible());
    }

    // With no details in the refusal, its own sentence is shown, under the title for an update.
    void refusalWithoutDetailsShowsTheSentence()
    {
        ApiClient::Playlist playlist = stored(QStringLiteral("Panel"), kM3uUrl);
        m_service.service().injectFault(
            "PATCH", QStringLiteral("/v1/playlists/%1").arg(playlist.id),
            ReplyFault::error(409, QStringLiteral("conflict"), QStringLiteral("Someone else changed it.")));
        LayerAnswers answers;
        answers.next().stayOpen();
        dashboardtest::Shown shown;
        answers.next().run([&shown](QWidget *layer) { shown = dashboardtest::shownBy(layer); }).accept();
        auto form = openForm(true, playlist);
        // Some change is needed: an unchanged form sends nothing, and the refusal would never
        // come.
        QTest::keyClicks(named<xui::TextField>(form.get(), "PlaylistFormName")->lineEdit(), QStringLiteral("!"));
        QTest::mouseClick(named<xui::Button>(form.get(), "PlaylistFormSave"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!shown.title.isEmpty(), testsupport::workWaitMs());
        QCOMPARE(shown.title, QStringLiteral("Could not update playlist"));
        QCOMPARE(shown.text, QStringLiteral("Someone else changed it."));
    }

    // The reply is stalled, so the form stays busy throughout. Of two Returns and one click, the
    // first alone may send.
    void aPendingSaveTakesNoSecondReturn()
    {
        m_service.service().injectFault("POST", kPlaylistformdialogPlaylists, ReplyFault::stalled());
        auto form = openForm(false);
        fill(*form, QStringLiteral("Panel"), kM3uUrl);
        QTest::keyClick(named<xui::TextField>(form.get(), "PlaylistFormUrl")->lineEdit(), Qt::Key_Return);
        QTest::keyClick(named<xui::TextField>(form.get(), "PlaylistFormUrl")->lineEdit(), Qt::Key_Return);
        QTest::mouseClick(named<xui::Button>(form.get(), "PlaylistFormSave"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(m_service.service().requestCount(kPlaylistformdialogPlaylists), 1,
                                  testsupport::workWaitMs());
        // The wait above ends as soon as the count is 1, so a second request gets 50 ms to arrive
        // before the count is read again.
        QTest::qWait(50);
        QCOMPARE(m_service.service().requestCount(kPlaylistformdialogPlaylists), 1);
    }

    // A form closed while its request was under way leaves the answer behind:
    // the next form takes only the answer to its own request.
    void theNextFormIgnoresAnEarlierAnswer_data()
    {
        // Both outcomes matter: a late success could close the wrong form or store its flag, and a
        // late refusal could raise an error dialog over it.
        QTest::addColumn<bool>("earlierFails");
        QTest::newRow("earlier created") << false;
        QTest::newRow("earlier refused") << true;
    }

    // Order matters here: the first request must reach the service, its form close, and the second
    // form send its own request, all before the first answer arrives.
    void theNextFormIgnoresAnEarlierAnswer()
    {
        QFETCH(bool, earlierFails);
        testsupport::AccountServiceDouble &service = m_service.service();
        ReplyFault slow = earlierFails ? ReplyFault::error(422, QStringLiteral("validation_failed"), QString(),
                                                           {{QStringLiteral("name"), QStringLiteral("Taken.")}})
                                       : ReplyFault();
        // Without an error, a default reply with just a delay is an ordinary success that comes
        // 300 ms late.
        slow.delayMs = 300;
        service.injectFault("POST", kPlaylistformdialogPlaylists, slow);
        LayerAnswers answers; // no answers queued: any error dialog would be counted
        answers.next().stayOpen();
        answers.next().stayOpen();

        const int flagsBefore = storedFlagCount();
        auto first = openForm(false);
        fill(*first, QStringLiteral("First"), kM3uUrl);
        QTest::mouseClick(named<xui::Button>(first.get(), "PlaylistFormSave"), Qt::LeftButton);
        // Closing before the request had arrived would leave no answer to come late.
        QTRY_COMPARE_WITH_TIMEOUT(service.requestCount(kPlaylistformdialogPlaylists), 1, testsupport::workWaitMs());
        // Escape closes the form even while it is busy, with result 0.
        QTest::keyClick(named<xui::TextField>(first.get(), "PlaylistFormUrl")->lineEdit(), Qt::Key_Escape);
        QCOMPARE(first->result(), 0);
        first.reset();

        // The second request gets no answer, so anything that changes the second form must come
        // from the first.
        service.injectFault("POST", kPlaylistformdialogPlaylists, ReplyFault::stalled());
        // The two signals have different signatures, so the string form lets one expression choose
        // between them. The text must match the declaration; a mismatch shows up at run time as a
        // warning and a count of 0.
        QSignalSpy earlierAnswer(m_service.client(), earlierFails ? SIGNAL(playlistCreateFailed(ApiClient::Error))
                                                                  : SIGNAL(playlistCreated(ApiClient::Playlist)));
        auto second = openForm(false);
        fill(*second, QStringLiteral("Second"), kXtreamUrl);
        QSignalSpy finished(second.get(), &xui::LayerWidget::finished);
        QTest::mouseClick(named<xui::Button>(second.get(), "PlaylistFormSave"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(service.requestCount(kPlaylistformdialogPlaylists), 2, testsupport::workWaitMs());
        // Proves that the late answer did reach the client; otherwise the checks below would pass
        // simply because nothing had happened.
        QTRY_COMPARE_WITH_TIMEOUT(earlierAnswer.count(), 1, testsupport::workWaitMs());
        QTest::qWait(0);
        QVERIFY(second->isBusy());
        QVERIFY(!second->wasSaved());
        QCOMPARE(finished.count(), 0);
        QCOMPARE(answers.presented(), 2); // the two forms, no error dialog
        // A refused create brings no identifier, so this check is for the successful case.
        if (!earlierFails) {
            // The earlier playlist's identifier got no flag from the second form.
            QCOMPARE(storedFlagCount(), flagsBefore);
        }
    }

    // Three answers are queued in the order the layers appear: the form, a generator that yields
    // an address, and one that doesn't.
    void generatorFillsTheUrl()
    {
        LayerAnswers answers;
        answers.next().stayOpen();
        answers.next().run([](QWidget *layer) {
            auto *generator = qobject_cast<xui::M3uGeneratorDialog *>(layer);
            // A failing check returns from this callback alone, not from the test.
            QVERIFY(generator);
            // The slash at the end must not be doubled: the result has "tv.example/get.php".
            named<xui::TextField>(generator, "M3uGeneratorServer")->setText(QStringLiteral("http://tv.example/"));
            named<xui::TextField>(generator, "M3uGeneratorUsername")->setText(QStringLiteral("anna"));
            // Must be encoded as a%26b%20c, since a bare "&" would end the password parameter
            // early.
            named<xui::TextField>(generator, "M3uGeneratorPassword")->setText(QStringLiteral("a&b c"));
            QTest::mouseClick(named<xui::Button>(generator, "M3uGeneratorOk"), Qt::LeftButton);
        });
        answers.next().run([](QWidget *layer) {
            auto *generator = qobject_cast<xui::M3uGeneratorDialog *>(layer);
            named<xui::TextField>(generator, "M3uGeneratorServer")->setText(QStringLiteral("///"));
            named<xui::TextField>(generator, "M3uGeneratorUsername")->setText(QStringLiteral("anna"));
            named<xui::TextField>(generator, "M3uGeneratorPassword")->setText(QStringLiteral("x"));
            QTest::mouseClick(named<xui::Button>(generator, "M3uGeneratorOk"), Qt::LeftButton);
        });
        auto form = openForm(false);
        QTest::keyClicks(named<xui::TextField>(form.get(), "PlaylistFormUrl")->lineEdit(), kM3uUrl);
        QVERIFY(!named<xui::ToggleSwitch>(form.get(), "PlaylistFormApiSwitch")->isChecked());
        // The generator is filled in and confirmed during this click, so the field can be read
        // right after it.
        QTest::mouseClick(named<xui::Button>(form.get(), "PlaylistFormGenerate"), Qt::LeftButton);
        const QString generated =
            QStringLiteral("http://tv.example/get.php?username=anna&password=a%26b%20c&type=m3u_plus&output=ts");
        QCOMPARE(named<xui::TextField>(form.get(), "PlaylistFormUrl")->text(), generated);
        // An address set by the generator goes through the same detection as a typed one, so the
        // switch goes from off to on.
        QVERIFY(named<xui::ToggleSwitch>(form.get(), "PlaylistFormApiSwitch")->isChecked());
        // A generator that composes nothing leaves the field alone.
        QTest::mouseClick(named<xui::Button>(form.get(), "PlaylistFormGenerate"), Qt::LeftButton);
        QCOMPARE(named<xui::TextField>(form.get(), "PlaylistFormUrl")->text(), generated);
        // Shows that both generators really opened. If the second had not, the unchanged address
        // would prove nothing.
        QCOMPARE(answers.unanswered(), 0);
    }

    // Saves pictures of the form in two states: adding, with an error and a long address, and
    // editing, with all its fields loaded.
    void grabs()
    {
        auto add = openForm(false);
        // Set directly, as a save would mark the empty URL too.
        named<xui::TextField>(add.get(), "PlaylistFormName")->setError(QStringLiteral("Name cannot be empty."));
        QTest::keyClicks(named<xui::TextField>(add.get(), "PlaylistFormUrl")->lineEdit(), kXtreamUrl);
        // Lets pending layout and paint work finish before the picture is taken.
        QApplication::processEvents();
        // Each form: its texts whole and apart, its footer in the dialog colour.
        const auto readable = [](PlaylistFormDialog *form, const QString &name) {
            // The pictures are saved before anything is judged, so they are there to look at when
            // a check fails.
            const testsupport::Grabs grabs = testsupport::saveGrabs(form, name);
            return testsupport::textsReadable(form)
                   && testsupport::showsFill(grabs, form, named<QWidget>(form, "PlaylistFormFooter"),
                                             &theme::Theme::dialogBg);
        };
        // Typing the address must have left the name's error alone, or the picture would lack it.
        QVERIFY(named<xui::TextField>(add.get(), "PlaylistFormName")->hasError());
        QVERIFY(readable(add.get(), QStringLiteral("add")));
        add.reset();

        ApiClient::Playlist playlist = stored(QStringLiteral("Living room"), kM3uUrl,
                                              {{QStringLiteral("notes"), QStringLiteral("Family channels")},
                                               {QStringLiteral("lock_password"), QStringLiteral("1234")}});
        // The stored lock password makes the advanced section open, so this picture covers it as
        // well.
        auto edit = openForm(true, playlist);
        QApplication::processEvents();
        QVERIFY(readable(edit.get(), QStringLiteral("edit")));
    }
};

// Supplies main() with a QApplication, which widgets need. The include after it must stay, because
// a Q_OBJECT class defined in a .cpp file needs its generated code in the same file.
QTEST_MAIN(TestPlaylistFormDialog)
#include "tst_playlistformdialog.moc"
