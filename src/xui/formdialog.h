#pragma once

#include <QString>

#include "xui/layerwidget.h"

class QHBoxLayout;
class QVBoxLayout;

namespace xui {

class DialogHeader;

// The frame of the program's form dialogs: a DialogHeader with the dialog's icon,
// by which the layer is dragged and whose close button rejects it, the body the
// dialog puts in, and a 56 px footer with a line on top and the card's lower
// corners, whose buttons the dialog adds. The footer's object name is the
// dialog's own, so that its style sheet and its tests can name it.
class FormDialog : public LayerWidget {
    Q_OBJECT

public:
    // The footer's background: the dialog card's or the window's colour.
    enum class FooterTone {
        Dialog,
        Window,
    };

    FormDialog(const QString &iconPath, const QString &footerName, FooterTone tone, QWidget *parent = nullptr);

protected:
    DialogHeader *header() const { return m_header; }
    // Puts the body between the header and the footer.
    void setBody(QWidget *body);
    QWidget *footer() const { return m_footer; }
    // Right-aligned buttons go after addStretch(); a dialog adds what it needs.
    QHBoxLayout *footerLayout() const { return m_footerLayout; }
    // What the header's close button does; rejecting unless a dialog says otherwise.
    virtual void closeFromHeader();

private:
    QVBoxLayout *m_layout = nullptr;
    DialogHeader *m_header = nullptr;
    QWidget *m_footer = nullptr;
    QHBoxLayout *m_footerLayout = nullptr;
};

} // namespace xui
