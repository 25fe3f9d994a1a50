// The printed kit as the real program writes it (--kit), checked with
// poppler's tools and by measuring the rendered pages: vector pages with
// embedded fonts on A4 and Letter, stars and the sky window where the
// published projection puts them at print scale, one pivot and one scale on
// both pages, the SVG the same drawing, and a kit set to a date and hour
// showing in its window the stars that are up then.
#include "Catalogue.h"
#include "ChartDrawing.h"
#include "DeepSky.h"
#include "Fonts.h"
#include "Kit.h"
#include "KitGeometry.h"
#include "support/IndependentSky.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <cmath>
#include <numbers>

namespace {

constexpr double kDpi = 300;
constexpr double kPxPerMm = kDpi / 25.4;
constexpr double kDeg = std::numbers::pi / 180;
// Print scale and the published projection (the planisphere's note on
// places): r = K(latitude) sin(p / 2) units, K = 188.37 / sin((180 - |latitude|) / 2),
// position angle 15 RA - 100.54 degrees clockwise from the top, mirrored in
// the south.
constexpr double kMmPerUnit = 0.4;

double K(double latitude)
{
    return 188.37 / std::sin((180 - std::fabs(latitude)) / 2 * kDeg);
}

// A star's place on the wheel about the pivot, in units: x right, y down.
QPointF OnWheel(double latitude, double ra, double dec)
{
    const bool south = latitude < 0;
    const double p = south ? 90 + dec : 90 - dec;
    const double r = K(latitude) * std::sin(p / 2 * kDeg);
    const double theta = (south ? -1 : 1) * (15 * ra - 100.54);
    return {r * std::sin(theta * kDeg), -r * std::cos(theta * kDeg)};
}

struct KitPlace {
    const char *name;
    double latitude, longitude; // as the zone table has them
    const char *zone;
};

// The zone table's coordinates (zone1970.tab: +6010+02458, -3352+15113,
// +0117+10351).
const KitPlace kPlaces[] = {{"Helsinki", 60 + 10 / 60.0, 24 + 58 / 60.0, "Europe/Helsinki"},
                            {"Sydney", -(33 + 52 / 60.0), 151 + 13 / 60.0, "Australia/Sydney"},
                            {"Singapore", 1 + 17 / 60.0, 103 + 51 / 60.0, "Asia/Singapore"}};

// Bright stars, J2000 (Hipparcos).
struct BrightStar {
    const char *name;
    double ra, dec;
};
const BrightStar kBrightStars[] = {
    {"Sirius", 6 + 45 / 60.0 + 8.917 / 3600, -(16 + 42 / 60.0 + 58.02 / 3600)},
    {"Vega", 18 + 36 / 60.0 + 56.336 / 3600, 38 + 47 / 60.0 + 1.28 / 3600},
    {"Canopus", 6 + 23 / 60.0 + 57.110 / 3600, -(52 + 41 / 60.0 + 44.38 / 3600)},
    {"Arcturus", 14 + 15 / 60.0 + 39.672 / 3600, 19 + 10 / 60.0 + 56.67 / 3600},
    {"Capella", 5 + 16 / 60.0 + 41.359 / 3600, 45 + 59 / 60.0 + 52.77 / 3600},
    {"Achernar", 1 + 37 / 60.0 + 42.845 / 3600, -(57 + 14 / 60.0 + 12.31 / 3600)},
};

double Grey(const QImage &image, double x, double y)
{
    const int i = int(std::floor(x - 0.5)), j = int(std::floor(y - 0.5));
    const double fx = x - 0.5 - i, fy = y - 0.5 - j;
    const auto at = [&](int u, int v) {
        if (u < 0 || v < 0 || u >= image.width() || v >= image.height())
            return 255.0;
        return double(qGray(image.pixel(u, v)));
    };
    return (1 - fx) * (1 - fy) * at(i, j) + fx * (1 - fy) * at(i + 1, j) + (1 - fx) * fy * at(i, j + 1) +
           fx * fy * at(i + 1, j + 1);
}

// A circle through points: centre and radius, by least squares.
struct Circle {
    QPointF centre;
    double radius = 0;
};
Circle FitCircle(const QList<QPointF> &points)
{
    // x^2 + y^2 + D x + E y + F = 0.
    double m[3][4] = {};
    for (const QPointF &p : points) {
        const double row[3] = {p.x(), p.y(), 1}, rhs = -(p.x() * p.x() + p.y() * p.y());
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j)
                m[i][j] += row[i] * row[j];
            m[i][3] += row[i] * rhs;
        }
    }
    for (int i = 0; i < 3; ++i)
        for (int k = i + 1; k < 3; ++k) {
            const double f = m[k][i] / m[i][i];
            for (int j = i; j < 4; ++j)
                m[k][j] -= f * m[i][j];
        }
    double s[3];
    for (int i = 2; i >= 0; --i) {
        s[i] = m[i][3];
        for (int j = i + 1; j < 3; ++j)
            s[i] -= m[i][j] * s[j];
        s[i] /= m[i][i];
    }
    const QPointF centre(-s[0] / 2, -s[1] / 2);
    return {centre, std::sqrt(centre.x() * centre.x() + centre.y() * centre.y() - s[2])};
}

