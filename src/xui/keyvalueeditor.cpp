/*
 * Edits a column of key and value fields, keeping the list m_rows and the widgets in m_rowsLayout
 * in step. Rows enter through appendRow(), which respects the maximum, or setEntries(), which does
 * not; both build them in addRow(). They leave through removeRow() or clearRows(), which drop them
 * from list and layout at once and delete the widgets later. Changes of the row count are followed
 * by updateAddButton(). The changed() signal is tied to typing and to clicks on the add and remove
 * buttons, so filling the editor from code stays silent.
 */
#include "xui/keyvalueeditor.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "i18n/i18n.h"
#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/button.h"
#include "xui/iconbutton.h"
#include "xui/text.h"
#include "xui/textfield.h"

namespace xui {

namespace {

constexpr int kKeyMaxLength = 120;
constexpr int kValueMaxLength = 300;
constexpr int kAddIcon = 14;

void renderAddIcon(Button *button)
{
    button->setIcon(icons::pixmap(QStringLiteral(":/icons/plus.svg"), theme::parseColor(theme::current()->textPrimary),
                                  QSize(kAddIcon, kAddIcon)));
}

// A field without a caption above it: the row lines up on the inputs alone. A
// stored text longer than the length limit keeps its length: the limit bounds
// typing, it must not cut what was saved before.
TextField *bareField(int maxLength, const QString &text, QWidget *parent)
{
    auto *field = new TextField(QString(), parent);
    field->label()->hide();
    // The limit is set before the text, because a line edit cuts its text to the limit in force.
    // With a limit of 120, a stored key of 150 characters gets 150, a short one 120.
    field->setMaxLength(std::max(maxLength, int(text.size())));
    field->setText(text);
    return field;
}

} // namespace

KeyValueEditor::KeyValueEditor(int maxRows, QWidget *parent)
    : QWidget(parent)
    , m_maxRows(maxRows)
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(8);
    // Rows have a layout of their own, so appending one puts it below the other rows yet above the
    // footer.
    m_rowsLayout = new QVBoxLayout;
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(8);
    outer->addLayout(m_rowsLayout);

    m_addButton = new Button(QString(), Button::Outline, Button::Small, this);
    m_addButton->setObjectName(QStringLiteral("KeyValueEditorAdd"));
    m_addButton->setCursor(Qt::PointingHandCursor);
    m_addButton->setFocusPolicy(Qt::NoFocus);
    m_addButton->setIconSize(QSize(kAddIcon, kAddIcon));
    renderAddIcon(m_addButton);
    theme::onAppearanceChanged(m_addButton, [button = m_addButton] { renderAddIcon(button); });

    auto *footer = new QWidget(this);
    m_footerLayout = new QHBoxLayout(footer);
    m_footerLayout->setContentsMargins(0, 12, 0, 0);
    m_footerLayout->addWidget(m_addButton);
    // The stretch keeps the add button at the left; widgets added after it by addFooterWidget()
    // land at the right end.
    m_footerLayout->addStretch(1);
    outer->addWidget(footer);

    connect(m_addButton, &QPushButton::clicked, this, [this] {
        appendRow(QString(), QString());
        emit changed();
    });

    updateAddButton();
    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
}

void KeyValueEditor::appendRow(const QString &key, const QString &value)
{
    if (m_rows.size() >= m_maxRows)
        return;
    addRow(key, value);
}

