#pragma once

#include <QLineEdit>

class QAction;

namespace xui {

// The search and filter field: a line edit with an optional leading magnifier
// and a hairline along its bottom edge that fades out at both ends, drawn in the
// border colour, or in the accent colour while the field has focus.
class GradientLineEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit GradientLineEdit(QWidget *parent = nullptr);

    int searchIconSize() const { return m_iconSize; }

    // Shows the magnifier at size × size, following the theme; later calls
    // resize the same icon.
    void setLeadingSearchIcon(int size);
    void refreshSearchIcon();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QAction *m_searchAction = nullptr;
    int m_iconSize = 16;
    bool m_themeHooked = false;
};

} // namespace xui
