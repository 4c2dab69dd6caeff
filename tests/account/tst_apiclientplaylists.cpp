/*
 * Exercises ApiClient's playlist calls against a service double: listing, creating, updating and
 * deleting, the matching failure signals, and the parsing of a playlist from JSON. init() gives
 * each test a new double and a client that holds a token issued by it. A test attaches its signal
 * spies, makes the call, waits in the event loop for the answer, and then checks the signal's
 * arguments and, in places, the request the double recorded. The parser is also run alone on a
 * table of JSON fragments.
 */
#include <QSignalSpy>
#include <QTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "account/apiclient.h"
#include "support/accountservicedouble.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"

using testsupport::AccountServiceDouble;
using Playlist = ApiClient::Playlist;

class TestApiClientPlaylists : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void roundTrip();
    void failuresCarryTheRequestedId();
    void createRefusedByValidation();
    void savesAnswerWithTheirRequestNumber();
    void invalidPublicIdsAreDropped();
    void parsePlaylist_data();
    void parsePlaylist();
    void typesTravelQueued();

private:
    // Sends a listing request and spins the event loop until it is answered. An empty result can
    // mean no playlists or a time-out, but the time-out also records a test failure.
    QList<Playlist> list();

    testsupport::TestEnvironment m_env;
    std::unique_ptr<AccountServiceDouble> m_service;
    std::unique_ptr<ApiClient> m_client;
};

void TestApiClientPlaylists::init()
{
    m_service = std::make_unique<AccountServiceDouble>();
    // The double has to be listening before its address is read for the client's configuration.
    QVERIFY(m_service->listen());
    ApiClient::Config config;
    // These tests resolve no server, so requests go to the fallback address, which here is the
    // double itself.
    config.endpoints.fallbackBaseUrl = m_service->baseUrl();
    config.keyRing = m_service->keyRing();
    m_client = std::make_unique<ApiClient>(config);
    m_client->setAccessToken(m_service->issueToken());
}

void TestApiClientPlaylists::cleanup()
{
    // The client goes first, so it does not outlive the server it talks to.
    m_client.reset();
    m_service.reset();
}

QList<Playlist> TestApiClientPlaylists::list()
{
    // The spy must exist before the call, or a signal could be missed.
    QSignalSpy listed(m_client.get(), &ApiClient::playlistsListed);
    m_client->listPlaylists();
    // On failure the macro runs a plain return, which would not compile in a function that returns
    // a list. The lambda takes that return, so after a time-out control goes on to the next line,
    // which has to cope with an empty spy.
    [&] { QTRY_COMPARE_WITH_TIMEOUT(listed.count(), 1, testsupport::workWaitMs()); }();
    return listed.isEmpty() ? QList<Playlist>() : listed.first().first().value<QList<Playlist>>();
}

