// Memory over a long session: the mixed path of a session (refused places
// and zones with their boxes, the list's filter and arrow keys, tooltips,
// night colours over open dialogs, the tonight view, the clock followed)
// repeated on the real window leaves no object and no memory behind.
#include "support/MixedSession.h"
#include "support/SettingsSandbox.h"
#include "support/ShownWindow.h"

#include <QTemporaryDir>

#include <malloc.h>

namespace {

struct TCounts {
    qsizetype widgets;
    qsizetype objects;
    std::size_t allocated;
};

TCounts Count(TForm1 &form)
{
    malloc_trim(0);
    return {QApplication::allWidgets().size(), form.findChildren<QObject *>().size(), mallinfo2().uordblks};
}

} // namespace

class TestSessionMemory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(mHome.IsValid()); }

    void MixedPathHoldsItsMemory()
    {
        TForm1 form;
        QVERIFY(ShowAndExpose(form));
        form.ProPanel1->hide();
        std::mt19937 rng(1);
        // The first rounds fill what is made once: the list, the styles'
        // caches, the zone and place tables.
        for (int round = 0; round < 10; ++round)
            MixedRound(form, rng);
        const TCounts before = Count(form);
        constexpr int kRounds = 40;
        for (int round = 0; round < kRounds; ++round)
            MixedRound(form, rng);
        const TCounts after = Count(form);
        QCOMPARE(after.widgets, before.widgets);
        QCOMPARE(after.objects, before.objects);
        // The style's pieces of every palette kept added some 60 kB a round;
        // the names of the pieces of every new palette, kept in Qt's list
        // until it is swept, some 16 kB more. About 1 kB a round remains.
        const double grown = double(after.allocated) - double(before.allocated);
        QVERIFY2(grown < kRounds * 6.0 * 1024,
                 qPrintable(QStringLiteral("%1 kB more allocated after %2 rounds (%3 kB before)")
                                .arg(grown / 1024, 0, 'f', 1)
                                .arg(kRounds)
                                .arg(before.allocated / 1024)));
    }

private:
    TSettingsSandbox mHome;
};

QTEST_MAIN(TestSessionMemory)
#include "test_session_memory.moc"
