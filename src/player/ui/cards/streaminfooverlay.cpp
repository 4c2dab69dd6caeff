/*
 * Shows facts about the running stream, its statistics, the playback state and the source address.
 * The setters store what they are given and write finished texts into the value labels through
 * setValueText(), which turns an empty text into a dash; the stored values let retranslateUi()
 * build the texts again in another language. setStream() clears tracks and statistics, so these
 * have to be fed after it. For the layout, fitToSize() chooses the card's size and sets
 * m_fullArea, which paintEvent() reads, and syncContentWidth() fits the two columns to the scroll
 * area's viewport.
 */
#include "player/ui/cards/streaminfooverlay.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

#include "i18n/i18n.h"
#include "logger/logger.h"
#include "player/ui/cards/cardparts.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/iconbutton.h"
#include "xui/textinputmenu.h"

namespace player {

namespace {

// One past the kinds streamKindName() has names for, 0 to 3. It marks that no stream is set, and
// retranslateUi() then leaves the first two rows alone.
constexpr int kNoStream = 4;
// Also stands for "no percentage to show": stateText() adds a number only below this value.
constexpr float kFullBuffer = 100.0f;
constexpr int kFillAlpha = 224;
constexpr int kBorderAlpha = 58;
constexpr int kCloseButtonSize = 24;
constexpr int kColumnGap = 25; // the column spacing and the divider between
constexpr int kRoomMargin = 24;
// The largest size Qt allows a widget; setting it as the maximum lifts an earlier fixed size.
constexpr int kMaxWidget = 16777215;
// Ties the layout to the order of the Row enum: the left column takes nine rows from StreamType,
// the right one nine from InputBitrate. A new row needs this number, the captions and the ranges
// in setStats() and clearDetails() looked at together.
constexpr int kRowsPerColumn = 9;

// Playback states as the player numbers them.
constexpr int kConnecting = 1;
constexpr int kPlaying = 2;
constexpr int kPaused = 3;
constexpr int kBuffering = 4;
constexpr int kStopped = 5;
constexpr int kEnded = 6;
constexpr int kError = 7;

// Track types of the engine.
constexpr int kAudioTrack = 0;
constexpr int kVideoTrack = 1;

const QString kMissing = QStringLiteral("-");

// A value label that paints its text itself, elided on the right to its width,
// so that a long title or codec never widens the card.
class ElidedValue : public QLabel {
public:
    ElidedValue(const QColor &colour, QWidget *parent)
        : QLabel(parent)
        , m_colour(colour)
    {
        // QLabel would otherwise detect markup in the text and measure it as rich text, while
        // paintEvent() draws the characters as they are.
        setTextFormat(Qt::PlainText);
    }

    // The width does not depend on the text, so a new value leaves the column widths alone; the
    // minimum of 0 below lets the label shrink as far as needed. The height still comes from
    // QLabel and follows the font.
    QSize sizeHint() const override { return {72, QLabel::minimumSizeHint().height()}; }
    QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        painter.setPen(m_colour);
        painter.setFont(font());
        // Elided at each paint, so that text() keeps the full value and a wider label shows more
        // of it.
        const QString shown = QFontMetrics(font()).elidedText(text(), Qt::ElideRight, width());
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, shown);
    }
    void resizeEvent(QResizeEvent *event) override
    {
        QLabel::resizeEvent(event);
        update();
    }

private:
    QColor m_colour;
};

// A scroll area that asks for as much room as its content wants, so that the
// card can tell whether its content fits.
class AutoScroll : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

    // The hint is the full size of the content, which is what makes the wanted height in
    // fitToSize() count all rows and not just the visible ones.
    QSize sizeHint() const override { return widget() ? widget()->sizeHint() : QScrollArea::sizeHint(); }
};

QFrame *divider(QWidget *parent, bool vertical)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::NoFrame);
    if (vertical)
        line->setFixedWidth(1);
    else
        line->setFixedHeight(1);
    theme::bindStyleSheet(
        line, [] { return QStringLiteral("background: %1;").arg(QLatin1String(theme::current()->overlayBorder)); });
    return line;
}

