#pragma once

#include <QString>

class QDateTime;
class QEvent;
class QObject;
class QVBoxLayout;
class QWidget;

namespace xui {
class Button;
class Divider;
class IconButton;
class Text;
} // namespace xui

// The rows of the playlist settings cards: every panel of the playlist settings
// view fills its xui::Section bodies with these, so all cards share one geometry
// and one save footer. The functions keep no state; what they create belongs to
// the card frame through the Qt parent tree. Texts are translated in the context
// "xui::account".
namespace xui::account {

// Save, Restore defaults and the pending-changes notice that close an editable card.
struct CardSaveFooter {
    Button *save = nullptr;
    Button *restore = nullptr;
    QWidget *pending = nullptr; // hidden while the card equals what is stored
    Text *pendingLabel = nullptr;
};

struct RefreshOption {
    int hours;
    const char *label; // English source text, context "xui::account"
    const char *icon;
};

struct TimeZoneOption {
    int offsetMinutes; // INT_MIN: the system time zone
    const char *label;
};

inline constexpr int kCacheRefreshOptionCount = 7;
inline constexpr int kEpgRefreshOptionCount = 8;
inline constexpr int kTimeZoneOptionCount = 30;
extern const RefreshOption cacheRefreshOptions[kCacheRefreshOptionCount];
extern const RefreshOption epgRefreshOptions[kEpgRefreshOptionCount];
extern const TimeZoneOption timeZoneOptions[kTimeZoneOptionCount];

// A 1 px hairline inset 14 px at both ends, in line with the row texts.
Divider *makeDivider(QWidget *parent);

// A read-only line: label on the left, value ("-" until filled) on the right.
QWidget *makeInfoRow(QVBoxLayout *layout, QWidget *parent, const QString &label, Text **valueOut, bool divider,
                     Text **labelOut = nullptr);
// The same line with a value of its own making (a value with a button beside
// it): the label takes the room the value leaves, as in every other line.
QWidget *makeInfoRowWith(QVBoxLayout *layout, QWidget *parent, const QString &label, QWidget *value, bool divider,
                         Text **labelOut = nullptr);

// Title (with an info button only when infoOut is given), optional description,
// optional control below at full width.
QWidget *makeStackedRow(QVBoxLayout *layout, QWidget *parent, const QString &title, const QString &description,
                        QWidget *control, bool divider, Text **titleOut = nullptr, Text **descriptionOut = nullptr,
                        IconButton **infoOut = nullptr);

// Title, info button and description on the left, the control on the right.
QWidget *makeControlRow(QVBoxLayout *layout, QWidget *parent, const QString &title, const QString &description,
                        QWidget *control, bool divider, const QString &info = QString(), Text **titleOut = nullptr,
                        Text **descriptionOut = nullptr, IconButton **infoOut = nullptr);

CardSaveFooter addCardSaveFooter(QVBoxLayout *layout, QWidget *parent);

// The English texts of a card row: its title, its description and what its info
// button explains (null where the row has none), each marked with
// QT_TRANSLATE_NOOP in the context of the panel that shows the row.
struct RowText {
    const char *title;
    const char *description;
    const char *info;
};

// Puts row texts into the current language for one panel: translated in its
// context (the class name its tr() uses), with showInfo, as the panel translated
// it, for the info button's tooltip. A null widget, or a row without an info
// text, is left as it is.
class RowTranslator {
public:
    RowTranslator(const char *context, QString showInfo);
    void operator()(const RowText &text, Text *title, Text *description, IconButton *info) const;

private:
    const char *m_context;
    QString m_showInfo;
};

// Translated labels of the table values; a value in no row gives the first row's
// label untranslated.
QString cacheRefreshLabel(int hours);
QString epgRefreshLabel(int hours);
QString timeZoneLabel(int offsetMinutes);

// "dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "dd/MM/yyyy"; "-" for an invalid time.
QString formatDateTimeSeconds(const QDateTime &time);
QString formatDateTime(const QDateTime &time);
QString formatDate(const QDateTime &time);

// Enables or disables a row text and shows it in the disabled tone while it is
// off (a text's tone colours it whatever its state); its own tone comes back.
void setTextEnabled(Text *text, bool enabled);

// The wheel guard of the cards' choice boxes: true (and the event marked ignored)
// for a wheel event over a combo box without keyboard focus, so that the wheel
// scrolls the page and never changes a value. Panels call it from eventFilter.
bool swallowUnfocusedComboWheel(QObject *watched, QEvent *event);

} // namespace xui::account
