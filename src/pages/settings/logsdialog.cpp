#include "pages/settings/logsdialog.h"

// STAND-IN: counts the requests; see the header.

namespace xui {

namespace {
int g_shown = 0;
}

void LogsDialog::showInstance()
{
    ++g_shown;
}

int LogsDialog::shownCount()
{
    return g_shown;
}

} // namespace xui
