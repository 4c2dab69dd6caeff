#pragma once

#include <QLabel>

namespace xui {

// A label whose font is a typographic role and whose colour is a tone of the
// current theme; the colour follows every theme and accent switch.
class Text : public QLabel {
    Q_OBJECT

public:
    // Any other value gives Body.
    enum Role : int {
        Display = 0,
        H1 = 1,
        H2 = 2,
        H3 = 3,
        H4 = 4,
        H5 = 5,
        H6 = 6,
        Subtitle = 7,
        Label = 8,
        BodyLarge = 9,
        Body = 10,
        BodySmall = 11,
        BodyStrong = 12,
        BodySmallStrong = 13,
        CaptionStrong = 14,
        Caption = 15,
        Overline = 16,
    };
    // Any other value gives Primary.
    enum Tone : int {
        Primary = 0,
        Secondary = 1,
        Tertiary = 2,
        Muted = 3,
        Disabled = 4,
        OnAccent = 5,
        Inverse = 6,
        Accent = 7, // the current accent's base
        Error = 8,
        Success = 9,
        Warning = 10,
        Grey = 11,
    };

    explicit Text(QWidget *parent = nullptr);
    Text(const QString &text, QWidget *parent = nullptr);
    Text(const QString &text, Role role, QWidget *parent = nullptr);
    Text(const QString &text, Role role, Tone tone, QWidget *parent = nullptr);

    Role role() const { return Role(m_role); }
    Tone tone() const { return Tone(m_tone); }
    void setRole(Role role);
    void setTone(Tone tone);

    // Sets the role's font.
    void applyRole();
    // Binds the label's style sheet (the tone's colour, no background) to the
    // theme; a label left to its owner repaints instead.
    void applyTone();
    // The label paints its text in the tone's colour of the theme in force as it
    // paints, with no style sheet and no hook of its own: its owner repaints it
    // on a switch. For the labels of a list that grows with the catalogue, which
    // a switch would otherwise style again one by one.
    void leaveAppearanceToOwner();
    bool appearanceLeftToOwner() const { return m_leftToOwner; }

    static QFont fontFor(Role role);
    // The tone's colour text in the current theme and accent.
    static QString colorFor(Tone tone);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_role = Body;
    int m_tone = Primary;
    bool m_leftToOwner = false;
};

} // namespace xui
