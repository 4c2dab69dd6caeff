#include "xui/text.h"

#include "theme/theme.h"
#include "theme/themenotifier.h"
#include "theme/themerecord.h"
#include "theme/typography.h"

namespace xui {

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
    setFont(fontFor(Role(m_role)));
}

void Text::applyTone()
{
    theme::bindStyleSheet(this, [this] {
        return QStringLiteral("QLabel { color: %1; background: transparent; }").arg(colorFor(Tone(m_tone)));
    });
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

QString Text::colorFor(Tone tone)
{
    const theme::Theme *t = theme::current();
    const char *colour = t->textPrimary;
    switch (tone) {
    case Primary: colour = t->textPrimary; break;
    case Secondary: colour = t->textSecondary; break;
    case Tertiary: colour = t->textTertiary; break;
    case Muted: colour = t->textMuted; break;
    case Disabled: colour = t->textDisabled; break;
    case OnAccent: colour = t->textOnAccent; break;
    case Inverse: colour = t->textInverse; break;
    case Accent: return QString::fromLatin1(t->accent(theme::currentScheme()).base);
    case Error: colour = t->error; break;
    case Success: colour = t->success; break;
    case Warning: colour = t->warning; break;
    case Grey: colour = t->textGrey; break;
    }
    return QString::fromLatin1(colour);
}

} // namespace xui
