// The printed kit from the window's File menu, by the keyboard alone: export
// kit… writes the kit of the place and year shown into the file chosen, or
// says why it cannot and writes nothing; print… opens the print dialog and
// a cancel prints nothing.
#include "KitPrinting.h"
#include "quorvel1.h"
#include "support/SettingsSandbox.h"
#include "support/WhenModal.h"

#include <QApplication>
#include <QDate>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

class TestKitMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void exportKitByKeys_data();
    void exportKitByKeys();
    void printOpensThePrintDialog();
    void theKitTakesTheStatesZoneAndClock_data();
    void theKitTakesTheStatesZoneAndClock();

private:
    // Opens the File menu with Alt+F and chooses the item of `key`.
    void ChooseFromFileMenu(TForm1 &form, Qt::Key key);
    TSettingsSandbox mFolder{"config"};
};

void TestKitMenu::initTestCase()
{
    QApplication::setStyle("Fusion");
    QVERIFY(mFolder.IsValid());
    QSettings().clear();
    // Qt's own file dialog, whatever the desktop.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

void TestKitMenu::ChooseFromFileMenu(TForm1 &form, Qt::Key key)
{
    QTest::keyClick(form.Button1, Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QCOMPARE(QApplication::activePopupWidget()->objectName(), QString("File1"));
    QTest::keyClick(QApplication::activePopupWidget(), key);
}

void TestKitMenu::exportKitByKeys_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("starts"); // the written file's first bytes; empty when refused
    QTest::addColumn<QString>("refusal");   // what the message says
    QTest::newRow("PDF") << "first.pdf" << QByteArray("%PDF") << "";
    QTest::newRow("SVG") << "second.svg" << QByteArray("<?xml") << "";
    QTest::newRow("no extension: PDF") << "third" << QByteArray("%PDF") << "";
    QTest::newRow("a PNG") << "fourth.png" << QByteArray() << "the file must be a .pdf or .svg file";
}

void TestKitMenu::exportKitByKeys()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, starts);
    QFETCH(QString, refusal);
    TForm1 form;
    form.Timer1->stop();
    form.SkyState1->SetPlace({"Sydney", "Australia/Sydney", -33.87, 151.22});
    form.show();
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    const QString path = mFolder.FilePath(file);
    QString said;
    WhenModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->objectName(), QString("ExportKitDialog"));
        // Written or not, a message says so.
        WhenModal([&](QWidget *box) {
            said = box->objectName() + ": " + qobject_cast<QMessageBox *>(box)->text();
            qobject_cast<QMessageBox *>(box)->accept();
        });
        // The name offered says the place and the year shown.
        auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
        QVERIFY(name);
        QCOMPARE(name->text(), QString("planisphere Sydney %1.pdf").arg(QDate::currentDate().year()));
        // The path typed into the name field, then Enter.
        name->setFocus();
        name->selectAll();
        Type(path);
        Press(Qt::Key_Return);
    });
    ChooseFromFileMenu(form, Qt::Key_E);
    const QString written = file.contains('.') ? path : path + ".pdf";
    if (refusal.isEmpty()) {
        QFile kit(written);
        QVERIFY2(kit.open(QIODevice::ReadOnly), qPrintable(written));
        QVERIFY(kit.read(5).startsWith(starts));
        if (file.endsWith(".svg"))
            QVERIFY(kit.readAll().contains("Sydney"));
        QVERIFY2(said.startsWith("KitWritten: ") && said.contains(written), qPrintable(said));
    } else {
        QVERIFY2(said.startsWith("KitNotWritten: ") && said.contains(refusal), qPrintable(said));
        QVERIFY(!QFile::exists(written));
    }
    QVERIFY(form.isVisible());
}

void TestKitMenu::printOpensThePrintDialog()
{
    TForm1 form;
    form.Timer1->stop();
    form.show();
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QString opened;
    WhenModal([&](QWidget *modal) {
        opened = modal->objectName();
        Press(Qt::Key_Escape);
    });
    ChooseFromFileMenu(form, Qt::Key_P);
    QCOMPARE(opened, QString("PrintDialog"));
    QVERIFY(form.isVisible());
    QVERIFY(form.RotateImage1->Angle() == 0);
}

// The kit is told in the zone the window tells times in (the one chosen in
// the date and time dialog, not the place's own) and is for the year of the
// instant shown on those clocks, or of the state's clock without one.
void TestKitMenu::theKitTakesTheStatesZoneAndClock_data()
{
    QTest::addColumn<QString>("chosenZone"); // empty: none chosen
    QTest::addColumn<QDateTime>("instant");  // invalid: none set
    QTest::addColumn<QString>("zone");
    QTest::addColumn<int>("year");
    const QDateTime newYear(QDate(2027, 1, 1), QTime(1, 0), Qt::UTC);
    // 1 January 2027 02:00 in Berlin is still 2026 in New York.
    QTest::newRow("a zone chosen") << "America/New_York" << newYear << "America/New_York" << 2026;
    QTest::newRow("the place's zone") << "" << newYear << "Europe/Berlin" << 2027;
    QTest::newRow("no instant: the state's clock") << "" << QDateTime() << "Europe/Berlin" << 2031;
}

void TestKitMenu::theKitTakesTheStatesZoneAndClock()
{
    QFETCH(QString, chosenZone);
    QFETCH(QDateTime, instant);
    QFETCH(QString, zone);
    QFETCH(int, year);
    TSkyState state;
    state.SetPlace({"Berlin", "Europe/Berlin", 52.52, 13.40});
    state.Clock = [] { return QDateTime(QDate(2031, 6, 1), QTime(12, 0), Qt::UTC); };
    if (instant.isValid() && !chosenZone.isEmpty())
        state.SetInstant(instant, QTimeZone(chosenZone.toUtf8()));
    else if (instant.isValid())
        state.SetInstant(instant);
    const print::TKit kit = KitOf(state);
    QCOMPARE(QString::fromUtf8(kit.zone.id()), zone);
    QCOMPARE(kit.year, year);
    QCOMPARE(kit.place.city, std::string("Berlin"));
}

QTEST_MAIN(TestKitMenu)
#include "test_kit_menu.moc"
