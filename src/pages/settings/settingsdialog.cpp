/*
 * Builds the settings dialog and moves values between its controls and the stored settings. A
 * sidebar list picks the pane shown in a stack, and a footer cancels or applies. Loading fills the
 * controls and keeps copies of some values; Apply compares the controls with these copies to find
 * changes and the need for a restart, and puts the copies back if a write failed. Control signals
 * enable Apply through a dirty flag, held off by a loading flag while code fills the controls.
 * Loading runs at construction, then again on the first show after a change of parent or a close.
 */
#include "pages/settings/settingsdialog.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QScrollArea>
#include <QSettings>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "i18n/i18n.h"
#include "imagecache/service.h"
#include "logger/logger.h"
#include "pages/settings/settingsdialog_p.h"
#include "platform/platform.h"
#include "player/engine/engineconfig.h"
#include "settings/generalgroup.h"
#include "settings/keys.h"
#include "settings/settingsfile.h"
#include "theme/accent.h"
#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/button.h"
#include "xui/colorschemepicker.h"
#include "xui/dialogheader.h"
#include "xui/layerhost.h"
#include "xui/divider.h"
#include "xui/gappedcombobox.h"
#include "xui/iconbutton.h"
#include "xui/infopopover.h"
#include "xui/keyvalueeditor.h"
#include "xui/messagedialog.h"
#include "xui/screenshotbus.h"
#include "xui/section.h"
#include "xui/text.h"
#include "xui/textfield.h"
#include "xui/toast.h"
#include "xui/toggleswitch.h"

