#pragma once

#include <QDialog>

namespace platform {

// A dialog that accepts itself as soon as the event loop has shown it, so a
// modal exec() returns after one pass.
class AutoAcceptDialog : public QDialog {
    Q_OBJECT

public:
    using QDialog::QDialog;

protected:
    void showEvent(QShowEvent *event) override;
};

} // namespace platform
