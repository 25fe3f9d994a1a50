// The countries' names in the program's other languages, from the ISO 3166
// translations of Debian's iso-codes (see sky/data/NOTICE), built in.
#pragma once

#include <string_view>

namespace sky {

// The country `code` ("DE", ISO 3166 alpha-2) in `language` as the program's
// translations name it ("de": "Deutschland"), or empty where the language
// calls it as English does or the table has no name for it.
std::string_view CountryNameIn(std::string_view language, std::string_view code);

} // namespace sky