namespace xui {

namespace {

// The width is fixed, so the 200 px sidebar leaves 560 px for the pane beside it.
constexpr int kDialogWidth = 760;
constexpr int kDialogMinimumHeight = 560;
constexpr int kSidebarWidth = 200;
constexpr int kNavItemHeight = 36;
constexpr int kNavIconSide = 16;
// With the footer's 12 px margins above and below, 56 px leaves 32 px for the buttons.
constexpr int kFooterHeight = 56;
constexpr int kCornerRadius = 12;
constexpr int kComboMinimumHeight = 36;
constexpr int kComboPopupGap = 6;
// Shared by the row margins and the divider inset, so that the dividers line up with the row's
// text and control.
constexpr int kRowInset = 20;
// A 12 px icon in a 14 px button leaves 1 px on each side.
constexpr int kSettingsDialogInfoButtonSide = 14;
constexpr int kSettingsDialogInfoIconSize = 12;
constexpr int kSettingsDialogToastMs = 3000;
// Milliseconds between a successful restart call and this process's quit.
constexpr int kSettingsDialogQuitDelayMs = 200;

QString colour(const char *value)
{
    return QLatin1String(value);
}

QString dialogStyleSheet()
{
    const theme::Theme *t = theme::current();
    // The three-colour arg() fills %1 to %3 in one go and the second call fills %4, the lowest
    // marker left. A marker used twice, such as %2 for both borders, is replaced in both places.
    // Only the bottom corners are rounded, since the footer is the last widget in the dialog.
    return QStringLiteral("QWidget#SettingsFooter {  background: %1;  border-top: 1px solid %2;"
                          "  border-bottom-left-radius: %4px;  border-bottom-right-radius: %4px;}"
                          "QWidget#SettingsSidebar {  background: %3;  border-right: 1px solid %2;}")
        .arg(colour(t->windowBg), colour(t->border), colour(t->sidebarBg))
        .arg(kCornerRadius);
}

QString navListStyleSheet()
{
    const theme::Theme *t = theme::current();
    const theme::Accent accent = t->accent(theme::currentScheme());
    // Each single arg() replaces the lowest marker still present, so the order of the calls
    // decides which value lands where: 8 and 12 become the padding, then the text colour, then 8
    // the radius and 2 the margin. The last call fills %6 to %9 together. A new marker in the text
    // means a new argument at the same position in the chain.
    return QStringLiteral("QListWidget { background: transparent; border: none; outline: 0; }"
                          "QListWidget::item {  padding: %1px %2px;  color: %3;  border-radius: %4px;  margin: %5px 0;}"
                          "QListWidget::item:hover {  background: %6;  color: %7;}"
                          "QListWidget::item:selected {  background: %8;  color: %9;}")
        .arg(8)
        .arg(12)
        .arg(colour(t->textPrimary))
        .arg(8)
        .arg(2)
        .arg(colour(t->chromeBg), colour(t->textPrimary), colour(accent.subtle), colour(accent.base));
}

QString labelStyleSheet(const char *enabled, const char *disabled)
{
    // The disabled colour takes effect when the label or a widget above it is disabled, so greying
    // a whole row needs no new style sheet.
    return QStringLiteral("QLabel { color: %1; background: transparent; }QLabel:disabled { color: %2; }")
        .arg(colour(enabled), colour(disabled));
}

// The first item whose data is the value, else fallback (clamped into the list).
void selectByData(QComboBox *box, const QVariant &data, int fallback)
{
    if (!box)
        return;
    // findData() gives -1 when nothing matches. With three items a fallback of 5 becomes index 2;
    // with an empty list the result is -1, which selects nothing.
    int index = box->findData(data);
    if (index < 0)
        index = qMin(fallback, box->count() - 1);
    box->setCurrentIndex(index);
}

QString currentData(const QComboBox *box)
{
    // Empty both for a missing box and for a box with no item selected, so callers can compare the
    // result without a null check.
    return box ? box->currentData().toString() : QString();
}

} // namespace

// Wraps the text in direction marks when the current language is written from right to left, so
// that a value made of Latin letters and digits is laid out as a right-to-left run and not by its
// own first letter. For other languages the text comes back unchanged.
QString detail::inLanguageDirection(const QString &text)
{
    if (QLocale(i18n::currentLanguage()).textDirection() != Qt::RightToLeft)
        return text;
    return QChar(0x2067) + text + QChar(0x2069); // right-to-left isolate ... pop directional isolate
}

void styleSettingsCombo(QComboBox *box)
{
    if (!box)
        return;
    // The popup list is a widget of its own, so it is given the font as well as the box.
    const auto applyFont = [box] {
        box->setFont(typography::body());
        box->view()->setFont(typography::body());
    };
    // Set once for now; the registration on the next line covers later changes of appearance.
    applyFont();
    theme::onAppearanceChanged(box, applyFont);
    box->setMinimumHeight(kComboMinimumHeight);
    // The gap exists only on GappedComboBox; a plain QComboBox gets the font and the height alone.
    if (auto *gapped = qobject_cast<GappedComboBox *>(box))
        gapped->setPopupGap(kComboPopupGap);
}

SettingsDialog::SettingsDialog(QWidget *parent)
    : SettingsDialog(parent, Options())
{
}

// The order matters: buildFrame() creates the controls, and loadSettings() comes last because it
// skips any control that does not exist yet, which would then stay without its stored value.
SettingsDialog::SettingsDialog(QWidget *parent, const Options &options)
    : LayerWidget(parent)
    , m_options(options)
{
    // Built ahead of its first opening (the main window's pre-warm): parked on the
    // window's layer host before the controls exist, so that they are styled once here
    // and not all again, with the language list's flags drawn anew, as it first opens.
    if (LayerHost *host = LayerHost::hostFor(parent))
        host->park(this);
    buildFrame();
    // Styled and filled now, ahead, not as it first opens: a few hundred controls under
    // style sheets, and the rows of the stored libVLC parameters. Opening loads the
    // settings again and changes only what differs.
    ensurePolished();
    loadSettings();
}

SettingsDialog::~SettingsDialog() = default;

// Puts the header, the body (sidebar and pane stack) and the footer into one column, then connects
// the change signals. Controls are created by the build...Pane() calls, so whatever uses them has
// to come after those.
void SettingsDialog::buildFrame()
{
    setObjectName(QStringLiteral("SettingsDialog"));
    setWindowTitle(tr("Settings"));
    theme::bindStyleSheet(this, dialogStyleSheet);
    setFixedWidth(kDialogWidth);
    setMinimumHeight(kDialogMinimumHeight);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    m_dialogHeader = new DialogHeader(this);
    m_dialogHeader->setIcon(QStringLiteral(":/icons/settings.svg"));
    m_dialogHeader->setTitle(tr("Settings"));
    connect(m_dialogHeader, &DialogHeader::closeRequested, this, &LayerWidget::reject);
    m_dragHandle = m_dialogHeader;
    root->addWidget(m_dialogHeader);

    auto *body = new QWidget(this);
    auto *bodyLayout = new QHBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->setSpacing(0);

    auto *sidebar = new QWidget(body);
    sidebar->setObjectName(QStringLiteral("SettingsSidebar"));
    // Lets the SettingsSidebar rule of dialogStyleSheet() paint the background and border of this
    // plain QWidget.
    sidebar->setAttribute(Qt::WA_StyledBackground);
    sidebar->setFixedWidth(kSidebarWidth);
    auto *sidebarLayout = new QVBoxLayout(sidebar);
    sidebarLayout->setContentsMargins(12, 16, 12, 16);
    sidebarLayout->setSpacing(0);

    m_navList = new QListWidget(sidebar);
    m_navList->setObjectName(QStringLiteral("SettingsNav"));
    m_navList->setFrameShape(QFrame::NoFrame);
    m_navList->setSelectionMode(QAbstractItemView::SingleSelection);
    // The list takes no keyboard focus, neither by click nor by Tab; the row changes by mouse or
    // through openPane().
    m_navList->setFocusPolicy(Qt::NoFocus);
    m_navList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_navList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_navList->setIconSize(QSize(kNavIconSide, kNavIconSide));
    m_navList->setFont(typography::bodyStrong());
    theme::bindStyleSheet(m_navList, navListStyleSheet);
    // The row number is used directly as the pane index, so these items and the addWidget() calls
    // on the stack below must keep the same order: General is 0, Parental control is 4.
    // QT_TRANSLATE_NOOP marks the English text for extraction without translating it; addNavItem()
    // needs that source text.
    addNavItem(QT_TRANSLATE_NOOP("xui::SettingsDialog", "General"), QStringLiteral(":/icons/settings.svg"));
    addNavItem(QT_TRANSLATE_NOOP("xui::SettingsDialog", "Appearance"), QStringLiteral(":/icons/palette.svg"));
    addNavItem(QT_TRANSLATE_NOOP("xui::SettingsDialog", "Cache"), QStringLiteral(":/icons/database.svg"));
    addNavItem(QT_TRANSLATE_NOOP("xui::SettingsDialog", "Playback"), QStringLiteral(":/icons/monitor-play.svg"));
    addNavItem(QT_TRANSLATE_NOOP("xui::SettingsDialog", "Parental control"), QStringLiteral(":/icons/lock.svg"));
    // The icons are pixmaps already drawn in a theme colour, which a new style sheet cannot
    // recolour, so they are drawn again.
    theme::onAppearanceChanged(m_navList, [this] { renderNavIcons(); });
    sidebarLayout->addWidget(m_navList, 1);
    bodyLayout->addWidget(sidebar, 0);

    m_paneStack = new QStackedWidget(body);
    // Same order as the navigation items above; a pane inserted in one place only would shift the
    // ones after it.
    m_paneStack->addWidget(buildGeneralPane());
    m_paneStack->addWidget(buildAppearancePane());
    m_paneStack->addWidget(buildCachePane());
    m_paneStack->addWidget(buildPlaybackPane());
    m_paneStack->addWidget(buildParentalPane());
    bodyLayout->addWidget(m_paneStack, 1);
    // Connected before the first row is selected, so the stack follows the list from the start.
    // This connection is also how openPane() reaches the stack.
    connect(m_navList, &QListWidget::currentRowChanged, m_paneStack, &QStackedWidget::setCurrentIndex);
    m_navList->setCurrentRow(0);
    root->addWidget(body, 1);

    auto *footer = new QWidget(this);
    footer->setObjectName(QStringLiteral("SettingsFooter"));
    footer->setAttribute(Qt::WA_StyledBackground);
    footer->setFixedHeight(kFooterHeight);
    auto *footerLayout = new QHBoxLayout(footer);
    footerLayout->setContentsMargins(24, 12, 24, 12);
    footerLayout->setSpacing(8);
    footerLayout->addStretch();
    m_cancelButton = new Button(tr("Cancel"), Button::Outline, Button::Small, footer);
    m_applyButton = new Button(tr("Apply"), Button::Primary, Button::Small, footer);
    m_applyButton->setDefault(true);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_applyButton->setObjectName(QStringLiteral("applyButton"));
    footerLayout->addWidget(m_cancelButton);
    footerLayout->addWidget(m_applyButton);
    root->addWidget(footer, 0);

    connect(m_cancelButton, &QPushButton::clicked, this, &LayerWidget::reject);
    connect(m_applyButton, &QPushButton::clicked, this, &SettingsDialog::applySettings);

    // Needs the panes built, as it connects the controls that exist at this moment. The values are
    // loaded later with m_loading set, so they do not count as edits.
    connectChangeTracking();
    m_applyButton->setEnabled(false);
    // The same pass that a language change runs; it also fills the theme and language boxes.
    retranslateUi();
    i18n::onLanguageChanged(this, [this] { retranslateUi(); });
}

// Keeps the icon path under UserRole and the English source text under UserRole + 1, so that
// renderNavIcons() and retranslateUi() can rebuild the item from its own data without a second
// table.
void SettingsDialog::addNavItem(const char *name, const QString &iconPath)
{
    auto *item = new QListWidgetItem(m_navList);
    // The leading space sets the text off from the icon; retranslateUi() has to add the same one.
    item->setText(QLatin1Char(' ') + tr(name));
    item->setData(Qt::UserRole, iconPath);
    item->setData(Qt::UserRole + 1, QString::fromLatin1(name));
    item->setData(Qt::DecorationRole, icons::pixmap(iconPath, theme::parseColor(theme::current()->textTertiary),
                                                    QSize(kNavIconSide, kNavIconSide)));
    // Only the height matters here, as rows in a vertical list stretch to the width of the view.
    item->setSizeHint(QSize(0, kNavItemHeight));
}

void SettingsDialog::renderNavIcons()
{
    // Must use the same colour and size as addNavItem(), or the icons would change their look
    // after the first theme change.
    const QColor tint = theme::parseColor(theme::current()->textTertiary);
    for (int i = 0; i < m_navList->count(); ++i) {
        QListWidgetItem *item = m_navList->item(i);
        const QString path = item->data(Qt::UserRole).toString();
        if (!path.isEmpty())
            item->setData(Qt::DecorationRole, icons::pixmap(path, tint, QSize(kNavIconSide, kNavIconSide)));
    }
}

// Selects a pane by its row. A row outside the list is ignored: with the five items of
// buildFrame(), -1 and 5 do nothing. Setting the list's row is enough, since the stack follows its
// signal.
void SettingsDialog::openPane(int row)
{
    if (!m_navList || row < 0 || row >= m_navList->count())
        return;
    qCDebug(logger::lcUi).noquote() << QStringLiteral("open pane row=%1").arg(row);
    m_navList->setCurrentRow(row);
}

// Gives -1 while the stack has not been created.
int SettingsDialog::currentPane() const
{
    return m_paneStack ? m_paneStack->currentIndex() : -1;
}

// Replaces the client whose parental e-mail answers the dialog listens to. Passing the same client
// again returns early and so keeps the pending requests; passing null detaches the old one and
// connects nothing.
void SettingsDialog::setAccountClient(ApiClient *client)
{
    if (m_accountClient == client)
        return;
    // Drops every connection from the old client to this dialog, so a late answer from it cannot
    // arrive after the switch.
    if (m_accountClient)
        disconnect(m_accountClient, nullptr, this, nullptr);
    m_accountClient = client;
    // Requests of the previous client will never be answered through the new one.
    m_pendingParentalEmails.clear();
    if (client)
        connect(client, &ApiClient::parentalPasswordEmailAnswered, this, &SettingsDialog::onParentalEmailAnswered);
}

// Adds one settings row, with the title and optional description on the left and the control on
// the right. The source strings are kept as raw pointers in m_rowTexts for retranslateUi(), so the
// caller has to pass literals or other text that outlives the dialog. The layout should already
// belong to a widget, because that widget becomes the row's parent.
void SettingsDialog::addRow(QVBoxLayout *layout, const char *title, const char *description, QWidget *control,
                            bool divider, const char *info)
{
    const auto translated = [](const char *source) { return source ? tr(source) : QString(); };
    QWidget *parent = layout->parentWidget();

    if (divider) {
        auto *line = new Divider(parent);
        line->setInset(kRowInset);
        layout->addWidget(line);
    }

    auto *row = new QWidget(parent);
    row->setObjectName(QStringLiteral("SettingsRow"));
    row->setAttribute(Qt::WA_StyledBackground);
    // Selected by object name, so that the transparent background applies to the row itself and is
    // not inherited by the labels and the control inside it.
    row->setStyleSheet(QStringLiteral("QWidget#SettingsRow { background: transparent; }"));
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(kRowInset, 12, kRowInset, 12);
    rowLayout->setSpacing(16);

    auto *textColumn = new QWidget(row);
    auto *textLayout = new QVBoxLayout(textColumn);
    textLayout->setContentsMargins(0, 0, 0, 0);
    textLayout->setSpacing(2);

    RowTexts texts;
    texts.titleSource = title;
    // An empty string is stored as null, so the code below and retranslateUi() need to test only
    // the pointer.
    texts.descriptionSource = (description && *description) ? description : nullptr;
    texts.infoSource = (info && *info) ? info : nullptr;

    texts.title = new QLabel(translated(title), textColumn);
    texts.title->setFont(typography::bodyStrong());
    theme::bindStyleSheet(
        texts.title, [] { return labelStyleSheet(theme::current()->textPrimary, theme::current()->textDisabled); });

    // With an info text the title shares a line with a small button. The label then moves from the
    // text column into that line, and the stretch at the end keeps the button next to the title.
    if (texts.infoSource) {
        auto *titleLine = new QWidget(textColumn);
        auto *titleLayout = new QHBoxLayout(titleLine);
        titleLayout->setContentsMargins(0, 0, 0, 0);
        titleLayout->setSpacing(4);
        texts.title->setParent(titleLine);
        titleLayout->addWidget(texts.title);
        texts.info = new IconButton(titleLine);
        texts.info->setButtonSize(kSettingsDialogInfoButtonSide);
        texts.info->setChromeVariant(0);
        texts.info->setSvgIcon(QStringLiteral(":/icons/info.svg"), kSettingsDialogInfoIconSize,
                               [] { return theme::parseColor(theme::current()->textMuted); });
        texts.info->setToolTip(tr("Show info"));
        InfoPopover::attach(texts.info, translated(texts.infoSource));
        titleLayout->addWidget(texts.info);
        titleLayout->addStretch();
        textLayout->addWidget(titleLine);
    } else {
        textLayout->addWidget(texts.title);
    }

    if (texts.descriptionSource) {
        texts.description = new QLabel(translated(texts.descriptionSource), textColumn);
        // Wrapping lets a long description grow downwards in the fixed dialog width and not push
        // the control aside.
        texts.description->setWordWrap(true);
        texts.description->setFont(typography::bodySmall());
        theme::bindStyleSheet(texts.description, [] {
            return labelStyleSheet(theme::current()->textTertiary, theme::current()->textMuted);
        });
        textLayout->addWidget(texts.description);
    }

    rowLayout->addWidget(textColumn, 1);
    if (control) {
        // The control becomes a child of the row, so disabling the row greys its labels and blocks
        // the control together.
        control->setParent(row);
        rowLayout->addWidget(control, 0, Qt::AlignVCenter);
    }
    layout->addWidget(row);
    // Stored last, once the label and button pointers are filled in; a row left out here would
    // keep its old language.
    m_rowTexts.append(texts);
}

// Wraps a pane in a vertical scroll area. The area takes ownership of the content, and is itself
// returned without a parent, so the caller has to place it in a layout or stack.
QWidget *SettingsDialog::makeScrollPane(QWidget *content)
{
    auto *area = new QScrollArea;
    // The content follows the width of the area, so descriptions wrap and the horizontal scroll
    // bar can stay off.
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    theme::bindStyleSheet(area, []() -> QString {
        return QStringLiteral("QScrollArea { background: transparent; border: none; }")
               + theme::subtleScrollBarStyleSheet();
    });
    area->viewport()->setAutoFillBackground(false);

    content->setObjectName(QStringLiteral("SettingsPane"));
    content->setAttribute(Qt::WA_StyledBackground);
    theme::bindStyleSheet(content, [] {
        return QStringLiteral("QWidget#SettingsPane { background: %1; }").arg(colour(theme::current()->windowBg));
    });
    area->setWidget(content);
    return area;
}

// Creates a combo box without a parent; addRow() gives it one when the box is passed as its
// control. The event filter set here is what brings the box's wheel events to eventFilter().
QComboBox *SettingsDialog::makeCombo(const char *objectName)
{
    auto *box = new GappedComboBox;
    box->setObjectName(QLatin1String(objectName));
    box->setCursor(Qt::PointingHandCursor);
    box->setFixedWidth(detail::kComboWidth);
    box->setIconSize(QSize(detail::kComboIconSide, detail::kComboIconSide));
    theme::bindStyleSheet(box, [] { return theme::comboBoxStyleSheet(); });
    styleSettingsCombo(box);
    // The wheel guard: the wheel changes a value only once the box has the focus.
    box->setFocusPolicy(Qt::StrongFocus);
    box->installEventFilter(this);
    return box;
}

bool SettingsDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel) {
        auto *box = qobject_cast<QComboBox *>(watched);
        if (box && !box->hasFocus()) {
            // Ignored, so that it travels on to the pane's scroll area.
            event->ignore();
            // Both steps are needed: true keeps the box from changing its value, and the ignored
            // state lets Qt pass the event on to the parent. An accepted event would end here and
            // the pane would not scroll while the pointer is over a box.
            return true;
        }
    }
    return LayerWidget::eventFilter(watched, event);
}

