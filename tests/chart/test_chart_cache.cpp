// Charts kept in the cache folder: drawn once and read back the same, never
// used for another key, drawn again when the kept copy is damaged, and no
// failure where the folder cannot be written.
#include "ChartCache.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A small stand-in for a drawn chart, different for each seed.
chart::DrawnChart Drawn(int seed)
{
    // The two images differ in size and pixel format, and QImage equality compares both, so a copy
    // read back in another format fails the tests.
    QImage chart(44, 43, QImage::Format_RGB32), thumbnail(20, 21, QImage::Format_RGB888);
    // Red and green hold the position and blue the seed. The largest values are 43 * 5 = 215 and
    // 42 * 5 = 210, so nothing wraps past 255 and a shifted or swapped row shows.
    for (int y = 0; y < chart.height(); ++y)
        for (int x = 0; x < chart.width(); ++x)
            chart.setPixel(x, y, qRgb(x * 5, y * 5, seed));
    thumbnail.fill(QColor(seed, 1, 2));
    thumbnail.setDevicePixelRatio(2);
    return {chart, thumbnail};
}

} // namespace

class TestChartCache : public QObject
{
    Q_OBJECT

private slots:
    void keptOnceAndReadBackTheSame();
    void aDamagedCopyIsDrawnAgain_data();
    void aDamagedCopyIsDrawnAgain();
    void aFolderThatCannotBeWrittenOnlyMeansDrawing();
    void theKeyHoldsWhatDrawsTheChart();
};

void TestChartCache::keptOnceAndReadBackTheSame()
{
    QTemporaryDir folder;
    int draws = 0;
    // Each closure counts its own calls in the shared counter, so a test can tell a chart read
    // back from one drawn again.
    const auto draw = [&](int seed) {
        return [&draws, seed] {
            ++draws;
            return Drawn(seed);
        };
    };
    const chart::DrawnChart first = chart::CachedChart(folder.path(), "key A", draw(1));
    const chart::DrawnChart again = chart::CachedChart(folder.path(), "key A", draw(1));
    QCOMPARE(draws, 1);
    QCOMPARE(again.chart, first.chart);
    QCOMPARE(again.thumbnail, first.thumbnail);
    // QImage equality ignores the device pixel ratio, so it needs a check of its own.
    QCOMPARE(again.thumbnail.devicePixelRatio(), 2.0);
    // Compared with a fresh drawing as well, since two results could be equal and both wrong.
    QCOMPARE(again.chart, Drawn(1).chart);

    // Another key is another chart.
    QCOMPARE(chart::CachedChart(folder.path(), "key B", draw(2)).chart, Drawn(2).chart);
    QCOMPARE(draws, 2);
    // Key A is asked for again after key B was kept, to show that the second chart did not replace
    // the first.
    QCOMPARE(chart::CachedChart(folder.path(), "key A", draw(1)).chart, Drawn(1).chart);
    QCOMPARE(draws, 2);
}

void TestChartCache::aDamagedCopyIsDrawnAgain_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("a byte changed") << "flip";
    QTest::newRow("cut short") << "cut";
    QTest::newRow("emptied") << "empty";
    QTest::newRow("a folder in its place") << "folder";
}

void TestChartCache::aDamagedCopyIsDrawnAgain()
{
    QFETCH(QString, damage);
    QTemporaryDir folder;
    int draws = 0;
    const auto draw = [&] {
        ++draws;
        return Drawn(7);
    };
    chart::CachedChart(folder.path(), "key", draw);
    const QStringList kept = QDir(folder.path()).entryList(QDir::Files);
    // Exactly one file per chart, so the first entry is surely the copy to damage.
    QCOMPARE(kept.size(), 1);
    const QString path = QDir(folder.path()).filePath(kept.first());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    file.close();
    if (damage == "flip") {
        // One bit in the middle changes and the length stays the same, so a check of size alone
        // would miss it.
        bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 1);
    } else if (damage == "cut") {
        bytes.chop(100);
    } else {
        bytes.clear();
    }
    if (damage == "folder") {
        // The file has to go first: mkpath fails while a plain file holds that name.
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkpath(path));
    } else {
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
    }
    QCOMPARE(chart::CachedChart(folder.path(), "key", draw).chart, Drawn(7).chart);
    // One draw filled the folder and one replaced the damaged copy.
    QCOMPARE(draws, 2);
    if (damage != "folder") {
        // Kept whole again.
        chart::CachedChart(folder.path(), "key", draw);
        QCOMPARE(draws, 2);
    }
}

void TestChartCache::aFolderThatCannotBeWrittenOnlyMeansDrawing()
{
    QTemporaryDir home;
    // A plain file where a folder is expected stops writing even for a user whom permission bits
    // would not stop.
    QFile blocker(home.filePath("not-a-folder"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    int draws = 0;
    const auto draw = [&] {
        ++draws;
        return Drawn(3);
    };
    for (const QString &folder : {home.filePath("not-a-folder"), home.filePath("not-a-folder/below"), QString()})
        QCOMPARE(chart::CachedChart(folder, "key", draw).chart, Drawn(3).chart);
    QCOMPARE(draws, 3);
}

void TestChartCache::theKeyHoldsWhatDrawsTheChart()
{
    const QString key = chart::ChartKey(-33.87, 2, 2);
    // Each comparison changes a single argument, the latitude by only 0.01 degrees, so a key that
    // rounds it to tenths fails.
    QVERIFY(key != chart::ChartKey(-33.86, 2, 2));
    QVERIFY(key != chart::ChartKey(-33.87, 1.5, 2));
    QVERIFY(key != chart::ChartKey(-33.87, 2, 3));
    // The program's build and the Qt it runs on.
    QVERIFY(key.contains(QCoreApplication::applicationFilePath()));
    QVERIFY(key.contains(QString::fromLatin1(qVersion())));
}

// The guiless main still creates the QCoreApplication that applicationFilePath needs, and QImage
// works without a display.
QTEST_GUILESS_MAIN(TestChartCache)
#include "test_chart_cache.moc"
