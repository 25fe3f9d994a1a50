#include "SkyState.h"

#include "CivilTime.h"
#include "Observer.h"
#include "PlaceSettings.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>

namespace {

std::unique_ptr<const sky::ChartLookup> LookupFor(const sky::Planisphere &planisphere)
{
    return std::make_unique<const sky::ChartLookup>(planisphere, sky::BuiltInCatalogue(), sky::BuiltInBoundaries());
}

} // namespace

TSkyState::TSkyState(QObject *parent) : QObject(parent), mPlace(DefaultPlace()), mPlanisphere(mPlace.latitude) {}

const sky::ChartLookup &TSkyState::Lookup() const
{
    if (!mLookup)
        mLookup = LookupFor(mPlanisphere);
    return *mLookup;
}

void TSkyState::SetPlace(const sky::Place &place)
{
    sky::Planisphere planisphere(place.latitude);
    std::unique_ptr<const sky::ChartLookup> lookup; // made for the new place when asked for
    sky::Place previous = place;
    // A place brings its own zone.
    std::optional<QTimeZone> zone;
    std::swap(mPlace, previous);
    std::swap(mPlanisphere, planisphere);
    std::swap(mLookup, lookup);
    std::swap(mZone, zone);
    try {
        emit PlaceChanged(previous);
    } catch (...) {
        std::swap(mPlace, previous);
        std::swap(mPlanisphere, planisphere);
        std::swap(mLookup, lookup);
        std::swap(mZone, zone);
        throw;
    }
}

void TSkyState::SetInstant(const QDateTime &utc)
{
    const std::optional<QDateTime> previous = mInstant;
    mInstant = utc.toUTC();
    try {
        emit InstantChanged();
    } catch (...) {
        mInstant = previous;
        throw;
    }
}

void TSkyState::SetInstant(const QDateTime &utc, const QTimeZone &zone)
{
    const std::optional<QTimeZone> previous = mZone;
    mZone = zone;
    try {
        SetInstant(utc);
    } catch (...) {
        mZone = previous;
        throw;
    }
}

void TSkyState::FollowTurn(long double previousTimeAngle, long double timeAngle)
{
    if (mInstant)
        *mInstant = AfterSiderealTurn(*mInstant, std::remainder(double(timeAngle - previousTimeAngle), 360.0));
}

QTimeZone TSkyState::Zone() const
{
    return mZone && mZone->isValid() ? *mZone : ZoneOf(mPlace);
}

long double TSkyState::TimeAngleOf(const QDateTime &utc) const
{
    return sky::TimeAngleOfSiderealTime(LocalSiderealTimeAt(utc, mPlace.longitude));
}

QString TSkyState::ReadBack(long double timeAngle) const
{
    const QString where = DescribePlace(mPlace);
    const double lst = sky::SiderealTimeAt(double(timeAngle));
    const QString sidereal = QCoreApplication::translate("SkyState", "sidereal time %1:%2")
                                 .arg(int(lst), 2, 10, QChar('0'))
                                 .arg(int(std::fmod(lst, 1.0) * 60), 2, 10, QChar('0'));
    if (!mInstant)
        return QCoreApplication::translate("SkyState", "The sky at %1, %2 (Sky → date and time… sets an instant)")
            .arg(where, sidereal);
    return QCoreApplication::translate("SkyState", "The sky of %1 at %2, %3")
        .arg(DescribeInstant(*mInstant, Zone()), where, sidereal);
}

QString TSkyState::Chosen() const
{
    QStringList said;
    if (!IsDefaultPlace(mPlace))
        said << (mPlace.city.empty() ? DescribePlace(mPlace) : QString::fromStdString(mPlace.city));
    if (mInstant)
        said << ClockReading(*mInstant, Zone());
    return said.join(QStringLiteral(" \u00b7 "));
}
