// The main window on the screen at a place and moment, the title panel put
// away; false when it never appears.
#pragma once

#include "ShownWindow.h"
#include "quorvel1.h"

inline bool ShowAt(TForm1 &form, const sky::Place &place, const QDateTime &utc)
{
    form.SkyState1->SetPlace(place);
    form.SkyState1->SetInstant(utc);
    form.ProPanel1->hide();
    return ShowAndExpose(form);
}
