// The summary pane of a foreground sync: counts per content type, what was
// added and removed since the last update, and the way to the changes dialog.

#include <algorithm>

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "i18n/i18n.h"
#include "logger/logger.h"
#include "pages/playlist/playlistdetailpage.h"
#include "pages/playlist/syncchangesdialog.h"
#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "util/human.h"
#include "xui/badge.h"
#include "xui/button.h"
#include "xui/clearlayout.h"
#include "xui/divider.h"
#include "xui/link.h"
#include "xui/text.h"

namespace xui {

namespace {

constexpr int kColumnWidth = 300;
// The widest the column grows for a technical detail's longest word: the width
// of the error pane's card, which shows the same details.
constexpr int kDetailColumnWidth = 460;

QString colourRule(const char *colour)
{
    return QStringLiteral("QLabel { color: %1; }").arg(QLatin1String(colour));
}

QLabel *themedIcon(const QString &path, const char *(*colour)(), int box, int size, QWidget *parent)
{
    auto *icon = new QLabel(parent);
    icon->setFixedSize(box, box);
    icon->setAlignment(Qt::AlignCenter);
    auto render = [icon, path, colour, size] {
        icon->setPixmap(icons::pixmap(path, QColor::fromString(QLatin1String(colour())), QSize(size, size)));
    };
    render();
    theme::onAppearanceChanged(icon, render);
    return icon;
}

// A technical detail is mostly an address or a path, one long word: it may
// break after its separators where it is wider than the column.
QString breakableDetail(const QString &detail, const QFontMetrics &metrics, int width)
{
    QString text;
    for (const QString &word : detail.split(u' ')) {
        if (!text.isEmpty())
            text += u' ';
        if (metrics.horizontalAdvance(word) <= width) {
            text += word;
            continue;
        }
        for (const QChar c : word) {
            text += c;
            if (c == u'/' || c == u'?' || c == u'&' || c == u'=')
                text += QChar(0x200B); // zero width space: a break, nothing to see
        }
    }
    return text;
}

int widestWord(const QString &text, const QFontMetrics &metrics)
{
    int widest = 0;
    for (const QString &word : text.split(u' '))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return widest;
}

} // namespace

QWidget *PlaylistDetailPage::buildSummaryPane()
{
    auto *pane = new QWidget(m_stack);
    auto *layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch(1);

    auto *column = new QWidget(pane);
    column->setFixedWidth(kColumnWidth);
    auto *col = new QVBoxLayout(column);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);

    m_summaryIcon = new QLabel(column);
    m_summaryIcon->setObjectName(QStringLiteral("playlistSummaryIcon"));
    m_summaryIcon->setFixedSize(48, 48);
    m_summaryIcon->setAlignment(Qt::AlignCenter);
    renderSummaryIcon();
    theme::onAppearanceChanged(m_summaryIcon, [this] { renderSummaryIcon(); });
    col->addWidget(m_summaryIcon, 0, Qt::AlignHCenter);
    col->addSpacing(12);

    m_summaryTitle = new Text(QString(), Text::H3, column);
    m_summaryTitle->setObjectName(QStringLiteral("playlistSummaryTitle"));
    m_summaryTitle->setAlignment(Qt::AlignCenter);
    col->addWidget(m_summaryTitle);
    col->addSpacing(4);

    m_summaryElapsed = new Text(QString(), Text::BodyLarge, Text::Tertiary, column);
    m_summaryElapsed->setObjectName(QStringLiteral("playlistSummaryElapsed"));
    m_summaryElapsed->setAlignment(Qt::AlignCenter);
    col->addWidget(m_summaryElapsed);
    col->addSpacing(20);

    col->addWidget(new Divider(column));
    col->addSpacing(20);

    m_summaryRows = new QVBoxLayout;
    m_summaryRows->setObjectName(QStringLiteral("playlistSummaryRows"));
    m_summaryRows->setContentsMargins(0, 0, 0, 0);
    m_summaryRows->setSpacing(16);
    col->addLayout(m_summaryRows);
    col->addSpacing(20);