// The outer edge of a cut circle on a page (pixels), read along rays from
// a point near its centre inward from `startMm`: where the grey first falls
// below half.
Circle OuterCutCircle(const QImage &page, QPointF guess, double startMm)
{
    QList<QPointF> edge;
    for (int ray = 0; ray < 360; ray += 5) {
        const double c = std::cos(ray * kDeg), s = std::sin(ray * kDeg);
        double previous = 255;
        for (double r = startMm * kPxPerMm; r > 0; r -= 0.1) {
            const double grey = Grey(page, guess.x() + r * c, guess.y() + r * s);
            if (grey < 128) {
                const double back = 0.1 * (128 - grey) / (previous - grey);
                edge << QPointF(guess.x() + (r + back) * c, guess.y() + (r + back) * s);
                break;
            }
            previous = grey;
        }
    }
    return FitCircle(edge);
}

// The centre of the dark disc nearest `expected` within `reachPx`: a circle
// fitted to the edge of its blob, the edge where another star's disc or halo
// touches it set aside.
std::optional<QPointF> DiscCentre(const QImage &page, QPointF expected, double reachPx)
{
    const auto dark = [&](QPoint p) { return page.rect().contains(p) && qGray(page.pixel(p)) < 60; };
    const QRect box = QRectF(expected - QPointF(reachPx, reachPx), QSizeF(2 * reachPx, 2 * reachPx)).toRect();
    QPoint seed(-1, -1);
    double nearest = 1e9;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (dark({x, y})) {
                const double d = std::hypot(x + 0.5 - expected.x(), y + 0.5 - expected.y());
                if (d < nearest) {
                    nearest = d;
                    seed = {x, y};
                }
            }
    if (seed.x() < 0)
        return std::nullopt;
    const QPoint steps[] = {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)};
    QList<QPoint> todo{seed};
    QSet<quint64> seen{quint64(seed.y()) << 32 | quint64(seed.x())};
    QList<QPointF> edge;
    while (!todo.isEmpty()) {
        const QPoint p = todo.takeLast();
        bool onEdge = false;
        for (const QPoint step : steps) {
            const QPoint q = p + step;
            if (!dark(q)) {
                onEdge = true;
                continue;
            }
            const quint64 key = quint64(q.y()) << 32 | quint64(q.x());
            if (seen.contains(key) || std::hypot(q.x() - seed.x(), q.y() - seed.y()) > reachPx)
                continue;
            seen.insert(key);
            todo << q;
        }
        if (onEdge)
            edge << QPointF(p.x() + 0.5, p.y() + 0.5);
    }
    if (edge.size() < 8)
        return std::nullopt;
    Circle circle = FitCircle(edge);
    for (int round = 0; round < 3; ++round) {
        QList<QPointF> kept;
        for (const QPointF &point : edge)
            if (std::fabs(std::hypot(point.x() - circle.centre.x(), point.y() - circle.centre.y()) - circle.radius) <
                1.0)
                kept << point;
        circle = FitCircle(kept);
    }
    return circle.centre;
}

// The darkness-weighted centre of the ink within `reachPx` of a point: on a
// thin line, the foot of the point on the line.
std::optional<QPointF> InkCentre(const QImage &page, QPointF at, double reachPx)
{
    double sx = 0, sy = 0, sw = 0;
    for (int y = int(at.y() - reachPx); y <= int(at.y() + reachPx) + 1; ++y)
        for (int x = int(at.x() - reachPx); x <= int(at.x() + reachPx) + 1; ++x) {
            if (std::hypot(x + 0.5 - at.x(), y + 0.5 - at.y()) > reachPx || !page.rect().contains(x, y))
                continue;
            const int grey = qGray(page.pixel(x, y));
            if (grey >= 128)
                continue;
            const double w = 255 - grey;
            sx += w * (x + 0.5);
            sy += w * (y + 0.5);
            sw += w;
        }
    if (sw == 0)
        return std::nullopt;
    return QPointF(sx / sw, sy / sw);
}

double JulianDate(const QDateTime &utc)
{
    return 2440587.5 + utc.toMSecsSinceEpoch() / 86400000.0;
}

} // namespace

class TestKit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pdfIsVectorWithFontsEmbeddedOnItsPaper_data();
    void pdfIsVectorWithFontsEmbeddedOnItsPaper();
    void starsAndWindowWhereTheProjectionPutsThem_data();
    void starsAndWindowWhereTheProjectionPutsThem();
    void svgIsWellFormedAndTheSameDrawing();
    void summerTimeOfTheYear();
    void clocksOfTheYearAsTheZoneDataHasThem_data();
    void clocksOfTheYearAsTheZoneDataHasThem();
    void holderTellsMeanTimeWithinHalfADay_data();
    void holderTellsMeanTimeWithinHalfADay();
    void aKeptCityIsShownEscaped();
    void assembledKitShowsWhatIsUp_data();
    void assembledKitShowsWhatIsUp();
    void windowIsOneCutOutRoundItsPivot();
    void everyHourOnTheHolder_data();
    void everyHourOnTheHolder();
    void deepSkyOnTheWheelUnlessLeftOut();

private:
    // Runs the program; its exit code and standard error.
    std::pair<int, QString> Run(const QStringList &arguments, const QStringList &environment = {});
    QString Kit(const QString &place, const QString &suffix, const QString &paper = "a4");
    QImage Page(const QString &pdf, int page);
    std::optional<QString> Tool(const QStringList &command);

    QTemporaryDir mFolder;
    QMap<QString, QImage> mPages;
};

