// The circuit pictures of the crossover and box windows as the user sees them:
// every value text the window lays over its picture stands on clear paper,
// and the simulation's picture buttons lie over their components.
#include "harness.h"

#include "crossovers/passive_pictures.h"
#include "platform/controls.h"
#include "platform/image.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

TForm *Window(const char *name)
{
    for (TForm *window : WindowSet())
        if (window->objectName() == QLatin1String(name))
            return window;
    return nullptr;
}

// Inked pixels of the shown picture under `rect`, given in the parent of the
// image control, the picture scaled to the control when it is stretched.
int InkUnder(const TImage *image, const QRect &rect)
{
    const QImage &picture = image->Picture();
    const qreal sx = image->Stretch() ? qreal(picture.width()) / image->width() : 1;
    const qreal sy = image->Stretch() ? qreal(picture.height()) / image->height() : 1;
    const QRectF mapped = QRectF(rect.translated(-image->pos())).adjusted(1, 1, -1, -1);
    const QRect r = QRectF(mapped.x() * sx, mapped.y() * sy, mapped.width() * sx, mapped.height() * sy)
                        .toAlignedRect()
                        .intersected(picture.rect());
    int ink = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ink += picture.pixel(x, y) != QColor(Qt::white).rgb();
    return ink;
}

// Where each label over the picture draws its text.
void ExpectValueTextsClear(TForm *window, const char *when)
{
    const TImage *image = Control<TImage>(window, "Image1");
    ASSERT_NE(image, nullptr);
    for (TLabel *label : image->parentWidget()->findChildren<TLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!label->isVisibleTo(window) || !label->geometry().intersects(image->geometry()) || label->text().isEmpty())
            continue;
        const QRect text = label->fontMetrics()
                               .boundingRect(label->contentsRect(), int(label->alignment()), label->text())
                               .translated(label->pos());
        EXPECT_EQ(InkUnder(image, text), 0)
            << window->objectName().toStdString() << " " << label->objectName().toStdString() << " \""
            << label->text().toStdString() << "\" " << when;
    }
}

} // namespace

TEST(CircuitPictures, ValueTextsStandOnClearPaper)
{
    for (const char *name : {"TForm18", "TForm19", "TForm20", "TForm21", "TForm22", "TForm23", "TForm24", "TForm25",
                             "TForm26", "TForm29", "TForm11", "TForm12", "TForm13", "TForm14", "TForm15", "TForm16",
                             "TForm17", "TForm27", "TForm28"}) {
        TForm *window = Window(name);
        ASSERT_NE(window, nullptr) << name;
        ExpectValueTextsClear(window, "at the defaults");
    }
}

TEST(CircuitPictures, PassiveValueTextsStayClearForLowCrossovers)
{
    // A 20 Hz crossover into 8 ohm with a 1 mH coil gives the longest values
    // a real design reaches ("1989.4 uF", "127.32 mH").
    for (const char *name : {"TForm18", "TForm19", "TForm20", "TForm21", "TForm22", "TForm23", "TForm24", "TForm25"}) {
        TForm *window = Window(name);
        ASSERT_NE(window, nullptr) << name;
        std::vector<std::pair<TScrollBar *, int>> kept;
        for (const auto &[bar, position] : {std::pair{"ScrollBar1", 20}, {"ScrollBar2", 80}, {"ScrollBar3", 1000}}) {
            TScrollBar *scrollBar = Control<TScrollBar>(window, bar);
            kept.emplace_back(scrollBar, scrollBar->Position());
            scrollBar->SetPosition(position);
        }
        ExpectValueTextsClear(window, "at 20 Hz, 8 ohm");
        for (const auto &[scrollBar, position] : kept)
            scrollBar->SetPosition(position);
    }
}

TEST(CircuitPictures, ScrollBarWindowsKeepEveryValueClearAtTheirEnds)
{
    // The active crossovers, the RC filters and the pad show their widest
    // values at one corner of their scroll bars or another.
    for (const char *name : {"TForm12", "TForm13", "TForm14", "TForm15", "TForm16", "TForm17", "TForm27", "TForm28"}) {
        TForm *window = Window(name);
        ASSERT_NE(window, nullptr) << name;
        TScrollBar *first = Control<TScrollBar>(window, "ScrollBar1");
        TScrollBar *second = Control<TScrollBar>(window, "ScrollBar2");
        const int kept[] = {first->Position(), second->Position()};
        for (const int one : {first->Min(), first->Max()})
            for (const int two : {second->Min(), second->Max()}) {
                first->SetPosition(one);
                second->SetPosition(two);
                for (const char *button : {"RadioButton1", "RadioButton2", "RadioButton3"})
                    if (auto *alignment = Control<TRadioButton>(window, button)) {
                        alignment->SetChecked(true);
                        ExpectValueTextsClear(window, (std::to_string(one) + ", " + std::to_string(two) + " " +
                                                       button).c_str());
                    }
                ExpectValueTextsClear(window, (std::to_string(one) + ", " + std::to_string(two)).c_str());
            }
        first->SetPosition(kept[0]);
        second->SetPosition(kept[1]);
        if (auto *butterworth = Control<TRadioButton>(window, "RadioButton2"))
            butterworth->SetChecked(true);
    }
}

TEST(CircuitPictures, SimulationButtonsLieOverTheirComponents)
{
    TForm *simulation = Window("TForm30");
    ASSERT_NE(simulation, nullptr);
    const TImage *image = Control<TImage>(simulation, "Image1");
    const QColor box(0xff, 0xff, 0xe0); // the components' fill
    const std::pair<const char *, int> buttons[] = {
        {"Button3", 4}, {"Button4", 3}, {"Button5", 2}, {"Button6", 1}, {"Button7", 0}};
    for (const auto &[name, component] : buttons) {
        const QWidget *button = Control<QWidget>(simulation, name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->geometry().translated(-image->pos()), SimulationComponentBox(component)) << name;
        const QPoint centre = button->geometry().center() - image->pos();
        EXPECT_EQ(image->Picture().pixelColor(centre), box) << name;
    }
}