    m_summarySentence = new QLabel(column);
    m_summarySentence->setObjectName(QStringLiteral("playlistSummarySentence"));
    m_summarySentence->setAlignment(Qt::AlignCenter);
    m_summarySentence->setWordWrap(true);
    m_summarySentence->setTextFormat(Qt::RichText);
    m_summarySentence->setFont(typography::bodyLarge());
    theme::bindStyleSheet(m_summarySentence, [] { return colourRule(theme::current()->textTertiary); });
    col->addWidget(m_summarySentence);
    col->addSpacing(12);

    m_detailsLink = new Link(QString(), Link::Regular, column);
    m_detailsLink->setObjectName(QStringLiteral("playlistDetailsLink"));
    connect(m_detailsLink, &Link::clicked, this, &PlaylistDetailPage::openSyncChanges);
    col->addWidget(m_detailsLink, 0, Qt::AlignHCenter);

    m_summaryNote = new Text(QString(), Text::BodySmall, Text::Tertiary, column);
    m_summaryNote->setObjectName(QStringLiteral("playlistSummaryNote"));
    m_summaryNote->setAlignment(Qt::AlignCenter);
    m_summaryNote->setWordWrap(true);
    m_summaryNote->setTextFormat(Qt::PlainText);
    m_summaryNote->hide();
    // The note spans the column and centres its lines itself; an aligned item
    // would get only its one-line width hint and lose the wrapped lines.
    col->addWidget(m_summaryNote);

    // The technical text of an update that failed, as the error pane shows it;
    // it may carry a server's words: plain text only.
    m_summaryDetail = new QLabel(column);
    m_summaryDetail->setObjectName(QStringLiteral("playlistSummaryDetail"));
    m_summaryDetail->setTextFormat(Qt::PlainText);
    m_summaryDetail->setAlignment(Qt::AlignCenter);
    m_summaryDetail->setWordWrap(true);
    m_summaryDetail->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_summaryDetail->setFont(typography::mono13());
    theme::bindStyleSheet(m_summaryDetail, [] { return colourRule(theme::current()->textMuted); });
    m_summaryDetail->setContentsMargins(0, 8, 0, 0);
    m_summaryDetail->hide();
    col->addWidget(m_summaryDetail);
    col->addSpacing(16);

    m_continueButton = new Button(QString(), Button::Primary, Button::Medium, column);
    m_continueButton->setObjectName(QStringLiteral("playlistContinueButton"));
    m_continueButton->setMinimumWidth(180);
    connect(m_continueButton, &Button::clicked, this, &PlaylistDetailPage::continueFromSummary);
    col->addWidget(m_continueButton, 0, Qt::AlignHCenter);
    // A kept catalogue whose file is damaged: the note names Reload cache, and
    // the button does it (the stored channels still open with Continue).
    m_summaryReloadButton = new Button(QString(), Button::Outline, Button::Medium, column);
    m_summaryReloadButton->setObjectName(QStringLiteral("playlistSummaryReloadCacheButton"));
    m_summaryReloadButton->setMinimumWidth(180);
    m_summaryReloadButton->hide();
    connect(m_summaryReloadButton, &Button::clicked, this, &PlaylistDetailPage::requestCacheReload);
    col->addSpacing(8);
    col->addWidget(m_summaryReloadButton, 0, Qt::AlignHCenter);
    col->addSpacing(12);

    layout->addWidget(column, 0, Qt::AlignHCenter);
    layout->addStretch(2);
    return pane;
}

QWidget *PlaylistDetailPage::buildSummaryRow(const QString &iconPath, const QString &title, const QString &totalText,
                                             const storage::SyncTypeDiff &diff)
{
    auto *row = new QWidget;
    row->setMinimumHeight(28);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    layout->addWidget(themedIcon(
                          iconPath, []() -> const char * { return theme::current()->textTertiary; }, 26, 20, row),
                      0, Qt::AlignVCenter);
    layout->addSpacing(4);
    layout->addWidget(new Text(title, Text::BodyStrong, row), 0, Qt::AlignVCenter);
    layout->addStretch(1);

    const QLocale locale;
    if (!diff.added.isEmpty()) {
        auto *badge = new Badge(locale.toString(diff.added.size()), Badge::Success, row);
        badge->setIcon(QStringLiteral(":/icons/plus.svg"));
        layout->addWidget(badge, 0, Qt::AlignVCenter);
        layout->addSpacing(4);
    }
    if (!diff.removed.isEmpty()) {
        auto *badge = new Badge(locale.toString(diff.removed.size()), Badge::Error, row);
        badge->setIcon(QStringLiteral(":/icons/minus.svg"));
        layout->addWidget(badge, 0, Qt::AlignVCenter);
        layout->addSpacing(4);
    }

    // The total with its noun is one translated plural text; English keeps the
    // plural even for one, as the noun names a column rather than counts.
    auto *count = new QLabel(totalText, row);
    count->setTextFormat(Qt::PlainText);
    count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    count->setFont(typography::numeric13());
    theme::bindStyleSheet(count, [] { return colourRule(theme::current()->textPrimary); });
    layout->addWidget(count, 0, Qt::AlignVCenter);
    return row;
}

