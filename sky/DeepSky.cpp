/*
 * Names deep-sky objects and finds them by text, using linear scans over the built-in tables. A
 * search reduces both the query and each table entry to the same key before comparing, so only
 * whole labels, names or designations match, and the first object in table order wins.
 */
#include "DeepSky.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace sky {

namespace {

// Lower case without spaces, so that "M 31" and "m31" are "m31".
std::string Key(std::string_view text)
{
    std::string key;
    for (const char c : text)
        if (c != ' ')
            key += char(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

} // namespace

const char *DeepSkyTypeName(DeepSkyType type)
{
    switch (type) {
    case DeepSkyType::OpenCluster:
        return "open cluster";
    case DeepSkyType::GlobularCluster:
        return "globular cluster";
    case DeepSkyType::Nebula:
        return "nebula";
    case DeepSkyType::PlanetaryNebula:
        return "planetary nebula";
    case DeepSkyType::Galaxy:
        return "galaxy";
    case DeepSkyType::Other:
        break;
    }
    return "star group";
}

std::string DeepSkyTitle(const DeepSkyObject &object)
{
    return *object.name ? object.name : object.label;
}

const char *DeepSkyNameIn(const DeepSkyObject &object, std::string_view language)
{
    // The index comes from the object's address, so it must be an element of DeepSkyObjects(), not
    // a copy.
    const std::ptrdiff_t index = &object - DeepSkyObjects().data();
    for (const DeepSkyName &name : DeepSkyNames())
        if (name.object == index && name.language == language)
            return name.name;
    return nullptr;
}

const DeepSkyObject *FindDeepSkyObject(const std::string &text)
{
    const std::string wanted = Key(text);
    // An empty key would otherwise equal the empty name of an unnamed object.
    if (wanted.empty())
        return nullptr;
    for (const DeepSkyObject &object : DeepSkyObjects()) {
        if (Key(object.label) == wanted || Key(object.name) == wanted)
            return &object;
        // Each of the designations, "M31, NGC 224".
        std::string_view rest = object.designations;
        while (!rest.empty()) {
            const std::size_t comma = std::min(rest.find(','), rest.size());
            if (Key(rest.substr(0, comma)) == wanted)
                return &object;
            // "M31, NGC 224" yields "M31", then " NGC 224", whose leading space Key drops; the
            // clamp lets the last piece empty the view and end the loop.
            rest.remove_prefix(std::min(comma + 1, rest.size()));
        }
    }
    return nullptr;
}

} // namespace sky
