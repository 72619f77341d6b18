#pragma once
// Where each window of a program opens: the left and top its description
// (.ui) gives, the screen position of the window's frame, title bar
// included. Each program links the table its build collects from its own
// descriptions (zelk_designed_positions in CMakeLists.txt).
#include <QPoint>
#include <QString>

#include <optional>

class TForm;

// The designed position of the window class, if its description has one.
std::optional<QPoint> DesignedPosition(const QString &className);

// Puts a window, built but not yet shown, where its description places it;
// a window without a place is left to the window manager.
void PlaceAsDesigned(TForm *window);
