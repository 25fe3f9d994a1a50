// Who made what the program shows and stands on, and under which licence:
// the text of Help → credits and licences.
#pragma once

#include <QString>

QString CreditsText();