// Called for each tracked change. Nothing happens while loadSettings() or a refill of a list sets
// values, and once the dialog is dirty Apply is enabled already.
void SettingsDialog::markDirty()
{
    if (m_loading || m_dirty)
        return;
    m_dirty = true;
    if (m_applyButton)
        m_applyButton->setEnabled(true);
}

void SettingsDialog::connectChangeTracking()
{
    // currentIndexChanged also fires when code sets the index, so code that fills these boxes has
    // to hold m_loading. The theme box and the accent picker are not connected in this method.
    for (QComboBox *box :
         {m_ramCombo, m_diskCombo, m_languageCombo, m_colorSpaceCombo, m_colorRangeCombo, m_logLevelCombo}) {
        if (box)
            connect(box, &QComboBox::currentIndexChanged, this, [this] { markDirty(); });
    }
    // Kept apart from the other boxes because a new engine also decides whether the casting row
    // can be used.
    if (m_engineCombo) {
        connect(m_engineCombo, &QComboBox::currentIndexChanged, this, [this] {
            markDirty();
            updateEngineDependentControls();
        });
    }
    for (ToggleSwitch *toggle :
         {m_closeToTrayToggle, m_confirmQuitToggle, m_singleInstanceToggle, m_screenshotToggle, m_castToggle}) {
        if (toggle)
            connect(toggle, &ToggleSwitch::toggled, this, [this] { markDirty(); });
    }
    if (m_globalParamsEditor)
        connect(m_globalParamsEditor, &KeyValueEditor::changed, this, [this] { markDirty(); });
}

