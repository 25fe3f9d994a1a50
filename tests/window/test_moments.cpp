// Moments on the offscreen platform: civil times across the changes to and
// from summer time in both hemispheres, the date and time dialog, "now" and
// "follow the clock" on a test clock, and the time read back.
#include "CivilTime.h"
#include "DateTimeDialog.h"
#include "Observer.h"
#include "PlaceSettings.h"
#include "Settings.h"
#include "quorvel1.h"
#include "support/IndependentSky.h"
#include "support/SettingsSandbox.h"
#include "support/ShownWindow.h"
#include "support/WhenModal.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>

namespace {

// The text is cut by position, ten characters of date, one separator that is skipped, then hours
// and minutes, so it has to be written exactly as "2026-02-15 20:00".
QDateTime Utc(const QString &text)
{
    return QDateTime(QDate::fromString(text.left(10), "yyyy-MM-dd"), QTime::fromString(text.mid(11), "HH:mm"), Qt::UTC);
}

// The chart's angle for an instant at a longitude, from the independent
// sidereal time: 15 degrees an hour from 6.703 h on the meridian.
double AngleOf(const QDateTime &utc, double longitude)
{
    // Milliseconds since 1970 become days and are added to 2440587.5, the Julian date of
    // 1970-01-01 00:00 UTC. An eastern longitude puts the local sidereal time ahead by an hour for
    // every 15 degrees.
    const double lst = independent::GmstHours(2440587.5 + double(utc.toMSecsSinceEpoch()) / 86400000) + longitude / 15;
    // The inner fmod can come out negative, so a turn is added and the remainder taken again to
    // land in 0 up to 360. A sidereal time of 2.703 h gives -60 first and 300 in the end.
    return std::fmod(std::fmod(15 * (lst - 6.703), 360.0) + 360, 360);
}

// Degrees between two angles, the nearer way round.
double AngleApart(long double a, double b)
{
    // The remainder lies between -180 and 180, so angles on either side of the zero compare as
    // neighbours: 359.99 against 0.01 is 0.02 apart, not 359.98.
    return std::fabs(std::remainder(double(a) - b, 360.0));
}

// The two sidereal times agree within 0.02 s, a 240th of that in degrees.
constexpr double kAngleAgreement = 0.02 / 240;

} // namespace

class TestMoments : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void theCaptionSaysThePlaceAndMoment();
    void followingTheClockIsKept();
    void civilTimesAcrossSummerTime_data();
    void civilTimesAcrossSummerTime();
    void civilTimeText_data();
    void civilTimeText();
    void nowUsesTheClock();
    void followingTheClockStepsAndStopsOnAManualTurn();
    void dialogOpensOnTheShownInstantAndSetsIt();
    void dialogRefusesASkippedTimeAndAsksForARepeatedOne();
    void theZoneChosenIsKept();
    void dialogByKeysAlone();
    void dialogTakesWholeFieldsTypedOver_data();
    void dialogTakesWholeFieldsTypedOver();
    void dialogTakesZonesByNameAndKeepsTheChosenOne();

private:
    TSettingsSandbox mConfig;
};

void TestMoments::initTestCase()
{
    QApplication::setStyle("Fusion");
    // The program's own settings file, in a folder of this run's own (tests
    // run side by side).
    QVERIFY(mConfig.IsValid());
    QSettings().clear();
}