std::pair<int, QString> TestKit::Run(const QStringList &arguments, const QStringList &extra)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.insert("XDG_CONFIG_HOME", mFolder.filePath("config"));
    environment.insert("XDG_RUNTIME_DIR", mFolder.path());
    for (const QString &variable : extra)
        environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(QUORVEL_PROGRAM), arguments);
    if (!program.waitForFinished(60000))
        return {-1, {}};
    return {program.exitCode(), QString::fromLocal8Bit(program.readAllStandardError())};
}

std::optional<QString> TestKit::Tool(const QStringList &command)
{
    QProcess tool;
    tool.start(command.first(), command.mid(1));
    if (!tool.waitForFinished(120000) || tool.exitCode() != 0) {
        qWarning() << command << tool.readAllStandardError();
        return std::nullopt;
    }
    return QString::fromLocal8Bit(tool.readAllStandardOutput());
}

QString TestKit::Kit(const QString &place, const QString &suffix, const QString &paper)
{
    const QString path = mFolder.filePath(place + "-" + paper + "." + suffix);
    if (!QFile::exists(path)) {
        const auto [code, err] = Run({"--place", place, "--at", "2026-02-15 21:00", "--kit", path, "--paper", paper});
        if (code != 0)
            qWarning() << "--kit failed:" << err;
    }
    return path;
}

QImage TestKit::Page(const QString &pdf, int page)
{
    const QString key = pdf + "#" + QString::number(page);
    if (!mPages.contains(key)) {
        const QString out = mFolder.filePath(QFileInfo(pdf).completeBaseName() + "-p" + QString::number(page));
        if (Tool({"pdftoppm", "-r", QString::number(kDpi), "-f", QString::number(page), "-l", QString::number(page),
                  "-png", "-singlefile", pdf, out}))
            mPages[key] = QImage(out + ".png").convertToFormat(QImage::Format_RGB32);
    }
    return mPages.value(key);
}

void TestKit::initTestCase()
{
    QVERIFY(mFolder.isValid());
}

void TestKit::pdfIsVectorWithFontsEmbeddedOnItsPaper_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("size"); // as pdfinfo says it, points
    QTest::newRow("Helsinki, A4") << QStringList{"--place", "Helsinki", "--paper", "a4"} << QStringList{}
                                  << "595 x 842 pts (A4)";
    QTest::newRow("Sydney, Letter") << QStringList{"--place", "Sydney", "--paper", "letter"} << QStringList{}
                                    << "612 x 792 pts (letter)";
    QTest::newRow("Singapore, LETTER") << QStringList{"--place", "Singapore", "--paper", "LETTER"} << QStringList{}
                                       << "612 x 792 pts (letter)";
    QTest::newRow("US locale: Letter") << QStringList{"--place", "New York"} << QStringList{"LC_ALL=en_US.UTF-8"}
                                       << "612 x 792 pts (letter)";
    QTest::newRow("German locale: A4") << QStringList{"--latitude", "52.5"} << QStringList{"LC_ALL=de_DE.UTF-8"}
                                       << "595 x 842 pts (A4)";
}

void TestKit::pdfIsVectorWithFontsEmbeddedOnItsPaper()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(QString, size);
    const QString pdf = mFolder.filePath(QString(QTest::currentDataTag()).replace(' ', '_') + ".pdf");
    const auto [code, err] = Run(arguments + QStringList{"--kit", pdf}, environment);
    QCOMPARE(code, 0);
    QCOMPARE(err, QString());
    const std::optional<QString> info = Tool({"pdfinfo", pdf});
    QVERIFY(info);
    QVERIFY2(info->contains(QRegularExpression("Pages:\\s+2\\n")), qPrintable(*info));
    QVERIFY2(info->contains(QRegularExpression("Page size:\\s+" + QRegularExpression::escape(size))),
             qPrintable(*info));

    // No raster image at all: the chart is vectors.
    const std::optional<QString> images = Tool({"pdfimages", "-list", pdf});
    QVERIFY(images);
    QCOMPARE(images->trimmed().split('\n').size(), 2); // the header's two lines only

    // Every font embedded, and the built-in face among them.
    const std::optional<QString> fonts = Tool({"pdffonts", pdf});
    QVERIFY(fonts);
    const QStringList rows = fonts->trimmed().split('\n').mid(2);
    QVERIFY(!rows.isEmpty());
    for (const QString &row : rows) {
        QVERIFY2(row.startsWith("LiberationSans"), qPrintable(row));
        // name, type (two words), encoding, then emb.
        const QStringList columns = row.simplified().split(' ');
        QVERIFY2(columns.size() >= 5 && columns[4] == "yes", qPrintable(row));
    }

    // Ink only inside a 10 mm margin, well inside any printer's printable area.
    for (int page = 1; page <= 2; ++page) {
        const QImage image = Page(pdf, page);
        QVERIFY(!image.isNull());
        const int margin = int(10 * kPxPerMm);
        for (int y = 0; y < image.height(); ++y) {
            const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if (x < margin || y < margin || x >= image.width() - margin || y >= image.height() - margin)
                    if (qGray(row[x]) < 250)
                        QFAIL(qPrintable(QStringLiteral("ink at (%1, %2) mm on page %3")
                                             .arg(x / kPxPerMm, 0, 'f', 1)
                                             .arg(y / kPxPerMm, 0, 'f', 1)
                                             .arg(page)));
        }
    }
}

