/*
 * Builds the rows of the account cards and turns numbers and times into the texts they show. The
 * row makers take a card's layout and parent, append an optional divider and a row, and return the
 * row. Through optional out pointers they hand back the texts and info button, which the caller
 * can fill or translate later, for instance with a RowTranslator. The label functions search the
 * option tables for an exact value and fall back to the first row. Nothing is remembered between
 * calls except the tone that setTextEnabled() stores on the text itself.
 */
#include "pages/settings/accountrows.h"

#include <limits>
#include <utility>

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/button.h"
#include "xui/divider.h"
#include "xui/iconbutton.h"
#include "xui/infopopover.h"
#include "xui/text.h"

namespace xui::account {

namespace {

// Has to equal the literal context used in the tables below. With another string the lookups would
// miss and the English source text would show.
constexpr char kAccountrowsContext[] = "xui::account";
constexpr int kRowMarginH = 14;
constexpr int kRowMarginV = 10;
constexpr int kInfoButtonSide = 14;
constexpr int kInfoIconSize = 12;
constexpr int kWarningIconSide = 14;

// Looks up a label that a table below marked for translation; texts written in place
// call QCoreApplication::translate with a literal context so the catalog refresh finds them.
QString accountrowsTr(const char *text)
{
    return QCoreApplication::translate(kAccountrowsContext, text);
}

// Starts empty with the format already plain, so the title a caller sets afterwards is not taken
// for markup, whatever it contains.
Text *makeTitle(QWidget *parent)
{
    auto *title = new Text(QString(), Text::BodyStrong, Text::Primary, parent);
    title->setTextFormat(Qt::PlainText);
    return title;
}

// Wraps, so a long description makes the row taller rather than wider.
Text *makeDescription(const QString &text, QWidget *parent)
{
    auto *description = new Text(text, Text::BodySmall, Text::Tertiary, parent);
    description->setTextFormat(Qt::PlainText);
    description->setWordWrap(true);
    return description;
}

// Makes the bare button only. The popover is attached by makeControlRow(), by RowTranslator or by
// the caller, as the text may not be known yet. The colour is passed as a function that looks up
// the theme when called.
IconButton *makeInfoButton(QWidget *parent)
{
    auto *button = new IconButton(parent);
    button->setButtonSize(kInfoButtonSide);
    button->setChromeVariant(IconButton::Plain);
    button->setSvgIcon(QStringLiteral(":/icons/info.svg"), kInfoIconSize,
                       [] { return theme::parseColor(theme::current()->textMuted); });
    button->setToolTip(QCoreApplication::translate("xui::account", "Show info"));
    return button;
}

// Returns the first row whose field equals value, or nullptr. The pointer to member lets one
// search serve both hours and offsetMinutes. There is no nearest match: 7 hours finds nothing
// although 6 and 12 are listed.
template <typename Option>
const Option *findOption(const Option *begin, int count, int value, int Option::*field)
{
    for (int i = 0; i < count; ++i) {
        if (begin[i].*field == value)
            return begin + i;
    }
    return nullptr;
}

// An unlisted number gives the source text of row 0, so the table must have at least one row and
// the choice of first row matters.
QString refreshLabel(const RefreshOption *table, int count, int hours)
{
    if (const RefreshOption *row = findOption(table, count, hours, &RefreshOption::hours))
        return accountrowsTr(row->label);
    return QString::fromUtf8(table[0].label);
}

} // namespace

// Values are hours, with -1 for "Never". The labels are only marked here and translated at lookup,
// so they follow a language change. Row 0 doubles as the fallback label. When adding a row, raise
// the count constant too: too many rows do not compile, and too few leave empty ones at the end.
const RefreshOption cacheRefreshOptions[kCacheRefreshOptionCount] = {
    {6, QT_TRANSLATE_NOOP("xui::account", "6 hours"), ":/icons/clock.svg"},
    {12, QT_TRANSLATE_NOOP("xui::account", "12 hours"), ":/icons/clock.svg"},
    {24, QT_TRANSLATE_NOOP("xui::account", "24 hours"), ":/icons/clock.svg"},
    {72, QT_TRANSLATE_NOOP("xui::account", "3 days"), ":/icons/calendar.svg"},
    {168, QT_TRANSLATE_NOOP("xui::account", "7 days"), ":/icons/calendar.svg"},
    {720, QT_TRANSLATE_NOOP("xui::account", "30 days"), ":/icons/calendar.svg"},
    {-1, QT_TRANSLATE_NOOP("xui::account", "Never"), ":/icons/infinity.svg"},
};

// Also in hours, but without a "Never" row: -1 is not found here and gets the label of row 0,
// "Every hour".
const RefreshOption epgRefreshOptions[kEpgRefreshOptionCount] = {
    {1, QT_TRANSLATE_NOOP("xui::account", "Every hour"), ":/icons/clock.svg"},
    {3, QT_TRANSLATE_NOOP("xui::account", "Every 3 hours"), ":/icons/clock.svg"},
    {6, QT_TRANSLATE_NOOP("xui::account", "Every 6 hours"), ":/icons/clock.svg"},
    {12, QT_TRANSLATE_NOOP("xui::account", "Every 12 hours"), ":/icons/clock.svg"},
    {24, QT_TRANSLATE_NOOP("xui::account", "Every 24 hours (daily)"), ":/icons/clock.svg"},
    {48, QT_TRANSLATE_NOOP("xui::account", "Every 2 days"), ":/icons/calendar.svg"},
    {72, QT_TRANSLATE_NOOP("xui::account", "Every 3 days"), ":/icons/calendar.svg"},
    {168, QT_TRANSLATE_NOOP("xui::account", "Every week"), ":/icons/calendar.svg"},
};

// Offsets are minutes east of UTC, negative to the west: 5 * 60 + 30 = 330 for +05:30. "Auto" uses
// the smallest int because 0 and small negative numbers are or could be real offsets. It has to
// stay first, since timeZoneLabel() falls back to row 0.
const TimeZoneOption timeZoneOptions[kTimeZoneOptionCount] = {
    {std::numeric_limits<int>::min(), QT_TRANSLATE_NOOP("xui::account", "Auto (system timezone)")},
    {-720, QT_TRANSLATE_NOOP("xui::account", "UTC -12:00")},
    {-660, QT_TRANSLATE_NOOP("xui::account", "UTC -11:00")},
    {-600, QT_TRANSLATE_NOOP("xui::account", "UTC -10:00")},
    {-540, QT_TRANSLATE_NOOP("xui::account", "UTC -09:00")},
    {-480, QT_TRANSLATE_NOOP("xui::account", "UTC -08:00")},
    {-420, QT_TRANSLATE_NOOP("xui::account", "UTC -07:00")},
    {-360, QT_TRANSLATE_NOOP("xui::account", "UTC -06:00")},
    {-300, QT_TRANSLATE_NOOP("xui::account", "UTC -05:00")},
    {-240, QT_TRANSLATE_NOOP("xui::account", "UTC -04:00")},
    {-180, QT_TRANSLATE_NOOP("xui::account", "UTC -03:00")},
    {-120, QT_TRANSLATE_NOOP("xui::account", "UTC -02:00")},
    {-60, QT_TRANSLATE_NOOP("xui::account", "UTC -01:00")},
    {0, QT_TRANSLATE_NOOP("xui::account", "UTC +/-00:00")},
    {60, QT_TRANSLATE_NOOP("xui::account", "UTC +01:00")},
    {120, QT_TRANSLATE_NOOP("xui::account", "UTC +02:00")},
    {180, QT_TRANSLATE_NOOP("xui::account", "UTC +03:00")},
    {240, QT_TRANSLATE_NOOP("xui::account", "UTC +04:00")},
    {300, QT_TRANSLATE_NOOP("xui::account", "UTC +05:00")},
    {330, QT_TRANSLATE_NOOP("xui::account", "UTC +05:30")},
    {345, QT_TRANSLATE_NOOP("xui::account", "UTC +05:45")},
    {360, QT_TRANSLATE_NOOP("xui::account", "UTC +06:00")},
    {420, QT_TRANSLATE_NOOP("xui::account", "UTC +07:00")},
    {480, QT_TRANSLATE_NOOP("xui::account", "UTC +08:00")},
    {540, QT_TRANSLATE_NOOP("xui::account", "UTC +09:00")},
    {600, QT_TRANSLATE_NOOP("xui::account", "UTC +10:00")},
    {660, QT_TRANSLATE_NOOP("xui::account", "UTC +11:00")},
    {720, QT_TRANSLATE_NOOP("xui::account", "UTC +12:00")},
    {780, QT_TRANSLATE_NOOP("xui::account", "UTC +13:00")},
    {840, QT_TRANSLATE_NOOP("xui::account", "UTC +14:00")},
};

// Uses the same margin as the rows, so the line and the row contents keep the same distance from
// the card's edge.
Divider *makeDivider(QWidget *parent)
{
    auto *divider = new Divider(Divider::Horizontal, parent);
    divider->setInset(kRowMarginH);
    return divider;
}

// Makes a text value and leaves the row itself to makeInfoRowWith(). The value reads "-" until the
// caller sets it through valueOut, the same sign the date functions below return for an invalid
// time.
QWidget *makeInfoRow(QVBoxLayout *layout, QWidget *parent, const QString &label, Text **valueOut, bool divider,
                     Text **labelOut)
{
    // Values come from providers and databases: plain text, never markup.
    auto *value = new Text(QStringLiteral("-"), Text::BodyStrong, parent);
    value->setTextFormat(Qt::PlainText);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (valueOut)
        *valueOut = value;
    return makeInfoRowWith(layout, parent, label, value, divider, labelOut);
}

// Takes any widget as the value; a null one leaves a row with just the label. The returned row
// owns both label and value, so deleting it deletes them, and pointers handed out earlier must not
// be used after that.
QWidget *makeInfoRowWith(QVBoxLayout *layout, QWidget *parent, const QString &label, QWidget *value, bool divider,
                         Text **labelOut)
{
    if (divider)
        layout->addWidget(makeDivider(parent));
    auto *row = new QWidget(parent);
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(kRowMarginH, kRowMarginV, kRowMarginH, kRowMarginV);
    rowLayout->setSpacing(16);

    auto *labelText = new Text(label, Text::BodyStrong, row);
    labelText->setTextFormat(Qt::PlainText);
    // The stretch factor of 1 gives the label the spare width, which pushes the value to the right
    // edge.
    rowLayout->addWidget(labelText, 1, Qt::AlignVCenter);
    if (value) {
        // Moves the value from the parent it was made with to the row, so that it shares the row's
        // lifetime.
        value->setParent(row);
        rowLayout->addWidget(value, 0, Qt::AlignVCenter);
    }

    if (labelOut)
        *labelOut = labelText;
    layout->addWidget(row);
    return row;
}

// Stacks title, description and control, for controls that need the full width. A non-null infoOut
// is what asks for an info button; the button comes back without a popover, which the caller has
// to attach.
QWidget *makeStackedRow(QVBoxLayout *layout, QWidget *parent, const QString &title, const QString &description,
                        QWidget *control, bool divider, Text **titleOut, Text **descriptionOut, IconButton **infoOut)
{
    if (divider) {
        layout->addSpacing(4);
        layout->addWidget(makeDivider(parent));
    }
    auto *row = new QWidget(parent);
    auto *rowLayout = new QVBoxLayout(row);
    rowLayout->setContentsMargins(kRowMarginH, kRowMarginV, kRowMarginH, kRowMarginV);
    rowLayout->setSpacing(8);

    Text *titleText = makeTitle(row);
    titleText->setText(title);
    IconButton *info = nullptr;
    // Only a title with a button needs a line of its own. The title was created on the row, so it
    // is first moved to that line.
    if (infoOut) {
        auto *titleLine = new QWidget(row);
        auto *lineLayout = new QHBoxLayout(titleLine);
        lineLayout->setContentsMargins(0, 0, 0, 0);
        lineLayout->setSpacing(4);
        titleText->setParent(titleLine);
        lineLayout->addWidget(titleText);
        info = makeInfoButton(titleLine);
        lineLayout->addWidget(info);
        // Keeps the button right beside the title instead of at the far end of the row.
        lineLayout->addStretch();
        rowLayout->addWidget(titleLine);
    } else {
        rowLayout->addWidget(titleText);
    }

    Text *descriptionText = nullptr;
    if (!description.isEmpty()) {
        descriptionText = makeDescription(description, row);
        rowLayout->addWidget(descriptionText);
    }
    if (control) {
        control->setParent(row);
        rowLayout->addWidget(control);
    }
    layout->addWidget(row);
    if (titleOut)
        *titleOut = titleText;
    // Written even without a description, and then set to nullptr, so the caller's pointer is
    // never left stale. RowTranslator accepts that null.
    if (descriptionOut)
        *descriptionOut = descriptionText;
    if (infoOut)
        *infoOut = info;
    return row;
}

// Puts title and description on the left and the control on the right. The left box has the only
// stretch factor, so it takes the spare width while the control stays at the right edge.
QWidget *makeControlRow(QVBoxLayout *layout, QWidget *parent, const QString &title, const QString &description,
                        QWidget *control, bool divider, const QString &info, Text **titleOut, Text **descriptionOut,
                        IconButton **infoOut)
{
    if (divider)
        layout->addWidget(makeDivider(parent));
    auto *row = new QWidget(parent);
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(kRowMarginH, kRowMarginV, kRowMarginH, kRowMarginV);
    rowLayout->setSpacing(16);

    auto *left = new QWidget(row);
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(2);
    auto *titleLine = new QWidget(left);
    auto *lineLayout = new QHBoxLayout(titleLine);
    lineLayout->setContentsMargins(0, 0, 0, 0);
    lineLayout->setSpacing(4);
    Text *titleText = makeTitle(titleLine);
    titleText->setText(title);
    lineLayout->addWidget(titleText);

    IconButton *infoButton = nullptr;
    // Either argument brings a button. Info text alone gives a finished button with its popover;
    // infoOut with empty text gives a bare one for the caller to complete; with neither, no button
    // is made.
    if (infoOut || !info.isEmpty()) {
        infoButton = makeInfoButton(titleLine);
        if (!info.isEmpty())
            InfoPopover::attach(infoButton, info);
        lineLayout->addWidget(infoButton);
    }
    lineLayout->addStretch();
    leftLayout->addWidget(titleLine);

    Text *descriptionText = nullptr;
    if (!description.isEmpty()) {
        descriptionText = makeDescription(description, left);
        leftLayout->addWidget(descriptionText);
    }
    rowLayout->addWidget(left, 1);
    if (control) {
        control->setParent(row);
        rowLayout->addWidget(control, 0, Qt::AlignRight | Qt::AlignVCenter);
    }
    layout->addWidget(row);
    if (titleOut)
        *titleOut = titleText;
    if (descriptionOut)
        *descriptionOut = descriptionText;
    if (infoOut)
        *infoOut = infoButton;
    return row;
}

// Appends the save row and returns pointers to its parts, which the footer widget owns. It starts
// in the state without changes: notice hidden, Save disabled. No signals are connected here, so
// the caller reacts to the clicks and switches notice and Save as fields change.
CardSaveFooter addCardSaveFooter(QVBoxLayout *layout, QWidget *parent)
{
    layout->addSpacing(16);
    layout->addWidget(makeDivider(parent));
    auto *footer = new QWidget(parent);
    auto *footerLayout = new QHBoxLayout(footer);
    footerLayout->setContentsMargins(kRowMarginH, kRowMarginV, kRowMarginH, kRowMarginV);
    footerLayout->setSpacing(8);

    CardSaveFooter out;
    out.pending = new QWidget(footer);
    auto *pendingLayout = new QHBoxLayout(out.pending);
    pendingLayout->setContentsMargins(0, 0, 0, 0);
    pendingLayout->setSpacing(4);
    auto *icon = new QLabel(out.pending);
    icon->setFixedSize(kWarningIconSide, kWarningIconSide);
    // The colour is baked into the pixmap, so a theme change needs a new one. The same lambda
    // draws the first image and each later one.
    const auto paintIcon = [icon] {
        icon->setPixmap(icons::pixmap(QStringLiteral(":/icons/triangle-alert.svg"),
                                      theme::parseColor(theme::current()->warningText),
                                      QSize(kWarningIconSide, kWarningIconSide)));
    };
    paintIcon();
    theme::onAppearanceChanged(icon, paintIcon);
    pendingLayout->addWidget(icon, 0, Qt::AlignVCenter);
    out.pendingLabel = new Text(QCoreApplication::translate("xui::account", "Pending changes · click Save to apply"),
                                Text::BodySmall, Text::Warning, out.pending);
    // Wraps before it squeezes the buttons: the notice is long in some languages.
    out.pendingLabel->setWordWrap(true);
    pendingLayout->addWidget(out.pendingLabel, 1, Qt::AlignVCenter);
    out.pending->hide();
    footerLayout->addWidget(out.pending, 1, Qt::AlignVCenter);
    // While the notice is hidden the layout skips it, and this empty stretch keeps the buttons on
    // the right. Once shown, the notice has the higher stretch factor and takes the spare width.
    footerLayout->addStretch(0);

    out.restore = new Button(QCoreApplication::translate("xui::account", "Restore defaults"), Button::Outline,
                             Button::Small, footer);
    out.restore->setCursor(Qt::PointingHandCursor);
    // A click leaves the keyboard focus in the field being edited, so pressing the button does not
    // by itself end the edit there.
    out.restore->setFocusPolicy(Qt::NoFocus);
    out.restore->setToolTip(
        QCoreApplication::translate("xui::account", "Reset these fields to their defaults, then Save to apply"));
    footerLayout->addWidget(out.restore);

    out.save = new Button(QCoreApplication::translate("xui::account", "Save"), Button::Primary, Button::Small, footer);
    out.save->setCursor(Qt::PointingHandCursor);
    out.save->setFocusPolicy(Qt::NoFocus);
    out.save->setEnabled(false);
    footerLayout->addWidget(out.save);

    layout->addWidget(footer);
    return out;
}

// The context must be the one the RowText strings were marked with. showInfo arrives already
// translated and is used as it is, so a language change calls for a new translator.
RowTranslator::RowTranslator(const char *context, QString showInfo)
    : m_context(context)
    , m_showInfo(std::move(showInfo))
{
}

// Skips null widgets, so one call fits rows without a description or button. The popover needs
// both a button and an info text; if either is missing, the button is left as it was.
void RowTranslator::operator()(const RowText &text, Text *title, Text *description, IconButton *info) const
{
    if (title)
        title->setText(QCoreApplication::translate(m_context, text.title));
    if (description)
        description->setText(QCoreApplication::translate(m_context, text.description));
    if (info && text.info) {
        info->setToolTip(m_showInfo);
        InfoPopover::attach(info, QCoreApplication::translate(m_context, text.info));
    }
}

// 72 gives "3 days" and -1 gives "Never", translated. 48 is not in this table and gives "6 hours",
// the first row.
QString cacheRefreshLabel(int hours)
{
    return refreshLabel(cacheRefreshOptions, kCacheRefreshOptionCount, hours);
}

// Here 48 is listed and gives "Every 2 days", while 720, valid for the cache, is not and gives
// "Every hour".
QString epgRefreshLabel(int hours)
{
    return refreshLabel(epgRefreshOptions, kEpgRefreshOptionCount, hours);
}

// 345 gives "UTC +05:45". An offset that is not listed, such as -210, reads as "Auto (system
// timezone)", just like the smallest int.
QString timeZoneLabel(int offsetMinutes)
{
    if (const TimeZoneOption *row =
            findOption(timeZoneOptions, kTimeZoneOptionCount, offsetMinutes, &TimeZoneOption::offsetMinutes))
        return accountrowsTr(row->label);
    return QString::fromUtf8(timeZoneOptions[0].label);
}

// The pattern is fixed and ignores the locale: 5 March 2024, 07:08:09 gives "05/03/2024 07:08:09".
// The time is not converted, so it shows in the zone the QDateTime carries; a caller who wants
// local time converts it first. An invalid time gives "-".
QString formatDateTimeSeconds(const QDateTime &time)
{
    return time.isValid() ? time.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : QStringLiteral("-");
}

// Cuts the seconds off without rounding: 07:08:59 shows as 07:08.
QString formatDateTime(const QDateTime &time)
{
    return time.isValid() ? time.toString(QStringLiteral("dd/MM/yyyy HH:mm")) : QStringLiteral("-");
}

// The day is that of the value's own zone, so around midnight a UTC time can show another date
// than the local one.
QString formatDate(const QDateTime &time)
{
    return time.isValid() ? time.toString(QStringLiteral("dd/MM/yyyy")) : QStringLiteral("-");
}

// Greys a text out and later gives it back its own tone, kept meanwhile in a dynamic property on
// the widget. A text with tone Warning stores Warning and turns Disabled; enabling it restores
// Warning and clears the property. Null is ignored.
void setTextEnabled(Text *text, bool enabled)
{
    if (!text)
        return;
    static constexpr char kToneProperty[] = "_accountEnabledTone";
    const QVariant own = text->property(kToneProperty);
    // A text that was never disabled has no stored tone and keeps the one it has. A tone set while
    // the text was disabled is replaced by the stored one.
    if (enabled && own.isValid()) {
        text->setTone(Text::Tone(own.toInt()));
        // An invalid QVariant removes the property, so the next disable stores the tone the text
        // has by then.
        text->setProperty(kToneProperty, QVariant());
    } else if (!enabled) {
        // Stores the tone on the first disable only. A second one would store Disabled over it,
        // and enabling could no longer bring the real tone back.
        if (!own.isValid())
            text->setProperty(kToneProperty, int(text->tone()));
        text->setTone(Text::Disabled);
    }
    text->setEnabled(enabled);
}

// Meant to be called from an event filter, with its result returned: true stops the event. Other
// events, other widgets and a null watched give false and pass on as usual.
bool swallowUnfocusedComboWheel(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Wheel)
        return false;
    auto *combo = qobject_cast<QComboBox *>(watched);
    // A combo with focus keeps the wheel, so its value can still be scrolled on purpose. Without
    // focus, the wheel would change the value while the user only means to scroll past.
    if (!combo || combo->hasFocus())
        return false;
    // Ignored and filtered: the combo never sees it, and Qt hands it on to the
    // parents, so the page around the card scrolls.
    event->ignore();
    return true;
}

} // namespace xui::account
