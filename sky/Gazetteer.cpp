#include "Gazetteer.h"

#include "GazetteerTable.h"

#include "Angles.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstring>
#include <string>

namespace sky {

namespace {

using gazetteer::kAlternateCount;
using gazetteer::kAlternates;
using gazetteer::kDivisionCount;
using gazetteer::kDivisions;
using gazetteer::kRecordCount;
using gazetteer::kRecords;
using gazetteer::kText;
using gazetteer::Record;

// The index-th key of kKeys.
std::string_view KeyAt(std::size_t index)
{
    const std::size_t end = index + 1 < gazetteer::kKeyCount ? gazetteer::kKeyStarts[index + 1] : gazetteer::kKeysSize;
    return {gazetteer::kKeys + gazetteer::kKeyStarts[index], end - 1 - gazetteer::kKeyStarts[index]};
}

// The place a key names, and the other name it is (empty for the place's
// own name or its ASCII name).
struct KeyOwner {
    std::size_t record;
    std::string_view alternate;
};

KeyOwner OwnerOf(std::size_t key)
{
    if (key < kRecordCount)
        return {key, {}};
    key -= kRecordCount;
    if (key < gazetteer::kAsciiCount)
        return {gazetteer::kAsciiOwners[key], {}};
    key -= gazetteer::kAsciiCount;
    return {kAlternates[key].record, kText + kAlternates[key].text};
}

// A division's name, key and ISO code.
std::array<std::string_view, 3> DivisionOf(std::size_t index)
{
    const char *name = kText + kDivisions[index].text;
    const char *key = name + std::strlen(name) + 1;
    const char *code = key + std::strlen(key) + 1;
    return {name, key, code};
}

// The zone's name as a query would write it: lower case, spaces for
// underscores.
std::string FoldedZone(std::string_view zone)
{
    std::string folded(zone);
    for (char &c : folded)
        c = c == '_' ? ' ' : char(std::tolower(static_cast<unsigned char>(c)));
    return folded;
}

enum Rank { Named, Begins, WordBegins, ZoneHolds, Ranks };

// How much a place counts for the order of a search: its size, weighed by
// its standing and by how its name matches (see SearchGazetteer).
double Weight(const Record &record, Rank rank, bool alternate)
{
    constexpr double kRankFactor[Ranks] = {1, 1.0 / 50, 1.0 / 1000, 1.0 / 100000};
    const double seat = record.seat == 'C' ? 10 : record.seat == 'A' ? 3 : record.seat == 'S' ? 1.5 : 1;
    // Another name counts for a little less than the place's own, so that
    // a place called so is not passed over for one of like size once
    // called so in another language.
    return (record.population + 1.0) * seat * kRankFactor[rank] * (alternate ? 0.5 : 1);
}

struct Candidate {
    std::size_t index;
    double weight;
    std::string_view alternate;
};

// The candidates found, one per place: its best.
class Found
{
public:
    void Add(const Candidate &candidate)
    {
        if (mSlot.empty())
            mSlot.assign(kRecordCount, -1);
        int &slot = mSlot[candidate.index];
        if (slot < 0) {
            slot = int(mFound.size());
            mFound.push_back(candidate);
        } else if (candidate.weight > mFound[std::size_t(slot)].weight) {
            mFound[std::size_t(slot)] = candidate;
        }
    }

    // The best `limit`, the heavier first, the larger place among equals.
    std::vector<GazetteerMatch> Best(std::size_t limit)
    {
        const auto better = [](const Candidate &a, const Candidate &b) {
            return a.weight != b.weight ? a.weight > b.weight : a.index < b.index;
        };
        const std::size_t kept = std::min(limit, mFound.size());
        std::partial_sort(mFound.begin(), mFound.begin() + std::ptrdiff_t(kept), mFound.end(), better);
        std::vector<GazetteerMatch> best;
        for (std::size_t i = 0; i < kept; ++i)
            best.push_back({mFound[i].index, mFound[i].alternate});
        return best;
    }

private:
    std::vector<Candidate> mFound;
    std::vector<int> mSlot; // per place, its candidate in mFound or -1
};

// The optimal string alignment distance of `a` and `b` (letters left out,
// added, changed, or two neighbours swapped), or `most` + 1 when it is more
// than `most` or either is longer than a name can be.
std::size_t Distance(std::string_view a, std::string_view b, std::size_t most)
{
    constexpr std::size_t kLongest = 63;
    if ((a.size() > b.size() ? a.size() - b.size() : b.size() - a.size()) > most || a.size() > kLongest ||
        b.size() > kLongest)
        return most + 1;
    std::array<std::size_t, kLongest + 1> rows[3]; // two rows back, one back, this one
    std::size_t *back2 = rows[0].data(), *back = rows[1].data(), *row = rows[2].data();
    for (std::size_t j = 0; j <= b.size(); ++j)
        back[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        row[0] = i;
        std::size_t least = row[0];
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
            row[j] = std::min({back[j] + 1, row[j - 1] + 1, back[j - 1] + change});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                row[j] = std::min(row[j], back2[j - 2] + 1);
            least = std::min(least, row[j]);
        }
        if (least > most)
            return most + 1;
        std::size_t *oldest = back2;
        back2 = back;
        back = row;
        row = oldest;
    }
    return std::min(back[b.size()], most + 1);
}

} // namespace

std::size_t GazetteerSize()
{
    return kRecordCount;
}

