/*
 * Builds the whole dialog once, in its constructor. The night's table is worked out from the
 * instant, the zone and the place before any widget exists, and the cells and labels are then
 * filled from it; a different moment needs a new dialog. Small helpers make the read-only tables
 * and turn Julian dates into the zone's day and time. Only when the tables are filled are they
 * measured and fixed in size, and the layout then holds the window to that size.
 */
#include "Tonight.h"

#include "CivilTime.h"
#include "Language.h"
#include "PlaceSettings.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The header texts set the table's dimensions, so cells must be put within them. With both scroll
// bars off, whatever does not fit is cut off; the constructor therefore fixes each table's size
// after filling it.
QTableWidget *MakeTable(QWidget *parent, const char *name, const QString &accessibleName, const QStringList &columns,
                        const QStringList &rows)
{
    auto *table = new QTableWidget(int(rows.size()), int(columns.size()), parent);
    table->setObjectName(name);
    table->setAccessibleName(accessibleName);
    table->setHorizontalHeaderLabels(columns);
    table->setVerticalHeaderLabels(rows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setWordWrap(false);
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return table;
}

// The table owns the item, and an item already in that cell is deleted.
void Put(QTableWidget *table, int row, int column, const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    table->setItem(row, column, item);
}

// "Fri 21:14": the zone's clocks with the day, as the night spans two.
QString DayAndTime(double when, const QTimeZone &zone)
{
    // Rounded to the minute before the date is taken, so that an event at 23:59:40 on Friday
    // carries Saturday, the day of the 00:00 it rounds to.
    const QDate day = CivilDate(NearestMinute(InstantOfJulianDate(when)), zone);
    // A free function has no tr(), so the class's translation context is named by hand.
    return QCoreApplication::translate("TTonight", "%1 %2")
        .arg(InstalledLanguage() == QLatin1String("en") ? QLocale::c().toString(day, QStringLiteral("ddd"))
                                                        : TextLocale().dayName(day.dayOfWeek(), QLocale::ShortFormat),
             ClockTime(when, zone));
}

// An event that does not happen in the night shows as a dash.
QString Time(const std::optional<double> &when, const QTimeZone &zone)
{
    return when ? DayAndTime(*when, zone) : QStringLiteral("\u2013");
}

} // namespace

