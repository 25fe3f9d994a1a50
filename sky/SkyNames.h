// The sky's names in the program's other languages, from the catalogue's
// name files (see sky/data/NOTICE): the constellations', the named stars'
// and the Sun's, the Moon's and the planets'. A language is named as the
// program's translations name it ("de", "zh_CN"); English has none here,
// its names being the catalogue's own.
#pragma once

#include "SolarSystem.h"

#include <string_view>

namespace sky {

// The constellation `id` ("UMa") in `language` ("Großer Bär"), or empty.
std::string_view ConstellationNameIn(std::string_view language, std::string_view id);
// The star HIP `hip`'s own name in `language` ("Сириус"), or empty.
std::string_view StarNameIn(std::string_view language, int hip);
// The Sun, the Moon or a planet in `language` ("Sonne"); empty only in a
// language the files do not name them in.
std::string_view BodyNameIn(std::string_view language, Body body);

} // namespace sky
