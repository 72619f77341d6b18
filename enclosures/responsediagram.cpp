#include "responsediagram.h"

#include "platform/image.h"

void DrawResponseGrid(TImage *image)
{
    TCanvas *canvas = image->Canvas();
    canvas->Pen.Color = clGreen;
    canvas->Brush.Color = clNavy;
    // Larger than any of the surfaces, so one rectangle clears them all.
    canvas->Rectangle(0, 0, 497, 297);
    for (int i = 1; i <= 10; ++i) {
        const int x = FrequencyToColumn(10 * i);
        canvas->MoveTo(x, 1);
        canvas->LineTo(x, 300);
    }
    // Above 100 Hz only the 200 Hz line, at column 223 (one left of the
    // column 200 Hz maps to), where the windows' captions expect it.
    canvas->MoveTo(223, 1);
    canvas->LineTo(223, 300);
    for (int i = 1; i <= 6; ++i) {
        const int y = 30 * i - 3;
        canvas->MoveTo(1, y);
        canvas->LineTo(500, y);
    }
}

int FrequencyToColumn(int f)
{
    return static_cast<int>(Round(Ext(170) * Ln(Ext(f)) / Ln(Ext(10)))) - 167;
}

int LevelToRow(Ext level) { return static_cast<int>(Round(level * Ext(3) * Ext(-1) + Ext(57))); }

void DrawCurvePoint(TImage *image, int x, int y, TColor color) { image->Canvas()->Cross(x, y, color); }

void DrawMarkerTick(TImage *image, int x, int y)
{
    TCanvas *canvas = image->Canvas();
    canvas->Pen.Color = clWhite;
    canvas->MoveTo(x, y - 5);
    canvas->LineTo(x, y + 5);
    canvas->MoveTo(x - 1, y - 5);
    canvas->LineTo(x - 1, y + 5);
}
