#include "DateTimeDialog.h"

#include "CivilTime.h"
#include "MessageBox.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QTimeEdit>

TDateTimeDialog::TDateTimeDialog(const QDateTime &shown, const QTimeZone &zone, std::function<QDateTime()> clock,
                                 QWidget *parent)
    : QDialog(parent), mClock(std::move(clock))
{
    setObjectName("DateTimeDialog");
    setWindowTitle("date and time");
    Date = new QDateEdit;
    Date->setObjectName("Date");
    Date->setDisplayFormat("yyyy-MM-dd");
    Date->setCalendarPopup(true);
    Date->setDateRange(QDate(1900, 1, 1), QDate(2100, 12, 31));
    Time = new QTimeEdit;
    Time->setObjectName("Time");
    Time->setDisplayFormat("HH:mm");
    Zone = new QComboBox;
    Zone->setObjectName("Zone");
    Zone->setEditable(true);
    Zone->setInsertPolicy(QComboBox::NoInsert);
    for (const QByteArray &id : QTimeZone::availableTimeZoneIds())
        Zone->addItem(QString::fromUtf8(id));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QPushButton *now = buttons->addButton("now", QDialogButtonBox::ResetRole);
    now->setObjectName("Now");
    connect(buttons, &QDialogButtonBox::accepted, this, &TDateTimeDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TDateTimeDialog::reject);
    connect(now, &QPushButton::clicked, this, [this] {
        const QTimeZone chosen(Zone->currentText().toUtf8());
        Show(mClock(), chosen.isValid() ? chosen : QTimeZone::systemTimeZone());
    });

    auto *layout = new QFormLayout(this);
    layout->addRow("date", Date);
    layout->addRow("time", Time);
    layout->addRow("time zone", Zone);
    layout->addRow(buttons);
    Show(shown, zone);
}

void TDateTimeDialog::Show(const QDateTime &utc, const QTimeZone &zone)
{
    const QDateTime local = utc.toTimeZone(zone);
    Date->setDate(local.date());
    Time->setTime(QTime(local.time().hour(), local.time().minute()));
    Zone->setCurrentText(QString::fromUtf8(zone.id()));
}

void TDateTimeDialog::Refuse(const QString &why)
{
    TMessageBox box(QMessageBox::Warning, "date and time", why, screen());
    box.setObjectName("DateTimeError");
    box.exec();
}

void TDateTimeDialog::accept()
{
    const QTimeZone zone(Zone->currentText().trimmed().toUtf8());
    if (!zone.isValid()) {
        Refuse(QStringLiteral("\"%1\" is not a time zone: choose one of the list, such as Europe/Berlin.")
                   .arg(Zone->currentText()));
        return;
    }
    const QDateTime civil(Date->date(), Time->time(), Qt::UTC);
    const TCivilInstant resolved = ResolveCivilTime(civil, zone);
    switch (resolved.kind) {
    case TCivilInstant::Kind::Exact:
        mInstant = resolved.instants.first();
        break;
    case TCivilInstant::Kind::Skipped:
        Refuse(CivilTimeProblem(civil, zone, resolved) + ".");
        return;
    case TCivilInstant::Kind::Repeated: {
        TMessageBox ask(QMessageBox::Question, "date and time",
                        QStringLiteral("%1 happens twice in %2. Which one?")
                            .arg(civil.toString("yyyy-MM-dd HH:mm"), QString::fromUtf8(zone.id())),
                        screen());
        ask.setObjectName("WhichHour");
        ask.setStandardButtons(QMessageBox::Cancel);
        QPushButton *first =
            ask.addButton("the first, " + DescribeInstant(resolved.instants[0], zone), QMessageBox::AcceptRole);
        QPushButton *second =
            ask.addButton("the second, " + DescribeInstant(resolved.instants[1], zone), QMessageBox::AcceptRole);
        first->setObjectName("First");
        second->setObjectName("Second");
        ask.exec();
        if (ask.clickedButton() != first && ask.clickedButton() != second)
            return;
        mInstant = resolved.instants[ask.clickedButton() == first ? 0 : 1];
        break;
    }
    }
    QDialog::accept();
}
