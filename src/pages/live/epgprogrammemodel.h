#pragma once

#include <QAbstractListModel>
#include <QDate>
#include <QList>

#include "storage/epgprogrammerow.h"

namespace xui {

// One channel's programmes of one guide day, for the guide drawer's list. The
// on-air and catch-up answers are computed against the time handed in with the
// rows, not against the clock, so a day's highlight stays put until the drawer
// renders again. One row at most is on air: the programme the guide shows as on
// now, however many of the rows overlap that time. No Qt standard role is
// answered.
class EpgProgrammeModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role : int {
        StartUtcRole = Qt::UserRole + 1,    // qlonglong
        StopUtcRole = Qt::UserRole + 2,     // qlonglong; invalid without a stop
        TitleRole = Qt::UserRole + 3,       // QString
        DescriptionRole = Qt::UserRole + 4, // QString; empty without one
        OnAirRole = Qt::UserRole + 5,       // bool
        CatchupRole = Qt::UserRole + 6,     // bool
    };

    explicit EpgProgrammeModel(QObject *parent = nullptr);

    // One reset: the rows, the time they are judged against and the hour shift.
    // The row on air is the one storage::takesGuideSlot picks among them.
    void setRows(const QList<storage::EpgProgrammeRow> &rows, qint64 nowUtc, int shiftHours);
    // The same with the row on air named by the caller (-1: none), who knows
    // the channel's programme on now where a day's rows may lack it, and the
    // guide day the rows are listed for (none: no day is named beside a time).
    void setRows(const QList<storage::EpgProgrammeRow> &rows, qint64 nowUtc, int shiftHours, int onAirRow,
                 const QDate &day = QDate());
    // Empties the list (no reset when it is empty already); time, shift and
    // catch-up settings stay.
    void clear();
    // Programmes that started at most windowSecs before now offer catch-up.
    void setCatchup(bool enabled, qint64 windowSecs);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    const QList<storage::EpgProgrammeRow> &rows() const { return m_rows; }
    qint64 nowUtc() const { return m_nowUtc; }
    int shiftHours() const { return m_shiftHours; }
    // The guide day the rows are listed for; invalid when none was given.
    QDate day() const { return m_day; }
    int onAirRow() const { return m_onAirRow; }
    bool catchupEnabled() const { return m_catchupEnabled; }
    qint64 catchupWindowSecs() const { return m_catchupWindowSecs; }

private:
    QList<storage::EpgProgrammeRow> m_rows;
    qint64 m_nowUtc = 0;
    int m_shiftHours = 0;
    QDate m_day;
    int m_onAirRow = -1;
    bool m_catchupEnabled = false;
    qint64 m_catchupWindowSecs = 0;
};

} // namespace xui
