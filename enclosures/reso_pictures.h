#pragma once
// The two sketches of a vented box's opening, drawn once at 495 x 423 and
// shown stretched by the port window, its help page and the picture pop-up.
#include <QImage>

// Box with driver and round port: the port's length Lr and section Ar marked.
QImage VentBoxSketch();
// Box with a horn-reflex channel widening from A1 inside to A2 at the baffle.
QImage HornReflexSketch();