// Looks only at the first character of the engine box's data. The row stays enabled when there is
// no engine box or no selection. Greying the row leaves the toggle's value alone, and
// applySettings() still reads it.
void SettingsDialog::updateEngineDependentControls()
{
    if (!m_castRow)
        return;
    // Casting is not offered with a 2.x engine.
    m_castRow->setEnabled(!m_engineCombo || !currentData(m_engineCombo).startsWith(QLatin1Char('2')));
}

bool SettingsDialog::event(QEvent *event)
{
    // Moving to another parent counts as a new opening, so the next show reads the settings again.
    if (event->type() == QEvent::ParentChange)
        m_loadOnShow = true;
    return LayerWidget::event(event);
}

// Loads before the base class handles the show, and only when the flag was set by a close or a new
// parent. Coming back from under another layer or from a minimised window therefore keeps the
// edits.
void SettingsDialog::showEvent(QShowEvent *event)
{
    if (m_loadOnShow) {
        m_loadOnShow = false;
        loadSettings();
    }
    LayerWidget::showEvent(event);
}

// The counterpart of showEvent(): edits given up with Cancel must not be there at the next
// opening.
void SettingsDialog::hideEvent(QHideEvent *event)
{
    // Hidden off the stack is closed: the next show opens it again. Hidden
    // under a later layer or with a minimised window keeps what was edited.
    if (!isStacked())
        m_loadOnShow = true;
    LayerWidget::hideEvent(event);
}

