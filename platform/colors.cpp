#include "colors.h"

#include <QApplication>
#include <QPalette>

QColor ToQColor(TColor c)
{
    switch (c) {
    case clBtnFace:
        return QApplication::palette().color(QPalette::Button);
    case clWindow:
        return QApplication::palette().color(QPalette::Base);
    default:
        return QColor::fromRgb(c);
    }
}