// Each row pairs a civil time in a zone with the UTC instants it stands for: one when exact, none
// when skipped, two when repeated.
void TestMoments::civilTimesAcrossSummerTime_data()
{
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QString>("civil");
    // Kept as an int so that the table needs no metatype for the enum; the test casts the result's
    // kind the same way before comparing.
    QTest::addColumn<int>("kind");             // TCivilInstant::Kind
    // The order counts, since the whole list is compared: for a repeated time the earlier instant
    // comes first.
    QTest::addColumn<QStringList>("instants"); // UTC
    // Times without dates, joined by a space. Where the jump spans days, as in Apia, the dates are
    // checked through the next column instead.
    QTest::addColumn<QString>("gap");          // last minute before and first after, for a skipped time
    // Looked for anywhere in the message, so a row may give the full sentence or just the part
    // that differs.
    QTest::addColumn<QString>("said");         // for a skipped time, what the refusal says of the jump
    const int exact = int(TCivilInstant::Kind::Exact), skipped = int(TCivilInstant::Kind::Skipped),
              repeated = int(TCivilInstant::Kind::Repeated);
    QTest::newRow("Berlin winter") << "Europe/Berlin"
                                   << "2026-01-15 21:00" << exact << QStringList{"2026-01-15 20:00"} << ""
                                   << "";
    // Summer time is UTC+02:00, so 21:00 is 19:00 UTC, an hour earlier than in the winter row.
    QTest::newRow("Berlin summer") << "Europe/Berlin"
                                   << "2026-07-15 21:00" << exact << QStringList{"2026-07-15 19:00"} << ""
                                   << "";
    QTest::newRow("Berlin spring gap")
        << "Europe/Berlin"
        << "2026-03-29 02:30" << skipped << QStringList{} << "01:59 03:00"
        << "the clocks jump ahead 1 hour, from 02:00 to 03:00 that day; choose 01:59 or earlier, or 03:00 or later";
    // The end of the gap already exists: 03:00 is the first minute of summer time, and at
    // UTC+02:00 it is 01:00 UTC. A gap taken to include its end would fail here.
    QTest::newRow("Berlin after the gap") << "Europe/Berlin"
                                          << "2026-03-29 03:00" << exact << QStringList{"2026-03-29 01:00"} << ""
                                          << "";
    // The first 02:30 is still summer time, UTC+02:00, and gives 00:30 UTC; the second is winter
    // time, UTC+01:00, and gives 01:30 UTC.
    QTest::newRow("Berlin autumn twice") << "Europe/Berlin"
                                         << "2026-10-25 02:30" << repeated
                                         << QStringList{"2026-10-25 00:30", "2026-10-25 01:30"} << ""
                                         << "";
    QTest::newRow("New York spring gap") << "America/New_York"
                                         << "2026-03-08 02:30" << skipped << QStringList{} << "01:59 03:00"
                                         << "from 02:00 to 03:00 that day";
    // Here the hour from 01:00 is the one that repeats, not the hour from 02:00 as in Berlin:
    // 01:30 is 05:30 UTC at UTC-04:00 and again 06:30 UTC at UTC-05:00.
    QTest::newRow("New York autumn twice")
        << "America/New_York"
        << "2026-11-01 01:30" << repeated << QStringList{"2026-11-01 05:30", "2026-11-01 06:30"} << ""
        << "";
    // Four hours behind UTC, the late evening already belongs to the next UTC day, so the date has
    // to carry over.
    QTest::newRow("New York summer") << "America/New_York"
                                     << "2026-07-04 22:00" << exact << QStringList{"2026-07-05 02:00"} << ""
                                     << "";
    // January is summer time in the south, UTC+11:00, so 21:00 is 10:00 UTC; in July the offset is
    // UTC+10:00 and the same clock time is 11:00 UTC.
    QTest::newRow("Sydney summer (January)") << "Australia/Sydney"
                                             << "2026-01-15 21:00" << exact << QStringList{"2026-01-15 10:00"} << ""
                                             << "";
    QTest::newRow("Sydney winter (July)") << "Australia/Sydney"
                                          << "2026-07-15 21:00" << exact << QStringList{"2026-07-15 11:00"} << ""
                                          << "";
    QTest::newRow("Sydney spring gap (October)") << "Australia/Sydney"
                                                 << "2026-10-04 02:30" << skipped << QStringList{} << "01:59 03:00"
                                                 << "from 02:00 to 03:00 that day";
    // Both instants fall on the UTC day before: 02:30 less 11 hours is 15:30, and less 10 hours is
    // 16:30.
    QTest::newRow("Sydney autumn twice (April)")
        << "Australia/Sydney"
        << "2026-04-05 02:30" << repeated << QStringList{"2026-04-04 15:30", "2026-04-04 16:30"} << ""
        << "";
    // Half an hour on Lord Howe Island; Samoa moved to 03:00 in 2011, then
    // skipped the whole of 30 December to cross the date line (tzdata).
    QTest::newRow("Lord Howe half-hour gap")
        << "Australia/Lord_Howe"
        << "2026-10-04 02:15" << skipped << QStringList{} << "01:59 02:30"
        << "the clocks jump ahead 30 minutes, from 02:00 to 02:30 that day; choose 01:59 or earlier, or 02:30 or later";
    // A gap that does not start at 02:00, so the bounds have to come from the zone's own change
    // and not from a fixed hour.
    QTest::newRow("Apia gap at three") << "Pacific/Apia"
                                       << "2011-09-24 03:30" << skipped << QStringList{} << "02:59 04:00"
                                       << "from 03:00 to 04:00 that day";
    // The gap is a whole day long, so noon lies twelve hours from either end. Its two bounds have
    // different dates, and the message has to give them with the times.
    QTest::newRow("Apia skipped day") << "Pacific/Apia"
                                      << "2011-12-30 12:00" << skipped << QStringList{} << "23:59 00:00"
                                      << "the clocks jump ahead 24 hours, from 2011-12-30 00:00 to 2011-12-31 00:00; "
                                         "choose 2011-12-29 23:59 or earlier, or 2011-12-31 00:00 or later";
    // Past the date line the offset is UTC+14:00, so half past midnight on the 31st is 10:30 UTC
    // on the 30th, a date that Apia itself never had.
    QTest::newRow("Apia, the day after") << "Pacific/Apia"
                                         << "2011-12-31 00:30" << exact << QStringList{"2011-12-30 10:30"} << ""
                                         << "";
}

