/*
 * System colours come from the current application palette; every other colour is painted as its
 * own RGB.
 */
#include "colors.h"

#include <QGuiApplication>
#include <QPalette>

QColor ToQColor(TColor c)
{
    switch (c) {
    case clBtnFace:
        return QGuiApplication::palette().color(QPalette::Button);
    case clWindow:
        return QGuiApplication::palette().color(QPalette::Base);
    default:
        return QColor::fromRgb(c);
    }
}