// Fills the controls from the stored settings and the running services, and takes the m_loaded
// copies that applySettings() compares against. Any edits not applied are lost. m_loading stays
// set until the end, so the signals fired on the way do not enable Apply.
void SettingsDialog::loadSettings()
{
    namespace general = settings::keys::general;
    m_loading = true;
    settings::holdParsedFile();
    QSettings settings;

    // The sizes are compared as integers, whatever form the file holds them in.
    if (m_ramCombo) {
        // A stored size that the list does not offer shows as the first entry, and the next Apply
        // hands that entry's size to the cache.
        selectByData(m_ramCombo,
                     settings.value(QLatin1String(detail::kImageRamKey), detail::kDefaultImageRamMb).toInt(), 0);
    }
    if (m_diskCombo) {
        selectByData(m_diskCombo,
                     settings.value(QLatin1String(detail::kImageDiskKey), detail::kDefaultImageDiskMb).toInt(), 0);
    }

    if (m_closeToTrayToggle) {
        m_closeToTrayToggle->setChecked(
            settings::readGeneralBool(settings, general::kCloseToTray, general::kDefaultCloseToTray));
    }
    if (m_confirmQuitToggle) {
        m_confirmQuitToggle->setChecked(
            settings::readGeneralBool(settings, general::kConfirmBeforeQuit, general::kDefaultConfirmBeforeQuit));
    }
    if (m_singleInstanceToggle) {
        m_singleInstanceToggle->setChecked(
            settings::readGeneralBool(settings, general::kSingleInstance, general::kDefaultSingleInstance));
    }
    if (m_screenshotToggle)
        m_screenshotToggle->setChecked(ScreenshotBus::isEnabled());
    // Confirming a quit is not offered while closing goes to the tray. The toggle keeps its value,
    // and Apply stores it even with the row disabled.
    if (m_confirmQuitRow)
        m_confirmQuitRow->setEnabled(!(m_closeToTrayToggle && m_closeToTrayToggle->isChecked()));

    // An unknown theme id selects the last entry, unlike most boxes here, which fall back to the
    // first.
    if (m_themeCombo)
        selectByData(m_themeCombo, theme::currentThemeId(), m_themeCombo->count() - 1);
    if (m_accentPicker)
        m_accentPicker->setValue(theme::currentScheme());
    // A window reset that was requested but not applied is dropped with the other edits.
    m_resetWindowGeometryPending = false;

    const bool useVlc4 = settings.value(QLatin1String(detail::kUseVlc4Key), false).toBool();
    if (m_engineCombo) {
        selectByData(m_engineCombo, player::engineVersion(), 0);
        // The copy is taken from the box and not from the stored value. If the stored version is
        // not in the list, the box shows the first entry and the copy holds that entry, so Apply
        // does not mistake the fallback for a choice and ask for a restart.
        m_loadedEngineVersion = currentData(m_engineCombo);
    }
    // No 4.x engine is offered, so a stored request for one is dropped.
    if (useVlc4) {
        // Written during loading, without waiting for Apply, and only when the stored flag is
        // true.
        settings.setValue(QLatin1String(detail::kUseVlc4Key), false);
        settings::commit(settings);
    }

    // Kept even when there is no toggle.
    m_loadedCastEnabled =
        settings.value(QLatin1String(detail::kCastEnabledKey), player::keys::kDefaultCastEnabled).toBool();
    if (m_castToggle)
        m_castToggle->setChecked(m_loadedCastEnabled);

    if (m_colorSpaceCombo) {
        selectByData(
            m_colorSpaceCombo,
            settings.value(QLatin1String(detail::kColorSpaceKey), QLatin1String(detail::kDefaultColorSpace)).toString(),
            0);
        // Taken after the selection, as for the engine, so an unknown stored value does not look
        // like an edit.
        m_loadedColorSpace = currentData(m_colorSpaceCombo);
    }
    if (m_colorRangeCombo) {
        selectByData(
            m_colorRangeCombo,
            settings.value(QLatin1String(detail::kColorRangeKey), QLatin1String(detail::kDefaultColorRange)).toString(),
            0);
        m_loadedColorRange = currentData(m_colorRangeCombo);
    }
    if (m_logLevelCombo) {
        // The items hold the level as text, so the number 2 is looked up as "2". A level not in
        // the list selects index 2, the third item.
        selectByData(m_logLevelCombo, QString::number(player::vlcLogLevel()), 2);
        m_loadedLogLevel = currentData(m_logLevelCombo);
    }
    // Called directly, because choosing the index that was already current sends no signal and
    // would leave the casting row as it was.
    updateEngineDependentControls();

    m_loadedGlobalParams.clear();
    const player::VlcParamList params = player::globalVlcParams();
    // Copied into the pair list that the editor's entries() returns, so Apply can compare the two
    // with one test. The order counts too: two swapped rows are a change.
    for (const player::VlcParam &param : params)
        m_loadedGlobalParams.append({param.key, param.value});
    if (m_globalParamsEditor)
        m_globalParamsEditor->setEntries(m_loadedGlobalParams);

    showParentalSummary();
    selectCurrentLanguage();

    // Cleared after the last control is set; ending the loading state earlier would let the
    // remaining signals mark the dialog as edited.
    m_dirty = false;
    m_loading = false;
    if (m_applyButton)
        m_applyButton->setEnabled(false);
}