void TestMoments::civilTimesAcrossSummerTime()
{
    QFETCH(QString, zone);
    QFETCH(QString, civil);
    QFETCH(int, kind);
    QFETCH(QStringList, instants);
    QFETCH(QString, gap);
    QFETCH(QString, said);
    const QTimeZone timeZone(zone.toUtf8());
    // Stops the row here when the machine's time zone data lacks the zone, before a wrong offset
    // could look like a fault in the resolving.
    QVERIFY(timeZone.isValid());
    const std::optional<QDateTime> parsed = ParseCivilTime(civil);
    // Parsing knows nothing of the zone, so a skipped time such as 02:30 has to parse as well;
    // ResolveCivilTime is what finds the gap.
    QVERIFY(parsed);
    const TCivilInstant resolved = ResolveCivilTime(*parsed, timeZone);
    QCOMPARE(int(resolved.kind), kind);
    QStringList found;
    for (const QDateTime &instant : resolved.instants)
        found << instant.toUTC().toString("yyyy-MM-dd HH:mm");
    QCOMPARE(found, instants);
    if (!gap.isEmpty())
        QCOMPARE(resolved.lastBefore.toString("HH:mm") + " " + resolved.firstAfter.toString("HH:mm"), gap);
    const QString problem = CivilTimeProblem(*parsed, timeZone, resolved);
    // The message is the counterpart of the kind: an exact time has none, a skipped or repeated
    // one must have one.
    QCOMPARE(problem.isEmpty(), kind == int(TCivilInstant::Kind::Exact));
    // For a repeated time the message has to name both UTC instants, so that the reader can tell
    // the two hours apart.
    if (kind == int(TCivilInstant::Kind::Repeated))
        QVERIFY2(problem.contains(instants[0]) && problem.contains(instants[1]), qPrintable(problem));
    // The message repeats the civil time as it was given. That also shows that 02:30 was not moved
    // out of the gap on its way through the parser.
    if (kind == int(TCivilInstant::Kind::Skipped))
        QVERIFY2(problem.startsWith(civil + " does not exist in " + zone + ": ") && problem.contains(said),
                 qPrintable(problem));
}

// A row fills either "parsed" or "refusal", never both; an empty refusal means that the text must
// be accepted without complaint.
void TestMoments::civilTimeText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("parsed");  // empty: refused
    QTest::addColumn<QString>("refusal"); // how a refusal begins
    // Shared by the rows whose text has the wrong form, as against those with the right form but
    // an impossible date or time.
    const QString shape = "expected a date and time as \"YYYY-MM-DD HH:MM\"";
    QTest::newRow("space") << "2026-12-24 21:00"
                           << "2026-12-24 21:00"
                           << "";
    QTest::newRow("ISO T") << "2026-12-24T21:00"
                           << "2026-12-24 21:00"
                           << "";
    // Blanks around the text are dropped, while those inside still separate the date from the
    // time.
    QTest::newRow("spaces around") << "  1999-01-01 00:05 "
                                   << "1999-01-01 00:05"
                                   << "";
    // 2000 is divisible by 400 and so keeps its leap day, unlike 2100 further down, which is
    // divisible by 100 alone.
    QTest::newRow("leap day of 2000") << "2000-02-29 12:00"
                                      << "2000-02-29 12:00"
                                      << "";
    QTest::newRow("no such month") << "2026-13-01 10:00"
                                   << ""
                                   << "2026-13-01 does not exist: months run from 01 to 12";
    QTest::newRow("no such day") << "2026-02-30 10:00"
                                 << ""
                                 << "2026-02-30 does not exist: February 2026 has 28 days";
    QTest::newRow("2100 has no leap day") << "2100-02-29 21:00"
                                          << ""
                                          << "2100-02-29 does not exist: February 2100 has 28 days";
    QTest::newRow("no 31 April") << "2026-04-31T08:00"
                                 << ""
                                 << "2026-04-31 does not exist: April 2026 has 30 days";
    // The date is sound, so the refusal has to speak of the time. 24:00 is not taken as the
    // midnight that ends the day.
    QTest::newRow("no such hour") << "2026-02-03 24:00"
                                  << ""
                                  << "24:00 is not a time of day: times run from 00:00 to 23:59";
    QTest::newRow("no such minute") << "2026-02-03 10:60"
                                    << ""
                                    << "10:60 is not a time of day";
    // Seconds are refused, not cut off, although the part before them would be a valid text.
    QTest::newRow("seconds") << "2026-02-03 10:00:00"
                             << "" << shape;
    QTest::newRow("date alone") << "2026-02-03"
                                << "" << shape;
    QTest::newRow("words") << "tonight at nine"
                           << "" << shape;
}

