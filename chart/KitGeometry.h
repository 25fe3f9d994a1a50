// Where things stand on the printed kit, in the chart picture's units about
// its pivot (kPivot): the holder's outline, the sky window to cut out of it
// and the hour marks that stand against the wheel's date ring. Plain C++:
// the painting on PDF, SVG and printers draws from these.
#pragma once

#include "Planisphere.h"

#include <vector>

namespace chart {

// The holder is a disc as large as the wheel's date ring is on the inside:
// the wheel's date ring shows all round it, against the hours on its rim.
inline constexpr double kHolderRadius = sky::kHourRingOuter;
// The wheel is cut out a little outside its dashed rim, leaving a band for
// the year's summer time along the date ring.
inline constexpr double kWheelRadius = sky::kDateRingOuter + 4;
// The pivot's pin goes through a disc of the holder this large, held by a
// bridge this wide that runs from the pivot straight toward the visible
// pole's horizon (down) into the holder; the sky window is cut out round
// both, so that the holder stays one piece at every latitude.
inline constexpr double kPivotTabRadius = 10;
inline constexpr double kBridgeWidth = 14;
// Printed at this many millimetres per unit: the wheel 179.6 mm across, on
// A4 and Letter alike.
inline constexpr double kMillimetresPerUnit = 0.4;

// The sky window as it is cut out: the horizon of the planisphere's latitude
// less the pivot's disc and its bridge, one closed polygon in picture
// coordinates.
std::vector<sky::Point> WindowOutline(const sky::Planisphere &planisphere);
// Whether a point of the picture lies inside that window.
bool InsideWindow(const std::vector<sky::Point> &outline, sky::Point picture);

// Where the hour mark of local mean time `hours` (after midnight) stands on
// the holder, degrees clockwise from the top: midnight at the bottom, 6AM on
// the right in the north and on the left in the mirrored south.
double LocalMeanHourDegrees(const sky::Planisphere &planisphere, double hours);
// The same for a zone's clocks: `clockHours` read on clocks `offsetHours`
// ahead of UTC (summer time included) at `longitude` (degrees, east
// positive), which is local mean time clockHours + longitude / 15 -
// offsetHours.
double ClockHourDegrees(const sky::Planisphere &planisphere, double clockHours, double offsetHours, double longitude);

} // namespace chart