void PlaylistDetailPage::renderSummaryIcon()
{
    const bool updated = m_summaryOutcome == app::PlaylistSession::Outcome::Updated;
    const theme::Theme *t = theme::current();
    m_summaryIcon->setPixmap(
        icons::pixmap(updated ? QStringLiteral(":/icons/circle-check.svg") : QStringLiteral(":/icons/circle-alert.svg"),
                      QColor::fromString(QLatin1String(updated ? t->success : t->warning)), QSize(48, 48)));
}

QString PlaylistDetailPage::summaryTitle() const
{
    using Outcome = app::PlaylistSession::Outcome;
    switch (m_summaryOutcome) {
    case Outcome::Updated: break;
    case Outcome::TakenUnconfirmed:
    case Outcome::TakenChanged: return tr("Playlist not yet confirmed");
    case Outcome::KeptRefusedCheck:
    case Outcome::KeptCopiesDiffered:
    case Outcome::KeptSecondCut:
    case Outcome::KeptUpdateFailed: return tr("Stored channels kept");
    case Outcome::UpdateUnfinished: return tr("Playlist not fully updated");
    case Outcome::KeptDamaged: return tr("Playlist cache damaged");
    }
    return tr("Playlist updated");
}

QString PlaylistDetailPage::outcomeNote() const
{
    using Outcome = app::PlaylistSession::Outcome;
    switch (m_summaryOutcome) {
    case Outcome::Updated: break;
    case Outcome::TakenUnconfirmed:
        return tr("The provider refused the second download that confirms the playlist arrived whole, so it opens as "
                  "it came. A later update confirms or replaces it.");
    case Outcome::TakenChanged:
        return tr("The playlist changed between the two downloads that confirm it arrived whole, so it opens as it "
                  "came. A later update confirms or replaces it.");
    case Outcome::KeptRefusedCheck:
        return tr("The provider refused the second download that confirms the playlist arrived whole, so your "
                  "stored channels were kept. Open the playlist again later to update it.");
    case Outcome::KeptCopiesDiffered:
        return tr("Two downloads of the playlist differed, so it may have been cut off, and your stored channels "
                  "were kept. Open the playlist again later to update it.");
    case Outcome::KeptSecondCut:
        return tr("The second download, which confirms that the playlist arrived whole, was cut off before the end, "
                  "so your stored channels were kept. Open the playlist again later to update it.");
    case Outcome::KeptUpdateFailed:
    case Outcome::UpdateUnfinished:
    case Outcome::KeptDamaged: return m_summaryReason; // what failed, in the session's words
    }
    return QString();
}

void PlaylistDetailPage::showSyncSummary(const storage::SyncContentDiff &diff, qlonglong elapsedMs, bool isXtreamKind,
                                         storage::PlaylistDb::ContentCountsByType before,
                                         storage::PlaylistDb::ContentCountsByType after)
{
    m_lastDiff = diff;
    m_elapsedMs = elapsedMs;
    m_summaryXtream = isXtreamKind;
    m_countsBefore = before;
    m_countsAfter = after;
    m_hasSummary = true;
    fillSummary();
    setState(State::Summary);
}

