// Charts kept in the cache folder: drawn once and read back the same, never
// used for another key, drawn again when the kept copy is damaged or not of
// the shape its key promises, never read or written through a link, a FIFO
// or a device, and no failure where the folder cannot be written.
#include "ChartCache.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <zlib.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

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

// What Drawn draws.
const chart::ChartShape kShape{{QSize(44, 43), QImage::Format_RGB32, 1}, {QSize(20, 21), QImage::Format_RGB888, 2}};

// A kept copy as someone who knows the file's layout would make it, its sum
// correct.
QByteArray Crafted(const QString &key, const QList<QImage> &images)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << quint32(0x51435254) << quint32(3) << key;
        for (const QImage &image : images) {
            out << qint32(image.width()) << qint32(image.height()) << qint32(image.format())
                << image.devicePixelRatio();
            out.writeRawData(reinterpret_cast<const char *>(image.constBits()), int(image.sizeInBytes()));
        }
    }
    const quint32 sum =
        qToBigEndian(quint32(crc32(0, reinterpret_cast<const Bytef *>(bytes.constData()), uInt(bytes.size()))));
    return bytes + QByteArray(reinterpret_cast<const char *>(&sum), sizeof sum);
}

// The one file a chart kept in `folder` under `key` is kept in.
QString EntryFor(const QString &folder, const QString &key)
{
    QTemporaryDir scratch;
    chart::CachedChart(scratch.path(), key, kShape, [] { return Drawn(0); });
    const QStringList kept = QDir(scratch.path()).entryList(QDir::Files);
    return kept.size() == 1 ? QDir(folder).filePath(kept.first()) : QString();
}

// What lstat(2) says the entry is: "file", "link", "fifo", "device", "none".
QString KindOf(const QString &path)
{
    struct stat status {
    };
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return "none";
    return S_ISREG(status.st_mode)                              ? "file"
           : S_ISLNK(status.st_mode)                            ? "link"
           : S_ISFIFO(status.st_mode)                           ? "fifo"
           : S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode) ? "device"
                                                                : "other";
}

} // namespace

class TestChartCache : public QObject
{
    Q_OBJECT

private slots:
    void keptOnceAndReadBackTheSame();
    void aDamagedCopyIsDrawnAgain_data();
    void aDamagedCopyIsDrawnAgain();
    void aCraftedCopyOfAnotherShapeIsDrawnAgain_data();
    void aCraftedCopyOfAnotherShapeIsDrawnAgain();
    void noLinkFifoOrDeviceIsFollowed_data();
    void noLinkFifoOrDeviceIsFollowed();
    void aFolderThatCannotBeWrittenOnlyMeansDrawing();
    void theKeyHoldsWhatDrawsTheChart();
};

void TestChartCache::keptOnceAndReadBackTheSame()
{
    QTemporaryDir folder;
    int draws = 0;
    const auto draw = [&](int seed) {
        return [&draws, seed] {
            ++draws;
            return Drawn(seed);
        };
    };
    const chart::DrawnChart first = chart::CachedChart(folder.path(), "key A", kShape, draw(1));
    const chart::DrawnChart again = chart::CachedChart(folder.path(), "key A", kShape, draw(1));
    QCOMPARE(draws, 1);
    QCOMPARE(again.chart, first.chart);
    QCOMPARE(again.thumbnail, first.thumbnail);
    QCOMPARE(again.thumbnail.devicePixelRatio(), 2.0);
    QCOMPARE(again.chart, Drawn(1).chart);

    // Another key is another chart.
    QCOMPARE(chart::CachedChart(folder.path(), "key B", kShape, draw(2)).chart, Drawn(2).chart);
    QCOMPARE(draws, 2);
    QCOMPARE(chart::CachedChart(folder.path(), "key A", kShape, draw(1)).chart, Drawn(1).chart);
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
    chart::CachedChart(folder.path(), "key", kShape, draw);
    const QStringList kept = QDir(folder.path()).entryList(QDir::Files);
    QCOMPARE(kept.size(), 1);
    const QString path = QDir(folder.path()).filePath(kept.first());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    file.close();
    if (damage == "flip") {
        bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 1);
    } else if (damage == "cut") {
        bytes.chop(100);
    } else {
        bytes.clear();
    }
    if (damage == "folder") {
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkpath(path));
    } else {
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
    }
    QCOMPARE(chart::CachedChart(folder.path(), "key", kShape, draw).chart, Drawn(7).chart);
    QCOMPARE(draws, 2);
    if (damage != "folder") {
        // Kept whole again.
        chart::CachedChart(folder.path(), "key", kShape, draw);
        QCOMPARE(draws, 2);
    }
}

