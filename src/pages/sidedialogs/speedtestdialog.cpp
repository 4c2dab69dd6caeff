/*
 * Runs a connection speed test in a dialog and shows it on a gauge, a status line, a server line
 * and four result tiles. The constructor creates the test object, builds the widgets and then
 * connects the test's signals to the slots. A click on the start button enters startTest, and from
 * there the signals drive the display until onFinished, onFailed or stopTest ends the run. m_phase
 * and m_outcome record where the run stands: onReading picks its scale by the phase, and
 * retranslate needs both to word the same state in another language.
 */
#include "pages/sidedialogs/speedtestdialog.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "i18n/i18n.h"
#include "logger/logger.h"
#include "pages/sidedialogs/speedgauge.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/button.h"
#include "xui/card.h"
#include "xui/dialogheader.h"
#include "xui/text.h"

namespace xui {

namespace {

// The four tiles share whatever width the dialog takes between these two bounds.
constexpr int kMinimumWidth = 480;
constexpr int kMaximumWidth = 540;
constexpr int kGaugeHeight = 220;
// Full scale of the arc: latency in ms, speeds in Mbps.
constexpr double kPingScale = 200.0;
constexpr double kSpeedScale = 1000.0;

// Stands in a tile for a value not measured yet; resetResults puts it back before each run.
const QString kDash = QStringLiteral("\u2014");

QColor themeColour(const char *colour)
{
    return theme::parseColor(colour);
}

// Looked up on each call, so a phase that starts after a theme or scheme change gets the new
// accent.
QColor speedTestDialogAccentBase()
{
    return themeColour(theme::current()->accent(theme::currentScheme()).base);
}

// One decimal below 100, none from there on: 87.34 gives "87.3" and 312.6 gives "313", which keeps
// the tile text short.
QString speedText(double mbps)
{
    return QString::number(mbps, 'f', mbps >= 100 ? 0 : 1);
}

} // namespace

SpeedTestDialog::SpeedTestDialog(QWidget *parent)
    : SpeedTestDialog(net::SpeedTest::Config(), parent)
{
}

SpeedTestDialog::SpeedTestDialog(const net::SpeedTest::Config &config, QWidget *parent)
    : FormDialog(QStringLiteral(":/icons/gauge.svg"), QStringLiteral("SpeedTestFooter"), FooterTone::Window, parent)
{
    // The dialog is the parent and so deletes the test. It must exist before the connections
    // below.
    m_test = new net::SpeedTest(config, this);
    m_test->setObjectName(QStringLiteral("speedTest"));
    setObjectName(QStringLiteral("SpeedTestDialog"));
    // Comes before the connections because the slots and retranslate use the widget pointers
    // unchecked, and those are null until buildUi has run.
    buildUi();

    connect(m_test, &net::SpeedTest::phaseChanged, this, &SpeedTestDialog::onPhaseChanged);
    connect(m_test, &net::SpeedTest::phaseCompleted, this, &SpeedTestDialog::onPhaseCompleted);
    connect(m_test, &net::SpeedTest::reading, this, &SpeedTestDialog::onReading);
    connect(m_test, &net::SpeedTest::progress, this, &SpeedTestDialog::onProgress);
    connect(m_test, &net::SpeedTest::finished, this, &SpeedTestDialog::onFinished);
    connect(m_test, &net::SpeedTest::failed, this, &SpeedTestDialog::onFailed);
    // However the dialog is closed, a running test ends and the next opening is ready.
    connect(this, &LayerWidget::finished, this, &SpeedTestDialog::stopTest);
    i18n::onLanguageChanged(this, [this] { retranslate(); });
}

// Picks the wording from m_phase while a test runs, and from m_outcome once it is idle or
// finished. Values in the tiles are left alone, since only their units are words.
void SpeedTestDialog::retranslate()
{
    header()->setTitle(tr("Speed test"));
    setWindowTitle(header()->title());
    for (const auto &[title, source] : std::as_const(m_cardTitles))
        title->setText(tr(source));
    m_stopButton->setText(tr("Stop test"));
    // The three running phases leave the start button as it is: it is hidden then, and each way a
    // run can end words it again.
    switch (m_phase) {
    case net::SpeedTest::Phase::Ping: m_statusLine->setText(tr("Measuring latency\u2026")); break;
    case net::SpeedTest::Phase::Download: m_statusLine->setText(tr("Testing download\u2026")); break;
    case net::SpeedTest::Phase::Upload: m_statusLine->setText(tr("Testing upload\u2026")); break;
    case net::SpeedTest::Phase::Idle:
    case net::SpeedTest::Phase::Finished:
        if (m_outcome == Outcome::Done) {
            m_statusLine->setText(tr("Done"));
            m_startButton->setText(tr("Test again"));
        } else if (m_outcome == Outcome::Failed) {
            m_statusLine->setText(tr("Test failed"));
            m_startButton->setText(tr("Try again"));
        } else {
            m_statusLine->setText(tr("Ready when you are"));
            m_startButton->setText(tr("Start test"));
        }
        break;
    }
    // A failure's reason comes worded from the test; the server line otherwise.
    if (m_outcome != Outcome::Failed)
        m_serverLine->setText(tr("Server: EU-Central \u00B7 Frankfurt"));
    // An empty unit means the tile still shows the dash. It has to stay empty, or the dash would
    // get a unit without a number.
    for (Text *unit : {m_pingUnit, m_jitterUnit})
        if (!unit->text().isEmpty())
            unit->setText(tr("ms"));
    for (Text *unit : {m_downloadUnit, m_uploadUnit})
        if (!unit->text().isEmpty())
            unit->setText(tr("Mbps"));
}

void SpeedTestDialog::buildUi()
{
    setMinimumWidth(kMinimumWidth);
    setMaximumWidth(kMaximumWidth);
    header()->setTitle(tr("Speed test"));
    setWindowTitle(header()->title());

    auto *body = new QWidget(this);
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(24, 20, 24, 24);
    bodyLayout->setSpacing(16);
    m_gauge = new SpeedGauge(body);
    m_gauge->setObjectName(QStringLiteral("speedGauge"));
    m_gauge->setFixedHeight(kGaugeHeight);
    // The height is fixed above and the width comes from the gauge's own hint, so the arc keeps
    // its size when the dialog is wider.
    m_gauge->setFixedWidth(m_gauge->sizeHint().width());
    bodyLayout->addWidget(m_gauge, 0, Qt::AlignHCenter);
    m_statusLine = new Text(tr("Ready when you are"), Text::Subtitle, Text::Primary, body);
    m_statusLine->setObjectName(QStringLiteral("speedTestStatus"));
    bodyLayout->addWidget(m_statusLine, 0, Qt::AlignHCenter);
    m_serverLine = new Text(tr("Server: EU-Central \u00B7 Frankfurt"), Text::Caption, Text::Muted, body);
    m_serverLine->setObjectName(QStringLiteral("speedTestServer"));
    m_serverLine->setWordWrap(true);
    m_serverLine->setAlignment(Qt::AlignHCenter);
    // A failure reason is shown here character for character; with automatic detection, one
    // containing tags could be laid out as rich text.
    m_serverLine->setTextFormat(Qt::PlainText);
    // The whole width, centred text: a long failure reason wraps instead of being cut.
    bodyLayout->addWidget(m_serverLine);
    bodyLayout->addSpacing(4);
    auto *tiles = new QHBoxLayout;
    tiles->setSpacing(12);
    // QT_TR_NOOP marks the title for translation but passes the source text on, which makeStatCard
    // keeps for retranslate. Equal stretch factors share the row's width evenly.
    tiles->addWidget(makeStatCard(QT_TR_NOOP("DOWNLOAD"), m_downloadValue, m_downloadUnit), 1);
    tiles->addWidget(makeStatCard(QT_TR_NOOP("UPLOAD"), m_uploadValue, m_uploadUnit), 1);
    tiles->addWidget(makeStatCard(QT_TR_NOOP("PING"), m_pingValue, m_pingUnit), 1);
    tiles->addWidget(makeStatCard(QT_TR_NOOP("JITTER"), m_jitterValue, m_jitterUnit), 1);
    // The value and unit pointers are filled in by the makeStatCard calls above, so names can be
    // set only from here on.
    m_downloadValue->setObjectName(QStringLiteral("speedTestDownloadValue"));
    m_downloadUnit->setObjectName(QStringLiteral("speedTestDownloadUnit"));
    m_uploadValue->setObjectName(QStringLiteral("speedTestUploadValue"));
    m_uploadUnit->setObjectName(QStringLiteral("speedTestUploadUnit"));
    m_pingValue->setObjectName(QStringLiteral("speedTestPingValue"));
    m_pingUnit->setObjectName(QStringLiteral("speedTestPingUnit"));
    m_jitterValue->setObjectName(QStringLiteral("speedTestJitterValue"));
    m_jitterUnit->setObjectName(QStringLiteral("speedTestJitterUnit"));
    bodyLayout->addLayout(tiles);

    QWidget *footer = this->footer();
    QHBoxLayout *footerLayout = this->footerLayout();
    footerLayout->addStretch();
    m_startButton = new Button(tr("Start test"), Button::Primary, Button::Medium, footer);
    m_startButton->setObjectName(QStringLiteral("speedTestStart"));
    connect(m_startButton, &QPushButton::clicked, this, &SpeedTestDialog::startTest);
    footerLayout->addWidget(m_startButton);
    m_stopButton = new QPushButton(tr("Stop test"), footer);
    m_stopButton->setObjectName(QStringLiteral("speedTestStop"));
    m_stopButton->setCursor(Qt::PointingHandCursor);
    m_stopButton->setFocusPolicy(Qt::NoFocus);
    m_stopButton->setMinimumHeight(36);
    m_stopButton->setFont(typography::bodyStrong());
    theme::bindStyleSheet(m_stopButton, [] {
        // The theme is read inside the function, so each run of it uses the current colours. The
        // arg calls fill %1 to %6 in order, so their order must match the numbering. The hover and
        // pressed shades come from the error colour: darker(112) divides its brightness by 1.12,
        // so 224 becomes 200.
        const theme::Theme *t = theme::current();
        const QColor error = themeColour(t->error);
        return QStringLiteral("QPushButton {  background: %1; color: %2; border: none;  border-radius: %3px; "
                              "padding: 0 %4px;}QPushButton:hover   { background: %5; }QPushButton:pressed { "
                              "background: %6; }")
            .arg(QLatin1String(t->error))
            .arg(QLatin1String(t->textOnAccent))
            .arg(8)
            .arg(16)
            .arg(error.darker(112).name())
            .arg(error.darker(125).name());
    });
    // Only the start button shows at first; setRunning swaps the two from then on.
    m_stopButton->hide();
    connect(m_stopButton, &QPushButton::clicked, this, &SpeedTestDialog::stopTest);
    footerLayout->addWidget(m_stopButton);

    setBody(body);
}

// Builds one tile of heading, value and unit. The last two are references to the caller's member
// pointers, through which later results are written.
QWidget *SpeedTestDialog::makeStatCard(const char *title, Text *&value, Text *&unit)
{
    // The dialog is only the first parent: adding the tiles' row to the body layout moves the
    // cards into the body widget.
    QFrame *card = makeCard(
        this, nullptr, [] { return theme::current()->insetBg; }, 8, [] { return theme::current()->border; });
    auto *cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(12, 12, 12, 12);
    cardLayout->setSpacing(2);
    auto *heading = new Text(tr(title), Text::Overline, Text::Muted, card);
    // Only the pointer is stored, so the title must outlive the dialog, as the string literals
    // from buildUi do.
    m_cardTitles.append({heading, title});
    cardLayout->addWidget(heading, 0, Qt::AlignHCenter);
    value = new Text(kDash, Text::H5, Text::Primary, card);
    cardLayout->addWidget(value, 0, Qt::AlignHCenter);
    // Stays empty until a result arrives, which retranslate takes as the sign that there is none.
    unit = new Text(QString(), Text::Caption, Text::Tertiary, card);
    cardLayout->addWidget(unit, 0, Qt::AlignHCenter);
    return card;
}

// Keeps exactly one of the two footer buttons unhidden, so a second start cannot be clicked during
// a run.
void SpeedTestDialog::setRunning(bool running)
{
    m_startButton->setVisible(!running);
    m_stopButton->setVisible(running);
}

// Clears what the last run displayed, but not the status line, m_phase or m_outcome; the callers
// take care of those.
void SpeedTestDialog::resetResults()
{
    for (Text *value : {m_downloadValue, m_uploadValue, m_pingValue, m_jitterValue})
        value->setText(kDash);
    for (Text *unit : {m_downloadUnit, m_uploadUnit, m_pingUnit, m_jitterUnit})
        unit->clear();
    // onFailed may have left the line in the error tone with a reason in it, so both tone and text
    // go back.
    m_serverLine->setTone(Text::Muted);
    m_serverLine->setText(tr("Server: EU-Central \u00B7 Frankfurt"));
    m_gauge->reset();
}

// Clears the display before start(), so nothing the test signals from then on is wiped. The status
// text is not set here; it changes with the first phase in onPhaseChanged.
void SpeedTestDialog::startTest()
{
    qCInfo(logger::lcNetwork).noquote() << QStringLiteral("speed test starting");
    resetResults();
    m_outcome = Outcome::None;
    setRunning(true);
    m_test->start();
}

// Serves both the stop button and the closing of the dialog, so it also runs when no test is
// active and then clears the last results.
void SpeedTestDialog::stopTest()
{
    qCInfo(logger::lcNetwork).noquote() << QStringLiteral("speed test cancelled");
    // Cancelled first, so the ready state set below has the last word over anything signalled
    // during the call.
    m_test->cancel();
    m_phase = net::SpeedTest::Phase::Idle;
    m_outcome = Outcome::None;
    resetResults();
    m_statusLine->setText(tr("Ready when you are"));
    m_startButton->setText(tr("Start test"));
    setRunning(false);
}

void SpeedTestDialog::onPhaseChanged(net::SpeedTest::Phase phase)
{
    // Stored before any reading of the new phase arrives, because onReading chooses unit and scale
    // by it.
    m_phase = phase;
    switch (phase) {
    case net::SpeedTest::Phase::Ping:
        m_statusLine->setText(tr("Measuring latency\u2026"));
        m_gauge->setColor(themeColour(theme::current()->info));
        break;
    case net::SpeedTest::Phase::Download:
        m_statusLine->setText(tr("Testing download\u2026"));
        m_gauge->setColor(speedTestDialogAccentBase());
        break;
    case net::SpeedTest::Phase::Upload:
        m_statusLine->setText(tr("Testing upload\u2026"));
        m_gauge->setColor(themeColour(theme::current()->success));
        break;
    case net::SpeedTest::Phase::Idle:
    case net::SpeedTest::Phase::Finished: break;
    }
    // Empties the arc so that the new phase does not start from the last one's reading. This
    // happens for Finished too, so a phase change arriving after onFinished would clear the check
    // mark.
    m_gauge->reset();
}

// Fills the tiles as soon as their phase is over, while the test goes on. Latency and jitter come
// together from the ping phase; the upload result is written by onFinished.
void SpeedTestDialog::onPhaseCompleted(net::SpeedTest::Phase phase, const net::SpeedTest::Result &result)
{
    if (phase == net::SpeedTest::Phase::Ping) {
        m_pingValue->setText(QString::number(result.pingMs, 'f', 0));
        m_pingUnit->setText(tr("ms"));
        m_jitterValue->setText(QString::number(result.jitterMs, 'f', 0));
        m_jitterUnit->setText(tr("ms"));
    } else if (phase == net::SpeedTest::Phase::Download) {
        m_downloadValue->setText(speedText(result.downloadMbps));
        m_downloadUnit->setText(tr("Mbps"));
    }
}

void SpeedTestDialog::onReading(double value)
{
    // 50 ms fills 50 / 200 = 0.25 of the arc, and so does 250 Mbps on the speed scale. A reading
    // of 1500 Mbps fills it completely, yet the number still shows 1500.
    if (m_phase == net::SpeedTest::Phase::Ping)
        m_gauge->setReading(tr("ms"), value, std::clamp(value / kPingScale, 0.0, 1.0));
    else
        m_gauge->setReading(tr("Mbps"), value, std::clamp(value / kSpeedScale, 0.0, 1.0));
}

void SpeedTestDialog::onProgress(double)
{
    // The gauge shows the readings; the test's progress figure is not shown.
}

void SpeedTestDialog::onFinished(const net::SpeedTest::Result &result)
{
    // noquote keeps Qt from putting quotation marks around the message.
    qCInfo(logger::lcNetwork).noquote() << QStringLiteral("speed test complete download=%1Mbps upload=%2Mbps ping=%3ms")
                                               .arg(result.downloadMbps, 0, 'g', -1)
                                               .arg(result.uploadMbps, 0, 'g', -1)
                                               .arg(result.pingMs, 0, 'g', -1);
    setRunning(false);
    m_phase = net::SpeedTest::Phase::Finished;
    m_outcome = Outcome::Done;
    m_startButton->setText(tr("Test again"));
    m_statusLine->setText(tr("Done"));
    // The last phase's result arrives here, as onPhaseCompleted handles only ping and download.
    m_uploadValue->setText(speedText(result.uploadMbps));
    m_uploadUnit->setText(tr("Mbps"));
    m_gauge->showDone(themeColour(theme::current()->success));
}

// Tiles already filled keep their values, so a latency measured before the failure stays visible
// until the next start or close.
void SpeedTestDialog::onFailed(const QString &reason)
{
    qCWarning(logger::lcNetwork).noquote() << QStringLiteral("speed test failed reason=%1").arg(reason);
    setRunning(false);
    m_phase = net::SpeedTest::Phase::Idle;
    // Also tells retranslate to leave the server line alone, since it now holds the reason.
    m_outcome = Outcome::Failed;
    m_startButton->setText(tr("Try again"));
    m_statusLine->setText(tr("Test failed"));
    m_gauge->reset();
    m_serverLine->setTone(Text::Error);
    m_serverLine->setText(reason);
}

} // namespace xui
