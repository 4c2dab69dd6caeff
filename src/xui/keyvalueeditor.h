#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

class QHBoxLayout;
class QVBoxLayout;

namespace xui {

class Button;
class IconButton;
class TextField;

// A short list of name/value pairs: one row per pair with a key field, a value
// field and a remove button, and "Add parameter" below, up to a maximum number
// of rows. The text fields are the data: owners fill the editor with
// setEntries() when they load and read entries() when they save.
class KeyValueEditor : public QWidget {
    Q_OBJECT

public:
    using Entries = QList<QPair<QString, QString>>;

    KeyValueEditor(int maxRows, QWidget *parent = nullptr);

    int maxRows() const { return m_maxRows; }
    int rowCount() const { return int(m_rows.size()); }

    // Adds a row with these texts unless the maximum is reached; emits nothing.
    void appendRow(const QString &key, const QString &value);
    // One row per pair, in order, also beyond the maximum (then adding stays off
    // until rows are removed); emits nothing.
    void setEntries(const Entries &pairs);
    // The rows in display order, key and value trimmed; rows with a blank key
    // are left out, duplicate keys all kept.
    Entries entries() const;
    // At the right end of the row under the list; a null widget does nothing.
    void addFooterWidget(QWidget *widget);

    TextField *keyField(int row) const;
    TextField *valueField(int row) const;
    IconButton *removeButton(int row) const;

signals:
    // The user typed in a field, added a row or removed one.
    void changed();

private:
    struct Row {
        QWidget *widget = nullptr;
        TextField *key = nullptr;
        TextField *value = nullptr;
        IconButton *remove = nullptr;
    };

    void addRow(const QString &key, const QString &value);
    void clearRows();
    void removeRow(QWidget *rowWidget);
    void updateAddButton();
    void retranslate();
    void retranslateRow(Row &row);

    int m_maxRows = 0;
    QVBoxLayout *m_rowsLayout = nullptr;
    QHBoxLayout *m_footerLayout = nullptr;
    Button *m_addButton = nullptr;
    QList<Row> m_rows;
};

} // namespace xui