// A copy whose sum is right but whose pictures are not what the key draws
// (a 16384 x 1 chart, another format or pixel ratio) is no copy: drawn
// again, and kept whole in its place.
void TestChartCache::aCraftedCopyOfAnotherShapeIsDrawnAgain_data()
{
    QTest::addColumn<QImage>("chart");
    QTest::addColumn<QImage>("thumbnail");
    const chart::DrawnChart right = Drawn(9);
    QImage twice = right.chart;
    twice.setDevicePixelRatio(2);
    QTest::newRow("a chart 16384 x 1") << QImage(16384, 1, QImage::Format_RGB32) << right.thumbnail;
    QTest::newRow("a chart 1 x 16384") << QImage(1, 16384, QImage::Format_RGB32) << right.thumbnail;
    QTest::newRow("a thumbnail of another size") << right.chart << right.thumbnail.scaled(21, 21);
    QTest::newRow("a chart of another format") << right.chart.convertToFormat(QImage::Format_ARGB32) << right.thumbnail;
    QTest::newRow("a chart at another pixel ratio") << twice << right.thumbnail;
}

void TestChartCache::aCraftedCopyOfAnotherShapeIsDrawnAgain()
{
    QFETCH(QImage, chart);
    QFETCH(QImage, thumbnail);
    QTemporaryDir folder;
    const QString entry = EntryFor(folder.path(), "key");
    QFile file(entry);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(Crafted("key", {chart, thumbnail}));
    file.close();
    int draws = 0;
    const auto draw = [&] {
        ++draws;
        return Drawn(7);
    };
    const chart::DrawnChart shown = chart::CachedChart(folder.path(), "key", kShape, draw);
    QCOMPARE(draws, 1);
    QCOMPARE(shown.chart, Drawn(7).chart);
    QCOMPARE(shown.thumbnail, Drawn(7).thumbnail);
    chart::CachedChart(folder.path(), "key", kShape, draw);
    QCOMPARE(draws, 1);
}

// The entry is a link (to a file elsewhere, a FIFO, a device, nothing), a
// FIFO or a folder: it is not read (a FIFO would block), nothing is written
// through it, and the chart is kept in a new regular file put in its place.
void TestChartCache::noLinkFifoOrDeviceIsFollowed_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("a link to a file elsewhere") << "link to victim";
    QTest::newRow("a link to a FIFO") << "link to fifo";
    QTest::newRow("a link to a device") << "link to device";
    QTest::newRow("a link to nothing") << "link to nothing";
    QTest::newRow("a FIFO") << "fifo";
}

void TestChartCache::noLinkFifoOrDeviceIsFollowed()
{
    QFETCH(QString, entry);
    QTemporaryDir folder, elsewhere;
    const QString path = EntryFor(folder.path(), "key");
    const QString victim = elsewhere.filePath("victim.txt"), fifo = elsewhere.filePath("fifo"),
                  nothing = elsewhere.filePath("nothing"), device = elsewhere.filePath("null");
    // A device of the test's own (the null device's numbers), never the
    // system's: a cache that replaced it would replace /dev/null itself.
    if (entry == "link to device" && ::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        QSKIP("only root can make a device node");
    QFile victimFile(victim);
    QVERIFY(victimFile.open(QIODevice::WriteOnly));
    victimFile.write(Crafted("key", {Drawn(5).chart, Drawn(5).thumbnail}));
    victimFile.close();
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString target = entry == "link to victim"   ? victim
                           : entry == "link to fifo"   ? fifo
                           : entry == "link to device" ? device
                                                       : nothing;
    if (entry == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else
        QVERIFY(QFile::link(target, path));
    const QByteArray victimBefore = Crafted("key", {Drawn(5).chart, Drawn(5).thumbnail});

    int draws = 0;
    const auto draw = [&] {
        ++draws;
        return Drawn(7);
    };
    // Not the victim's chart, though its copy is whole and for this key.
    QCOMPARE(chart::CachedChart(folder.path(), "key", kShape, draw).chart, Drawn(7).chart);
    QCOMPARE(draws, 1);
    QVERIFY(victimFile.open(QIODevice::ReadOnly));
    QCOMPARE(victimFile.readAll(), victimBefore);
    victimFile.close();
    QCOMPARE(KindOf(fifo), QString("fifo"));
    QCOMPARE(KindOf(nothing), QString("none"));
    if (entry == "link to device")
        QCOMPARE(KindOf(device), QString("device"));
    QCOMPARE(KindOf(path), QString("file"));
    QCOMPARE(chart::CachedChart(folder.path(), "key", kShape, draw).chart, Drawn(7).chart);
    QCOMPARE(draws, 1);
}

void TestChartCache::aFolderThatCannotBeWrittenOnlyMeansDrawing()
{
    QTemporaryDir home;
    QFile blocker(home.filePath("not-a-folder"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    int draws = 0;
    const auto draw = [&] {
        ++draws;
        return Drawn(3);
    };
    for (const QString &folder : {home.filePath("not-a-folder"), home.filePath("not-a-folder/below"), QString()})
        QCOMPARE(chart::CachedChart(folder, "key", kShape, draw).chart, Drawn(3).chart);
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