GazetteerCity GazetteerEntry(std::size_t index)
{
    const Record &record = kRecords[index];
    return {kText + record.text,
            std::string_view(record.country, 2),
            gazetteer::kZones[record.zone],
            record.division == gazetteer::kNoDivision ? std::string_view() : DivisionOf(record.division)[0],
            record.latitude * 1e-5,
            record.longitude * 1e-5,
            long(record.population)};
}

std::string_view NearestGazetteerZone(double latitude, double longitude, double withinKilometres)
{
    constexpr double kEarthRadiusKilometres = 6371.0;
    const double north = Radians(latitude), cosNorth = std::cos(north);
    // Compared by the haversine of the angle between, which grows with it.
    const auto haversine = [north, cosNorth, longitude](const Record &record) {
        const double theirs = Radians(record.latitude * 1e-5);
        const double across = std::sin((theirs - north) / 2),
                     along = std::sin(Radians(record.longitude * 1e-5 - longitude) / 2);
        return across * across + cosNorth * std::cos(theirs) * along * along;
    };
    const Record *nearest = nullptr;
    double least = 2;
    for (std::size_t index = 0; index < GazetteerSize(); ++index)
        if (const double h = haversine(kRecords[index]); h < least) {
            least = h;
            nearest = &kRecords[index];
        }
    if (!nearest || 2 * kEarthRadiusKilometres * std::asin(std::sqrt(least)) > withinKilometres)
        return {};
    return gazetteer::kZones[nearest->zone];
}

bool IsGazetteerDivision(std::string_view folded)
{
    for (std::size_t d = 0; d < kDivisionCount; ++d) {
        const auto division = DivisionOf(d);
        if (division[1] == folded || division[2] == folded)
            return true;
    }
    return false;
}

std::vector<GazetteerMatch> SearchGazetteer(std::string_view folded, const GazetteerWithin &within, std::size_t limit)
{
    // The divisions `within` names, and whether a place lies in them.
    std::vector<bool> inDivision(kDivisionCount);
    if (!within.division.empty())
        for (std::size_t d = 0; d < kDivisionCount; ++d) {
            const auto division = DivisionOf(d);
            inDivision[d] = division[1] == within.division || division[2] == within.division;
        }
    const auto inside = [&](const Record &record) {
        if (within.country.empty() && within.division.empty())
            return true;
        return std::string_view(record.country, 2) == within.country ||
               (record.division != gazetteer::kNoDivision && inDivision[record.division]);
    };
    Found found;
    if (folded.empty()) {
        for (std::size_t i = 0, taken = 0; i < kRecordCount && taken < limit; ++i)
            if (inside(kRecords[i])) {
                found.Add({i, -double(i), {}});
                ++taken;
            }
        return found.Best(limit);
    }
    // Every place of a key that holds `folded` where a word begins, in one
    // run through the keys: the key it falls in follows the run.
    const std::string_view keys(gazetteer::kKeys, gazetteer::kKeysSize);
    std::size_t key = 0;
    for (std::size_t at = keys.find(folded); at != std::string_view::npos;) {
        while (key + 1 < gazetteer::kKeyCount && gazetteer::kKeyStarts[key + 1] <= at)
            ++key;
        const std::size_t start = gazetteer::kKeyStarts[key];
        const std::string_view text = KeyAt(key);
        Rank rank = at == start           ? (text.size() == folded.size() ? Named : Begins)
                    : keys[at - 1] == ' ' ? WordBegins
                                          : Ranks;
        if (rank < Ranks) {
            const KeyOwner owner = OwnerOf(key);
            // Another name counts whole, not by a later word.
            if (rank == WordBegins && !owner.alternate.empty())
                rank = Ranks;
            else if (inside(kRecords[owner.record]))
                found.Add(
                    {owner.record, Weight(kRecords[owner.record], rank, !owner.alternate.empty()), owner.alternate});
        }
        // A key that begins so is found; else a later word of it may.
        at = keys.find(folded, rank == Named || rank == Begins ? start + text.size() + 1 : at + 1);
    }
    // A letter or two is in most zones' names: those would list every place.
    constexpr std::size_t kZoneQueryLeast = 3;
    std::vector<bool> zoneHolds(gazetteer::kZoneCount);
    bool anyZone = false;
    for (std::size_t z = 0; z < gazetteer::kZoneCount && folded.size() >= kZoneQueryLeast; ++z)
        anyZone |= zoneHolds[z] = FoldedZone(gazetteer::kZones[z]).find(folded) != std::string::npos;
    for (std::size_t i = 0; anyZone && i < kRecordCount; ++i)
        if (zoneHolds[kRecords[i].zone] && inside(kRecords[i]))
            found.Add({i, Weight(kRecords[i], ZoneHolds, false), {}});
    return found.Best(limit);
}

std::vector<GazetteerMatch> NearGazetteer(std::string_view folded, std::size_t limit)
{
    if (folded.empty())
        return {};
    const std::size_t most = folded.size() >= 6 ? 2 : 1;
    Found found;
    for (std::size_t key = 0; key < gazetteer::kKeyCount; ++key) {
        const std::size_t distance = Distance(KeyAt(key), folded, most);
        if (distance > most)
            continue;
        const KeyOwner owner = OwnerOf(key);
        // Nearer first: a weight that no size makes up for.
        found.Add({owner.record,
                   Weight(kRecords[owner.record], Named, !owner.alternate.empty()) / double(1ull << (20 * distance)),
                   owner.alternate});
    }
    return found.Best(limit);
}

} // namespace sky
