#pragma once

#include <QPushButton>
#include <QString>

namespace xui {

// A borderless text button drawn as a link in the accent colour, underlined on
// hover, optionally with a small accent-tinted icon before the text. Follows
// every theme and accent switch; callers use clicked().
class Link : public QPushButton {
    Q_OBJECT

public:
    // Any value other than Regular gives the small text.
    enum Scale : int {
        Regular = 0, // 13 px semibold
        Small = 1,   // 12 px regular
    };

    explicit Link(const QString &text, Scale scale = Regular, QWidget *parent = nullptr);

    // Shows the SVG at the resource path before the text, tinted with the
    // accent and re-tinted on every appearance change. An empty path changes
    // nothing: an icon set earlier stays.
    void setLeadingIcon(const QString &path);
    QString leadingIcon() const { return m_iconPath; }

private:
    void renderLeadingIcon();

    QString m_iconPath;
};

} // namespace xui