void TestMoments::civilTimeText()
{
    QFETCH(QString, text);
    QFETCH(QString, parsed);
    QFETCH(QString, refusal);
    const std::optional<QDateTime> civil = ParseCivilTime(text);
    // Refused text becomes an empty string, which is how the table marks it, so one comparison
    // covers both outcomes.
    QCOMPARE(civil ? civil->toString("yyyy-MM-dd HH:mm") : QString(), parsed);
    const QString problem = CivilTimeTextProblem(text);
    // ParseCivilTime gives no reason for a refusal; CivilTimeTextProblem looks at the same text
    // again and has to agree with it, silent exactly where the parser accepts.
    QVERIFY2(refusal.isEmpty() ? problem.isEmpty() : problem.startsWith(refusal), qPrintable(problem));
}

void TestMoments::nowUsesTheClock()
{
    TForm1 form;
    form.SkyState1->SetPlace({"Berlin", "Europe/Berlin", 52.5, 13.4});
    const QDateTime clock = Utc("2026-02-15 20:00");
    // The test clock holds its instant by value and stands still, so the instant set by "now" can
    // be compared exactly.
    form.SkyState1->Clock = [clock] { return clock; };
    form.now1->trigger();
    QCOMPARE(*form.SkyState1->Instant(), clock);
    // Worked out from the independent sidereal time and Berlin's longitude, so the form's own
    // astronomy is not checked against itself.
    const double expected = AngleOf(clock, 13.4);
    QVERIFY2(AngleApart(form.TimeAngle(), expected) < kAngleAgreement,
             qPrintable(QString("%1 against %2").arg(double(form.TimeAngle()), 0, 'f', 7).arg(expected, 0, 'f', 7)));
    // The slider holds whole degrees from 0 to 359. The modulo is for angles such as 359.6, which
    // round to 360 and have to show as 0.
    QCOMPARE(form.TrackBar1->value(), int(std::lround(expected)) % 360);
    // The exact angle stays: the slider only shows it.
    QVERIFY(form.TimeAngle() != form.TrackBar1->value());
    // Read back in the zone's own time, on the chart, the slider and for
    // screen readers.
    const QString said = form.ReadBack();
    // 20:00 UTC is 21:00 in Berlin in February, so the zone of the place is used and not that of
    // the machine.
    QVERIFY2(said.contains("Sun 15 Feb 2026 21:00 CET (UTC+01:00)"), qPrintable(said));
    QCOMPARE(form.RotateImage1->toolTip(), said);
    QCOMPARE(form.TrackBar1->toolTip(), said);
    QCOMPARE(form.RotateImage1->accessibleDescription(), said);
    // A click turns one degree on from the exact angle and moves the time by
    // a 360th of a sidereal day.
    form.Button1->click();
    // Compared the short way round, so the check also holds when the extra degree passes 360.
    QVERIFY(AngleApart(form.TimeAngle(), expected + 1) < kAngleAgreement);
    // A sidereal day is about 86164.09 s; a 360th of it is 239.3447 s, or 239345 ms once rounded.
    // Four minutes of ordinary time would be 240000.
    QCOMPARE(form.SkyState1->Instant()->toMSecsSinceEpoch() - clock.toMSecsSinceEpoch(), qint64(239345));
}

