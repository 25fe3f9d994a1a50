// A timeline of the start, for finding where its time goes: with
// QUORVEL_START_TIMES set, each step is told on stderr with the milliseconds
// since the process began; without it, nothing is measured or said.
#pragma once

class QObject;

// Tells that `step` has just ended.
void StartStep(const char *step);
// Tells the first paint of the chart, and how long after it
// the start's deferred work ended, once they happen.
void WatchFirstPaint(QObject *clientArea);
