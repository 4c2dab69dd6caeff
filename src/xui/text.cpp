/*
 * Shows a label in a role's font and a tone's colour, in one of two ways. Normally applyTone()
 * binds a style sheet and runs again on each theme or accent switch, and QLabel does the painting.
 * After leaveAppearanceToOwner() the label has neither style sheet nor notifier connections, and
 * paintEvent() looks up the colour itself. Both ways take the colour from toneColour(), so they
 * agree on what a tone means.
 */
#include "xui/text.h"

#include <QPainter>

#include "theme/theme.h"
#include "theme/themenotifier.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/ownerpaint.h"

namespace xui {

namespace {

// The tone's colour text in the current theme and accent.
const char *toneColour(Text::Tone tone)
{
    const theme::Theme *t = theme::current();
    switch (tone) {
    case Text::Primary: return t->textPrimary;
    case Text::Secondary: return t->textSecondary;
    case Text::Tertiary: return t->textTertiary;
    case Text::Muted: return t->textMuted;
    case Text::Disabled: return t->textDisabled;
    case Text::OnAccent: return t->textOnAccent;
    case Text::Inverse: return t->textInverse;
    case Text::Accent: return t->accent(theme::currentScheme()).base;
    case Text::Error: return t->error;
    case Text::Success: return t->success;
    case Text::Warning: return t->warning;
    case Text::Grey: return t->textGrey;
    }
    // Reached by a number outside the enum, which a cast from int can produce.
    return t->textPrimary;
}

} // namespace

Text::Text(QWidget *parent)
    : Text(QString(), Body, Primary, parent)
{
}

Text::Text(const QString &text, QWidget *parent)
    : Text(text, Body, Primary, parent)
{
}

Text::Text(const QString &text, Role role, QWidget *parent)
    : Text(text, role, Primary, parent)
{
}

// The other constructors delegate here, so the font, the colour and the notifier connections are
// set up in one place.
Text::Text(const QString &text, Role role, Tone tone, QWidget *parent)
    : QLabel(text, parent)
    , m_role(role)
    , m_tone(tone)
{
    setAttribute(Qt::WA_TranslucentBackground);
    applyRole();
    applyTone();
    connect(theme::notifier(), &theme::ThemeNotifier::modeChanged, this, &Text::applyTone);
    connect(theme::notifier(), &theme::ThemeNotifier::schemeChanged, this, &Text::applyTone);
}

void Text::setRole(Role role)
{
    if (role == m_role)
        return;
    m_role = role;
    applyRole();
}

void Text::setTone(Tone tone)
{
    if (tone == m_tone)
        return;
    m_tone = tone;
    applyTone();
}

void Text::applyRole()
{
    // Only the font changes; the style sheet names no font, so role and tone can be set in either
    // order.
    setFont(fontFor(Role(m_role)));
}

void Text::applyTone()
{
    if (m_leftToOwner) {
        update();
        return;
    }
    // The function reads m_tone when it runs, not when it is bound, so it gives the tone held at
    // that moment.
    theme::bindStyleSheet(this, [this] {
        return QStringLiteral("QLabel { color: %1; background: transparent; }").arg(colorFor(Tone(m_tone)));
    });
}

// There is no way back: nothing here clears the flag, and later setTone() calls only repaint.
void Text::leaveAppearanceToOwner()
{
    if (m_leftToOwner)
        return;
    m_leftToOwner = true;
    // The tone's hooks and the registry's restyle are the label's connections
    // to the notifier.
    disconnect(theme::notifier(), nullptr, this, nullptr);
    // The sheet's colour rule is dropped, since from here on paintEvent() chooses the colour.
    setStyleSheet(QString());
    update();
}

// As a label draws plain text, in the tone's colour of the theme in force, laid
// out in the text's own direction as a label lays out its plain text.
void Text::paintEvent(QPaintEvent *event)
{
    if (!m_leftToOwner) {
        QLabel::paintEvent(event);
        return;
    }
    if (text().isEmpty())
        return;
    QPainter painter(this);
    // The direction comes from the text and not from the widget, so a right-to-left title keeps
    // its order inside a left-to-right window.
    ownerpaint::text(painter, *this, theme::parseColor(toneColour(Tone(m_tone))),
                     text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
}

QFont Text::fontFor(Role role)
{
    switch (role) {
    case Display: return typography::display();
    case H1: return typography::h1();
    case H2: return typography::h2();
    case H3: return typography::h3();
    case H4: return typography::h4();
    case H5: return typography::h5();
    case H6: return typography::h6();
    case Subtitle: return typography::subtitle();
    case Label: return typography::label();
    case BodyLarge: return typography::bodyLarge();
    case Body: return typography::body();
    case BodySmall: return typography::bodySmall();
    case BodyStrong: return typography::bodyStrong();
    case BodySmallStrong: return typography::bodySmallStrong();
    case CaptionStrong: return typography::captionStrong();
    case Caption: return typography::caption();
    case Overline: return typography::overline();
    }
    return typography::body();
}

// Gives the colour at the time of the call; a caller that keeps the string has to ask again after
// a switch.
QString Text::colorFor(Tone tone)
{
    return QString::fromLatin1(toneColour(tone));
}

} // namespace xui
