#pragma once

class QWidget;

namespace xui {

// The window's container of full-size pages, as a page sees it: which page is
// shown. The main window's PageStack implements it; a page that must tell a
// transient hide from leaving (the playlist page) asks its parent through a
// dynamic_cast to it.
class PageHost {
public:
    virtual ~PageHost();

    // The page shown, or null.
    virtual QWidget *currentPage() const = 0;

protected:
    PageHost() = default;
    PageHost(const PageHost &) = default;
    PageHost &operator=(const PageHost &) = default;
};

} // namespace xui
