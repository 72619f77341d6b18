#pragma once
// The about window's picture: loudspeaker cabinets stacked in a room with an
// amplifier on top, drawn in code. The upper part is a dark wall that leaves
// room for the window's yellow texts.
#include <QImage>

QImage LoudspeakerCabinetsPicture();
