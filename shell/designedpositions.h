#pragma once
// The designed left and top of each window, as its description gives them:
// the screen position of the window's frame, title bar included.
#include <QPoint>
#include <QString>

#include <optional>

// The designed position of the window class, if its description has one.
std::optional<QPoint> DesignedPosition(const QString &className);