void KeyValueEditor::addRow(const QString &key, const QString &value)
{
    Row row;
    row.widget = new QWidget(this);
    auto *layout = new QHBoxLayout(row.widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    row.key = bareField(kKeyMaxLength, key, row.widget);
    row.value = bareField(kValueMaxLength, value, row.widget);
    row.remove = new IconButton(row.widget);
    // This call also binds the Plain sheet: Plain is the button's initial variant, so
    // setChromeVariant() below finds no change and returns.
    row.remove->setButtonSize(36);
    row.remove->setChromeVariant(IconButton::Plain);
    row.remove->setSvgIcon(QStringLiteral(":/icons/trash-2.svg"), 16,
                           [] { return theme::parseColor(theme::current()->textMuted); });
    row.remove->setCursor(Qt::PointingHandCursor);
    row.remove->setFocusPolicy(Qt::NoFocus);

    // Key and value share the width left by button and spacing as 2 to 3: of 500 px, about 200 and
    // 300.
    layout->addWidget(row.key, 2);
    layout->addWidget(row.value, 3);
    layout->addWidget(row.remove, 0, Qt::AlignVCenter);

    retranslateRow(row);
    m_rows.append(row);
    m_rowsLayout->addWidget(row.widget);

    // textEdited is emitted for typing but not for setText(), which keeps loading from being
    // reported as a change.
    connect(row.key->lineEdit(), &QLineEdit::textEdited, this, &KeyValueEditor::changed);
    connect(row.value->lineEdit(), &QLineEdit::textEdited, this, &KeyValueEditor::changed);
    // The row is remembered by its widget, not by its index, as indexes shift when an earlier row
    // is removed.
    connect(row.remove, &QPushButton::clicked, this, [this, widget = row.widget] {
        removeRow(widget);
        emit changed();
    });
    updateAddButton();
}

void KeyValueEditor::setEntries(const Entries &pairs)
{
    // Rows that already show these pairs stay: a dialog loads its settings each time it
    // opens, and building the rows again was most of an opening's cost.
    const bool shown =
        m_rows.size() == pairs.size()
        && std::equal(m_rows.cbegin(), m_rows.cend(), pairs.cbegin(), [](const Row &row, const auto &pair) {
               // The texts are compared untrimmed, so a field with an added space counts as
               // different and the rows are built again. The size check before it keeps the
               // comparison from running past the end of the pairs.
               return row.key->text() == pair.first && row.value->text() == pair.second;
           });
    if (shown)
        return;
    clearRows();
    // Every stored pair gets its row, also beyond the maximum (a list written by
    // hand or by an older version): the maximum limits adding, and dropping rows
    // here would drop them from the settings at the next save.
    for (const auto &pair : pairs)
        addRow(pair.first, pair.second);
    // Needed for an empty list: addRow() then never runs, and a button disabled by a full editor
    // would stay so.
    updateAddButton();
}

KeyValueEditor::Entries KeyValueEditor::entries() const
{
    Entries result;
    for (const Row &row : m_rows) {
        const QString key = row.key->text().trimmed();
        // Blank keys are skipped but blank values are kept, so the result can be shorter than
        // rowCount() and its indexes need not match those of keyField().
        if (key.isEmpty())
            continue;
        result.append({key, row.value->text().trimmed()});
    }
    return result;
}

void KeyValueEditor::addFooterWidget(QWidget *widget)
{
    if (!widget)
        return;
    // The footer becomes the parent and so deletes the widget along with itself.
    widget->setParent(m_footerLayout->parentWidget());
    m_footerLayout->addWidget(widget);
}

TextField *KeyValueEditor::keyField(int row) const
{
    // An index out of range gives null, here and in the two getters below. A returned field lives
    // no longer than its row, so it should not be kept across removals or setEntries().
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).key : nullptr;
}

TextField *KeyValueEditor::valueField(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).value : nullptr;
}

IconButton *KeyValueEditor::removeButton(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).remove : nullptr;
}

// Leaves the add button as it was; the caller updates it once the new rows are in.
void KeyValueEditor::clearRows()
{
    for (const Row &row : std::as_const(m_rows)) {
        m_rowsLayout->removeWidget(row.widget);
        // Leaving the layout does not hide a widget, and without this it would stay visible until
        // the event loop deletes it.
        row.widget->hide();
        row.widget->deleteLater();
    }
    m_rows.clear();
}

void KeyValueEditor::removeRow(QWidget *rowWidget)
{
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i).widget == rowWidget) {
            m_rows.removeAt(i);
            break;
        }
    }
    m_rowsLayout->removeWidget(rowWidget);
    rowWidget->hide();
    // Deletion has to wait: this runs inside the clicked signal of a button that belongs to the
    // row, and deleting at once would destroy the sender during its own signal.
    rowWidget->deleteLater();
    updateAddButton();
}

void KeyValueEditor::updateAddButton()
{
    // With a maximum of 3, a loaded list of 5 keeps the button off until removals bring it down to
    // 2.
    m_addButton->setEnabled(m_rows.size() < m_maxRows);
}

void KeyValueEditor::retranslate()
{
    m_addButton->setText(tr("Add parameter"));
    // Rows built later get their texts in addRow(), so this loop needs to reach just the present
    // ones.
    for (Row &row : m_rows)
        retranslateRow(row);
}

void KeyValueEditor::retranslateRow(Row &row)
{
    row.key->setPlaceholderText(tr("key"));
    row.value->setPlaceholderText(tr("value"));
    row.remove->setToolTip(tr("Remove parameter"));
}

} // namespace xui
