#pragma once
// The circuit pictures of the crossover windows, drawn once when a window is
// built. The value labels of each window lie over its picture, so every part
// is drawn where the window's labels expect it.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <vector>

// A part of a passive ladder as the window shows it: its name, whether it is a
// coil, whether it lies in the signal path, and the client position of the
// label that shows its value.
struct LadderPart {
    QString name;
    bool inductor;
    bool series;
    QPoint label;
};

// The ladder of a passive crossover window: `picture` is the picture's client
// rectangle, `parts` run from the input to the speaker, and `speakerLabel` is
// the client position of the resistance label (none: the speaker goes to the
// right end).
QImage PassiveLadderPicture(const QRect &picture, const std::vector<LadderPart> &parts,
                            const QPoint *speakerLabel);

// The simulation's five-component ladder: boxes for component 4 (series),
// 3 (shunt), 2 (series), 1 (shunt) and 0 (shunt, with the speaker).
QImage SimulationLadderPicture(int width, int height);

// Where the simulation picture puts the box of component n (4 to 0).
QRect SimulationComponentBox(int n);

// The Zobel network across the speaker: resistor above capacitor.
QImage ZobelPicture(const QRect &picture);

// The series R-L-C branch across the speaker.
QImage RlcBranchPicture(const QRect &picture);