void TestMoments::followingTheClockStepsAndStopsOnAManualTurn()
{
    TForm1 form;
    QDateTime clock = Utc("2026-06-21 22:00");
    form.SkyState1->Clock = [&clock] { return clock; };
    form.followtheclock1->trigger();
    QVERIFY(form.followtheclock1->isChecked());
    QVERIFY(form.ClockTimer->isActive());
    QVERIFY(form.ClockTimer->interval() <= 60000);
    QCOMPARE(*form.SkyState1->Instant(), clock);
    const long double first = form.TimeAngle();
    clock = clock.addSecs(600);
    form.ClockTimerTimer(); // the timer's tick, without waiting for it
    QCOMPARE(*form.SkyState1->Instant(), clock);
    // Ten minutes of time turn the chart by about 2.5 degrees.
    QVERIFY2(std::fabs(double(form.TimeAngle() - first) - 2.5068) < 0.001,
             qPrintable(QString::number(double(form.TimeAngle() - first))));
    form.Button1->click();
    QVERIFY(!form.followtheclock1->isChecked());
    QVERIFY(!form.ClockTimer->isActive());
    // Unticking stops it too.
    form.followtheclock1->trigger();
    QVERIFY(form.ClockTimer->isActive());
    form.followtheclock1->trigger();
    QVERIFY(!form.ClockTimer->isActive());
    // So does a moment chosen in the dialog, which the clock then leaves as
    // it is; Cancel leaves the clock followed.
    form.followtheclock1->trigger();
    WhenModal([](QWidget *modal) { qobject_cast<QDialog *>(modal)->reject(); });
    form.dateandtime1->trigger();
    QVERIFY(form.followtheclock1->isChecked());
    WhenModal([](QWidget *modal) {
        auto *dialog = qobject_cast<TDateTimeDialog *>(modal);
        QVERIFY(dialog);
        dialog->Time->setTime(QTime(18, 45));
        dialog->accept();
    });
    form.dateandtime1->trigger();
    QVERIFY(!form.followtheclock1->isChecked());
    QVERIFY(!form.ClockTimer->isActive());
    QCOMPARE(form.SkyState1->Instant()->toTimeZone(form.SkyState1->Zone()).time(), QTime(18, 45));
}

void TestMoments::dialogOpensOnTheShownInstantAndSetsIt()
{
    TForm1 form;
    form.SkyState1->SetPlace({"New York", "America/New_York", 40.7, -74.0});
    // 02:00 UTC is 22:00 the evening before at UTC-04:00, so the dialog must show 4 July and not
    // the UTC date.
    form.SkyState1->SetInstant(Utc("2026-07-05 02:00"));
    const QDateTime clock = Utc("2026-12-15 12:34");
    form.SkyState1->Clock = [clock] { return clock; };
    // Set up before the action is triggered, because the trigger returns after the dialog has
    // closed; the function runs while it is open.
    WhenModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<TDateTimeDialog *>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->Date->date(), QDate(2026, 7, 4));
        QCOMPARE(dialog->Time->time(), QTime(22, 0));
        QCOMPARE(dialog->Zone->currentText(), QString("America/New_York"));
        // The clock's 12:34 UTC is 07:34 in New York in winter, so the dialog has to use
        // December's offset and not that of the July date it opened on.
        dialog->findChild<QPushButton *>("Now")->click();
        QCOMPARE(dialog->Date->date(), QDate(2026, 12, 15));
        QCOMPARE(dialog->Time->time(), QTime(7, 34));
        // From here the fields are read as Tokyo time: 00:15 on 1 January at UTC+09:00 is 15:15
        // UTC on 31 December.
        dialog->Zone->setCurrentText("Asia/Tokyo");
        dialog->Date->setDate(QDate(2027, 1, 1));
        dialog->Time->setTime(QTime(0, 15));
        dialog->accept();
    });
    form.dateandtime1->trigger();
    QCOMPARE(*form.SkyState1->Instant(), Utc("2026-12-31 15:15"));
    // The longitude is still New York's. Choosing another zone changes how the fields are read,
    // not where the sky is seen from.
    QVERIFY(AngleApart(form.TimeAngle(), AngleOf(Utc("2026-12-31 15:15"), -74.0)) < kAngleAgreement);
}

void TestMoments::dialogRefusesASkippedTimeAndAsksForARepeatedOne()
{
    TForm1 form;
    form.SkyState1->SetPlace({"Berlin", "Europe/Berlin", 52.5, 13.4});
    form.SkyState1->SetInstant(Utc("2026-01-01 12:00"));
    // Filled inside the dialog and checked after it has closed.
    QString refusal;
    bool stayedOpen = false;
    WhenModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<TDateTimeDialog *>(modal);
        QVERIFY(dialog);
        dialog->Date->setDate(QDate(2026, 3, 29));
        dialog->Time->setTime(QTime(2, 30));
        // Nested, because accept() opens the refusal as a second modal window and does not return
        // until that has been answered.
        WhenModal([&](QWidget *box) {
            refusal = qobject_cast<QMessageBox *>(box)->text();
            qobject_cast<QMessageBox *>(box)->accept();
        });
        dialog->accept();
        // Noted straight after the refusal, before the second attempt closes the dialog for good.
        stayedOpen = dialog->isVisible();
        // The autumn's repeated hour: the second one.
        dialog->Date->setDate(QDate(2026, 10, 25));
        // The time field still says 02:30, and on this date that happens twice, so accept() now
        // asks which one is meant.
        WhenModal([&](QWidget *box) {
            auto *which = qobject_cast<QMessageBox *>(box);
            QVERIFY(which && which->objectName() == "WhichHour");
            // The second 02:30 is winter time, UTC+01:00, hence the 01:30 UTC expected at the end;
            // the first would have given 00:30.
            which->findChild<QPushButton *>("Second")->click();
        });
        dialog->accept();
    });
    form.dateandtime1->trigger();
    QVERIFY2(refusal.contains("does not exist in Europe/Berlin") && refusal.contains("01:59") &&
                 refusal.contains("03:00"),
             qPrintable(refusal));
    QVERIFY(stayedOpen);
    QCOMPARE(*form.SkyState1->Instant(), Utc("2026-10-25 01:30"));
}