void TestKit::starsAndWindowWhereTheProjectionPutsThem_data()
{
    QTest::addColumn<int>("place");
    for (int i = 0; i < int(std::size(kPlaces)); ++i)
        QTest::newRow(kPlaces[i].name) << i;
}

void TestKit::starsAndWindowWhereTheProjectionPutsThem()
{
    QFETCH(int, place);
    const KitPlace &at = kPlaces[place];
    const QString pdf = Kit(at.name, "pdf");
    const QImage wheel = Page(pdf, 1), holder = Page(pdf, 2);
    QVERIFY(!wheel.isNull() && !holder.isNull());

    // One pivot and one scale: the wheel's cut circle (its outer edge,
    // 224.5 units and half a 0.3 mm line out) and the holder's (200 units)
    // round the same centre.
    const QPointF guess(wheel.width() / 2.0, 118 * kPxPerMm);
    const Circle wheelCut = OuterCutCircle(wheel, guess, 93), holderCut = OuterCutCircle(holder, guess, 84);
    const double pivotShift =
        std::hypot(wheelCut.centre.x() - holderCut.centre.x(), wheelCut.centre.y() - holderCut.centre.y()) / kPxPerMm;
    const double wheelRadius = wheelCut.radius / kPxPerMm, holderRadius = holderCut.radius / kPxPerMm;
    qInfo("%s: pivots %.3f mm apart; cut circles %.3f mm (expected 89.95) and %.3f mm (80.15)", at.name, pivotShift,
          wheelRadius, holderRadius);
    QVERIFY(pivotShift < 0.05);
    QVERIFY(std::fabs(wheelRadius - (224.5 * kMmPerUnit + 0.15)) < 0.05);
    QVERIFY(std::fabs(holderRadius - (200 * kMmPerUnit + 0.15)) < 0.05);
    const QPointF pivot = wheelCut.centre;

    // Bright stars on the wheel where the projection puts them.
    int stars = 0;
    double worstStar = 0;
    for (const BrightStar &star : kBrightStars) {
        const QPointF units = OnWheel(at.latitude, star.ra, star.dec);
        if (std::hypot(units.x(), units.y()) > 186)
            continue; // off the star field (or at its edge)
        const QPointF expected = pivot + units * kMmPerUnit * kPxPerMm;
        const std::optional<QPointF> found = DiscCentre(wheel, expected, 1.5 * kPxPerMm);
        QVERIFY2(found, star.name);
        const double error = std::hypot(found->x() - expected.x(), found->y() - expected.y()) / kPxPerMm;
        QVERIFY2(error < 0.2, qPrintable(QStringLiteral("%1 %2 mm off").arg(star.name).arg(error)));
        qInfo("  %s %.3f mm from where the projection puts it", star.name, error);
        worstStar = std::max(worstStar, error);
        ++stars;
    }
    QVERIFY(stars >= 4);

    // The window's outline on the horizon of the latitude: for hour angle
    // H, declination atan(-cos H / tan latitude), at position angle -H (+H
    // in the south); apart from where it goes round the pivot's disc and
    // its bridge.
    int points = 0;
    double worstOutline = 0;
    const double phi = std::fabs(at.latitude) * kDeg;
    for (double hourAngle = -180; hourAngle < 180; hourAngle += 1) {
        const double folded = std::atan2(-std::cos(hourAngle * kDeg), std::tan(phi)) / kDeg;
        const double r = K(at.latitude) * std::sin((90 - folded) / 2 * kDeg);
        const double theta = (at.latitude < 0 ? 1 : -1) * hourAngle;
        const QPointF units(r * std::sin(theta * kDeg), -r * std::cos(theta * kDeg));
        if (r < chart::kPivotTabRadius + 3 || (std::fabs(units.x()) < chart::kBridgeWidth / 2 + 3 && units.y() > 0))
            continue;
        const QPointF expected = holderCut.centre + units * kMmPerUnit * kPxPerMm;
        const std::optional<QPointF> ink = InkCentre(holder, expected, 0.5 * kPxPerMm);
        QVERIFY2(ink, qPrintable(QStringLiteral("no outline near hour angle %1").arg(hourAngle)));
        const double error = std::hypot(ink->x() - expected.x(), ink->y() - expected.y()) / kPxPerMm;
        QVERIFY2(error < 0.2,
                 qPrintable(QStringLiteral("outline %1 mm off at hour angle %2").arg(error).arg(hourAngle)));
        worstOutline = std::max(worstOutline, error);
        ++points;
    }
    QVERIFY(points > 150);
    qInfo("%s: %d stars within %.3f mm, %d points of the window's outline within %.3f mm", at.name, stars, worstStar,
          points, worstOutline);
}