// Stores the choices and hands them to the running services, group by group. The count of failed
// writes is taken first and compared at the end, so one check covers the groups. A restart is
// offered only after everything was stored.
void SettingsDialog::applySettings()
{
    namespace general = settings::keys::general;
    qCInfo(logger::lcUi).noquote() << QStringLiteral("saving");
    settings::holdParsedFile();
    bool restartNeeded = false;
    // Every service below commits on its own; one failed write among them means
    // the person's choice is gone at the next start.
    const int failedBefore = settings::failedWrites();
    // The steps below move the m_loaded copies to the new values as they go. These locals keep the
    // old ones for the failure branch.
    const QString loadedEngineVersion = m_loadedEngineVersion;
    const bool loadedCastEnabled = m_loadedCastEnabled;
    const QString loadedColorSpace = m_loadedColorSpace;
    const QString loadedColorRange = m_loadedColorRange;
    const QString loadedLogLevel = m_loadedLogLevel;
    const QList<QPair<QString, QString>> loadedGlobalParams = m_loadedGlobalParams;
    const bool resetWindowGeometry = m_resetWindowGeometryPending;
    // Choices as they were are not written again: Apply then costs the window no
    // file rewrite. After a failed Apply every choice is written, since this
    // process's copy of the file holds what the disk does not.
    const bool writeAll = m_applyFailed;
    {
        // The scope commits and closes this settings object before the theme and language
        // services, which commit on their own, are called.
        QSettings settings;
        imagecache::Service *cache = imagecache::Service::instance();
        if (m_ramCombo) {
            const int mb = m_ramCombo->currentData().toInt();
            settings::setChanged(settings, QLatin1String(detail::kImageRamKey), mb, writeAll);
            cache->setRamLimitMb(mb);
        }
        if (m_diskCombo) {
            const int mb = m_diskCombo->currentData().toInt();
            settings::setChanged(settings, QLatin1String(detail::kImageDiskKey), mb, writeAll);
            cache->setDiskLimitMb(mb);
            // Runs after the new limit is set, so that it works with the new size and not the old
            // one.
            cache->prune();
        }

        if (m_closeToTrayToggle)
            settings::writeGeneralBool(settings, general::kCloseToTray, m_closeToTrayToggle->isChecked(), writeAll);
        if (m_confirmQuitToggle)
            settings::writeGeneralBool(settings, general::kConfirmBeforeQuit, m_confirmQuitToggle->isChecked(),
                                       writeAll);
        if (m_singleInstanceToggle)
            settings::writeGeneralBool(settings, general::kSingleInstance, m_singleInstanceToggle->isChecked(),
                                       writeAll);
        settings::commit(settings);
    }
    if (m_screenshotToggle)
        ScreenshotBus::setEnabled(m_screenshotToggle->isChecked());

    if (m_themeCombo)
        theme::setTheme(currentData(m_themeCombo));
    if (m_accentPicker)
        theme::setScheme(m_accentPicker->value());

    if (m_languageCombo) {
        const QString code = currentData(m_languageCombo);
        {
            QSettings settings;
            // Commits only when setChanged() reports a write, so an unchanged language costs
            // nothing.
            if (settings::setChanged(settings, QLatin1String(detail::kLanguageKey), code, writeAll))
                settings::commit(settings);
        }
        // Only a real change retranslates: every widget registered for the
        // language reloads its texts, which would throw away unsaved edits.
        if (code != i18n::currentLanguage())
            i18n::setLanguage(code);
    }

    if (m_resetWindowGeometryPending) {
        {
            // The keys are removed and committed before the signal goes out, so a receiver that
            // reads the settings no longer finds the old geometry.
            QSettings settings;
            settings.remove(QLatin1String(detail::kWindowGeometryKey));
            settings.remove(QLatin1String(detail::kWindowMaximizedKey));
            settings::commit(settings);
        }
        m_resetWindowGeometryPending = false;
        emit windowGeometryResetRequested();
    }

    {
        QSettings settings;
        // Compared with the copy from the last load or successful Apply: choosing another engine
        // and then the first one again asks for no restart. The flag is committed before
        // setEngineVersion() does its own storing.
        if (m_engineCombo && currentData(m_engineCombo) != m_loadedEngineVersion) {
            settings.setValue(QLatin1String(detail::kUseVlc4Key), false);
            settings::commit(settings);
            player::setEngineVersion(currentData(m_engineCombo));
            m_loadedEngineVersion = currentData(m_engineCombo);
            restartNeeded = true;
        }
        if (m_castToggle && m_castToggle->isChecked() != m_loadedCastEnabled) {
            m_loadedCastEnabled = m_castToggle->isChecked();
            settings.setValue(QLatin1String(detail::kCastEnabledKey), m_loadedCastEnabled);
            restartNeeded = true;
        }
        // Colour space and range are stored without asking for a restart, unlike the engine and
        // casting.
        if (m_colorSpaceCombo && currentData(m_colorSpaceCombo) != m_loadedColorSpace) {
            m_loadedColorSpace = currentData(m_colorSpaceCombo);
            settings.setValue(QLatin1String(detail::kColorSpaceKey), m_loadedColorSpace);
        }
        if (m_colorRangeCombo && currentData(m_colorRangeCombo) != m_loadedColorRange) {
            m_loadedColorRange = currentData(m_colorRangeCombo);
            settings.setValue(QLatin1String(detail::kColorRangeKey), m_loadedColorRange);
        }
        // Covers the casting and colour values set above, which are not committed one by one.
        settings::commit(settings);
    }
    if (m_logLevelCombo && currentData(m_logLevelCombo) != m_loadedLogLevel) {
        m_loadedLogLevel = currentData(m_logLevelCombo);
        bool ok = false;
        // "2" becomes level 2; text that is not a number, such as an empty selection, becomes
        // level 0.
        const int level = m_loadedLogLevel.toInt(&ok);
        player::setVlcLogLevel(ok ? level : 0);
    }
    if (m_globalParamsEditor) {
        const QList<QPair<QString, QString>> entries = m_globalParamsEditor->entries();
        // The list is replaced as a whole, so a removed row goes from the stored parameters too.
        if (entries != m_loadedGlobalParams) {
            player::VlcParamList params;
            for (const auto &[key, value] : entries)
                params.append({key, value});
            player::saveGlobalVlcParams(params);
            m_loadedGlobalParams = entries;
            restartNeeded = true;
        }
    }

    if (settings::failedWrites() != failedBefore) {
        // What the services took stays in force for this session, but the dialog
        // keeps the edits pending, measured against what is stored, so that Apply
        // can store them again once the file can be written.
        m_loadedEngineVersion = loadedEngineVersion;
        m_loadedCastEnabled = loadedCastEnabled;
        m_loadedColorSpace = loadedColorSpace;
        m_loadedColorRange = loadedColorRange;
        m_loadedLogLevel = loadedLogLevel;
        m_loadedGlobalParams = loadedGlobalParams;
        m_resetWindowGeometryPending = resetWindowGeometry;
        m_applyFailed = true;
        m_dirty = true;
        if (m_applyButton)
            m_applyButton->setEnabled(true);
        // Sent after a failure too, because the services already work with the new values.
        emit settingsApplied();
        Toast::showMessage(this, tr("Could not save the settings: the settings file cannot be written."), Toast::Error,
                           kSettingsDialogToastMs);
        // Returns before the restart question: a new process would read the file, which lacks the
        // new choices.
        return;
    }

    // The state is reset before the signal is sent, so that its receivers see a dialog with
    // nothing pending.
    m_applyFailed = false;
    m_dirty = false;
    if (m_applyButton)
        m_applyButton->setEnabled(false);
    emit settingsApplied();

    if (restartNeeded)
        askForRestart();
}