// A zone chosen in the dialog is the one the next start tells times in;
// choosing the place's own zone again keeps that.
void TestMoments::theZoneChosenIsKept()
{
    TForm1 form;
    form.SkyState1->SetPlace({"Berlin", "Europe/Berlin", 52.5, 13.4});
    form.SkyState1->SetInstant(Utc("2026-01-01 12:00"));
    for (const QString zone : {"America/New_York", "Europe/Berlin"}) {
        WhenModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<TDateTimeDialog *>(modal);
            QVERIFY(dialog);
            dialog->Zone->setCurrentText(zone);
            dialog->accept();
        });
        form.dateandtime1->trigger();
        QCOMPARE(QString::fromUtf8(form.SkyState1->Zone().id()), zone);
        const TSettings kept = ReadSettings();
        QCOMPARE(QString::fromStdString(kept.Place().zone), zone);
        QCOMPARE(kept.Place().latitude, 52.5);
        QCOMPARE(QString::fromUtf8(ZoneOf(kept.Place()).id()), zone);
    }
}

// The dialog from the keyboard alone: Escape cancels; the labels' letters
// reach the fields, typing sets them and Enter is OK; a skipped time is
// refused in a box over the dialog, which stays open for another try.
void TestMoments::dialogByKeysAlone()
{
    TForm1 form;
    QVERIFY(ShowAndExpose(form));
    form.SkyState1->SetPlace({"Berlin", "Europe/Berlin", 52.5, 13.4});
    form.SkyState1->SetInstant(Utc("2026-01-01 12:00"));
    form.SkyState1->Clock = [] { return Utc("2026-12-15 12:34"); };
    const auto inDialog = [](const std::function<void(TDateTimeDialog *)> &keys) {
        WhenModal([keys](QWidget *modal) {
            auto *dialog = qobject_cast<TDateTimeDialog *>(modal);
            QVERIFY(dialog);
            keys(dialog);
        });
    };

    inDialog([](TDateTimeDialog *dialog) {
        QCOMPARE(QApplication::focusWidget(), dialog->Date);
        Press(Qt::Key_Up);
        QCOMPARE(dialog->Date->date(), QDate(2027, 1, 1));
        Press(Qt::Key_Escape);
    });
    form.dateandtime1->trigger();
    QCOMPARE(*form.SkyState1->Instant(), Utc("2026-01-01 12:00"));

    inDialog([](TDateTimeDialog *dialog) {
        Press(Qt::Key_N, Qt::AltModifier);
        QTRY_COMPARE(dialog->Time->time(), QTime(13, 34));
        Press(Qt::Key_Return);
    });
    form.dateandtime1->trigger();
    QCOMPARE(*form.SkyState1->Instant(), Utc("2026-12-15 12:34"));

    QString refusal;
    inDialog([&](TDateTimeDialog *dialog) {
        dialog->move(200, 150);
        // A date or time field that takes the focus selects its first part,
        // and typing goes on from part to part.
        Type("2026-03-29");
        Press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), dialog->Time);
        Type("02:30");
        QCOMPARE(dialog->Date->date(), QDate(2026, 3, 29));
        QCOMPARE(dialog->Time->time(), QTime(2, 30));
        WhenModal([&, dialog](QWidget *box) {
            refusal = qobject_cast<QMessageBox *>(box)->text();
            const QPoint offCentre = box->frameGeometry().center() - dialog->frameGeometry().center();
            QVERIFY2(offCentre.manhattanLength() <= 2, "centred over the dialog");
            Press(Qt::Key_Return);
        });
        Press(Qt::Key_Return);
        QVERIFY(dialog->isVisible());
        Press(Qt::Key_T, Qt::AltModifier);
        Type("03:30");
        Press(Qt::Key_Z, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), dialog->Zone);
        Press(Qt::Key_A, Qt::ControlModifier);
        Type("Asia/Tokyo");
        Press(Qt::Key_Enter);
    });
    form.dateandtime1->trigger();
    QVERIFY2(refusal.startsWith("2026-03-29 02:30 does not exist in Europe/Berlin"), qPrintable(refusal));
    // Tokyo keeps UTC+09:00 all year.
    QCOMPARE(*form.SkyState1->Instant(), Utc("2026-03-28 18:30"));
}