// Provider texts (titles) and engine texts (codecs) reach tooltips, which would
// take anything that looks like markup as rich text; this keeps them plain.
QString plainToolTip(const QString &text)
{
    // Text that does not look like markup is passed on unchanged. Otherwise it is escaped and
    // wrapped, so that Qt does read it as rich text but shows the original characters.
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<qt>%1</qt>").arg(text.toHtmlEscaped());
}

// "29.97", "25", "25.5": two decimals without trailing zeros.
QString frameRateText(int num, int den)
{
    // 30000/1001 gives "29.97", 25/1 gives "25.00" and then "25", 51/2 gives "25.50" and then
    // "25.5". The caller makes sure that den is at least 1.
    QString text = QString::number(double(num) / double(den), 'f', 2);
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text + QStringLiteral(" fps");
}

// The display aspect from the frame size and the sample aspect, reduced.
QString aspectText(const TrackInfo &video)
{
    // A frame of 1440x1080 with sample aspect 4:3 gives 5760 and 3240, whose divisor 360 leaves
    // "16:9". A missing sample aspect of 0 counts as 1, and 64 bits keep the products from
    // overflowing. Width and height must be at least 1, or the divisor could be 0.
    const qint64 x = qint64(video.width) * std::max(video.sarNum, 1);
    const qint64 y = qint64(video.height) * std::max(video.sarDen, 1);
    const qint64 divisor = std::gcd(x, y);
    return QStringLiteral("%1:%2").arg(x / divisor).arg(y / divisor);
}

QString sampleRateText(int rate)
{
    if (rate < 1)
        return kMissing;
    // Whole kilohertz go without a decimal: 48000 reads "48 kHz", 44100 reads "44.1 kHz".
    return QString::number(rate / 1000.0, 'f', rate % 1000 == 0 ? 0 : 1) + QStringLiteral(" kHz");
}

const TrackInfo *firstOfType(const StreamTracks &tracks, int type)
{
    const auto it = std::find_if(tracks.cbegin(), tracks.cend(), [type](const TrackInfo &t) { return t.type == type; });
    // The pointer leads into the given tracks, so it must not be used after they are changed or
    // destroyed. Null means that there is no track of this type.
    return it == tracks.cend() ? nullptr : &*it;
}

StatsSnapshot emptyStats()
{
    StatsSnapshot stats;
    stats.bufferingPercent = kFullBuffer;
    return stats;
}

} // namespace

