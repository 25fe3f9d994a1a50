// The window as a screen reader meets it through Qt's accessibility: every
// control named with its role, the chart saying the date and hour at the
// marks and what is up, a keyboard turn announced, and tonight's tables with
// their headers. The events themselves reach the screen reader only through
// the platform's bridge, which the offscreen platform lacks: the end-to-end
// test over AT-SPI hears them.
#include "ChartAccessible.h"
#include "Language.h"
#include "quorvel1.h"
#include "support/SettingsSandbox.h"
#include "support/ShownWindow.h"
#include "support/WhenModal.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

namespace {

// Every interface under `root`, depth first.
void Walk(QAccessibleInterface *root, const std::function<void(QAccessibleInterface *)> &visit)
{
    // Parents come before their children. The root must not be null, since it is used at once; a
    // null child is tested for below and skipped together with anything under it.
    visit(root);
    for (int i = 0; i < root->childCount(); ++i)
        if (QAccessibleInterface *child = root->child(i))
            Walk(child, visit);
}

// Some interfaces, such as those of menu items, have no QObject behind them, so object() may be
// null and they are written as "leaf". The role is printed as its number in QAccessible::Role.
QString Describe(QAccessibleInterface *interface)
{
    const QObject *object = interface->object();
    return QStringLiteral("%1 (role %2)")
        .arg(object ? object->objectName() + " " + object->metaObject()->className() : QString("leaf"))
        .arg(int(interface->role()));
}

// Roles that carry no text of their own: a screen reader must be told their name.
bool NeedsAName(QAccessible::Role role)
{
    // A role that falls to the default, such as a plain container, a table cell or a row header,
    // passes without a name. A new kind of control is therefore checked only once its role is
    // listed here.
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::Slider:
    case QAccessible::MenuItem:
    case QAccessible::MenuBar:
    case QAccessible::PopupMenu:
    case QAccessible::EditableText:
    case QAccessible::List:
    case QAccessible::ListItem:
    case QAccessible::Table:
    case QAccessible::ColumnHeader:
    case QAccessible::CheckBox:
    case QAccessible::ComboBox:
    case QAccessible::Chart:
    case QAccessible::StaticText:
    case QAccessible::Graphic:
        return true;
    default:
        return false;
    }
}

// The names missing under a window, one line each.
QStringList Unnamed(QWidget *window)
{
    QStringList missing;
    // The early return leaves only the empty label unreported; Walk still goes on to its children
    // and siblings.
    Walk(QAccessible::queryAccessibleInterface(window), [&](QAccessibleInterface *interface) {
        // A label that shows nothing has nothing to say.
        if (const auto *label = qobject_cast<QLabel *>(interface->object()); label && label->text().isEmpty())
            return;
        // The name is trimmed first, so one made only of spaces counts as missing.
        if (NeedsAName(interface->role()) && interface->text(QAccessible::Name).trimmed().isEmpty())
            missing << Describe(interface);
    });
    return missing;
}

// The interface belongs to Qt's accessibility cache: callers use it while the object lives and
// must not delete it. A null object gives a null interface.
QAccessibleInterface *Of(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

} // namespace

// Qt Test calls initTestCase first and then the other slots in the order declared, running a test
// once for each row of the slot that shares its name plus "_data". Tests that need a window build
// a TForm1 of their own, so no turn, place or moment passes from one to the next; the installed
// language is shared by the whole program and has to be put back.
class TestAccessible : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyControlHasANameAndRole();
    void theChartSaysTheDateAndHour();
    void aKeyboardTurnIsAnnounced_data();
    void aKeyboardTurnIsAnnounced();
    void theChartSaysWhatIsUp();
    void heightAndDirectionInWords_data();
    void heightAndDirectionInWords();
    void theChartIsSaidInTheLanguage_data();
    void theChartIsSaidInTheLanguage();
    void dialogsAndTonightAreNamed();

private:
    TSettingsSandbox mConfig;
};

void TestAccessible::initTestCase()
{
    QApplication::setStyle("Fusion");
    // A failed QVERIFY returns from the function, so the settings are cleared only after the
    // sandbox has reported itself valid.
    QVERIFY(mConfig.IsValid());
    QSettings().clear();
}

