/*
 * Stacks an icon, a title and perhaps a subtitle in a centred column. The size picks the icon side
 * and text roles once, in the constructor; the setters later change only content and tone.
 * refreshIcon renders the pixmap from the stored path and grey flag, and runs again after a theme
 * change, a new icon or the switch to grey.
 */
#include "xui/emptystate.h"

#include <QLabel>
#include <QVBoxLayout>

#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/themenotifier.h"
#include "theme/themerecord.h"
#include "xui/text.h"

namespace xui {

namespace {

constexpr int kTitleGap = 12;
constexpr int kSubtitleGap = 4;

struct Look {
    // Side in pixels of both the square label and the pixmap drawn for it.
    int icon;
    Text::Role title;
    Text::Role subtitle;
};

Look lookFor(int size)
{
    switch (size) {
    case EmptyState::Small: return {48, Text::Subtitle, Text::Body};
    case EmptyState::Large: return {64, Text::H4, Text::BodyLarge};
    default: return {56, Text::H5, Text::Body};
    }
}

Text *makeLine(const QString &text, Text::Role role, Text::Tone tone, QWidget *parent)
{
    auto *line = new Text(text, role, tone, parent);
    // Titles may carry names that came from elsewhere; never read them as markup.
    line->setTextFormat(Qt::PlainText);
    line->setAlignment(Qt::AlignCenter);
    // A long text wraps onto more lines instead of forcing the column wider.
    line->setWordWrap(true);
    return line;
}

} // namespace

EmptyState::EmptyState(const QString &iconPath, const QString &title, const QString &subtitle, int size,
                       QWidget *parent)
    : QWidget(parent)
    , m_iconPath(iconPath)
    , m_size(size)
{
    const Look look = lookFor(size);
    setAttribute(Qt::WA_TranslucentBackground);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_iconLabel = new QLabel(this);
    m_iconLabel->setAttribute(Qt::WA_TranslucentBackground);
    // Must come before refreshIcon, which takes the pixmap's side from the label's width.
    m_iconLabel->setFixedSize(look.icon, look.icon);
    m_iconLabel->setAlignment(Qt::AlignCenter);
    refreshIcon();
    const auto rerender = [this] { refreshIcon(); };
    // The label is the context object, so these connections end with it and refreshIcon is not
    // called on a destroyed label.
    connect(theme::notifier(), &theme::ThemeNotifier::modeChanged, m_iconLabel, rerender);
    connect(theme::notifier(), &theme::ThemeNotifier::schemeChanged, m_iconLabel, rerender);
    column->addWidget(m_iconLabel, 0, Qt::AlignHCenter);

    column->addSpacing(kTitleGap);
    m_titleLabel = makeLine(title, look.title, Text::Tertiary, this);
    column->addWidget(m_titleLabel);

    // The gap is added only together with the label, so a state without a subtitle has no blank
    // strip below its title. m_subtitleLabel then stays null, and later uses must check it.
    if (!subtitle.isEmpty()) {
        column->addSpacing(kSubtitleGap);
        m_subtitleLabel = makeLine(subtitle, look.subtitle, Text::Muted, this);
        column->addWidget(m_subtitleLabel);
    }
}

void EmptyState::setTitle(const QString &title)
{
    m_titleLabel->setText(title);
}

void EmptyState::setSubtitle(const QString &subtitle)
{
    if (m_subtitleLabel)
        m_subtitleLabel->setText(subtitle);
}

void EmptyState::setIcon(const QString &iconPath)
{
    if (iconPath == m_iconPath)
        return;
    m_iconPath = iconPath;
    refreshIcon();
}

void EmptyState::setGreyTone()
{
    if (m_grey)
        return;
    // Set before the refresh below, since refreshIcon chooses the icon's colour from this flag.
    m_grey = true;
    m_titleLabel->setTone(Text::Grey);
    if (m_subtitleLabel)
        m_subtitleLabel->setTone(Text::Grey);
    refreshIcon();
}

void EmptyState::refreshIcon()
{
    const theme::Theme *t = theme::current();
    const int side = m_iconLabel->width();
    const QColor colour = theme::parseColor(m_grey ? t->textGrey : t->textMuted);
    m_iconLabel->setPixmap(icons::pixmap(m_iconPath, colour, QSize(side, side)));
}

} // namespace xui