void PlaylistDetailPage::fillSummary()
{
    const bool damaged = m_summaryOutcome == app::PlaylistSession::Outcome::KeptDamaged;
    m_summaryReloadButton->setVisible(damaged || m_session->failureCause() == storage::WriteFailure::Cause::Damaged);
    m_summaryTitle->setText(summaryTitle());
    renderSummaryIcon();
    human::clearLayout(m_summaryRows);
    const storage::SyncTypeDiff none;
    if (m_summaryXtream) {
        m_summaryRows->addWidget(buildSummaryRow(QStringLiteral(":/icons/tv.svg"), tr("Live TV"),
                                                 tr("%Ln channels", nullptr, m_countsAfter.liveStreams),
                                                 m_lastDiff.live));
        m_summaryRows->addWidget(buildSummaryRow(QStringLiteral(":/icons/film.svg"), tr("Movies"),
                                                 tr("%Ln movies", nullptr, m_countsAfter.vodStreams),
                                                 m_lastDiff.movies));
        m_summaryRows->addWidget(buildSummaryRow(QStringLiteral(":/icons/monitor-play.svg"), tr("Series"),
                                                 tr("%Ln series", nullptr, m_countsAfter.series), m_lastDiff.series));
    } else {
        m_summaryRows->addWidget(buildSummaryRow(QStringLiteral(":/icons/folders.svg"), tr("Categories"),
                                                 tr("%Ln categories", nullptr, m_countsAfter.liveCategories), none));
        m_summaryRows->addWidget(buildSummaryRow(QStringLiteral(":/icons/tv.svg"), tr("Channels"),
                                                 tr("%Ln channels", nullptr, m_countsAfter.m3uChannels), none));
    }
    // Large counts and badges do not fit beside each other in the column's usual
    // width, nor does the heading in some languages: the column grows for them
    // rather than cutting numbers or words.
    int columnWidth = std::max(kColumnWidth, m_summaryTitle->fontMetrics().horizontalAdvance(m_summaryTitle->text()));
    for (int i = 0; i < m_summaryRows->count(); ++i) {
        if (QWidget *row = m_summaryRows->itemAt(i)->widget())
            columnWidth = std::max(columnWidth, row->minimumSizeHint().width());
    }
    const QString detail = m_summaryOutcome == app::PlaylistSession::Outcome::KeptUpdateFailed
                                   || m_summaryOutcome == app::PlaylistSession::Outcome::UpdateUnfinished || damaged
                               ? human::redactCredentials(m_summaryTechnical.trimmed())
                               : QString();
    const QFontMetrics detailMetrics(m_summaryDetail->font());
    columnWidth = std::max(columnWidth, std::min(widestWord(detail, detailMetrics), kDetailColumnWidth));
    m_summaryRows->parentWidget()->setFixedWidth(columnWidth);
    // The column sits centred in the pane, whose layout asks it for its height at
    // the pane's width: a note of several lines would get the height of fewer.
    // It spans the column, so its height at that width is known here.
    const auto showNote = [this, columnWidth](const QString &text) {
        m_summaryNote->setText(text);
        m_summaryNote->setMinimumHeight(m_summaryNote->heightForWidth(columnWidth));
        m_summaryNote->show();
    };

    const bool isNew = m_summaryXtream ? (m_countsBefore.liveStreams == 0 && m_countsBefore.vodStreams == 0
                                          && m_countsBefore.series == 0)
                                       : m_countsBefore.m3uChannels == 0;
    // Number and unit as the interface language writes them ("4.9s", "4,9 s"); the
    // process keeps the C locale for numbers, so the language names the locale.
    const QLocale language(i18n::currentLanguage());
    m_summaryElapsed->setText(
        tr("%1s", "the time the sync took, in seconds").arg(language.toString(double(m_elapsedMs) / 1000.0, 'f', 1)));
    // A damaged file was not synced: there is no time to tell.
    m_summaryElapsed->setVisible(!damaged);

    // A catalogue kept, or taken without a second copy to confirm it: the note
    // says so, in place of the changes (there are none, or only a first list's).
    m_summaryDetail->setText(breakableDetail(detail, detailMetrics, columnWidth));
    m_summaryDetail->setMinimumHeight(detail.isEmpty() ? 0 : m_summaryDetail->heightForWidth(columnWidth));
    m_summaryDetail->setVisible(!detail.isEmpty());
    const QString why = outcomeNote();
    if (!why.isEmpty()) {
        m_summarySentence->hide();
        m_detailsLink->hide();
        showNote(why);
        return;
    }
    if (!m_summaryXtream || isNew) {
        m_summarySentence->hide();
        m_detailsLink->hide();
        m_summaryNote->hide();
        return;
    }
    const bool changed = m_lastDiff.hasChanges();
    if (changed) {
        m_summarySentence->setText(buildSummarySentence(m_lastDiff));
        m_summarySentence->show();
    } else {
        m_summarySentence->hide();
    }
    m_detailsLink->setVisible(m_lastDiff.isListable());
    if (changed && !m_lastDiff.isListable()) {
        showNote(tr("Too many changes to list individually (%L1 total).").arg(m_lastDiff.totalChanges()));
    } else {
        m_summaryNote->hide();
    }
}

