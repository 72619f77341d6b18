// The circuit pictures of the crossover and box windows as the user sees them:
// every value text the window lays over its picture stands on clear paper,
// and the simulation's picture buttons lie over their components.
#include "harness.h"

#include "crossovers/passive_pictures.h"
#include "platform/controls.h"
#include "platform/image.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

#include <array>
#include <string>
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
int InkUnder(const TImage *image, const QRectF &rect)
{
    const QImage &picture = image->Picture();
    const qreal sx = image->Stretch() ? qreal(picture.width()) / image->width() : 1;
    const qreal sy = image->Stretch() ? qreal(picture.height()) / image->height() : 1;
    const QRectF mapped = rect.translated(-image->pos());
    const QRect r = QRectF(mapped.x() * sx, mapped.y() * sy, mapped.width() * sx, mapped.height() * sy)
                        .toAlignedRect()
                        .intersected(picture.rect());
    int ink = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ink += picture.pixel(x, y) != QColor(Qt::white).rgb();
    return ink;
}

// Where each label over the picture draws its text. The text's box reaches
// from the first letter's advance to the last one's, a line high; a value
// reads as standing beside its part only with blank paper on either side of
// it, and a part clipped by a label's kept-clear place ends right at the box.
// Above and below, the line's leading is blank enough.
void ExpectValueTextsClear(TForm *window, const char *when)
{
    constexpr qreal kBesideText = 2;
    const TImage *image = Control<TImage>(window, "Image1");
    ASSERT_NE(image, nullptr);
    for (TLabel *label : image->parentWidget()->findChildren<TLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!label->isVisibleTo(window) || !label->geometry().intersects(image->geometry()) || label->text().isEmpty())
            continue;
        const QRect text = label->fontMetrics()
                               .boundingRect(label->contentsRect(), int(label->alignment()), label->text())
                               .translated(label->pos());
        EXPECT_EQ(InkUnder(image, QRectF(text).adjusted(-kBesideText, 0, kBesideText, 0)), 0)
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
    // Low crossovers give the longest values: four digits before the point
    // from about 50 Hz into 4 ohm ("1266.1 uF"), five at 1 Hz ("42202.6 uF"),
    // and a 20 Hz crossover into 8 ohm with a 1 mH coil gives "127.32 mH".
    const struct {
        int hz, tenthsOhm, microHenry;
    } states[] = {{20, 80, 1000}, {50, 40, 0}, {1, 60, 0}, {1, 40, 0}};
    for (const char *name : {"TForm18", "TForm19", "TForm20", "TForm21", "TForm22", "TForm23", "TForm24", "TForm25"}) {
        TForm *window = Window(name);
        ASSERT_NE(window, nullptr) << name;
        const std::array<TScrollBar *, 3> bars = {Control<TScrollBar>(window, "ScrollBar1"),
                                                  Control<TScrollBar>(window, "ScrollBar2"),
                                                  Control<TScrollBar>(window, "ScrollBar3")};
        const std::array<int, 3> kept = {bars[0]->Position(), bars[1]->Position(), bars[2]->Position()};
        for (const auto &state : states) {
            bars[0]->SetPosition(state.hz);
            bars[1]->SetPosition(state.tenthsOhm);
            bars[2]->SetPosition(state.microHenry);
            ExpectValueTextsClear(window, (std::to_string(state.hz) + " Hz, " + std::to_string(state.tenthsOhm) +
                                           " tenths of an ohm")
                                              .c_str());
        }
        for (std::size_t i = 0; i < bars.size(); ++i)
            bars[i]->SetPosition(kept[i]);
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
