// The "date and time" dialog: a date, a time to the minute and a time zone
// (the one last chosen, else the place's, else the system's; a city's name
// is taken as its zone, and the dialog says so), with a "now" button. OK takes
// the civil time in that zone; a time the clocks skipped is refused with the
// times there are, and an hour the clocks repeated asks which is meant.
#pragma once

#include <QDateTime>
#include <QDialog>
#include <QTimeZone>

#include <functional>

class QComboBox;
class QDateEdit;
class QLabel;
class QTimeEdit;

class TDateTimeDialog : public QDialog
{
    Q_OBJECT

public:
    // Opens on `shown` (UTC) as the clocks of `zone` read it; `clock` is
    // what "now" reads.
    TDateTimeDialog(const QDateTime &shown, const QTimeZone &zone, std::function<QDateTime()> clock,
                    QWidget *parent = nullptr);

    // The instant chosen (UTC), once the dialog has been accepted.
    const QDateTime &Instant() const { return mInstant; }
    // The zone it was read in: a name of the system's database, a city's
    // zone or a fixed offset from UTC.
    const QTimeZone &ChosenZone() const { return mZone; }

    QDateEdit *Date;
    QTimeEdit *Time;
    QComboBox *Zone;
    QLabel *ZoneNote;

    void accept() override;

private:
    void Show(const QDateTime &utc, const QTimeZone &zone);
    // Says why the fields name no instant; the dialog stays open.
    void Refuse(const QString &why);

    std::function<QDateTime()> mClock;
    QDateTime mInstant;
    QTimeZone mZone;
};
