/*
 * Shows the cast devices as a list of buttons, or a search text with a spinner while there are
 * none. The device names, the active device and the hint flag are the whole state, and rebuildList
 * turns them into widgets from scratch. New devices, another active device, the hint timer,
 * language, appearance and metrics changes all end in that one method. A click only emits a
 * signal: the card marks a device as connected when its owner calls setActiveDevice.
 */
#include "player/ui/cards/castoverlay.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "i18n/i18n.h"
#include "logger/logger.h"
#include "player/ui/cards/cardparts.h"
#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/iconbutton.h"
#include "xui/spinner.h"

namespace player {

namespace {

constexpr int kHintMs = 6000;
constexpr int kSpinnerDiameter = 16;
constexpr int kSpinnerAlpha = 150;
constexpr int kSpinnerPeriodMs = 2200;
constexpr int kCloseButtonSize = 26;
constexpr int kIdleIconAlpha = 178;
constexpr int kRowRadius = 8;
constexpr int kFillAlpha = 224;
constexpr int kBorderAlpha = 58;
// Qt's own upper limit for widget sizes; as a maximum it means no limit.
constexpr int kMaxWidget = 16777215;

const QString kCastIcon = QStringLiteral(":/icons/cast.svg");
const QString kCheckIcon = QStringLiteral(":/icons/check.svg");
// Marks the device rows among the list's children.
const char kDeviceRowProperty[] = "castDeviceRow";

// Writes a colour for a style sheet, with alpha from 0 to 1 in three decimals: 0.16 becomes 0.160.
// The alpha inside the QColor itself is ignored.
QString rgbaText(QColor colour, double alpha)
{
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .arg(QString::number(alpha, 'f', 3));
}

QLabel *iconLabel(QWidget *parent, const QPixmap &pixmap)
{
    auto *label = new QLabel(parent);
    label->setAlignment(Qt::AlignCenter);
    label->setPixmap(pixmap);
    // Lets the mouse through to the row's button, so that a click on the icon counts as a click on
    // the row.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

CastOverlay::CastOverlay(QWidget *parent)
    : OverlayCard(parent)
{
    setObjectName(QStringLiteral("CastOverlay"));
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(16, 14, 16, 14);
    m_layout->setSpacing(8);

    QHBoxLayout *header = cardparts::headerRow();
    m_titleLabel = cardparts::titleLabel(this);
    header->addWidget(m_titleLabel, 0, Qt::AlignVCenter);
    header->addStretch(1);
    m_spinner = new xui::Spinner(this, kSpinnerDiameter);
    m_spinner->setObjectName(QStringLiteral("CastSpinner"));
    QColor spinnerColour = theme::parseColor(theme::current()->playerIcon);
    spinnerColour.setAlpha(kSpinnerAlpha);
    m_spinner->setColor(spinnerColour);
    m_spinner->setPeriod(kSpinnerPeriodMs);
    header->addWidget(m_spinner, 0, Qt::AlignVCenter);
    m_closeButton = makeCloseButton(kCloseButtonSize);
    header->addWidget(m_closeButton, 0, Qt::AlignVCenter);
    m_layout->addLayout(header);

    // Created without a parent; setUpScrollArea below hands it to the scroll area, which then owns
    // it.
    m_listContainer = new QWidget;
    m_listContainer->setAutoFillBackground(false);
    m_listLayout = new QVBoxLayout(m_listContainer);
    m_listLayout->setContentsMargins(0, 4, 0, 0);
    m_listLayout->setSpacing(2);
    m_listLayout->addStretch(1);

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("CastDeviceArea"));
    cardparts::setUpScrollArea(m_scroll, m_listContainer);
    m_layout->addWidget(m_scroll, 1);

    // Made once and reused by each rebuild. It is a child of the list from the start but enters
    // the layout only while there are no devices.
    m_searchingLabel = new QLabel(m_listContainer);
    m_searchingLabel->setObjectName(QStringLiteral("CastSearching"));
    m_searchingLabel->setAlignment(Qt::AlignCenter);
    m_searchingLabel->setWordWrap(true);
    m_searchingLabel->setFont(typography::bodySmall());
    theme::bindStyleSheet(m_searchingLabel, [] { return OverlayCard::mutedLabelStyleSheet(); });
    m_searchingLabel->hide();

    m_hintTimer = new QTimer(this);
    m_hintTimer->setObjectName(QStringLiteral("hintTimer"));
    m_hintTimer->setSingleShot(true);
    m_hintTimer->setInterval(kHintMs);
    connect(m_hintTimer, &QTimer::timeout, this, [this] {
        m_hintShown = true;
        rebuildList();
    });

    // Also builds the first list, so it must come after the spinner, the search label and the list
    // layout exist.
    retranslateUi();
    i18n::onLanguageChanged(this, [this] { retranslateUi(); });
    // Rows carry their colours in finished pixmaps and style sheets, so a new appearance needs new
    // rows.
    theme::onAppearanceChanged(this, [this] { rebuildList(); });
    // An explicit hide keeps the card from appearing along with its parent; open() shows it.
    hide();
}

// Replaces the whole list; an empty one brings back the search text and the spinner.
void CastOverlay::setDevices(const QStringList &names)
{
    m_deviceNames = names;
    qCDebug(logger::lcPlayer).noquote() << QStringLiteral("cast devices discovered count=%1").arg(names.size());
    rebuildList();
}

// The name is matched exactly against the device names. It may arrive before its device does,
// since it is kept and compared again in each rebuild.
void CastOverlay::setActiveDevice(const QString &name)
{
    if (name == m_activeDevice)
        return;
    m_activeDevice = name;
    rebuildList();
}

void CastOverlay::open()
{
    // Done before show(), so that the card appears with the current devices.
    rebuildList();
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
}

// Returns the rows in display order. The stretch has no widget and the search label is no button,
// so both drop out, as do old rows awaiting deletion, which have already left the layout.
QList<QPushButton *> CastOverlay::deviceRows() const
{
    QList<QPushButton *> rows;
    for (int i = 0; i < m_listLayout->count(); ++i) {
        auto *row = qobject_cast<QPushButton *>(m_listLayout->itemAt(i)->widget());
        if (row && row->property(kDeviceRowProperty).toBool())
            rows.append(row);
    }
    return rows;
}

void CastOverlay::rebuildList()
{
    if (!m_listLayout || !m_listContainer)
        return;
    // Rows go through the event loop: the click that led here may still be
    // running in one of them.
    while (QLayoutItem *item = m_listLayout->takeAt(0)) {
        // takeAt gives up the layout item but not its widget, so the two are disposed of
        // separately. The search label is spared because it is used again.
        QWidget *widget = item->widget();
        if (widget && widget != m_searchingLabel) {
            // Until the event loop deletes it, the old row is still a child of the list; hidden,
            // it cannot cover the new rows.
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }

    if (m_deviceNames.isEmpty()) {
        m_spinner->show();
        // An endless animation on a hidden card would tick for nothing; showing
        // the card starts it.
        if (isVisible())
            m_spinner->start();
        m_searchingLabel->setText(
            m_hintShown ? tr("Still searching. Make sure your TV and this device are on the same network.")
                        : tr("Searching for cast devices..."));
        // The label spans the list and centres its text itself: an aligned item
        // would only get the label's narrow width hint and cut the wrapped lines.
        m_listLayout->addWidget(m_searchingLabel);
        m_searchingLabel->show();
    } else {
        m_spinner->stop();
        m_spinner->hide();
        m_searchingLabel->hide();
        for (const QString &name : std::as_const(m_deviceNames))
            m_listLayout->addWidget(makeDeviceRow(name, name == m_activeDevice));
    }
    // Takes up the spare height below the rows, so that a short list stays at the top.
    m_listLayout->addStretch(1);
}

// Name and state are fixed when the row is made, in its look as well as in what a click does. That
// is why setActiveDevice rebuilds the list instead of changing a row.
QPushButton *CastOverlay::makeDeviceRow(const QString &name, bool active)
{
    const theme::Theme *t = theme::current();
    const QColor accent = theme::parseColor(t->accent(theme::currentScheme()).base);

    auto *row = new QPushButton(m_listContainer);
    row->setProperty(kDeviceRowProperty, true);
    row->setCursor(Qt::PointingHandCursor);
    // A click on a row leaves the keyboard focus where open() put it, on the card.
    row->setFocusPolicy(Qt::NoFocus);
    row->setMinimumHeight(scaled(40));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(8, 4, 10, 4);
    layout->setSpacing(8);

    QColor iconColour = accent;
    if (!active) {
        iconColour = theme::parseColor(t->playerIcon);
        iconColour.setAlpha(kIdleIconAlpha);
    }
    QLabel *icon = iconLabel(row, icons::pixmap(kCastIcon, iconColour, QSize(scaled(16), scaled(16))));
    icon->setFixedWidth(scaled(22));
    layout->addWidget(icon, 0, Qt::AlignVCenter);

    auto *nameLabel = new QLabel(row);
    // Device names come from outside, so they are shown letter for letter and not read as rich
    // text.
    nameLabel->setTextFormat(Qt::PlainText);
    nameLabel->setText(name);
    nameLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    nameLabel->setFont(typography::scaled(typography::bodySmallStrong(), uiScale()));
    nameLabel->setStyleSheet(cardparts::labelStyleSheet(active ? t->overlayText : t->overlayTextSecondary));
    layout->addWidget(nameLabel, 0, Qt::AlignVCenter);
    layout->addStretch(1);

    if (active) {
        auto *connected = new QLabel(tr("Connected"), row);
        connected->setAttribute(Qt::WA_TransparentForMouseEvents);
        connected->setFont(typography::scaled(typography::micro(), uiScale()));
        connected->setStyleSheet(cardparts::labelStyleSheet(t->overlayTextTertiary));
        layout->addWidget(connected, 0, Qt::AlignVCenter);

        const int badgeSide = scaled(18);
        QLabel *badge = iconLabel(
            row, icons::pixmap(kCheckIcon, theme::parseColor(t->textOnAccent), QSize(scaled(11), scaled(11))));
        badge->setFixedSize(badgeSide, badgeSide);
        // A radius of half the side makes the square badge a circle: 9 px for a side of 18.
        badge->setStyleSheet(
            QStringLiteral("QLabel { background: %1; border-radius: %2px; }").arg(accent.name()).arg(badgeSide / 2));
        layout->addWidget(badge, 0, Qt::AlignVCenter);

        // The two-text arg() fills %1 and %2 in one go, which leaves %3 for the radius.
        row->setStyleSheet(QStringLiteral("QPushButton {  background: %1; border: none; border-radius: %3px;"
                                          " text-align: left;}QPushButton:hover { background: %2; }")
                               .arg(rgbaText(accent, 0.16), rgbaText(accent, 0.22))
                               .arg(kRowRadius));
    } else {
        row->setStyleSheet(QStringLiteral("QPushButton {  background: transparent; border: none; border-radius: %1px;"
                                          " text-align: left;}QPushButton:hover { background: %2; }")
                               .arg(kRowRadius)
                               .arg(QLatin1String(t->overlayHover)));
    }

    connect(row, &QPushButton::clicked, this, [this, name, active] {
        if (active) {
            qCDebug(logger::lcPlayer).noquote() << QStringLiteral("cast disconnect name=\"%1\"").arg(name);
            emit disconnectRequested();
        } else {
            qCDebug(logger::lcPlayer).noquote() << QStringLiteral("cast device selected name=\"%1\"").arg(name);
            emit deviceSelected(name);
        }
    });
    return row;
}

// The rows and the search text are translated when they are built, so the list is rebuilt as well.
void CastOverlay::retranslateUi()
{
    m_titleLabel->setText(tr("Cast to TV"));
    rebuildList();
}

void CastOverlay::fitToSize(const QSize &available)
{
    const int areaWidth = std::max(available.width(), 1);
    const int areaHeight = std::max(available.height(), 1);

    const int share = int(0.34 * areaWidth);
    const int lower = std::min(areaWidth, scaled(300));
    const int upper = std::min(areaWidth, scaled(400));
    const int width = share < lower ? lower : std::min(share, upper);
    // Lifts the limits that the previous call's setFixedSize left behind before new ones are set.
    setMinimumSize(0, 0);
    setMaximumSize(kMaxWidget, kMaxWidget);
    setFixedWidth(width);

    const int grown = scaled(260) + int(0.13 * (areaHeight - 560));
    const int height = std::min(grown < scaled(260) ? scaled(260) : std::min(grown, scaled(320)), areaHeight);
    // Follows the card's height but stops at a floor: 278 gives 212, while 120 gives 80 instead of
    // 54.
    m_scroll->setMinimumHeight(std::max(height - scaled(66), scaled(80)));
    setFixedSize(width, height);
    updateGeometry();
    update();
}

void CastOverlay::paintEvent(QPaintEvent *)
{
    paintCard(kFillAlpha, kBorderAlpha);
}

// The flag is cleared before the rebuild, so each showing begins with the plain search text and
// gets the longer hint after six seconds. The timer also runs when devices are listed; if they
// vanish later, the hint appears at once.
void CastOverlay::onShown()
{
    m_hintShown = false;
    m_hintTimer->start();
    rebuildList();
}

// Stops both timers of the card's waiting state, so that nothing ticks or rebuilds the list while
// it is hidden.
void CastOverlay::onHidden()
{
    m_hintTimer->stop();
    m_spinner->stop();
}

void CastOverlay::onMetricsChanged()
{
    OverlayCard::onMetricsChanged();
    m_titleLabel->setFont(scaledFont(typography::label()));
    m_searchingLabel->setFont(scaledFont(typography::bodySmall()));
    // Row heights, icons and fonts are scaled when a row is made, so existing rows would keep the
    // old size.
    rebuildList();
}

} // namespace player
