#include "DateTimeDialog.h"

#include "CivilTime.h"
#include "Language.h"
#include "MessageBox.h"
#include "ZoneNames.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>

namespace {

// Lets a date or time be typed as it is written, "2026-03-29" or "21:00".
// Qt's field moves on to the next part by itself once a part is full
// ("2026" moves on to the month), and a separator typed then moves on once
// more, past the month; so a separator just after such a move is taken as
// done already.
class TTypedAsWritten : public QObject
{
public:
    explicit TTypedAsWritten(QDateTimeEdit *edit) : QObject(edit) { edit->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *edit = static_cast<QDateTimeEdit *>(watched);
        const QString text = static_cast<QKeyEvent *>(event)->text();
        const bool digit = text.size() == 1 && text[0].isDigit();
        // With the whole field selected (Ctrl+A), a digit would replace it
        // all and be read as one part ("18:45" as 23:45): typing starts
        // from the first part instead, and fills the field part by part.
        if (const auto *line = edit->findChild<QLineEdit *>();
            digit && line && line->hasSelectedText() && line->selectedText() == line->text()) {
            edit->setCurrentSectionIndex(0);
            edit->setSelectedSection(edit->sectionAt(0));
        }
        const int part = edit->currentSectionIndex();
        const bool separator = text.size() == 1 && (text[0].isPunct() || text[0].isSpace());
        const bool movedOn = mDigitTypedIn >= 0 && part == mDigitTypedIn + 1;
        mDigitTypedIn = digit ? part : -1;
        return separator && movedOn;
    }

private:
    int mDigitTypedIn = -1; // the part the last key, a digit, was typed into
};

// Enter in the list of names offered, with none of them chosen, closes the
// list and takes the dialog as the fields show it, as Enter does without it.
class TEnterTakesTheField : public QObject
{
public:
    TEnterTakesTheField(QAbstractItemView *offered, QDialog *dialog) : QObject(offered), mDialog(dialog)
    {
        offered->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        auto *offered = static_cast<QAbstractItemView *>(watched);
        if ((key != Qt::Key_Return && key != Qt::Key_Enter) || offered->currentIndex().isValid())
            return false;
        offered->hide();
        QMetaObject::invokeMethod(mDialog, &QDialog::accept, Qt::QueuedConnection);
        return true;
    }

private:
    QDialog *mDialog;
};

} // namespace