void TestKit::svgIsWellFormedAndTheSameDrawing()
{
    const QString svg = Kit("Sydney", "svg"), pdf = Kit("Sydney", "pdf");
    QVERIFY(Tool({"xmllint", "--noout", svg}));
    QFile file(svg);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // Its text as outlines, so that no font is needed to show it.
    QVERIFY(!text.contains("<text"));
    QVERIFY(!text.contains(ArialCyr(10).family().toUtf8()));
    QVERIFY(!text.contains("<image"));

    // Qt's own SVG renderer draws the two pages side by side; each matches
    // the PDF's page to within a few pixels' worth of ink, its text too.
    QSvgRenderer renderer(svg);
    QVERIFY(renderer.isValid());
    for (int page = 1; page <= 2; ++page) {
        const QImage fromPdf = Page(pdf, page);
        QImage fromSvg(fromPdf.size(), QImage::Format_RGB32);
        fromSvg.fill(Qt::white);
        QPainter p(&fromSvg);
        const QRectF box = renderer.viewBoxF();
        const double scale = fromSvg.width() / (box.width() / 2);
        p.scale(scale, scale);
        p.translate(-(page - 1) * box.width() / 2, 0);
        renderer.render(&p, box);
        p.end();
        // The same cut circle, and the same stars and outline under it.
        const QPointF guess(fromSvg.width() / 2.0, 118 * kPxPerMm);
        const double start = page == 1 ? 93 : 84;
        const Circle a = OuterCutCircle(fromPdf, guess, start), b = OuterCutCircle(fromSvg, guess, start);
        QVERIFY2(std::hypot(a.centre.x() - b.centre.x(), a.centre.y() - b.centre.y()) / kPxPerMm < 0.05,
                 qPrintable(QString::number(page)));
        QVERIFY(std::fabs(a.radius - b.radius) / kPxPerMm < 0.05);
        // Ink in the same places: dark pixels of one within 0.3 mm of dark
        // pixels of the other, on a coarse grid of both.
        int dark = 0, matched = 0;
        const int reach = int(0.3 * kPxPerMm);
        for (int y = 0; y < fromPdf.height(); y += 7)
            for (int x = 0; x < fromPdf.width(); x += 7) {
                if (qGray(fromPdf.pixel(x, y)) >= 80)
                    continue;
                ++dark;
                bool near = false;
                for (int v = -reach; v <= reach && !near; ++v)
                    for (int u = -reach; u <= reach && !near; ++u)
                        near = fromSvg.rect().contains(x + u, y + v) && qGray(fromSvg.pixel(x + u, y + v)) < 160;
                matched += near;
            }
        qInfo("page %d: %d of %d dark points of the PDF inked in the SVG", page, matched, dark);
        QVERIFY(dark > 1000);
        QVERIFY(matched >= 0.99 * dark);
    }
}

void TestKit::summerTimeOfTheYear()
{
    // 2026: the EU's last Sundays of March and October, at 01:00 UTC (04:00
    // summer time, 03:00 after); New South Wales's first Sundays of April
    // and October.
    const print::TKitClocks helsinki = print::ClocksOf(QTimeZone("Europe/Helsinki"), 2026);
    QCOMPARE(helsinki.standardOffsetHours, 2.0);
    QCOMPARE(helsinki.summerStepHours, 1.0);
    QCOMPARE(helsinki.summer.size(), std::size_t(1));
    QCOMPARE(int(helsinki.summer[0].first), 31 + 28 + 29);
    QCOMPARE(helsinki.summer[0].first - 88, 4 / 24.0);
    QCOMPARE(int(helsinki.summer[0].second), 273 + 25);
    const print::TKitClocks sydney = print::ClocksOf(QTimeZone("Australia/Sydney"), 2026);
    QCOMPARE(sydney.standardOffsetHours, 10.0);
    QCOMPARE(sydney.summer.size(), std::size_t(2));
    QCOMPARE(sydney.summer[0].first, 1.0);
    QCOMPARE(int(sydney.summer[0].second), 31 + 28 + 31 + 5);
    QCOMPARE(int(sydney.summer[1].first), 273 + 4);
    QCOMPARE(sydney.summer[1].second, 366.0);
    const print::TKitClocks singapore = print::ClocksOf(QTimeZone("Asia/Singapore"), 2026);
    QCOMPARE(singapore.standardOffsetHours, 8.0);
    QCOMPARE(singapore.summerStepHours, 0.0);
    QVERIFY(singapore.summer.empty());
}

void TestKit::clocksOfTheYearAsTheZoneDataHasThem_data()
{
    QTest::addColumn<QString>("zone");
    QTest::addColumn<int>("year");
    // Leap years (the ring is a common year's), a zone whose "daylight" part
    // of the year is its winter, one that puts its clocks back for a month.
    QTest::newRow("Anchorage 2024") << "America/Anchorage" << 2024;
    QTest::newRow("Berlin 2028") << "Europe/Berlin" << 2028;
    QTest::newRow("Sydney 2028") << "Australia/Sydney" << 2028;
    QTest::newRow("Berlin 2027") << "Europe/Berlin" << 2027;
    QTest::newRow("Dublin 2026") << "Europe/Dublin" << 2026;
    QTest::newRow("Casablanca 2026") << "Africa/Casablanca" << 2026;
    QTest::newRow("Singapore 2026") << "Asia/Singapore" << 2026;
}