StreamInfoOverlay::StreamInfoOverlay(QWidget *parent)
    : OverlayCard(parent)
    , m_stats(emptyStats())
{
    setObjectName(QStringLiteral("StreamInfoOverlay"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 12, 18, 12);
    layout->setSpacing(8);

    QHBoxLayout *header = cardparts::headerRow();
    m_titleLabel = cardparts::titleLabel(this);
    header->addWidget(m_titleLabel, 0, Qt::AlignVCenter);
    header->addStretch(1);
    m_closeButton = makeCloseButton(kCloseButtonSize);
    header->addWidget(m_closeButton, 0, Qt::AlignVCenter);
    layout->addLayout(header);

    m_content = new QWidget;
    m_content->setAutoFillBackground(false);
    auto *contentLayout = new QVBoxLayout(m_content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(12);
    auto *columns = new QHBoxLayout;
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(24);
    contentLayout->addLayout(columns);

    // Builds one column and fills the captions and values of nine consecutive rows from firstRow
    // on.
    const auto makeColumn = [this](int firstRow) {
        auto *column = new QWidget(m_content);
        column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        auto *columnLayout = new QVBoxLayout(column);
        columnLayout->setContentsMargins(0, 0, 0, 0);
        columnLayout->setSpacing(8);
        auto *grid = new QGridLayout;
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setHorizontalSpacing(20);
        grid->setVerticalSpacing(4);
        grid->setColumnStretch(1, 1);
        columnLayout->addLayout(grid);
        for (int i = 0; i < kRowsPerColumn; ++i)
            addRow(grid, firstRow + i, &m_captions[firstRow + i]);
        return column;
    };
    m_leftColumn = makeColumn(StreamType);
    m_rightColumn = makeColumn(InputBitrate);
    columns->addWidget(m_leftColumn, 1);
    columns->addWidget(divider(m_content, true), 0);
    columns->addWidget(m_rightColumn, 1);

    m_scroll = new AutoScroll(this);
    m_scroll->setObjectName(QStringLiteral("StreamInfoScroll"));
    cardparts::setUpScrollArea(m_scroll, m_content);
    layout->addWidget(m_scroll, 1);
    layout->addWidget(divider(this, false));

    auto *footer = new QVBoxLayout;
    footer->setContentsMargins(0, 0, 0, 0);
    footer->setSpacing(4);
    auto *footerLine = new QHBoxLayout;
    footerLine->setContentsMargins(0, 0, 0, 0);
    footerLine->setSpacing(8);
    m_footerCaption = new QLabel(this);
    m_footerCaption->setFont(typography::overline());
    theme::bindStyleSheet(m_footerCaption,
                          [] { return cardparts::labelStyleSheet(theme::current()->overlayTextTertiary); });
    footerLine->addWidget(m_footerCaption);
    footerLine->addStretch(1);
    m_stateLabel = new QLabel(this);
    m_stateLabel->setObjectName(QStringLiteral("StreamInfoState"));
    m_stateLabel->setFont(typography::captionStrong());
    m_stateLabel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_stateLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    footerLine->addWidget(m_stateLabel, 0, Qt::AlignRight | Qt::AlignVCenter);
    footer->addLayout(footerLine);

    // A read-only field rather than a label, so that the address can be selected and copied and a
    // long one can be scrolled.
    m_urlField = new QLineEdit(kMissing, this);
    m_urlField->setObjectName(QStringLiteral("StreamInfoUrl"));
    m_urlField->setReadOnly(true);
    m_urlField->setFrame(false);
    m_urlField->setCursorPosition(0);
    m_urlField->setFont(typography::bodySmall());
    xui::enableTextInputMenu(m_urlField);
    footer->addWidget(m_urlField);
    layout->addLayout(footer);

    // From here on the calls use the labels, rows and the address field without checking all of
    // them for null, so they must come after everything above has been created.
    clearValues();
    applyUrlStyle();
    refreshStateLabel();
    // The state's colour comes from the theme and is cached in m_stateColour, so it has to be
    // worked out again when the mode or the scheme changes.
    connect(theme::notifier(), &theme::ThemeNotifier::modeChanged, this, &StreamInfoOverlay::refreshStateLabel);
    connect(theme::notifier(), &theme::ThemeNotifier::schemeChanged, this, &StreamInfoOverlay::refreshStateLabel);
    retranslateUi();
    i18n::onLanguageChanged(this, [this] { retranslateUi(); });
    hide();
}

void StreamInfoOverlay::addRow(QGridLayout *grid, int row, QLabel **caption)
{
    const int line = row % kRowsPerColumn;
    *caption = new QLabel(grid->parentWidget());
    (*caption)->setFont(typography::bodySmall());
    theme::bindStyleSheet(*caption, [] { return OverlayCard::secondaryLabelStyleSheet(); });
    grid->addWidget(*caption, line, 0, Qt::AlignLeft | Qt::AlignVCenter);

    auto *value = new ElidedValue(theme::parseColor(theme::current()->overlayText), grid->parentWidget());
    value->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    value->setText(kMissing);
    value->setFont(typography::bodySmallStrong());
    grid->addWidget(value, line, 1);
    m_values[row] = value;
}

QLabel *StreamInfoOverlay::captionLabel(Row row) const
{
    // Gives null for a value outside the rows, RowCount included.
    return row >= 0 && row < RowCount ? m_captions[row] : nullptr;
}

QLabel *StreamInfoOverlay::valueLabel(Row row) const
{
    return row >= 0 && row < RowCount ? m_values[row] : nullptr;
}

// ---- Feeding ----------------------------------------------------------------

void StreamInfoOverlay::setStream(int kind, const QString &title, const QString &url)
{
    // Starts a new stream: everything known about the last one is dropped first, as clearValues()
    // also wipes the rows and the address written below. The playback state and the buffering
    // percentage are fed separately and stay as they are.
    m_kind = kind;
    m_title = title.trimmed();
    m_url = url.trimmed();
    m_tracks.clear();
    m_stats = emptyStats();
    clearValues();
    setValueText(m_values[StreamType], streamKindName(m_kind));
    setValueText(m_values[Title], m_title);
    showUrl();
}

// The card is shown in screenshots and issue reports: the provider's user name and
// password in the address are masked as everywhere else the address is shown.
void StreamInfoOverlay::showUrl()
{
    m_urlField->setText(m_url.isEmpty() ? kMissing : logger::redactUrl(QUrl(m_url)));
    // setText() leaves the cursor at the end, which would scroll a long address to its tail; at 0
    // its beginning is visible.
    m_urlField->setCursorPosition(0);
}

void StreamInfoOverlay::setPlaybackState(int state)
{
    m_state = state;
    refreshStateLabel();
}

void StreamInfoOverlay::setBufferingPercent(float percent)
{
    m_bufferingPercent = percent;
    refreshStateLabel();
}

void StreamInfoOverlay::setTrackDetails(const StreamTracks &tracks)
{
    // The copy is kept for retranslateUi(), and the pointers below lead into it, not into the
    // argument.
    m_tracks = tracks;
    const TrackInfo *video = firstOfType(m_tracks, kVideoTrack);
    const TrackInfo *audio = firstOfType(m_tracks, kAudioTrack);

    // The rows are written even without a video track, because an earlier set of tracks may have
    // filled them.
    if (!video) {
        for (const Row row : {Resolution, AspectRatio, FrameRate, VideoCodec})
            setValueText(m_values[row], kMissing);
    } else {
        // Both sizes must be positive before aspectText() may divide by their common divisor; the
        // test on the frame rate below guards its division in the same way.
        const bool sized = video->width >= 1 && video->height >= 1;
        setValueText(m_values[Resolution],
                     sized ? QStringLiteral("%1x%2").arg(video->width).arg(video->height) : kMissing);
        setValueText(m_values[AspectRatio], sized ? aspectText(*video) : kMissing);
        const bool timed = video->frameRateNum >= 1 && video->frameRateDen >= 1;
        setValueText(m_values[FrameRate], timed ? frameRateText(video->frameRateNum, video->frameRateDen) : kMissing);
        setValueText(m_values[VideoCodec], video->codec);
    }

    if (!audio) {
        for (const Row row : {AudioCodec, Channels, SampleRate})
            setValueText(m_values[row], kMissing);
    } else {
        setValueText(m_values[AudioCodec], audio->codec);
        setValueText(m_values[Channels], channelLayoutText(audio->channels));
        setValueText(m_values[SampleRate], sampleRateText(audio->rate));
    }
}

void StreamInfoOverlay::setStats(const StatsSnapshot &stats)
{
    // Stored before the check, so that after an invalid snapshot retranslateUi() does not bring
    // older numbers back.
    m_stats = stats;
    if (!stats.valid) {
        // Relies on the enum keeping the statistics rows together, with InputBitrate first and
        // DataRead last.
        for (int row = InputBitrate; row <= DataRead; ++row)
            setValueText(m_values[row], kMissing);
        return;
    }
    // Rounded first and then limited, so 99.6 shows as 100% and a value outside the range shows as
    // 0% or 100%.
    const long buffer = std::clamp(std::lround(double(stats.bufferingPercent)), 0L, 100L);
    setValueText(m_values[Buffer], QString::number(buffer) + u'%');
    setValueText(m_values[InputBitrate], formatBitrate(stats.inputBitrate));
    setValueText(m_values[DemuxBitrate], formatBitrate(stats.demuxBitrate));
    setValueText(m_values[DroppedFrames], QString::number(stats.lostPictures));
    setValueText(m_values[DisplayedFrames], QString::number(stats.displayedPictures));
    setValueText(m_values[LostAudioBuffers], QString::number(stats.lostAudioBuffers));
    setValueText(m_values[StreamHealth],
                 tr("%1 corr · %2 disc").arg(stats.demuxCorrupted).arg(stats.demuxDiscontinuity));
    setValueText(m_values[Decoded], tr("v %1 / a %2").arg(stats.decodedVideo).arg(stats.decodedAudio));
    setValueText(m_values[DataRead], formatByteCount(stats.readBytes));
}

void StreamInfoOverlay::reset()
{
    // Without a kind, retranslateUi() skips the first two rows, so the title still held in m_title
    // does not come back.
    m_kind = kNoStream;
    m_tracks.clear();
    m_stats = emptyStats();
    m_bufferingPercent = kFullBuffer;
    clearValues();
}

// Drops the technical details but keeps the stream's kind, title and address, unlike reset(). This
// works because StreamType and Title stand before Resolution in the enum.
void StreamInfoOverlay::clearDetails()
{
    m_tracks.clear();
    m_stats = emptyStats();
    m_bufferingPercent = kFullBuffer;
    for (int row = Resolution; row <= DataRead; ++row)
        setValueText(m_values[row], kMissing);
}

void StreamInfoOverlay::open()
{
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
    // Repeated once the card is shown, as the viewport may only now have its real width.
    syncContentWidth();
}

void StreamInfoOverlay::setValueText(QLabel *label, const QString &text)
{
    if (!label)
        return;
    const QString shown = text.isEmpty() ? kMissing : text;
    label->setText(shown);
    // The label may show its text elided, so the tooltip carries the full value; a dash gets none.
    label->setToolTip(shown == kMissing ? QString() : plainToolTip(shown));
    // The label's height hint can change with its text, so the layout is told as well as the
    // painting.
    label->updateGeometry();
    label->update();
}

void StreamInfoOverlay::clearValues()
{
    for (QLabel *value : m_values)
        setValueText(value, kMissing);
    m_urlField->setText(kMissing);
    m_urlField->setCursorPosition(0);
}

// ---- Texts --------------------------------------------------------------------

QString StreamInfoOverlay::streamKindName(int kind) const
{
    switch (kind) {
    case 0: return tr("Live");
    case 1: return tr("Movie");
    case 2: return tr("Series");
    case 3: return tr("Timeshift");
    default: return kMissing;
    }
}

QString StreamInfoOverlay::playbackStateName(int state) const
{
    switch (state) {
    case kConnecting: return tr("Opening");
    case kPlaying: return tr("Playing");
    case kPaused: return tr("Paused");
    case kBuffering: return tr("Buffering");
    case kStopped: return tr("Stopped");
    case kEnded: return tr("Ended");
    case kError: return tr("Error");
    default: return tr("Idle");
    }
}

QString StreamInfoOverlay::stateText(int state, float percent) const
{
    const QString name = playbackStateName(state);
    // Written as a negated range so that a NaN fails it too and only the name is shown.
    if (state != kBuffering || !(percent >= 0.0f && percent < kFullBuffer))
        return name;
    // 99.7 would round to 100, but a buffer that is not yet full must not read as full, so 99 is
    // the limit.
    const long shown = std::clamp(std::lround(double(percent)), 0L, 99L);
    return name + u' ' + QString::number(shown) + u'%';
}

QString StreamInfoOverlay::channelLayoutText(int channels) const
{
    // Six and eight channels are named by their usual speaker layouts; another count is given as a
    // number, so 4 reads "4 ch".
    switch (channels) {
    case 0: return kMissing;
    case 1: return tr("Mono");
    case 2: return tr("Stereo");
    case 6: return QStringLiteral("5.1");
    case 8: return QStringLiteral("7.1");
    default: return tr("%1 ch").arg(channels);
    }
}

QString StreamInfoOverlay::formatBitrate(float value)
{
    // Written so that a NaN from the engine reads as missing too.
    if (!(value > 0.0f))
        return kMissing;
    const double kbps = double(value) * 8000.0;
    if (kbps >= 1000.0)
        return QString::number(kbps / 1000.0, 'f', 1) + QStringLiteral(" Mbps");
    return QString::number(std::lround(kbps)) + QStringLiteral(" kbps");
}

QString StreamInfoOverlay::formatByteCount(qint64 bytes)
{
    if (bytes <= 0)
        return kMissing;
    // Steps are powers of 1024: 2048 bytes read "2 KiB", 5242880 read "5.0 MiB", and 1536 MiB read
    // "1.50 GiB".
    const double mib = double(bytes) / double(1 << 20);
    if (mib >= 1024.0)
        return QString::number(mib / 1024.0, 'f', 2) + QStringLiteral(" GiB");
    if (mib >= 1.0)
        return QString::number(mib, 'f', 1) + QStringLiteral(" MiB");
    return QString::number(std::lround(double(bytes) / 1024.0)) + QStringLiteral(" KiB");
}

void StreamInfoOverlay::refreshStateLabel()
{
    if (!m_stateLabel)
        return;
    const QString text = stateText(m_state, m_bufferingPercent);
    m_stateLabel->setText(text);
    // The width is measured from the text, with 4 pixels to spare, so that the layout cannot cut
    // the state off when the card is narrow.
    m_stateLabel->setMinimumWidth(QFontMetrics(m_stateLabel->font()).horizontalAdvance(text) + 4);
    const theme::Theme *t = theme::current();
    // Stopped, ended and unknown states have no case below and keep the idle colour.
    const char *colour = t->stateIdle;
    switch (m_state) {
    case kConnecting: colour = t->stateConnecting; break;
    case kPlaying: colour = t->statePlaying; break;
    case kPaused: colour = t->statePaused; break;
    case kBuffering: colour = t->stateBuffering; break;
    case kError: colour = t->stateError; break;
    default: break;
    }
    const QString colourText = QLatin1String(colour);
    // This runs on each buffering update, and setting a style sheet makes Qt restyle the label, so
    // it is done only when the colour differs from the last one.
    if (colourText == m_stateColour)
        return;
    m_stateColour = colourText;
    m_stateLabel->setStyleSheet(
        QStringLiteral("QLabel { color: %1; background: transparent; border: none; padding: 0; }").arg(colourText));
}

void StreamInfoOverlay::applyUrlStyle()
{
    const theme::Theme *t = theme::current();
    m_urlField->setStyleSheet(QStringLiteral("QLineEdit {  background: transparent; border: none; padding: 0;"
                                             "  color: %1; selection-background-color: %2;}")
                                  .arg(QLatin1String(t->overlayTextSecondary), QLatin1String(t->overlaySelection)));
}

void StreamInfoOverlay::retranslateUi()
{
    m_titleLabel->setText(tr("Stream Info"));
    m_footerCaption->setText(tr("SOURCE URL"));
    // The position in this array is the row number, so the order must match the Row enum; a
    // caption in the wrong place would label another row's value.
    const QString captions[RowCount] = {
        tr("Stream type"),
        tr("Title"),
        tr("Resolution"),
        tr("Aspect ratio"),
        tr("Frame rate"),
        tr("Video codec"),
        tr("Audio codec"),
        tr("Channels", "audio channels of the stream"),
        tr("Sample rate"),
        tr("Input bitrate"),
        tr("Demux bitrate"),
        tr("Buffer"),
        tr("Dropped frames"),
        tr("Displayed frames"),
        tr("Lost audio buffers"),
        tr("Stream health"),
        tr("Decoded"),
        tr("Data read"),
    };
    for (int row = 0; row < RowCount; ++row)
        m_captions[row]->setText(captions[row]);
    refreshStateLabel();
    // The labels hold finished texts, so words such as the stream kind or the channel layout are
    // made again from the stored values. Where nothing is stored, the rows already show a dash,
    // which needs no translation.
    if (m_kind != kNoStream) {
        setValueText(m_values[StreamType], streamKindName(m_kind));
        setValueText(m_values[Title], m_title);
    }
    if (!m_tracks.isEmpty())
        setTrackDetails(m_tracks);
    if (m_stats.valid)
        setStats(m_stats);
}

// ---- Size and painting ----------------------------------------------------------

void StreamInfoOverlay::syncContentWidth()
{
    if (!m_scroll || !m_content)
        return;
    const int w = m_scroll->viewport()->width();
    // Before the first layout the viewport may have no usable width; the columns are then held at
    // 0 until a resize or open() calls this again.
    if (w > 1) {
        m_content->setFixedWidth(w);
        const int column = w <= kColumnGap + 1 ? 0 : (w - kColumnGap) / 2;
        m_leftColumn->setFixedWidth(column);
        m_rightColumn->setFixedWidth(column);
    } else {
        m_content->setFixedWidth(1);
        m_leftColumn->setFixedWidth(0);
        m_rightColumn->setFixedWidth(0);
    }
    m_content->updateGeometry();
    if (m_stateLabel)
        refreshStateLabel();
}

void StreamInfoOverlay::fitToSize(const QSize &available)
{
    const int areaWidth = std::max(available.width(), 1);
    const int areaHeight = std::max(available.height(), 1);

    // At a scale of 1, an area 1000 wide gives a share of 940, limited to 600; at 540 the share of
    // 507 is raised to 520; at 400 the lower bound itself shrinks to 400 and the card fills the
    // width.
    const int lower = std::min(scaled(520), areaWidth);
    const int share = int(0.94 * areaWidth);
    const int width = std::min(share < lower ? lower : std::min(share, scaled(600)), areaWidth);

    // Lifts the fixed sizes set by the last call and by syncContentWidth(), which would otherwise
    // hold the measurement below to the old area.
    setMinimumSize(0, 0);
    setMaximumSize(kMaxWidget, kMaxWidget);
    setFixedWidth(width);
    m_content->setMinimumSize(0, 0);
    m_content->setMaximumSize(kMaxWidget, kMaxWidget);
    m_scroll->setMinimumHeight(0);
    m_scroll->setMaximumHeight(kMaxWidget);
    m_scroll->updateGeometry();
    adjustSize();
    updateGeometry();
    // Taken with the width already fixed and the height still free, so it is the height at which
    // nothing has to scroll.
    const int wanted = sizeHint().height();

    // At a scale of 1, an area 400 high leaves 376 and the card gets 320; at 330 it gets 306; at
    // 300 the 276 left are raised to 294; at 200 the card is held to 200.
    const int room = std::max(areaHeight - kRoomMargin, 1);
    // Never taller than the area itself: a card that does not fit there takes
    // the whole area and scrolls instead of being cut off by the player.
    const int height = std::min(room < scaled(294) ? scaled(294) : std::min(scaled(320), room), areaHeight);

    // If the content does not fit the chosen height, the card covers the whole area in both
    // directions, and paintEvent() switches to the plain fill.
    m_fullArea = height < wanted;
    if (m_fullArea)
        setFixedSize(areaWidth, areaHeight);
    else
        setFixedSize(width, height);
    // Called directly because Qt sends no resize event when the size stays the same and holds it
    // back while the widget is hidden.
    syncContentWidth();
    updateGeometry();
    update();
}

void StreamInfoOverlay::resizeEvent(QResizeEvent *event)
{
    OverlayCard::resizeEvent(event);
    // After the base class has handled the resize, the columns are fitted to the new viewport
    // width.
    syncContentWidth();
}

void StreamInfoOverlay::paintEvent(QPaintEvent *)
{
    if (!m_fullArea) {
        paintCard(kFillAlpha, kBorderAlpha);
        return;
    }
    // A card covering the whole area has no edge to set it off from the video, so it is filled to
    // its corners without the border that paintCard() is given.
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    QColor fill = theme::parseColor(theme::current()->playerShadow);
    fill.setAlpha(kFillAlpha);
    painter.fillRect(rect(), fill);
}

void StreamInfoOverlay::onMetricsChanged()
{
    OverlayCard::onMetricsChanged();
    const QFont caption = scaledFont(typography::bodySmall());
    const QFont value = scaledFont(typography::bodySmallStrong());
    // Gives the labels the same typography as the constructor and addRow() do, now scaled; a
    // change of font in one place has to be made in the other too, or it is lost at the next
    // change of metrics.
    for (int row = 0; row < RowCount; ++row) {
        m_captions[row]->setFont(caption);
        m_values[row]->setFont(value);
    }
    m_titleLabel->setFont(scaledFont(typography::label()));
    m_footerCaption->setFont(scaledFont(typography::overline()));
    m_stateLabel->setFont(scaledFont(typography::captionStrong()));
    m_urlField->setFont(scaledFont(typography::bodySmall()));
    update();
}

} // namespace player