void TestAccessible::everyControlHasANameAndRole()
{
    TForm1 form;
    QVERIFY(ShowAndExpose(form));
    const QStringList missing = Unnamed(&form);
    QVERIFY2(missing.isEmpty(), qPrintable("no name: " + missing.join(", ")));
    // One control of each main kind, with the exact role and name expected. The labels are picked
    // by index, so the names also fix the order of the two arrays: the fourth hour mark is 9PM and
    // the fourth compass letter is S.
    const struct {
        QObject *control;
        QAccessible::Role role;
        QString name;
    } expected[] = {
        {form.Button1, QAccessible::PushButton, "move 1 degree at a time"},
        {form.TrackBar1, QAccessible::Slider, "turn of the chart"},
        {form.RotateImage1, QAccessible::Chart, "sky chart"},
        {form.HourLabels[3], QAccessible::StaticText, "9PM"},
        {form.CompassLabels[3], QAccessible::StaticText, "S"},
    };
    for (const auto &[control, role, name] : expected) {
        QAccessibleInterface *interface = Of(control);
        QVERIFY(interface);
        QCOMPARE(interface->role(), role);
        QCOMPARE(interface->text(QAccessible::Name), name);
    }
    // The description is what is said beyond the name; only its presence is checked, not its
    // wording.
    QVERIFY(!Of(form.Button1)->text(QAccessible::Description).isEmpty());
    // The menus, each item named as it reads.
    for (QMenu *menu : {form.File1, form.Sky1, form.Help1}) {
        const QStringList missingInMenu = Unnamed(menu);
        QVERIFY2(missingInMenu.isEmpty(), qPrintable(missingInMenu.join(", ")));
        // A menu without items would give Unnamed no item to report, so the count is checked as
        // well.
        QVERIFY(Of(menu)->childCount() >= 2);
    }
}

void TestAccessible::theChartSaysTheDateAndHour()
{
    TForm1 form;
    QVERIFY(ShowAndExpose(form));
    // At the start 15 February stands against 9PM.
    QCOMPARE(Of(form.RotateImage1)->text(QAccessible::Value), QString("15 February, 9 PM"));
    // The slider and the chart have to say the same words for the same turn.
    QCOMPARE(Of(form.TrackBar1)->text(QAccessible::Value), QString("15 February, 9 PM"));
    QVERIFY(Of(form.RotateImage1)->text(QAccessible::Description).startsWith("The sky at "));
    // A place chosen is said with it; a moment replaces the ring's date.
    form.SkyState1->SetPlace({"Berlin", "Europe/Berlin", 52.52, 13.405, "DE"});
    QCOMPARE(Of(form.RotateImage1)->text(QAccessible::Value), QString("15 February, 9 PM at Berlin"));
    form.SkyState1->SetInstant(QDateTime(QDate(2026, 2, 15), QTime(21, 0), QTimeZone("Europe/Berlin")));
    // Only the place and the date with its time are looked for, so the words around them may
    // change without breaking this test.
    const QString moment = Of(form.RotateImage1)->text(QAccessible::Value);
    QVERIFY2(moment.contains("Berlin") && moment.contains("15 Feb 2026 21:00"), qPrintable(moment));
}

void TestAccessible::aKeyboardTurnIsAnnounced_data()
{
    // The control is given by a word because each run builds its own form, and no pointer to a
    // widget exists yet when the rows are made.
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("said");
    QTest::newRow("Right on the slider") << "slider" << int(Qt::Key_Right) << "16 February, 9 PM";
    // The start reads 15 February. One step right reads 16 February, while End, at the far end of
    // the slider, reads 14 February: the dates run right round the ring and stop one short of the
    // start.
    QTest::newRow("End on the slider") << "slider" << int(Qt::Key_End) << "14 February, 9 PM";
    QTest::newRow("Space on the button") << "button" << int(Qt::Key_Space) << "16 February, 9 PM";
}

void TestAccessible::aKeyboardTurnIsAnnounced()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(QString, said);
    TForm1 form;
    form.show();
    QApplication::setActiveWindow(&form);
    // A widget gets the keyboard focus only in the active window, so activation is waited for
    // before setFocus and the key press.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // The two controls have different pointer types, so one is cast to give the conditional a
    // common type. Any word other than "slider" means the button.
    QWidget *target = control == "slider" ? static_cast<QWidget *>(form.TrackBar1) : form.Button1;
    target->setFocus();
    QTest::keyClick(target, Qt::Key(key));
    QVERIFY(form.TimeAngle() != 0);
    QCOMPARE(Of(form.RotateImage1)->text(QAccessible::Value), said);
    // After the key the slider carries the new reading in its description too, and below, the
    // chart's numeric value must equal the form's time angle. Words and number are thus held to
    // the same turn.
    QCOMPARE(Of(form.TrackBar1)->text(QAccessible::Description), said);
    QCOMPARE(Of(form.RotateImage1)->valueInterface()->currentValue().toDouble(), double(form.TimeAngle()));
}

