#pragma once
// The small frequency graph on which the box, subwoofer and excursion windows
// draw: navy background, green grid, logarithmic frequency axis. Each window
// passes the image control it draws on; everything else is shared here.
#include "platform/colors.h"
#include "platform/ext.h"

class TImage;

// Clears the diagram to navy and draws the green grid; the pen stays green.
void DrawResponseGrid(TImage *image);

// Column of frequency f (Hz, positive): Round(170 * ln f / ln 10) - 167.
int FrequencyToColumn(int f);

// Row of a level in dB: Round(57 - 3 * level).
int LevelToRow(Ext level);

// A curve point: a five-pixel cross centred on (x, y).
void DrawCurvePoint(TImage *image, int x, int y, TColor color);

// The white double tick at the read-out frequency, rows y - 5 .. y + 4 of
// columns x - 1 and x; the pen stays white.
void DrawMarkerTick(TImage *image, int x, int y);