// Takes one playlist through its whole life. The id from the creation answer addresses the later
// update and deletion, so those steps depend on the first one having worked.
void TestApiClientPlaylists::roundTrip()
{
    QCOMPARE(list().size(), 0);

    QSignalSpy created(m_client.get(), &ApiClient::playlistCreated);
    // The three empty strings are optional values. The key check below shows that creation leaves
    // them out of the body.
    m_client->createPlaylist(QStringLiteral("Home"), QStringLiteral("http://panel.example:8080"), QString(), QString(),
                             QString(), QStringLiteral("internal"), QStringLiteral("m3u8"), 12, -1);
    QTRY_COMPARE_WITH_TIMEOUT(created.count(), 1, testsupport::workWaitMs());
    const Playlist made = created.first().first().value<Playlist>();
    QVERIFY(made.id > 0);
    QVERIFY(!made.public_id.isEmpty());
    QCOMPARE(made.name, QStringLiteral("Home"));
    QCOMPARE(made.stream_format, QStringLiteral("m3u8"));
    QCOMPARE(made.epg_refresh_hours, 12);
    QCOMPARE(made.epg_shift_hours, -1);

    const auto createRequest = m_service->requests(QStringLiteral("/v1/playlists")).last();
    QCOMPARE(createRequest.method, QByteArray("POST"));
    QCOMPARE(createRequest.header("content-type"), QByteArray("application/json"));
    const QJsonObject createBody = QJsonDocument::fromJson(createRequest.body).object();
    // QJsonObject returns its keys sorted, so the expected list is alphabetical and not in
    // argument order.
    QCOMPARE(createBody.keys(), (QStringList{QStringLiteral("epg_refresh_hours"), QStringLiteral("epg_shift_hours"),
                                             QStringLiteral("epg_source"), QStringLiteral("name"),
                                             QStringLiteral("stream_format"), QStringLiteral("url")}));
    // None of the values sent contains a space, so a space could only come from indented
    // formatting.
    QVERIFY(!createRequest.body.contains(' ')); // compact

    QSignalSpy updated(m_client.get(), &ApiClient::playlistUpdated);
    m_client->updatePlaylist(made.id, QStringLiteral("Home 2"), made.url, QStringLiteral("notes"), QString(), QString(),
                             QStringLiteral("external"), QStringLiteral("ts"), 6, 2);
    QTRY_COMPARE_WITH_TIMEOUT(updated.count(), 1, testsupport::workWaitMs());
    const Playlist changed = updated.first().first().value<Playlist>();
    QCOMPARE(changed.id, made.id);
    QCOMPARE(changed.name, QStringLiteral("Home 2"));
    QCOMPARE(changed.notes, QStringLiteral("notes"));
    QCOMPARE(changed.epg_source, QStringLiteral("external"));
    QCOMPARE(changed.epg_shift_hours, 2);
    const auto patch = m_service->requests(QStringLiteral("/v1/playlists/%1").arg(made.id)).last();
    QCOMPARE(patch.method, QByteArray("PATCH"));
    const QJsonObject patchBody = QJsonDocument::fromJson(patch.body).object();
    // A missing key would read as undefined, for which isNull() is false. The update therefore
    // sends an explicit null for an empty value, where creation omits the key.
    QVERIFY(patchBody.value(QStringLiteral("lock_password")).isNull());
    QVERIFY(patchBody.value(QStringLiteral("epg_url")).isNull());
    QCOMPARE(patchBody.value(QStringLiteral("notes")).toString(), QStringLiteral("notes"));

    const QList<Playlist> listed = list();
    QCOMPARE(listed.size(), 1);
    QCOMPARE(listed.first().name, QStringLiteral("Home 2"));
    // The public id given at creation has to survive a change of name.
    QCOMPARE(listed.first().public_id, made.public_id);

    QSignalSpy deleted(m_client.get(), &ApiClient::playlistDeleted);
    m_client->deletePlaylist(made.id);
    QTRY_COMPARE_WITH_TIMEOUT(deleted.count(), 1, testsupport::workWaitMs());
    QCOMPARE(deleted.first().first().toInt(), made.id);
    // The PATCH went to this same path, so last() is needed to get the DELETE.
    const auto deleteRequest = m_service->requests(QStringLiteral("/v1/playlists/%1").arg(made.id)).last();
    QCOMPARE(deleteRequest.method, QByteArray("DELETE"));
    QCOMPARE(deleteRequest.bodySize, 0);
    QVERIFY(deleteRequest.header("content-type").isEmpty());
    QCOMPARE(list().size(), 0);
}

// Ids 404 and 405 are playlist ids that the new double does not hold, not HTTP statuses. Both
// requests are sent before either answer is awaited.
void TestApiClientPlaylists::failuresCarryTheRequestedId()
{
    QSignalSpy updateFailed(m_client.get(), &ApiClient::playlistUpdateFailed);
    QSignalSpy deleteFailed(m_client.get(), &ApiClient::playlistDeleteFailed);
    m_client->updatePlaylist(404, QStringLiteral("x"), QStringLiteral("http://x"), QString(), QString(), QString(),
                             QStringLiteral("internal"), QStringLiteral("ts"), 24, 0);
    m_client->deletePlaylist(405);
    QTRY_COMPARE_WITH_TIMEOUT(updateFailed.count(), 1, testsupport::workWaitMs());
    QTRY_COMPARE_WITH_TIMEOUT(deleteFailed.count(), 1, testsupport::workWaitMs());
    // The first argument is the id that was asked for, which lets a receiver tell which of several
    // pending requests failed.
    QCOMPARE(updateFailed.first().at(0).toInt(), 404);
    QCOMPARE(deleteFailed.first().at(0).toInt(), 405);
    const auto error = deleteFailed.first().at(1).value<ApiClient::Error>();
    QCOMPARE(error.kind, ApiClient::Error::Kind::ClientError);
    QCOMPARE(error.code, QStringLiteral("not_found"));
    QCOMPARE(ApiClient::errorMessage(error), QStringLiteral("We couldn't find what you were looking for."));
}

// The empty name and URL are not held back by the client: the refusal comes as a 422 reply whose
// details name the field, and the double stores nothing.
void TestApiClientPlaylists::createRefusedByValidation()
{
    QSignalSpy failed(m_client.get(), &ApiClient::playlistCreateFailed);
    m_client->createPlaylist(QString(), QString(), QString(), QString(), QString(), QStringLiteral("internal"),
                             QStringLiteral("ts"), 24, 0);
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, testsupport::workWaitMs());
    const auto error = failed.first().first().value<ApiClient::Error>();
    QCOMPARE(error.httpStatus, 422);
    QCOMPARE(error.code, QStringLiteral("validation_failed"));
    QVERIFY(error.details.contains(QStringLiteral("name")));
    QVERIFY(m_service->playlists().isEmpty());
}