// Berlin, 15 February 2026 at 21:00: Jupiter (in Gemini) stands 60 degrees up
// near the meridian, Betelgeuse about 45 degrees up in the south, Antares
// (declination -26, right ascension 16.5 h) far below the horizon, and the
// Sun set.
void TestAccessible::theChartSaysWhatIsUp()
{
    TForm1 form;
    form.SkyState1->SetPlace({"Berlin", "Europe/Berlin", 52.52, 13.405, "DE"});
    form.SkyState1->SetInstant(QDateTime(QDate(2026, 2, 15), QTime(21, 0), QTimeZone("Europe/Berlin")));
    QAccessibleInterface *chart = Of(form.RotateImage1);
    QStringList up;
    // A screen reader steps from a child to its parent and on to a neighbour, so each child must
    // name the chart as its parent and be found again at the index it was fetched from.
    for (int i = 0; i < chart->childCount(); ++i) {
        QAccessibleInterface *child = chart->child(i);
        QVERIFY(child);
        QCOMPARE(child->parent(), chart);
        QCOMPARE(chart->indexOfChild(child), i);
        up << child->text(QAccessible::Name);
    }
    QVERIFY2(up.contains("Jupiter, high in the south"), qPrintable(up.join("; ")));
    QVERIFY2(up.contains("Betelgeuse, halfway up in the south"), qPrintable(up.join("; ")));
    // The names are joined before the search, so either word is caught wherever it stands in an
    // entry.
    QVERIFY2(!up.join(' ').contains("Antares") && !up.join(' ').contains("Sun"), qPrintable(up.join("; ")));
    // The planets before the stars.
    QVERIFY(up.indexOf("Jupiter, high in the south") < up.indexOf("Betelgeuse, halfway up in the south"));
    // Six hours on, what is up has moved west.
    form.SkyState1->SetInstant(QDateTime(QDate(2026, 2, 16), QTime(3, 0), QTimeZone("Europe/Berlin")));
    // The children are asked for again through the same chart interface, which must follow the new
    // moment. Six hours turn the sky by about 90 degrees, at 15 degrees an hour.
    QStringList later;
    for (int i = 0; i < chart->childCount(); ++i)
        later << chart->child(i)->text(QAccessible::Name);
    // Either height and either direction will do, but the anchors require the whole name to match.
    // If Jupiter is not listed at all, indexOf gives -1 and the check fails.
    const QRegularExpression west(QStringLiteral("^Jupiter, (low|halfway up) in the (west|north-west)$"));
    QVERIFY2(later.indexOf(west) >= 0, qPrintable(later.join("; ")));
}

void TestAccessible::heightAndDirectionInWords_data()
{
    QTest::addColumn<double>("altitude");
    QTest::addColumn<double>("azimuth");
    QTest::addColumn<QString>("said");
    // Azimuth runs from north through east, so 180 is south. At 85 degrees up the direction is
    // dropped altogether. Further down, 350 is only 10 degrees short of a full circle and has to
    // wrap round to north, and 130 goes to south-east at 135.
    QTest::newRow("near the zenith") << 85.0 << 10.0 << "overhead";
    QTest::newRow("low south") << 10.0 << 180.0 << "low in the south";
    QTest::newRow("halfway south-east") << 30.0 << 130.0 << "halfway up in the south-east";
    QTest::newRow("high, just west of north") << 60.0 << 350.0 << "high in the north";
    QTest::newRow("west by the rounding") << 5.0 << 269.0 << "low in the west";
}

void TestAccessible::heightAndDirectionInWords()
{
    QFETCH(double, altitude);
    QFETCH(double, azimuth);
    QFETCH(QString, said);
    QCOMPARE(HeightAndDirection(altitude, azimuth), said);
}

void TestAccessible::theChartIsSaidInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<double>("altitude");
    QTest::addColumn<double>("azimuth");
    // "where" is the wording for the row's altitude and azimuth. "moment" does not depend on them:
    // it is the reading of an unturned chart, 15 February at 9 PM, in that language.
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("moment");
    QTest::newRow("German") << "de" << 30.0 << 130.0 << "auf halber Höhe im Südosten"
                            << "15. Februar, 21 Uhr";
    QTest::newRow("French, the east with its article") << "fr" << 10.0 << 90.0 << "bas à l\u2019est"
                                                       << "15 février, 21 h";
    QTest::newRow("Russian, the month's genitive") << "ru" << 30.0 << 130.0 << "на средней высоте на юго-востоке"
                                                   << "15 февраля, 21:00";
    QTest::newRow("Japanese, where before how high") << "ja" << 60.0 << 180.0 << "南の高い空"
                                                     << "2月15日 午後9時";
}

