/*
 * Holds the chosen place and instant and keeps what is derived from them in step. SetPlace,
 * SetInstant and FollowTurn change the inputs, then call FollowMoment, which decides whether the
 * sky of the moment stays, is made anew at the next reading or waits for a timer. The const
 * readers MomentSky, SkyOfTheInstant and Lookup do the work on first use and keep the result in
 * mutable members, so a pointer or reference they gave may not outlive the next change.
 */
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

// The planisphere is built from mPlace, so mPlace must stay declared before mPlanisphere in the
// class.
TSkyState::TSkyState(QObject *parent)
    : QObject(parent), mPlace(DefaultPlace()), mPlanisphere(mPlace.latitude), mMomentTimer(new QTimer(this))
{
    mMomentTimer->setObjectName("MomentTimer");
    mMomentTimer->setSingleShot(true);
    mMomentTimer->setInterval(0);
    connect(mMomentTimer, &QTimer::timeout, this, &TSkyState::MomentTimerTimer);
}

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
    // From here the locals hold the old values, and swapping once more brings them back. The old
    // lookup lives until the function returns, so undoing the move does not cost making it again.
    std::swap(mPlace, previous);
    std::swap(mPlanisphere, planisphere);
    std::swap(mLookup, lookup);
    std::swap(mZone, zone);
    FollowMoment(false);
    try {
        emit PlaceChanged(previous);
    } catch (...) {
        std::swap(mPlace, previous);
        std::swap(mPlanisphere, planisphere);
        std::swap(mLookup, lookup);
        std::swap(mZone, zone);
        // A receiver may already have had the sky worked out for the new place, so it is judged
        // again against the old one.
        FollowMoment(false);
        throw;
    }
}

void TSkyState::SetInstant(const QDateTime &utc)
{
    const std::optional<QDateTime> previous = mInstant;
    mInstant = utc.toUTC();
    FollowMoment(false);
    try {
        emit InstantChanged();
    } catch (...) {
        mInstant = previous;
        FollowMoment(false);
        throw;
    }
}

void TSkyState::SetInstant(const QDateTime &utc, const QTimeZone &zone)
{
    const std::optional<QTimeZone> previous = mZone;
    // Set before the instant, because FollowMoment judges the sky by Zone() as well.
    mZone = zone;
    try {
        SetInstant(utc);
    } catch (...) {
        // The inner call has already put the instant back, but it judged the sky with the new
        // zone; hence the second FollowMoment once the old zone is in place.
        mZone = previous;
        FollowMoment(false);
        throw;
    }
}

void TSkyState::FollowTurn(long double previousTimeAngle, long double timeAngle)
{
    // The remainder lies between -180 and 180, which gives the nearer way round: from 350 to 10
    // the difference is -340, and the instant moves by a turn of +20.
    if (!mInstant)
        return;
    *mInstant = AfterSiderealTurn(*mInstant, std::remainder(double(timeAngle - previousTimeAngle), 360.0));
    FollowMoment(true);
}

void TSkyState::FollowMoment(bool announce)
{
    // No instant is set before the first SetInstant, or again when that call is undone after a
    // receiver threw.
    if (!mInstant) {
        mMomentTimer->stop();
        mMomentDue = false;
        const bool had = mMoment != nullptr;
        mMoment.reset();
        if (announce && had)
            emit MomentSkyChanged();
        return;
    }
    // The sky will be made from whatever place and instant hold at its next reading, so a further
    // change adds nothing and is not announced again.
    if (mMomentDue)
        return;
    switch (RefreshOf(mMoment.get(), mPlace, Zone(), *mInstant)) {
    case TMomentRefresh::Keep:
        return;
    case TMomentRefresh::Later:
        // A running timer is not restarted. Until it fires, MomentSky() goes on giving the earlier
        // sky.
        if (!mMomentTimer->isActive())
            mMomentTimer->start();
        return;
    case TMomentRefresh::Now:
        mMomentTimer->stop();
        // Only marked here: the old sky stays in mMoment, as MomentSky() hands it to
        // WorkOutMomentSky.
        mMomentDue = true;
        if (announce)
            emit MomentSkyChanged();
        return;
    }
}

void TSkyState::MomentTimerTimer()
{
    if (!mInstant)
        return;
    mMomentDue = true;
    emit MomentSkyChanged();
}

const TMomentSky *TSkyState::MomentSky() const
{
    if (!mInstant)
        return nullptr;
    if (mMomentDue || !mMoment) {
        mMoment = WorkOutMomentSky(mPlace, Zone(), *mInstant, mMoment.get());
        mMomentDue = false;
    }
    return mMoment.get();
}

std::optional<int> TSkyState::Darkness() const
{
    const TMomentSky *moment = MomentSky();
    return moment ? std::optional(moment->night.DarknessAt(JulianDateOf(*mInstant))) : std::nullopt;
}

const sky::SkyOfDate *TSkyState::SkyOfTheInstant() const
{
    if (!mInstant) {
        mSkyOfDate.reset();
        return nullptr;
    }
    const double julianDate = JulianDateOf(*mInstant);
    // Compared exactly, so the smallest change of instant or coordinates makes a new sky; a change
    // of only the city or zone does not.
    if (!mSkyOfDate || mSkyOfDate->JulianDate() != julianDate || mSkyOfDate->Where().latitude != mPlace.latitude ||
        mSkyOfDate->Where().longitude != mPlace.longitude)
        mSkyOfDate.emplace(julianDate, sky::Site{mPlace.latitude, mPlace.longitude});
    return &*mSkyOfDate;
}

sky::Horizontal TSkyState::StarAt(double rightAscension, double declination, long double timeAngle) const
{
    // With an instant set, timeAngle is not used: the star's position follows from the instant and
    // the place alone.
    if (const sky::SkyOfDate *ofDate = SkyOfTheInstant())
        return ofDate->StarAt(rightAscension, declination);
    return sky::HorizontalPosition(rightAscension, declination, sky::SiderealTimeAt(double(timeAngle)),
                                   mPlace.latitude);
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
    // Minutes are cut off, not rounded, so they never reach 60: 5.75 hours reads 05:45 and 5.999
    // reads 05:59.
    const QString sidereal = QCoreApplication::translate("SkyState", "sidereal time %1:%2")
                                 .arg(int(lst), 2, 10, QChar('0'))
                                 .arg(int(std::fmod(lst, 1.0) * 60), 2, 10, QChar('0'));
    if (!mInstant)
        return QCoreApplication::translate("SkyState", "The sky at %1, %2 (Sky → date and time… sets an instant)")
            .arg(where, sidereal);
    const QString said = QCoreApplication::translate("SkyState", "The sky of %1 at %2, %3")
                             .arg(DescribeInstant(*mInstant, Zone()), where, sidereal);
    // How dark it is, and when it gets dark and light, at a glance.
    const QString now = DarknessName(*Darkness());
    const QString &times = MomentSky()->nightTimes;
    //: The read-back, how dark it is, and the night's times: "…; night (sunset 17:24, dusk 19:15, …)".
    return times.isEmpty() ? QCoreApplication::translate("SkyState", "%1; %2").arg(said, now)
                           : QCoreApplication::translate("SkyState", "%1; %2 (%3)").arg(said, now, times);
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