TTonight::TTonight(const sky::Place &place, const QTimeZone &zone, const QDateTime &instant, QWidget *parent)
    : QDialog(parent), mTable(TonightOf(instant, zone, SiteOf(place)))
{
    setObjectName("Tonight");
    setWindowTitle(tr("tonight"));
    const TNight &night = mTable.night;
    // In English the evening goes without month and year, which the morning's date supplies: "Fri
    // 31" to "Sat 1 Aug" and the year. The offset named is the one in force at the instant shown.
    Heading =
        new QLabel(tr("The night of %1 to %2 at %3; times on the clocks of %4 (%5)")
                       .arg(InstalledLanguage() == QLatin1String("en")
                                ? QLocale::c().toString(night.evening, QStringLiteral("ddd d"))
                                : DateText(night.evening, QStringLiteral("ddd d MMM yyyy")),
                            DateText(night.evening.addDays(1), QStringLiteral("ddd d MMM yyyy")), DescribePlace(place),
                            QString::fromUtf8(zone.id()), OffsetName(zone.offsetFromUtc(instant))),
                   this);
    Heading->setObjectName("Heading");
    Heading->setWordWrap(true);

    SunTable = MakeTable(this, "SunTable", tr("the Sun and the twilights"), {tr("evening"), tr("morning")},
                         {tr("sunset, sunrise"), tr("civil twilight ends, begins"), tr("nautical twilight"),
                          tr("astronomical twilight")});
    // Where the Sun does not set at all, no twilight begins: every row says
    // so. Where it does not rise, the twilights may still come at noon.
    const sky::DayEvents &sunset = night.crossings[0];
    for (int level = 0; level < 4; ++level) {
        const sky::DayEvents &crossing = night.crossings[std::size_t(level)];
        // The order of the tests matters: a Sun that does not set overrides every row, and one
        // that does not rise speaks in the first row only. The twilight rows then judge their own
        // depth: if the Sun sinks no lower than 10°, civil twilight has its times, while the
        // nautical and astronomical rows say "not that dark".
        const QString never = sunset.alwaysUp                ? tr("the Sun does not set")
                              : level == 0 && sunset.neverUp ? tr("the Sun does not rise")
                              : crossing.alwaysUp            ? tr("not that dark")
                              : crossing.neverUp             ? tr("dark all night")
                                                             : QString();
        // The evening is the Sun's way down through the level, the morning its way up; a reason
        // fills both cells alike.
        Put(SunTable, level, 0, never.isEmpty() ? Time(crossing.set, zone) : never);
        Put(SunTable, level, 1, never.isEmpty() ? Time(crossing.rise, zone) : never);
    }

    Dark = new QLabel(this);
    Dark->setObjectName("Dark");
    Dark->setText(mTable.dark ? tr("Dark enough for the planets (the Sun below −12°) from %1 to %2.")
                                    .arg(DayAndTime(mTable.dark->start, zone), DayAndTime(mTable.dark->end, zone))
                              : tr("The Sun stays above −12°: no dark night."));

    // Gathered in the order of the bodies, since the loop below finds each row by the same index.
    // The Moon's name carries its phase at dusk.
    QStringList names;
    for (const TBodyNight &row : mTable.bodies)
        names << (row.body == sky::Body::Moon
                      ? tr("%1 (%2)").arg(BodyText(row.body), MoonPhase(row.atDusk.illuminated, row.atDusk.brightLimb))
                      : BodyText(row.body));
    BodyTable = MakeTable(this, "BodyTable", tr("the Moon and the planets tonight"),
                          {tr("rises"), tr("highest"), tr("sets"), tr("after dark")}, names);
    for (int i = 0; i < int(mTable.bodies.size()); ++i) {
        const TBodyNight &row = mTable.bodies[std::size_t(i)];
        const sky::DayEvents &events = row.events;
        Put(BodyTable, i, 0,
            events.neverUp    ? tr("never rises")
            : events.alwaysUp ? tr("never sets")
                              : Time(events.rise, zone));
        // Shown even for a body that never rises, so the altitude can be negative. Whole degrees,
        // halves away from zero: 41.5 gives 42.
        Put(BodyTable, i, 1,
            events.transit
                ? tr("%1 at %2\u00b0").arg(DayAndTime(*events.transit, zone)).arg(std::lround(events.transitAltitude))
                : QStringLiteral("\u2013"));
        // The first column already says why there is no setting, so a dash is enough here.
        Put(BodyTable, i, 2, events.neverUp || events.alwaysUp ? QStringLiteral("\u2013") : Time(events.set, zone));
        // Only the pattern is chosen here; its two times are filled in below if the body is up in
        // the dark at all.
        const QString seen = row.seenWith == TSeenWith::Eye          ? tr("visible %1\u2013%2")
                             : row.seenWith == TSeenWith::Binoculars ? tr("in binoculars %1\u2013%2")
                                                                     : tr("in a telescope %1\u2013%2");
        Put(BodyTable, i, 3,
            row.upInTheDark ? seen.arg(DayAndTime(row.upInTheDark->start, zone), DayAndTime(row.upInTheDark->end, zone))
                            : tr("not up after dark"));
    }
    // The leading :: is needed, as the member function of the same name hides the free one. The
    // result is kept in a member because that function hands out a reference to it.
    mBestDeepSky = ::BestDeepSky(mTable, SiteOf(place));
    QStringList objects;
    for (const TDeepSkyNight &best : mBestDeepSky)
        objects << DeepSkyRowName(*best.object);
    DeepSkyTable = MakeTable(this, "DeepSkyTable", tr("the best deep-sky objects tonight"),
                             {tr("kind"), tr("magnitude"), tr("highest in the dark"), tr("for")}, objects);
    for (int i = 0; i < int(mBestDeepSky.size()); ++i) {
        const TDeepSkyNight &best = mBestDeepSky[std::size_t(i)];
        Put(DeepSkyTable, i, 0, DeepSkyTypeText(best.object->type));
        Put(DeepSkyTable, i, 1, TextLocale().toString(best.object->magnitude, 'f', 1));
        Put(DeepSkyTable, i, 2, tr("%1 at %2\u00b0").arg(DayAndTime(best.when, zone)).arg(std::lround(best.highest)));
        Put(DeepSkyTable, i, 3, AidText(best.aid));
    }
    DeepSkyRule = new QLabel(mBestDeepSky.empty() ? tr("No dark night for the deep sky.") : BestDeepSkyRule(), this);
    DeepSkyRule->setObjectName("DeepSkyRule");
    DeepSkyRule->setWordWrap(true);
    // Without objects only the headers would be left, so the table is hidden and the rule's label
    // says why.
    DeepSkyTable->setVisible(!mBestDeepSky.empty());

    // Each table shows whole, every column and row.
    for (QTableWidget *table : {SunTable, BodyTable, DeepSkyTable}) {
        // Columns and rows take their contents' size first, as the sums below add up those sizes.
        // The headers are asked for their size hints because nothing has been laid out yet. With a
        // row header of 120, a frame of 1 and columns of 60 and 70, the width is 120 + 2 + 130 =
        // 252.
        table->resizeColumnsToContents();
        table->resizeRowsToContents();
        int width = table->verticalHeader()->sizeHint().width() + 2 * table->frameWidth();
        for (int column = 0; column < table->columnCount(); ++column)
            width += table->columnWidth(column);
        int height = table->horizontalHeader()->sizeHint().height() + 2 * table->frameWidth();
        for (int row = 0; row < table->rowCount(); ++row)
            height += table->rowHeight(row);
        table->setFixedSize(width, height);
    }

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role, so the button ends the dialog the same way as Escape.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Heading);
    layout->addWidget(SunTable);
    layout->addWidget(Dark);
    layout->addWidget(BodyTable);
    layout->addWidget(new QLabel(tr("Rising, culmination and setting from noon to noon."), this));
    // What "visible" means in the last column.
    Visible =
        new QLabel(tr("After dark: at least %1° above the horizon while the Sun is more than 12° below it; "
                      "visible to the eye at magnitude %2 or brighter, in binoculars to %3 (Uranus), "
                      "else in a telescope (Neptune).")
                       .arg(kVisibleAltitude)
                       .arg(TextLocale().toString(kEyeLimit, 'f', 1), TextLocale().toString(kBinocularLimit, 'f', 1)),
                   this);
    Visible->setObjectName("Visible");
    Visible->setWordWrap(true);
    layout->addWidget(Visible);
    layout->addWidget(DeepSkyTable);
    layout->addWidget(DeepSkyRule);
    layout->addWidget(buttons);
    // The window keeps to the layout's size hint and cannot be dragged larger or smaller; a hidden
    // table takes no room in it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
