#pragma once
// Comparing two pictures pixel by pixel, for tests of what is painted.
#include <QImage>
#include <QString>
#include <gtest/gtest.h>

// Equal pictures, or where they first differ.
inline ::testing::AssertionResult SamePicture(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return ::testing::AssertionFailure() << "sizes differ";
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < left.height(); ++y)
        for (int x = 0; x < left.width(); ++x)
            if (left.pixel(x, y) != right.pixel(x, y))
                return ::testing::AssertionFailure()
                       << "first difference at (" << x << ", " << y << "): " << QString::number(left.pixel(x, y), 16).toStdString()
                       << " against " << QString::number(right.pixel(x, y), 16).toStdString();
    return ::testing::AssertionSuccess();
}