// Each field selected whole (Ctrl+A) and typed over takes what was typed;
// the zone field offers the names that hold what is typed but takes what it
// shows, a country or abbreviation as its zone, with one Enter.
void TestMoments::dialogTakesWholeFieldsTypedOver_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QString>("zoneId");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QDateTime>("instant");
    QTest::newRow("India") << "2026-07-04"
                           << "18:45"
                           << "India"
                           << "Asia/Kolkata"
                           << "India: the time zone of India, Asia/Kolkata" << Utc("2026-07-04 13:15");
    QTest::newRow("EST in July") << "2026-07-04"
                                 << "09:05"
                                 << "EST"
                                 << "America/New_York"
                                 << "EST: taken as America/New_York, which keeps summer time"
                                 << Utc("2026-07-04 13:05");
    QTest::newRow("a zone's own name") << "2027-01-31"
                                       << "00:00"
                                       << "Asia/Tokyo"
                                       << "Asia/Tokyo"
                                       << "" << Utc("2027-01-30 15:00");
}

void TestMoments::dialogTakesWholeFieldsTypedOver()
{
    QFETCH(QString, date);
    QFETCH(QString, time);
    QFETCH(QString, zone);
    QFETCH(QString, zoneId);
    QFETCH(QString, note);
    QFETCH(QDateTime, instant);
    TForm1 form;
    QVERIFY(ShowAndExpose(form));
    form.SkyState1->SetPlace({"Berlin", "Europe/Berlin", 52.5, 13.4});
    form.SkyState1->SetInstant(Utc("2026-01-01 22:45"));
    QString shownNote;
    WhenModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<TDateTimeDialog *>(modal);
        QVERIFY(dialog);
        Press(Qt::Key_A, Qt::ControlModifier);
        Type(date);
        Press(Qt::Key_T, Qt::AltModifier);
        Press(Qt::Key_A, Qt::ControlModifier);
        Type(time);
        Press(Qt::Key_Z, Qt::AltModifier);
        Press(Qt::Key_A, Qt::ControlModifier);
        Type(zone);
        QCOMPARE(dialog->Zone->currentText(), zone);
        shownNote = dialog->ZoneNote->isVisibleTo(dialog) ? dialog->ZoneNote->text() : QString();
        Press(Qt::Key_Return);
    });
    form.dateandtime1->trigger();
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(shownNote.left(note.size()), note);
    QCOMPARE(QString::fromUtf8(form.SkyState1->Zone().id()), zoneId);
    QCOMPARE(*form.SkyState1->Instant(), instant);
}

// The zone field takes the database's names and cities (saying which zone a
// city is in) and refuses anything else with nothing changed; the zone
// chosen is the one times are told in, and the dialog opens on it again,
// until another place brings its own. Tokyo is UTC+09:00 all year, unlike
// every machine zone the tests run under.
void TestMoments::dialogTakesZonesByNameAndKeepsTheChosenOne()
{
    TForm1 form;
    form.SkyState1->SetInstant(Utc("2026-01-01 12:00"));
    QStringList refusals;
    QString note;
    bool stayedOpen = false;
    WhenModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<TDateTimeDialog *>(modal);
        QVERIFY(dialog);
        dialog->Date->setDate(QDate(2026, 2, 15));
        dialog->Time->setTime(QTime(21, 0));
        for (const char *zone : {"Mars", "abc", "../../../etc/localtime", "", "IST"}) {
            dialog->Zone->setCurrentText(zone);
            WhenModal([&](QWidget *box) {
                refusals << qobject_cast<QMessageBox *>(box)->text();
                qobject_cast<QMessageBox *>(box)->accept();
            });
            dialog->accept();
            QVERIFY(dialog->isVisible());
        }
        stayedOpen = dialog->isVisible();
        dialog->Zone->setCurrentText("Tokyo");
        note = dialog->ZoneNote->isVisibleTo(dialog) ? dialog->ZoneNote->text() : QString();
        dialog->accept();
    });
    form.dateandtime1->trigger();
    QCOMPARE(refusals.size(), 5);
    QVERIFY2(refusals[0].startsWith("\"Mars\": not a time zone") && refusals[0].endsWith("choose one of the list."),
             qPrintable(refusals[0]));
    QVERIFY2(refusals[3].startsWith("\"\": no time zone given"), qPrintable(refusals[3]));
    // A name of several zones names them, not the list under the field
    // (which holds Europe/Istanbul for "IST").
    QVERIFY2(refusals[4].contains("Asia/Kolkata") && !refusals[4].contains("the list"), qPrintable(refusals[4]));
    QVERIFY(stayedOpen);
    QCOMPARE(note, QString("Tokyo: the time zone of Tokyo, Asia/Tokyo"));
    QCOMPARE(*form.SkyState1->Instant(), Utc("2026-02-15 12:00"));
    QVERIFY2(form.ReadBack().contains("Sun 15 Feb 2026 21:00 JST (UTC+09:00)"), qPrintable(form.ReadBack()));

    const auto opensOn = [&](const QString &zone, const QTime &time) {
        WhenModal([=](QWidget *modal) {
            auto *dialog = qobject_cast<TDateTimeDialog *>(modal);
            QVERIFY(dialog);
            QCOMPARE(dialog->Zone->currentText(), zone);
            QCOMPARE(dialog->Date->date(), QDate(2026, 2, 15));
            QCOMPARE(dialog->Time->time(), time);
            QVERIFY(!dialog->ZoneNote->isVisibleTo(dialog));
            dialog->reject();
        });
        form.dateandtime1->trigger();
    };
    opensOn("Asia/Tokyo", QTime(21, 0));
    form.SkyState1->SetPlace({"Berlin", "Europe/Berlin", 52.52, 13.40});
    opensOn("Europe/Berlin", QTime(13, 0));
}