TDateTimeDialog::TDateTimeDialog(const QDateTime &shown, const QTimeZone &zone, std::function<QDateTime()> clock,
                                 QWidget *parent)
    : QDialog(parent), mClock(std::move(clock))
{
    setObjectName("DateTimeDialog");
    setWindowTitle(tr("date and time"));
    Date = new QDateEdit;
    Date->setObjectName("Date");
    Date->setDisplayFormat("yyyy-MM-dd");
    Date->setCalendarPopup(true);
    Date->setDateRange(QDate(1900, 1, 1), QDate(2100, 12, 31));
    // The fields hold the zone's clock reading, not a time of the machine's
    // own zone (which could skip a date's midnight).
    Date->setTimeSpec(Qt::UTC);
    new TTypedAsWritten(Date);
    Time = new QTimeEdit;
    Time->setObjectName("Time");
    Time->setDisplayFormat("HH:mm");
    Time->setTimeSpec(Qt::UTC);
    new TTypedAsWritten(Time);
    Zone = new QComboBox;
    Zone->setObjectName("Zone");
    Zone->setEditable(true);
    Zone->setInsertPolicy(QComboBox::NoInsert);
    for (const QByteArray &id : QTimeZone::availableTimeZoneIds())
        Zone->addItem(QString::fromUtf8(id));
    // The names that hold what is typed are offered below the field, never
    // written into it: what Enter takes is what the field shows ("India" is
    // India's zone, not Indian/Antananarivo).
    Zone->completer()->setCompletionMode(QCompleter::PopupCompletion);
    Zone->completer()->setFilterMode(Qt::MatchContains);
    new TEnterTakesTheField(Zone->completer()->popup(), this);
    Zone->lineEdit()->setAccessibleName(tr("time zone"));
    Zone->view()->setAccessibleName(tr("time zones"));
    // How a name other than a zone's own is read ("Berlin: the time zone of
    // Berlin, Europe/Berlin").
    ZoneNote = new QLabel;
    ZoneNote->setObjectName("ZoneNote");
    ZoneNote->hide();
    connect(Zone, &QComboBox::currentTextChanged, this, [this](const QString &text) {
        const QString note = ReadZoneName(text).note;
        ZoneNote->setText(note);
        ZoneNote->setVisible(!note.isEmpty());
        // Room for the whole note, on one line.
        if (!note.isEmpty())
            resize(size().expandedTo(sizeHint()));
    });

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QPushButton *now = buttons->addButton(tr("&now"), QDialogButtonBox::ResetRole);
    now->setObjectName("Now");
    now->setAutoDefault(false); // Enter stays OK after Alt+N
    connect(buttons, &QDialogButtonBox::accepted, this, &TDateTimeDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TDateTimeDialog::reject);
    connect(now, &QPushButton::clicked, this, [this] {
        const QTimeZone chosen = ReadZoneName(Zone->currentText()).zone;
        Show(mClock(), chosen.isValid() ? chosen : QTimeZone::systemTimeZone());
    });

    // Each label's letter with Alt reaches its field; Enter is OK, Escape
    // Cancel.
    auto *layout = new QFormLayout(this);
    layout->addRow(tr("&date"), Date);
    layout->addRow(tr("&time"), Time);
    layout->addRow(tr("time &zone"), Zone);
    layout->addRow(static_cast<QWidget *>(nullptr), ZoneNote);
    layout->addRow(buttons);
    setTabOrder(Date, Time);
    setTabOrder(Time, Zone);
    setTabOrder(Zone, buttons);
    Date->setFocus();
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
    TMessageBox box(QMessageBox::Warning, tr("date and time"), why, this);
    box.setObjectName("DateTimeError");
    box.exec();
}

void TDateTimeDialog::accept()
{
    const TZoneName named = ReadZoneName(Zone->currentText());
    if (!named.problem.isEmpty()) {
        // The zones a name may mean are in its problem; the list under the
        // field holds only the names that contain what was typed.
        Refuse(named.meant.isEmpty()
                   ? tr("\"%1\": %2; or choose one of the list.").arg(Zone->currentText(), named.problem)
                   : tr("\"%1\": %2.").arg(Zone->currentText(), named.problem));
        return;
    }
    const QTimeZone &zone = named.zone;
    const QDateTime civil(Date->date(), Time->time(), Qt::UTC);
    const TCivilInstant resolved = ResolveCivilTime(civil, zone);
    switch (resolved.kind) {
    case TCivilInstant::Kind::Exact:
        mInstant = resolved.instants.first();
        break;
    case TCivilInstant::Kind::Skipped:
        Refuse(tr("%1.").arg(CivilTimeProblem(civil, zone, resolved)));
        // Ready for another time: typing replaces the hour.
        Time->setFocus(Qt::OtherFocusReason);
        Time->setSelectedSection(QDateTimeEdit::HourSection);
        return;
    case TCivilInstant::Kind::Repeated: {
        TMessageBox ask(QMessageBox::Question, tr("date and time"),
                        tr("%1 happens twice in %2. Which one?")
                            .arg(DateTimeText(civil, QStringLiteral("yyyy-MM-dd HH:mm")), QString::fromUtf8(zone.id())),
                        this);
        ask.setObjectName("WhichHour");
        ask.setStandardButtons(QMessageBox::Cancel);
        QPushButton *first = ask.addButton(tr("the first, %1").arg(DescribeInstant(resolved.instants[0], zone)),
                                           QMessageBox::AcceptRole);
        QPushButton *second = ask.addButton(tr("the second, %1").arg(DescribeInstant(resolved.instants[1], zone)),
                                            QMessageBox::AcceptRole);
        first->setObjectName("First");
        second->setObjectName("Second");
        ask.exec();
        if (ask.clickedButton() != first && ask.clickedButton() != second)
            return;
        mInstant = resolved.instants[ask.clickedButton() == first ? 0 : 1];
        break;
    }
    }
    mZone = zone;
    QDialog::accept();
}
