#pragma once
// Colours as red, green, blue. clBtnFace stands for the system's colour of
// button faces and is resolved from the palette where it is used.
#include <QColor>
#include <QRgb>

using TColor = QRgb;

inline constexpr TColor clBlack = 0xff000000;
inline constexpr TColor clNavy = 0xff000080;
inline constexpr TColor clGreen = 0xff008000;
inline constexpr TColor clTeal = 0xff008080;
inline constexpr TColor clMaroon = 0xff800000;
inline constexpr TColor clSilver = 0xffc0c0c0;
inline constexpr TColor clMedGray = 0xffa0a0a4;
inline constexpr TColor clGray = 0xff808080;
inline constexpr TColor clMoneyGreen = 0xffc0dcc0;
inline constexpr TColor clSkyBlue = 0xffa6caf0;
inline constexpr TColor clRed = 0xffff0000;
inline constexpr TColor clLime = 0xff00ff00;
inline constexpr TColor clYellow = 0xffffff00;
inline constexpr TColor clAqua = 0xff00ffff;
inline constexpr TColor clFuchsia = 0xffff00ff;
inline constexpr TColor clWhite = 0xffffffff;
inline constexpr TColor clBlue = 0xff0000ff;
inline constexpr TColor clPurple = 0xff800080;
inline constexpr TColor clOlive = 0xff808000;
// System colours carry no alpha, so they never equal a plain colour.
inline constexpr TColor clBtnFace = 0x0000000f;
inline constexpr TColor clWindow = 0x00000005;

// The colour actually painted for c.
QColor ToQColor(TColor c);