// The caption stays the described one until a place or moment is chosen,
// says them then, and goes back once both are back to the default.
void TestMoments::theCaptionSaysThePlaceAndMoment()
{
    TForm1 form;
    QCOMPARE(form.windowTitle(), QString("Quorvel 0.1b"));
    form.SkyState1->SetPlace({"Berlin", "Europe/Berlin", 52.52, 13.40});
    QCOMPARE(form.windowTitle(), QString("Quorvel 0.1b \u2014 Berlin"));
    form.SkyState1->SetInstant(Utc("2026-02-15 20:00"));
    QCOMPARE(form.windowTitle(), QString("Quorvel 0.1b \u2014 Berlin \u00b7 Sun 15 Feb 2026 21:00 CET"));
    // A turn by hand moves the moment: four minutes a degree.
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    // The click adds 239.345 s, which makes 21:03:59; the caption cuts off the seconds and does
    // not round up to 21:04.
    QCOMPARE(form.windowTitle(), QString("Quorvel 0.1b \u2014 Berlin \u00b7 Sun 15 Feb 2026 21:03 CET"));
    // With no name to show, the caption falls back on the coordinates. Just the part before the
    // dot is compared, as no zone is given that would settle the time after it.
    form.SkyState1->SetPlace({"", "", 10, 20});
    QCOMPARE(form.windowTitle().section(QString(" \u00b7 "), 0, 0),
             QString("Quorvel 0.1b \u2014 10.00\u00b0 N 20.00\u00b0 E"));
    // A fresh form, because the first one has had a moment set and would go on showing it.
    TForm1 placeOnly;
    placeOnly.SkyState1->SetPlace({"Berlin", "Europe/Berlin", 52.52, 13.40});
    placeOnly.SkyState1->SetPlace(DefaultPlace());
    QCOMPARE(placeOnly.windowTitle(), QString("Quorvel 0.1b"));
}

// "follow the clock" left on is kept, so that the next start shows the
// present moment; a turn by hand stops it and that is kept too.
void TestMoments::followingTheClockIsKept()
{
    TForm1 form;
    form.SkyState1->Clock = [] { return Utc("2026-12-15 12:34"); };
    // Holds because initTestCase emptied the settings and no earlier test has ticked the menu
    // item.
    QVERIFY(!ReadSettings().followsClock);
    form.followtheclock1->trigger();
    QVERIFY(ReadSettings().followsClock);
    // Read back from the settings and not just from the menu, since a turn by hand takes another
    // way to the off state than unticking.
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QVERIFY(!form.followtheclock1->isChecked());
    QVERIFY(!ReadSettings().followsClock);
    form.followtheclock1->trigger();
    QVERIFY(ReadSettings().followsClock);
    // Unticking is stored too, which also leaves the setting off for the tests that follow.
    form.followtheclock1->trigger();
    QVERIFY(!ReadSettings().followsClock);
}

// Supplies main() with a QApplication, which the forms need. The .moc file is included after it
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestMoments)
#include "test_moments.moc"