// Asks whether to restart, starts the new instance and then quits this one. With "Later" nothing
// more happens, as the settings are already stored.
void SettingsDialog::askForRestart()
{
    const bool now = MessageDialog::confirm(
        this, tr("Restart required"),
        tr("VLC engine settings changed. The app needs to restart for them to take effect. Restart now?"),
        MessageDialog::Information, tr("Restart now"), tr("Later"));
    if (!now)
        return;
    // A restart function given in the options takes the place of the platform call. Either one
    // returns false when the start failed, and this process then keeps running, so the person is
    // not left without the app.
    const bool started = m_options.restart ? m_options.restart() : platform::restartApp(nullptr);
    if (!started) {
        qCWarning(logger::lcSystem).noquote() << QStringLiteral("app restart failed");
        Toast::showMessage(this, tr("Please close and reopen the app manually."), Toast::Warning,
                           kSettingsDialogToastMs);
        return;
    }
    // Set before the quit is scheduled, so code that runs during shutdown can read it.
    qApp->setProperty("ombrix/restarting", true);
    // The short delay lets this call return to the event loop first. The timer is bound to the
    // application and not to the dialog, so the quit still comes if the dialog is destroyed in the
    // meantime.
    QTimer::singleShot(kSettingsDialogQuitDelayMs, qApp, [] { QCoreApplication::quit(); });
}