// Each save call returns a number, and the save signals carry it as their first argument. Four
// saves are started without waiting in between, one of them bound to fail, to show that the
// answers are matched by number.
void TestApiClientPlaylists::savesAnswerWithTheirRequestNumber()
{
    // Added directly to the double, so it causes no playlistCreated signal that would upset the
    // count at the end.
    const int existing = m_service
                             ->addPlaylist({{QStringLiteral("name"), QStringLiteral("Old")},
                                            {QStringLiteral("url"), QStringLiteral("http://x/old.m3u")}})
                             .value(QStringLiteral("id"))
                             .toInt();
    QSignalSpy saved(m_client.get(), &ApiClient::playlistSaved);
    QSignalSpy saveFailed(m_client.get(), &ApiClient::playlistSaveFailed);
    QSignalSpy created(m_client.get(), &ApiClient::playlistCreated);
    const auto create = [this](const QString &name) {
        return m_client->createPlaylist(name, QStringLiteral("http://x/%1.m3u").arg(name), QString(), QString(),
                                        QString(), QStringLiteral("internal"), QStringLiteral("ts"), 24, 0);
    };
    const quint64 first = create(QStringLiteral("first"));
    // The empty name makes the service refuse this one.
    const quint64 refused = create(QString());
    const quint64 update =
        m_client->updatePlaylist(existing, QStringLiteral("Renamed"), QStringLiteral("http://x/new.m3u"), QString(),
                                 QString(), QString(), QStringLiteral("internal"), QStringLiteral("ts"), 24, 0);
    const quint64 second = create(QStringLiteral("second"));
    QVERIFY(first != 0);
    // Four elements in the set mean that no two numbers are equal, across creations and updates
    // and including the refused request.
    QCOMPARE(QSet<quint64>({first, refused, update, second}).size(), 4);

    // Successes and failures arrive on different signals, so the wait is for their sum: three
    // saved and one failed.
    QTRY_COMPARE_WITH_TIMEOUT(saved.count() + saveFailed.count(), 4, testsupport::workWaitMs());
    QCOMPARE(saveFailed.count(), 1);
    QCOMPARE(saveFailed.first().at(0).value<quint64>(), refused);
    QCOMPARE(saveFailed.first().at(1).value<ApiClient::Error>().code, QStringLiteral("validation_failed"));
    // The answers may come in any order; each carries the number of its own request.
    QHash<quint64, QString> names;
    // as_const keeps the range-for from detaching the spy's list.
    for (const QList<QVariant> &answer : std::as_const(saved))
        names.insert(answer.at(0).value<quint64>(), answer.at(1).value<Playlist>().name);
    QCOMPARE(names.value(first), QStringLiteral("first"));
    QCOMPARE(names.value(second), QStringLiteral("second"));
    QCOMPARE(names.value(update), QStringLiteral("Renamed"));
    // Two and not three, because the update does not come through this signal.
    QCOMPARE(created.count(), 2); // the signals without a number still come
}

// One bad entry costs only itself and not the whole list. The id that is kept mixes letters, a
// digit, an underscore and a hyphen; the dropped ones contain dots and slashes, a single slash, or
// nothing.
void TestApiClientPlaylists::invalidPublicIdsAreDropped()
{
    m_service->addPlaylist(
        {{QStringLiteral("name"), QStringLiteral("good")}, {QStringLiteral("public_id"), QStringLiteral("Ab_9-z")}});
    m_service->addPlaylist(
        {{QStringLiteral("name"), QStringLiteral("path")}, {QStringLiteral("public_id"), QStringLiteral("../../x")}});
    m_service->addPlaylist(
        {{QStringLiteral("name"), QStringLiteral("group")}, {QStringLiteral("public_id"), QStringLiteral("a/b")}});
    m_service->addPlaylist(
        {{QStringLiteral("name"), QStringLiteral("empty")}, {QStringLiteral("public_id"), QString()}});
    // Each call covers one message, so there is one for each of the three dropped playlists. A
    // missing warning fails the test.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("dropping playlist with invalid public id")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("dropping playlist with invalid public id")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("dropping playlist with invalid public id")));
    const QList<Playlist> listed = list();
    QCOMPARE(listed.size(), 1);
    QCOMPARE(listed.first().name, QStringLiteral("good"));
}

