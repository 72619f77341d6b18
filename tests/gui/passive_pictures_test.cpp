// The circuit pictures of the crossover and box windows as the user sees them:
// every value text the window lays over its picture stands on clear paper,
// every branch across a ladder runs straight, and the simulation's picture
// buttons lie over their components.
#include "harness.h"

#include "crossovers/passive_pictures.h"
#include "platform/controls.h"
#include "platform/image.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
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

// The junction dots of a picture, by their centres: the solid discs where
// wires join are the only ink wide enough to hold three by three pixels of
// full black (wires, plates and letters are thinner, the speaker's magnet is
// grey).
std::vector<QPointF> JunctionDots(const QImage &picture)
{
    const auto black = [&](int x, int y) { return qGray(picture.pixel(x, y)) < 16; };
    const auto solid = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (!black(x + dx, y + dy))
                    return false;
        return true;
    };
    constexpr int kDotReach = 4; // the black squares of one dot lie this close together
    std::vector<std::vector<QPoint>> dots;
    for (int y = 1; y + 1 < picture.height(); ++y)
        for (int x = 1; x + 1 < picture.width(); ++x) {
            if (!solid(x, y))
                continue;
            const auto dot = std::find_if(dots.begin(), dots.end(), [&](const std::vector<QPoint> &squares) {
                return (squares.front() - QPoint(x, y)).manhattanLength() <= 2 * kDotReach;
            });
            if (dot == dots.end())
                dots.push_back({{x, y}});
            else
                dot->push_back({x, y});
        }
    std::vector<QPointF> centres;
    for (const std::vector<QPoint> &squares : dots) {
        QPointF sum;
        for (const QPoint &square : squares)
            sum += square;
        centres.push_back(sum / qreal(squares.size()));
    }
    return centres;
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
    // The crossovers, the RC filters and the pad show their widest values at
    // one corner of their scroll bars or another.
    for (const char *name : {"TForm12", "TForm13", "TForm14", "TForm15", "TForm16", "TForm17", "TForm18", "TForm19",
                             "TForm20", "TForm21", "TForm22", "TForm23", "TForm24", "TForm25", "TForm27", "TForm28"}) {
        TForm *window = Window(name);
        ASSERT_NE(window, nullptr) << name;
        std::vector<TScrollBar *> bars;
        for (const char *bar : {"ScrollBar1", "ScrollBar2", "ScrollBar3"})
            if (auto *found = Control<TScrollBar>(window, bar))
                bars.push_back(found);
        std::vector<int> kept;
        for (const TScrollBar *bar : bars)
            kept.push_back(bar->Position());
        for (unsigned corner = 0; corner < 1u << bars.size(); ++corner) {
            std::string where;
            for (std::size_t i = 0; i < bars.size(); ++i) {
                const int end = corner & (1u << i) ? bars[i]->Max() : bars[i]->Min();
                bars[i]->SetPosition(end);
                where += (i ? ", " : "") + std::to_string(end);
            }
            for (const char *button : {"RadioButton1", "RadioButton2", "RadioButton3"})
                if (auto *alignment = Control<TRadioButton>(window, button)) {
                    alignment->SetChecked(true);
                    ExpectValueTextsClear(window, (where + " " + button).c_str());
                }
            ExpectValueTextsClear(window, where.c_str());
        }
        for (std::size_t i = 0; i < bars.size(); ++i)
            bars[i]->SetPosition(kept[i]);
        if (auto *butterworth = Control<TRadioButton>(window, "RadioButton2"))
            butterworth->SetChecked(true);
    }
}

TEST(CircuitPictures, ShuntBranchesRunStraightBetweenTheirJunctions)
{
    // Each branch across a ladder leaves its upper wire at a junction dot and
    // meets its lower wire at another one right below it: a wire that steps
    // sideways on its way down leaves each dot without its partner.
    for (const char *name : {"TForm19", "TForm20", "TForm21", "TForm23", "TForm24", "TForm25", "TForm26", "TForm29",
                             "TForm27", "TForm28", "TForm30"}) {
        TForm *window = Window(name);
        ASSERT_NE(window, nullptr) << name;
        const std::vector<QPointF> dots = JunctionDots(Control<TImage>(window, "Image1")->Picture());
        ASSERT_FALSE(dots.empty()) << name << ": each of its branches joins the wires at dots";
        for (const QPointF &dot : dots) {
            const bool paired = std::any_of(dots.begin(), dots.end(), [&](const QPointF &other) {
                return other != dot && std::abs(other.x() - dot.x()) < 1;
            });
            EXPECT_TRUE(paired) << name << ": the dot at " << dot.x() << ", " << dot.y()
                                << " has none above or below it";
        }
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