// What a screen reader says of the chart, in the program's language.
void TestAccessible::theChartIsSaidInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(double, altitude);
    QFETCH(double, azimuth);
    QFETCH(QString, where);
    QFETCH(QString, moment);
    // The language is installed before the form is built, so the form is made in it from the
    // start.
    InstallLanguage(language);
    const QString said = HeightAndDirection(altitude, azimuth);
    TForm1 form;
    const QString turn = Of(form.TrackBar1)->text(QAccessible::Value);
    // English comes back before the comparisons, because a failed QCOMPARE returns at once and
    // would leave the other language to the tests that follow. Both texts have been fetched by
    // now.
    InstallLanguage(QStringLiteral("en"));
    QCOMPARE(said, where);
    QCOMPARE(turn, moment);
}

// The place dialog, the date and time dialog and tonight: every field and
// button named, tonight's tables with their column headers and rows read.
void TestAccessible::dialogsAndTonightAreNamed()
{
    TForm1 form;
    // The modal dialogs below run event loops of their own, in which this timer would otherwise go
    // on firing.
    form.Timer1->stop();
    form.SkyState1->SetPlace({"Berlin", "Europe/Berlin", 52.52, 13.405, "DE"});
    form.SkyState1->SetInstant(QDateTime(QDate(2026, 2, 15), QTime(21, 0), QTimeZone("Europe/Berlin")));
    form.show();
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    for (QAction *opens : {form.place1, form.dateandtime1}) {
        QStringList missing;
        // This has to be set up before trigger(), which does not return while the modal dialog is
        // open. Rejecting the dialog lets it return. The names are checked only afterwards, since
        // a QVERIFY failing inside the lambda would leave just the lambda, with the dialog still
        // open.
        WhenModal([&](QWidget *dialog) {
            missing = Unnamed(dialog);
            qobject_cast<QDialog *>(dialog)->reject();
        });
        opens->trigger();
        QVERIFY2(missing.isEmpty(), qPrintable(opens->objectName() + ": " + missing.join(", ")));
    }
    QStringList missing, headers, firstRow;
    WhenModal([&](QWidget *dialog) {
        missing = Unnamed(dialog);
        QAccessibleInterface *table = Of(dialog->findChild<QWidget *>("BodyTable"));
        // If the table is not found, cells is null and both lists stay empty, so the test fails in
        // the checks after the dialog has closed.
        QAccessibleTableInterface *cells = table ? table->tableInterface() : nullptr;
        if (cells && cells->rowCount() > 0) {
            for (int column = 0; column < cells->columnCount(); ++column)
                headers << cells->cellAt(0, column)->tableCellInterface()->columnHeaderCells().value(0)->text(
                    QAccessible::Name);
            for (int column = 0; column < cells->columnCount(); ++column)
                firstRow << cells->cellAt(0, column)->text(QAccessible::Name);
            // The row's header goes in front of its cells, so firstRow is one longer than headers:
            // four columns give four headers and five entries.
            firstRow.prepend(
                cells->cellAt(0, 0)->tableCellInterface()->rowHeaderCells().value(0)->text(QAccessible::Name));
        }
        qobject_cast<QDialog *>(dialog)->reject();
    });
    form.tonight1->trigger();
    QVERIFY2(missing.isEmpty(), qPrintable("tonight: " + missing.join(", ")));
    // "what is up": its filter and table named, the table's columns headed.
    form.whatisup1->trigger();
    // This list is not modal: trigger() returns with it open, so it is examined directly instead
    // of through WhenModal.
    QVERIFY(form.SkyList1);
    const QStringList missingInList = Unnamed(form.SkyList1);
    QVERIFY2(missingInList.isEmpty(), qPrintable("what is up: " + missingInList.join(", ")));
    QAccessibleTableInterface *list = Of(form.SkyList1->Table)->tableInterface();
    // Having rows also makes sure that the cells of row 0, through which the column headers are
    // reached, exist.
    QVERIFY(list && list->rowCount() > 10);
    QStringList listHeaders;
    for (int column = 0; column < list->columnCount(); ++column)
        listHeaders << list->cellAt(0, column)->tableCellInterface()->columnHeaderCells().value(0)->text(
            QAccessible::Name);
    QVERIFY2(listHeaders.contains("name") && listHeaders.contains("altitude"), qPrintable(listHeaders.join(" | ")));
    form.SkyList1->close();
    // These two checks belong to the tonight dialog, whose texts were copied into the lists before
    // it closed.
    QVERIFY2(headers.size() >= 3 && headers.join(' ').contains("rises"), qPrintable(headers.join(" | ")));
    QVERIFY2(firstRow.value(0).startsWith("Moon (") && firstRow.size() == headers.size() + 1,
             qPrintable(firstRow.join(" | ")));
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestAccessible)
#include "test_accessible.moc"
