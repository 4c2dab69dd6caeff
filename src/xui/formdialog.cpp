/*
 * Builds the frame as one column without margins or gaps, header first and footer last, with the
 * place between them left for the body. A derived dialog passes its content to setBody and adds
 * its buttons to footerLayout().
 */
#include "xui/formdialog.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/dialogheader.h"

namespace xui {

namespace {

constexpr int kFooterHeight = 56;
constexpr int kFooterRadius = 12;

} // namespace

FormDialog::FormDialog(const QString &iconPath, const QString &footerName, FooterTone tone, QWidget *parent)
    : LayerWidget(parent)
{
    // The sheet is set on the dialog but selects by the footer's object name, so the background
    // and line stay off the other widgets.
    theme::bindStyleSheet(this, [footerName, tone] {
        const theme::Theme *t = theme::current();
        return QStringLiteral("QWidget#%4 {  background: %1;  border-top: 1px solid %2;  "
                              "border-bottom-left-radius: %3px;  border-bottom-right-radius: %3px;}")
            .arg(QLatin1String(tone == FooterTone::Dialog ? t->dialogBg : t->windowBg))
            .arg(QLatin1String(t->border))
            .arg(kFooterRadius)
            .arg(footerName);
    });

    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);

    m_header = new DialogHeader(this);
    m_header->setIcon(iconPath);
    // The call is virtual, so the close button reaches a derived dialog's override.
    connect(m_header, &DialogHeader::closeRequested, this, [this] { closeFromHeader(); });
    m_dragHandle = m_header;
    m_layout->addWidget(m_header);

    m_footer = new QWidget(this);
    m_footer->setObjectName(footerName);
    m_footer->setAttribute(Qt::WA_StyledBackground);
    m_footer->setFixedHeight(kFooterHeight);
    m_footerLayout = new QHBoxLayout(m_footer);
    m_footerLayout->setContentsMargins(24, 12, 24, 12);
    m_footerLayout->setSpacing(8);
    m_layout->addWidget(m_footer);
}

void FormDialog::setBody(QWidget *body)
{
    // Inserting at the footer's index pushes the footer down: with the header at 0 and the footer
    // at 1, the body takes 1 and the footer moves to 2.
    m_layout->insertWidget(m_layout->indexOf(m_footer), body);
}

void FormDialog::closeFromHeader()
{
    reject();
}

} // namespace xui
