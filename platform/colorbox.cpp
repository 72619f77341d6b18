/*
 * Lists fixed named colours in a combo box, each item showing a bordered swatch and holding its
 * colour value as item data; Selected and SetSelected go through that data, and only the user's
 * pick runs OnChange.
 */
#include "colorbox.h"

#include <QPainter>
#include <QPixmap>

namespace {

struct NamedColor {
    const char *name;
    TColor color;
};

const NamedColor namedColors[] = {
    {"Black", clBlack},
    {"Navy", clNavy},
    {"Green", clGreen},
    {"Teal", clTeal},
    {"Maroon", clMaroon},
    {"Silver", clSilver},
    {"Medium Grey", clMedGray},
    {"Money Green", clMoneyGreen},
    {"Sky Blue", clSkyBlue},
    {"Red", clRed},
    {"Lime", clLime},
    {"Yellow", clYellow},
    {"Aqua", clAqua},
    {"Fuchsia", clFuchsia},
    {"White", clWhite},
};

QPixmap swatch(TColor color, QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(ToQColor(color));
    // A dark edge keeps white and silver visible against the list's background.
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    // The rectangle is one pixel smaller than the pixmap, so its right and bottom edges stay
    // inside it.
    painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
    return pixmap;
}

} // namespace

TColorBox::TColorBox(QWidget *parent) : QComboBox(parent)
{
    setIconSize(QSize(24, 12));
    for (const NamedColor &named : namedColors)
        addItem(QIcon(swatch(named.color, iconSize())), QString::fromLatin1(named.name),
                QVariant::fromValue(static_cast<quint32>(named.color)));
    // activated comes only from the user's choice, never from setCurrentIndex, so SetSelected
    // stays silent.
    connect(this, &QComboBox::activated, this, [this] { RunFromEventLoop(OnChange); });
}

TColor TColorBox::Selected() const { return static_cast<TColor>(currentData().toUInt()); }

void TColorBox::SetSelected(TColor color)
{
    // Only listed colours are found; clGray, clBlue or clBtnFace give -1 and leave the selection
    // as it is.
    const int index = findData(QVariant::fromValue(static_cast<quint32>(color)));
    if (index >= 0)
        setCurrentIndex(index);
}
