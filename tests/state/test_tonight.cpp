// The night as the tonight view reads it, without a window: a body counts as
// visible only while it stands high enough in a dark enough sky, and is
// seen with the eye, binoculars or a telescope by its brightness. Heights
// are checked against the sky's own positions at the ends of each stretch.
#include "CivilTime.h"
#include "DayOfSky.h"

#include <gtest/gtest.h>

namespace {

struct Night {
    const char *where;
    sky::Site site;
    const char *zone;
    QDateTime evening; // UTC
};

} // namespace

TEST(Tonight, VisibleMeansHighInTheDark)
{
    const Night nights[] = {
        {"Berlin, February", {52.52, 13.40}, "Europe/Berlin", QDateTime(QDate(2026, 2, 15), QTime(20, 0), Qt::UTC)},
        {"Berlin, Mercury low in the west",
         {52.52, 13.40},
         "Europe/Berlin",
         QDateTime(QDate(2026, 2, 19), QTime(18, 0), Qt::UTC)},
        {"Sydney, June", {-33.87, 151.21}, "Australia/Sydney", QDateTime(QDate(2026, 6, 10), QTime(10, 0), Qt::UTC)},
        {"Quito, March", {-0.22, -78.51}, "America/Guayaquil", QDateTime(QDate(2026, 3, 5), QTime(1, 0), Qt::UTC)},
    };
    int stretches = 0, endsInTheDark = 0;
    for (const Night &night : nights) {
        SCOPED_TRACE(night.where);
        const TTonightTable table = TonightOf(night.evening, QTimeZone(night.zone), night.site);
        ASSERT_TRUE(table.dark);
        for (const TBodyNight &row : table.bodies) {
            if (!row.upInTheDark)
                continue;
            ++stretches;
            for (const double end : {row.upInTheDark->start, row.upInTheDark->end}) {
                const sky::SkyOfDate sky(end, night.site);
                EXPECT_LE(sky.Of(sky::Body::Sun).at.altitude, sky::kNauticalTwilightAltitude + 0.01);
                // Where the stretch ends before the night does, the body
                // sinks below the height there (or climbs above it).
                const bool atTheNightsEdge = end == table.dark->start || end == table.dark->end;
                if (!atTheNightsEdge) {
                    ++endsInTheDark;
                    EXPECT_NEAR(sky.Of(row.body).at.altitude, kVisibleAltitude, 0.02) << sky::BodyName(row.body);
                } else {
                    EXPECT_GE(sky.Of(row.body).at.altitude, kVisibleAltitude - 0.02) << sky::BodyName(row.body);
                }
            }
        }
        // The faint planets are for binoculars and a telescope.
        for (const TBodyNight &row : table.bodies) {
            if (row.body == sky::Body::Uranus)
                EXPECT_EQ(row.seenWith, TSeenWith::Binoculars);
            else if (row.body == sky::Body::Neptune)
                EXPECT_EQ(row.seenWith, TSeenWith::Telescope);
            else
                EXPECT_EQ(row.seenWith, TSeenWith::Eye) << sky::BodyName(row.body);
        }
    }
    EXPECT_GE(stretches, 12);
    EXPECT_GE(endsInTheDark, 4);
}