// The kit tells the clocks of every day of the year as the zone data has
// them: at each day's 00:30, noon and 23:30 the row read (the inner one
// where the bar runs on the date ring, whose days are a common year's, 29
// February with 1 March) is the zone's offset, and a line marks each change.
void TestKit::clocksOfTheYearAsTheZoneDataHasThem()
{
    QFETCH(QString, zone);
    QFETCH(int, year);
    const QTimeZone tz(zone.toUtf8());
    QVERIFY(tz.isValid());
    const print::TKitClocks clocks = print::ClocksOf(tz, year);
    const auto ringDay = [](QDate date, QTime time) {
        return QDate(2026, date.month(), 1).dayOfYear() + date.day() - 1 + time.msecsSinceStartOfDay() / 86400000.0;
    };
    int wrong = 0;
    QString first;
    for (QDate date(year, 1, 1); date.year() == year; date = date.addDays(1))
        for (const QTime time : {QTime(0, 30), QTime(12, 0), QTime(23, 30)}) {
            const QDateTime civil(date, time, tz);
            if (civil.time() != time)
                continue;
            const double day = ringDay(date, time);
            bool inner = false;
            for (const auto &[from, to] : clocks.summer)
                inner = inner || (day >= from && day < to);
            const double told = clocks.standardOffsetHours + (inner ? clocks.summerStepHours : 0);
            if (told * 3600 != tz.offsetFromUtc(civil.toUTC()) && !wrong++)
                first = civil.toString(Qt::ISODate) + QStringLiteral(": the kit tells UTC%1, the zone has UTC%2")
                                                          .arg(told)
                                                          .arg(tz.offsetFromUtc(civil.toUTC()) / 3600.0);
        }
    QVERIFY2(wrong == 0, qPrintable(QStringLiteral("%1 times wrong, the first %2").arg(wrong).arg(first)));
    // A line across the ring at each change: a bar's end within the hour of it.
    const QDateTime start(QDate(year, 1, 1), QTime(0, 0), Qt::UTC);
    int changes = 0;
    for (const QTimeZone::OffsetData &change : tz.transitions(start.addDays(-1), start.addYears(1).addDays(1))) {
        const int before = tz.offsetFromUtc(change.atUtc.addSecs(-1));
        const QDateTime local = change.atUtc.addSecs(change.offsetFromUtc).toUTC();
        if (before == change.offsetFromUtc || local.date().year() != year)
            continue;
        ++changes;
        const double day = ringDay(local.date(), local.time());
        bool marked = false;
        for (const auto &[from, to] : clocks.summer)
            marked = marked || std::fabs(from - day) < 1.5 / 24 || std::fabs(to - day) < 1.5 / 24;
        QVERIFY2(marked, qPrintable(local.toString(Qt::ISODate)));
    }
    QCOMPARE(clocks.summer.empty(), changes == 0);
}

// Near the date line a zone's clocks run almost a day from the sun at its
// longitude: the holder tells the difference within half a day, as the
// clock's face shows it (Apia's UTC+13 at 171.8 W is 27 minutes ahead, not
// 1,467).
void TestKit::holderTellsMeanTimeWithinHalfADay_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("said");
    QTest::newRow("Apia") << "Apia"
                          << "stand 27 min ahead of local mean time";
    QTest::newRow("Tonga") << "Pacific/Tongatapu"
                           << "stand 41 min ahead of local mean time";
    QTest::newRow("Kiritimati") << "Kiritimati"
                                << "stand 30 min ahead of local mean time";
    QTest::newRow("Chatham") << "Pacific/Chatham"
                             << "stand 31 min ahead of local mean time";
    QTest::newRow("Helsinki, far from it") << "Helsinki"
                                           << "stand 20 min ahead of local mean time";
}

void TestKit::holderTellsMeanTimeWithinHalfADay()
{
    QFETCH(QString, place);
    QFETCH(QString, said);
    const QString pdf = mFolder.filePath("mean-" + QString(QTest::currentDataTag()).replace(' ', '_') + ".pdf");
    const auto [code, err] = Run({"--place", place, "--kit", pdf, "--paper", "a4"});
    QCOMPARE(code, 0);
    const std::optional<QString> text = Tool({"pdftotext", "-f", "2", "-l", "2", "-layout", pdf, "-"});
    QVERIFY(text);
    QVERIFY2(text->simplified().contains(said), qPrintable(text->simplified().right(700)));
}

// A city name kept in the settings with a newline, an escape and a tab in
// it: the kit's title and pages show them escaped, the title whole.
void TestKit::aKeptCityIsShownEscaped()
{
    const QString config = mFolder.filePath("escaped-config");
    {
        QSettings kept(config + "/Quorvel/Quorvel800x600.conf", QSettings::IniFormat);
        kept.setValue("place/latitude", 59.91);
        kept.setValue("place/longitude", 10.75);
        kept.setValue("place/city", QStringLiteral("Oslo\n\x1b[31m\tred\u202e"));
        kept.setValue("place/zone", "Europe/Oslo");
    }
    const QString pdf = mFolder.filePath("escaped.pdf");
    const auto [code, err] = Run({"--kit", pdf}, {"XDG_CONFIG_HOME=" + config});
    QCOMPARE(code, 0);
    const std::optional<QString> info = Tool({"pdfinfo", pdf});
    QVERIFY(info);
    const QString title = info->section("Title:", 1).section('\n', 0, 0).trimmed();
    QVERIFY2(title.startsWith("Quorvel planisphere for Oslo\\n\\x1b[31m\\tred\\u202e, 59.91"), qPrintable(*info));
    QVERIFY2(title.endsWith(QString::number(QDate::currentDate().year())), qPrintable(title));
    const std::optional<QString> text = Tool({"pdftotext", "-f", "1", "-l", "1", pdf, "-"});
    QVERIFY(text);
    QVERIFY2(text->contains("Oslo\\n\\x1b[31m\\tred"), qPrintable(text->left(400)));
}

