#pragma once
// The bass horn: its dimensions from the neck diameter and the lower cut-off
// frequency, and the diameter of each profile at a distance from the neck.
#include "platform/ext.h"

#include <QString>

// The numbers are those the window has always stored for the kind.
enum class HornProfile { Cone = 1, Expo = 2, Hypo = 3 };

// Centimetres, square centimetres, litres and dB.
struct HornDimensions {
    Ext k;      // horn constant: 0 here; the exponential trace sets it
    Ext rh;     // neck radius
    Ext AH;     // neck area
    Ext AM;     // mouth area
    Ext rM;     // mouth radius
    Ext Vd;     // compression-chamber volume
    Ext relSPL; // relative sound-pressure gain
    Ext L;      // horn length; zero or negative when the mouth is not wider than the neck
};

// Neck diameter dh in cm, cut-off frequency f in Hz. Written one by one, in
// the order of the computation.
void DimensionHorn(Ext dh, Ext f, HornProfile profile, HornDimensions &horn);

// The exponential profile's constant at cut-off frequency f.
Ext ExpoHornConstant(Ext f);
// Diameters in cm at x cm from the neck.
Ext ExpoDiameter(int x, Ext rh, Ext k);
Ext ConeSlope(Ext rh, Ext rM, Ext L);
Ext ConeDiameter(int x, Ext rh, Ext s);
Ext HypoDiameter(int x, Ext rh, Ext rM);

// Rows of the contour drawing, 1 pixel per cm of radius around the axis at
// row 280: the lower and the upper edge at diameter d.
int HornLowerEdgeRow(Ext rh, Ext d);
int HornUpperEdgeRow(Ext rh, Ext d);

// The picture ends at 620 cm: a longer horn is flagged, and only a shorter
// one is drawn, so that one of exactly 620 cm is neither.
bool HornTooLong(Ext L);
bool HornDrawable(Ext L);

// One line of the profile table: "d=  23.6     x= 1".
QString HornTableLine(Ext d, int x);