// Each row gives a JSON object and the values expected from it. Most rows show that a value of the
// wrong type is treated like a missing one and takes the default.
void TestApiClientPlaylists::parsePlaylist_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("apiSupport");
    QTest::addColumn<QString>("epgSource");
    QTest::addColumn<QString>("streamFormat");
    QTest::addColumn<int>("refreshHours");
    QTest::addColumn<int>("id");

    QTest::newRow("defaults") << QByteArray("{}") << true << "internal"
                              << "ts" << 24 << 0;
    // The default source depends on API support: with no source given, false leads to "external",
    // while true gives "internal" as in the row above.
    QTest::newRow("no api, no source") << QByteArray(R"({"api_support":false})") << false << "external"
                                       << "ts" << 24 << 0;
    // An empty source counts as missing and takes the default.
    QTest::newRow("empty source") << QByteArray(R"({"epg_source":""})") << true << "internal"
                                  << "ts" << 24 << 0;
    // The text "false" is not a JSON boolean, so support stays at its default, true.
    QTest::newRow("api as text") << QByteArray(R"({"api_support":"false"})") << true << "internal"
                                 << "ts" << 24 << 0;
    QTest::newRow("format null") << QByteArray(R"({"stream_format":null})") << true << "internal"
                                 << "ts" << 24 << 0;
    // Unlike the null above and unlike an empty source, an empty format is kept as it was sent.
    QTest::newRow("format empty") << QByteArray(R"({"stream_format":""})") << true << "internal"
                                  << "" << 24 << 0;
    QTest::newRow("hours as text") << QByteArray(R"({"epg_refresh_hours":"12"})") << true << "internal"
                                   << "ts" << 24 << 0;
    // JSON has a single number type, so 12.0 is the whole number 12 and is accepted.
    QTest::newRow("hours 12.0") << QByteArray(R"({"epg_refresh_hours":12.0,"id":7})") << true << "internal"
                                << "ts" << 12 << 7;
    // A fraction is not rounded: 12.5 gives the default 24, not 12 or 13.
    QTest::newRow("hours 12.5") << QByteArray(R"({"epg_refresh_hours":12.5})") << true << "internal"
                                << "ts" << 24 << 0;
    // 4294967296 is 2 to the power 32, too large for a 32-bit int, so the id comes out as 0.
    QTest::newRow("id out of range") << QByteArray(R"({"id":4294967296})") << true << "internal"
                                     << "ts" << 24 << 0;
}

void TestApiClientPlaylists::parsePlaylist()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, apiSupport);
    QFETCH(QString, epgSource);
    QFETCH(QString, streamFormat);
    QFETCH(int, refreshHours);
    QFETCH(int, id);
    // Malformed JSON in a row would give an empty object here and behave like the "defaults" row,
    // so a typing error in the table can hide as a default.
    const Playlist playlist = ApiClient::parsePlaylist(QJsonDocument::fromJson(json).object());
    QCOMPARE(playlist.api_support, apiSupport);
    QCOMPARE(playlist.epg_source, epgSource);
    QCOMPARE(playlist.stream_format, streamFormat);
    QCOMPARE(playlist.epg_refresh_hours, refreshHours);
    QCOMPARE(playlist.id, id);
}

void TestApiClientPlaylists::typesTravelQueued()
{
    // The lookup is by text, so it succeeds only if the type is already registered under exactly
    // this name. Apart from the Qt Test set-up, only init() has run before it in this test.
    QVERIFY(QMetaType::fromName("ApiClient::Playlist").isValid());
    QVERIFY(QMetaType::fromName("QList<ApiClient::Playlist>").isValid());
    QVERIFY(QMetaType::fromName("ApiClient::Error").isValid());

    m_service->addPlaylist({{QStringLiteral("name"), QStringLiteral("one")}});
    // A queued connection copies the arguments through their registered types,
    // within a thread as across threads. Within one, so that Qt's event queue
    // (which ThreadSanitizer cannot see) orders nothing the test reads.
    QObject receiver;
    QList<Playlist> received;
    connect(
        m_client.get(), &ApiClient::playlistsListed, &receiver,
        [&received](const QList<Playlist> &playlists) { received = playlists; }, Qt::QueuedConnection);
    m_client->listPlaylists();
    // Waits for the list itself, since the queued slot runs some time after the signal is emitted.
    QTRY_COMPARE_WITH_TIMEOUT(received.size(), 1, testsupport::workWaitMs());
    QCOMPARE(received.first().name, QStringLiteral("one"));
}

// The test class is declared in this .cpp, so the moc output for it has to be included below.
QTEST_GUILESS_MAIN(TestApiClientPlaylists)
#include "tst_apiclientplaylists.moc"