void TestKit::assembledKitShowsWhatIsUp_data()
{
    QTest::addColumn<int>("place");
    for (int i = 0; i < int(std::size(kPlaces)); ++i)
        QTest::newRow(kPlaces[i].name) << i;
}

// The kit set by hand: the wheel turned until the date's tick (the day of
// the clock's date) stands against the hour on the holder's rim (the inner
// row on summer time, as the bar on the date ring says). A star the sky has
// up is in the window, one it has down is not, but for those close to the
// horizon and those under the pivot's disc or bridge.
void TestKit::assembledKitShowsWhatIsUp()
{
    QFETCH(int, place);
    const KitPlace &at = kPlaces[place];
    const QTimeZone zone(at.zone);
    const sky::Planisphere planisphere(at.latitude);
    const std::vector<sky::Point> outline = chart::WindowOutline(planisphere);
    const print::TKitClocks clocks = print::ClocksOf(zone, 2026);
    int up = 0, down = 0, hidden = 0;
    for (int month = 1; month <= 12; ++month)
        for (const QTime time : {QTime(20, 0), QTime(23, 30), QTime(4, 15)}) {
            const QDateTime civil(QDate(2026, month, 11 + month), time, zone);
            const QDateTime utc = civil.toUTC();
            const double day = civil.date().dayOfYear() + time.msecsSinceStartOfDay() / 86400000.0;
            bool summer = false;
            for (const auto &[from, to] : clocks.summer)
                summer = summer || (day >= from && day < to);
            const double offset = clocks.standardOffsetHours + (summer ? clocks.summerStepHours : 0);
            QCOMPARE(offset * 3600, double(zone.offsetFromUtc(utc)));
            const double clock = time.msecsSinceStartOfDay() / 3600000.0;
            const double turn = chart::ClockHourDegrees(planisphere, clock, offset, at.longitude) -
                                chart::DateRingDegrees(planisphere, civil.date().dayOfYear());
            const double lst = independent::GmstHours(JulianDate(utc)) + at.longitude / 15;
            for (const sky::Star &star : sky::BuiltInCatalogue().stars) {
                if (star.magnitude > 4.5)
                    continue;
                const QPointF wheel = OnWheel(at.latitude, star.rightAscension, star.declination);
                const double r = std::hypot(wheel.x(), wheel.y());
                if (r > 189)
                    continue;
                const double theta = std::atan2(wheel.x(), -wheel.y()) / kDeg + turn;
                const QPointF set(r * std::sin(theta * kDeg), -r * std::cos(theta * kDeg));
                const double altitude =
                    independent::Horizontal(star.rightAscension, star.declination, lst, at.latitude).altitude;
                if (std::fabs(altitude) < 2.5)
                    continue;
                if (r < chart::kPivotTabRadius + 1 ||
                    (std::fabs(set.x()) < chart::kBridgeWidth / 2 + 1 && set.y() > 0)) {
                    ++hidden;
                    continue;
                }
                const bool inside = chart::InsideWindow(outline, {sky::kPivot.x + set.x(), sky::kPivot.y + set.y()});
                if (inside != (altitude > 0))
                    QFAIL(qPrintable(QStringLiteral("HIP %1 at %2: altitude %3 but %4 the window")
                                         .arg(star.hip)
                                         .arg(civil.toString(Qt::ISODate))
                                         .arg(altitude)
                                         .arg(inside ? "inside" : "outside")));
                ++(altitude > 0 ? up : down);
            }
        }
    qInfo("%s: %d star-times up and in the window, %d down and outside, %d under the pivot's disc or bridge", at.name,
          up, down, hidden);
    QVERIFY(up > 1000 && down > 1000);
}

void TestKit::windowIsOneCutOutRoundItsPivot()
{
    // At every latitude the window keeps off the pivot's disc and the bridge
    // below it, and stays inside the holder: the holder is one piece.
    for (double latitude : {90.0, 60.17, 47.0, 20.0, 1.28, 0.0, -1.28, -33.87, -90.0}) {
        const sky::Planisphere planisphere(latitude);
        const std::vector<sky::Point> outline = chart::WindowOutline(planisphere);
        QVERIFY(outline.size() > 100);
        for (const sky::Point &point : outline) {
            const double r = std::hypot(point.x - sky::kPivot.x, point.y - sky::kPivot.y);
            QVERIFY2(r >= chart::kPivotTabRadius - 1e-6 && r < chart::kHolderRadius - 10,
                     qPrintable(QString::number(latitude)));
        }
        for (double y = 0; y < chart::kHolderRadius; y += 1)
            for (double x : {-chart::kBridgeWidth / 2 + 0.1, 0.0, chart::kBridgeWidth / 2 - 0.1})
                QVERIFY2(!chart::InsideWindow(outline, {sky::kPivot.x + x, sky::kPivot.y + y}),
                         qPrintable(QStringLiteral("%1: (%2, %3)").arg(latitude).arg(x).arg(y)));
        // It is open just beyond the disc at the top, where the visible
        // pole's far side lies.
        QVERIFY(chart::InsideWindow(outline, {sky::kPivot.x, sky::kPivot.y - chart::kPivotTabRadius - 1}));
    }
}