QString PlaylistDetailPage::buildSummarySentence(const storage::SyncContentDiff &diff)
{
    // Each count with its noun is one translated text, so every language chooses
    // its own plural form; one item has a text of its own, as English needs.
    struct Kind {
        const storage::SyncTypeDiff *part;
        QString (*text)(int count);
    };
    const Kind kinds[] = {
        {&diff.live, [](int n) { return n == 1 ? tr("1 channel") : tr("%Ln channels", nullptr, n); }},
        {&diff.movies, [](int n) { return n == 1 ? tr("1 movie") : tr("%Ln movies", nullptr, n); }},
        {&diff.series, [](int n) { return n == 1 ? tr("1 series") : tr("%Ln series", nullptr, n); }},
    };
    QList<SummaryPart> added;
    QList<SummaryPart> removed;
    for (const Kind &kind : kinds) {
        const int addedCount = int(kind.part->added.size());
        const int removedCount = int(kind.part->removed.size());
        if (addedCount > 0)
            added.append({addedCount, kind.text(addedCount)});
        if (removedCount > 0)
            removed.append({removedCount, kind.text(removedCount)});
    }

    const QLocale locale;
    const theme::Theme *t = theme::current();
    const QString addedText = joinSummaryParts(locale, added, t->success);
    const QString removedText = joinSummaryParts(locale, removed, t->error);
    if (!added.isEmpty() && !removed.isEmpty())
        return tr("Since the last update, %1 added and %2 removed.").arg(addedText, removedText);
    if (!added.isEmpty())
        return tr("Since the last update, %1 added.").arg(addedText);
    if (!removed.isEmpty())
        return tr("Since the last update, %1 removed.").arg(removedText);
    return QString();
}

QString PlaylistDetailPage::joinSummaryParts(const QLocale &locale, const QList<SummaryPart> &parts, const char *colour)
{
    // The count inside each translated part is set off in colour; the list is
    // joined by the words of the interface language ("a, b and c"), as the
    // process's default locale is C for numbers.
    QStringList texts;
    for (const SummaryPart &part : parts) {
        QString text = part.noun.toHtmlEscaped();
        const QString number = locale.toString(part.count);
        const qsizetype at = text.indexOf(number);
        if (at >= 0)
            text.replace(at, number.size(),
                         QStringLiteral("<span style='color:%1;'><b>%2</b></span>").arg(QLatin1String(colour), number));
        texts.append(text);
    }
    QString language = i18n::currentLanguage();
    language.replace(QLatin1Char('-'), QLatin1Char('_'));
    return QLocale(language).createSeparatedList(texts);
}

void PlaylistDetailPage::openSyncChanges()
{
    if (!m_session->isXtreamKind() || !m_lastDiff.isListable())
        return;
    qCDebug(logger::lcPlaylists()).noquote() << QStringLiteral("sync changes dialog opening");
    // Held by a guard rather than on the stack: should the page go while the
    // dialog's loop runs, its parent deletes the dialog and nothing is freed twice.
    QPointer<SyncChangesDialog> dialog = new SyncChangesDialog(this);
    dialog->populate(m_lastDiff);
    dialog->exec();
    delete dialog.data();
}

void PlaylistDetailPage::retranslateSummary()
{
    if (m_summaryTitle)
        m_summaryTitle->setText(summaryTitle());
    if (m_detailsLink)
        m_detailsLink->setText(tr("View details"));
    if (m_continueButton)
        m_continueButton->setText(tr("Continue"));
    if (m_summaryReloadButton)
        m_summaryReloadButton->setText(tr("Reload cache"));
    if (m_hasSummary)
        fillSummary();
}

} // namespace xui