// Sets the texts again in the current language without rebuilding widgets, so selections and typed
// text can stay. Run at the end of buildFrame() and at each language change. The null checks allow
// for controls that a pane did not create.
void SettingsDialog::retranslateUi()
{
    setWindowTitle(tr("Settings"));
    if (m_dialogHeader)
        m_dialogHeader->setTitle(tr("Settings"));
    if (m_navList) {
        for (int i = 0; i < m_navList->count(); ++i) {
            QListWidgetItem *item = m_navList->item(i);
            const QString source = item->data(Qt::UserRole + 1).toString();
            // The temporary Latin-1 copy lives until the end of this statement, long enough for
            // tr(); its pointer must not be kept beyond it.
            if (!source.isEmpty())
                item->setText(QLatin1Char(' ') + tr(source.toLatin1().constData()));
        }
    }
    if (m_cancelButton)
        m_cancelButton->setText(tr("Cancel"));
    if (m_applyButton)
        m_applyButton->setText(tr("Apply"));

    if (m_generalSection)
        m_generalSection->setTitle(tr("Application"));
    if (m_appearanceSection)
        m_appearanceSection->setTitle(tr("Appearance"));
    if (m_cacheSection)
        m_cacheSection->setTitle(tr("Image Cache"));
    if (m_playbackSection)
        m_playbackSection->setTitle(tr("Playback engine"));
    if (m_parentalSection)
        m_parentalSection->setTitle(tr("Parental control"));

    if (m_themeLabel)
        m_themeLabel->setText(tr("Theme"));
    if (m_accentLabel)
        m_accentLabel->setText(tr("Accent color"));
    if (m_languageLabel)
        m_languageLabel->setText(tr("Language"));

    if (m_themeCombo) {
        // Refilling the box changes its index, which must not count as an edit. The former state
        // is put back, and not simply false, so that a call made during a load does not end the
        // loading state early.
        const bool wasLoading = m_loading;
        m_loading = true;
        const QString selected = currentData(m_themeCombo);
        populateThemeBox(m_themeCombo);
        // The selection is restored by theme id and not by index, which holds even if the refill
        // changes the order. An id no longer listed selects the last entry.
        selectByData(m_themeCombo, selected, m_themeCombo->count() - 1);
        m_loading = wasLoading;
    }

    if (m_globalParamsTitle)
        m_globalParamsTitle->setText(tr("Global parameters"));
    if (m_globalParamsHint) {
        m_globalParamsHint->setText(tr("libvlc options passed when the engine starts, one --key=value per row (leave "
                                       "the value empty for a flag). Applies to every playlist after an app restart."));
    }
    if (m_restoreEngineDefaultsButton) {
        m_restoreEngineDefaultsButton->setText(tr("Restore defaults"));
        m_restoreEngineDefaultsButton->setToolTip(
            tr("Reset the list to the stock engine parameters, then Save to apply"));
    }
    if (m_restoreAppearanceDefaultsButton)
        m_restoreAppearanceDefaultsButton->setText(tr("Restore defaults"));

    if (m_currentPasswordField)
        m_currentPasswordField->setLabel(tr("Current password"));
    if (m_newPasswordField)
        m_newPasswordField->setLabel(tr("New password"));
    if (m_confirmPasswordField)
        m_confirmPasswordField->setLabel(tr("Confirm new password"));
    if (m_parentalCancelButton)
        m_parentalCancelButton->setText(tr("Cancel"));
    if (m_parentalSaveButton)
        m_parentalSaveButton->setText(tr("Save"));
    if (m_parentalEmailButton)
        m_parentalEmailButton->setText(tr("Send"));
    if (m_parentalRemoveButton)
        m_parentalRemoveButton->setText(tr("Remove"));
    showParentalSummary();

    // Uses the source strings that addRow() stored. The description and info pointers are null in
    // rows built without them.
    for (const RowTexts &row : std::as_const(m_rowTexts)) {
        if (row.title)
            row.title->setText(tr(row.titleSource));
        if (row.description && row.descriptionSource)
            row.description->setText(tr(row.descriptionSource));
        if (row.info) {
            row.info->setToolTip(tr("Show info"));
            // The popover text was translated when it was attached, so it is attached again with
            // the new translation.
            if (row.infoSource)
                InfoPopover::attach(row.info, tr(row.infoSource));
        }
    }

    // The value mixes Latin letters, digits and brackets, so it needs the direction marks to read
    // properly in a right-to-left language.
    if (m_colorFormatValue)
        m_colorFormatValue->setText(detail::inLanguageDirection(tr("NV12 (8-bit, 4:2:0)")));
    for (QComboBox *box : {m_logLevelCombo, m_colorSpaceCombo, m_colorRangeCombo}) {
        // The test of box inside the loop condition skips a missing box. Items without a source
        // text under kChoiceSourceRole keep their text. Changing an item's text leaves the index
        // and the data alone, so no m_loading guard is needed here.
        for (int i = 0; box && i < box->count(); ++i) {
            const QString source = box->itemData(i, kChoiceSourceRole).toString();
            if (!source.isEmpty())
                box->setItemText(i, tr(source.toUtf8().constData()));
        }
    }

    populateLanguageBox();
}

} // namespace xui