// Where a compass letter falls among the hours (S beside noon at Berlin and
// Sydney, 1PM at Reykjavik), the letter stands aside and every hour of
// standard time keeps its label on the holder's rim.
void TestKit::everyHourOnTheHolder_data()
{
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::newRow("Reykjavik") << "Reykjav\u00edk"
                               << "Atlantic/Reykjavik" << 64.1355 << -21.8954;
    QTest::newRow("Singapore") << "Singapore"
                               << "Asia/Singapore" << 1.2897 << 103.8501;
    QTest::newRow("Berlin") << "Berlin"
                            << "Europe/Berlin" << 52.5244 << 13.4105;
    QTest::newRow("Sydney") << "Sydney"
                            << "Australia/Sydney" << -33.8679 << 151.2073;
}

void TestKit::everyHourOnTheHolder()
{
    QFETCH(QString, city);
    QFETCH(QString, zone);
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    print::TKit kit;
    kit.place = {city.toStdString(), zone.toStdString(), latitude, longitude};
    // The zone's standard offset alone: summer time's second row of hours
    // could stand in for a label the first one lacks.
    const QTimeZone named(zone.toUtf8());
    kit.zone = QTimeZone(named.standardTimeOffset(QDateTime(QDate(2026, 1, 15), QTime(12, 0), Qt::UTC)));
    kit.year = 2026;
    QBuffer buffer;
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(210, 297));
    svg.setViewBox(QRectF(0, 0, 210, 297));
    {
        QPainter p(&svg);
        print::PaintKitPage(p, kit, 1, QSizeF(210, 297));
    }
    const QString drawn = QString::fromUtf8(buffer.data());
    const auto shows = [&](const QString &text) {
        return drawn.contains(QRegularExpression(QStringLiteral(">\\s*%1\\s*<").arg(text)));
    };
    QStringList missing;
    for (int hour = 0; hour < 24; ++hour) {
        const QString label = hour == 0    ? QString("midnight")
                              : hour == 12 ? QString("noon")
                                           : QString::number(hour % 12) + (hour < 12 ? "AM" : "PM");
        if (!shows(label))
            missing << label;
    }
    QVERIFY2(missing.isEmpty(), qPrintable("no label for " + missing.join(", ")));
    for (const char *letter : {"N", "S", "E", "W"})
        QVERIFY2(shows(letter), letter);
}

void TestKit::deepSkyOnTheWheelUnlessLeftOut()
{
    const KitPlace &helsinki = kPlaces[0];
    const QString with = Kit(helsinki.name, "pdf"), without = mFolder.filePath("no-deep-sky.pdf");
    const auto [code, err] =
        Run({"--place", helsinki.name, "--at", "2026-02-15 21:00", "--kit", without, "--paper", "a4", "--no-deep-sky"});
    QCOMPARE(code, 0);
    QCOMPARE(err, QString());
    const QImage shown = Page(with, 1), bare = Page(without, 1);
    QVERIFY(!shown.isNull() && !bare.isNull());
    const QPointF pivot = OuterCutCircle(shown, QPointF(shown.width() / 2.0, 118 * kPxPerMm), 93).centre;
    const auto wheelPoint = [&](double ra, double dec) {
        return pivot + OnWheel(helsinki.latitude, ra, dec) * kMmPerUnit * kPxPerMm;
    };
    // Grey, not ink: the Milky Way's shades in a 6 mm square on the band in
    // Cygnus, against white paper without it.
    const auto greys = [&](const QImage &page, QPointF centre) {
        int count = 0;
        const int half = int(3 * kPxPerMm);
        for (int y = -half; y <= half; ++y)
            for (int x = -half; x <= half; ++x) {
                const int grey = qGray(page.pixel(centre.toPoint() + QPoint(x, y)));
                count += grey > 180 && grey < 245;
            }
        return count;
    };
    const QPointF cygnus = wheelPoint(20.7, 36);
    QVERIFY2(greys(shown, cygnus) > 2500, qPrintable(QString::number(greys(shown, cygnus))));
    QVERIFY2(greys(bare, cygnus) < 200, qPrintable(QString::number(greys(bare, cygnus))));
    // The symbols: ink round M31, M13 and M45 that the bare wheel has not.
    for (const char *label : {"M31", "M13", "M45"}) {
        const sky::DeepSkyObject *object = sky::FindDeepSkyObject(label);
        const QPoint at = wheelPoint(object->rightAscension, object->declination).toPoint();
        int added = 0;
        const int half = int(2 * kPxPerMm);
        for (int y = -half; y <= half; ++y)
            for (int x = -half; x <= half; ++x)
                added += qGray(shown.pixel(at + QPoint(x, y))) < 150 && qGray(bare.pixel(at + QPoint(x, y))) > 200;
        QVERIFY2(added > 30, qPrintable(QStringLiteral("%1: %2 pixels of ink").arg(label).arg(added)));
    }
}

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    TestKit test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_kit.moc"
