#pragma once
// The one drawing toolkit for the program's circuit pictures and sketches.
// Windows lay their value labels over these pictures, so every picture is a
// plain drawing made in code, in picture pixels (origin top left, y down),
// with one look: black ink on white paper, IEC part symbols, 11-pixel text.
//
// A picture is made by creating a Schematic of the picture's size, drawing on
// it and taking the image:
//
//     Schematic s(317, 117);
//     s.KeepClear({96, 32, 60, 16});          // where a value label will lie
//     s.Part(SchematicPart::Resistor, {20, 30}, {80, 30});
//     s.Ground({120, 90});
//     QImage picture = s.Image();
//
// What there is:
// - Wiring: Line, Polyline, Dot (junction), Terminal (open circle), Ground.
// - Parts between two points: resistor, capacitor, inductor and a general
//   impedance box (Part); the body sits in the middle, leads fill the rest, so
//   any orientation works. The body's rectangle is returned for names,
//   buttons and value labels.
// - An op-amp triangle with its + and - inputs in either order (OpAmp); its
//   pins are returned, the feedback and ground wiring is the caller's.
// - A loudspeaker across two wires (Speaker), and the same driver in side view
//   for sketches (Driver).
// - Text anchored at a point (Text) or beside a part (Name); text never leaves
//   the picture. KeepClear reserves the rectangles where the window lays its
//   value labels: nothing is drawn there. InPicture turns a label's place in
//   the window into picture pixels; kLabelGap and its kin are the room the
//   pictures keep around their labels.
// - Sections: a ladder of series and shunt parts between an input and a
//   speaker or output terminals, built from a list (DrawLadder). Several shunt
//   parts at one x form one branch (an R-C or R-L-C branch), which runs
//   straight from wire to wire.
// - Sketches: box walls in section (SectionBox), boards and channel walls
//   (Board), openings cut into walls (Cutout), ports (Tube), horn contours
//   mirrored about their axis (Contour), arrows and dimension arrows with their
//   text (Arrow, Dimension), a legend of line styles (Legend).
// - Line styles (SetLineStyle) for what Line, Polyline and Contour draw, part
//   leads included: solid, thick, dashed, dotted, dash-dotted, as the horn
//   sketch's three profiles need. Part bodies, arrows and symbols stay solid.
//
// How the pictures use it: the passive crossovers, the level pad and the
// Zobel and R-L-C branches are ladders ending in a speaker; the RC filters
// draw six ladders into one picture (LadderEnd::Terminals, the lower wire as
// ground); an active filter or equaliser stage is Part, OpAmp, Ground, Line
// and Dot, its pins taken from OpAmp's result; help sketches combine
// SectionBox, Board, Cutout, Driver, Tube, Contour, Dimension and Legend and
// draw response curves with Polyline and dashed reference lines. Where a
// window lays value labels over a picture, the picture calls KeepClear for
// each label's rectangle before drawing, and places each part beside its
// label.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QPolygonF>
#include <QRect>
#include <QRectF>
#include <QRegion>
#include <QString>

#include <vector>

// The look of a picture. Circuit() serves schematics over which small value
// labels are laid; Sketch() serves the enlarged box and horn sketches.
struct SchematicStyle {
    QColor paper = Qt::white;
    QColor ink = Qt::black;
    QColor measure = QColor(160, 0, 0); // dimension arrows and their texts
    QColor wood = QColor(222, 184, 135); // walls and boards in section
    qreal stroke = 1.6;
    qreal partScale = 1; // part bodies, op-amps, ground symbols, dots and terminals grow by it
    int textPixels = 11;
    bool boldText = false;

    static SchematicStyle Circuit() { return {}; }
    static SchematicStyle Sketch();
};

// Two-terminal parts (IEC symbols). Impedance is a labelled box standing for
// a whole component.
enum class SchematicPart { Resistor, Capacitor, Inductor, Impedance };

// How lines are drawn: wires, contours, curves, legend samples.
enum class LineStyle { Solid, Thick, Dashed, Dotted, DashDot };

// Which op-amp input lies on top (towards negative y).
enum class OpAmpInputs { PlusOnTop, MinusOnTop };

// Where an op-amp's wires join it: the ends of its short input and output leads.
struct OpAmpPins {
    QPointF plus;
    QPointF minus;
    QPointF out;
};

// One part of a ladder. A series part lies in the upper wire, centred on x; a
// shunt part lies in a branch from the upper to the lower wire at x, centred
// on y (by default midway between the wires).
struct LadderElement {
    SchematicPart part;
    bool series;
    qreal x;
    QString name;    // drawn beside the part; empty: none
    qreal y = -1;    // shunt parts only; negative: midway
    qreal length = 0; // body length along the wire; 0: the part's usual length
};

// How a ladder ends on the right.
enum class LadderEnd { Speaker, Terminals, Open };

// A ladder network between two horizontal wires: input terminals at `left`,
// its elements in any order, and at `right` a speaker, output terminals or
// nothing. Series names stand centred above their part (beside it, above the
// wire, when the picture has no room above even for their letters), shunt
// names to the right.
struct Ladder {
    qreal left;
    qreal right;
    qreal upper;
    qreal lower;
    std::vector<LadderElement> elements;
    QString input = {};  // caption at the input, between the wires ("in", "amp")
    QString output = {}; // caption at output terminals
    LadderEnd end = LadderEnd::Speaker;
    qreal speakerSize = 18; // height of the speaker's magnet
};

class Schematic {
public:
    Schematic(int width, int height, const SchematicStyle &style = SchematicStyle::Circuit());
    ~Schematic();
    Schematic(const Schematic &) = delete;
    Schematic &operator=(const Schematic &) = delete;

    // Ends drawing and hands over the picture.
    QImage Image();

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    const SchematicStyle &Style() const { return style_; }

    // For what the toolkit lacks; it draws in the same style and clip.
    QPainter &Painter() { return painter_; }

    // Ink colour and line style for what follows; text keeps its pixel size
    // unless set here.
    void SetInk(const QColor &ink);
    void SetLineStyle(LineStyle style);
    void SetTextPixels(int pixels, bool bold);

    // Nothing is drawn into this rectangle from now on: a value label will
    // lie there. Wires under it show a gap.
    void KeepClear(const QRectF &rect);

    // Wiring.
    void Line(QPointF a, QPointF b);
    void Polyline(const QPolygonF &points);
    void Dot(QPointF at);
    // An open circle. Terminals are drawn when the picture is handed over,
    // over the wires that end in them, so that they stay open.
    void Terminal(QPointF at);
    // Ground symbol hanging below `at`, its lead included.
    void Ground(QPointF at);

    // A part between a and b: body in the middle, leads to both points. The
    // body is `length` long along the line (0: the part's usual length). An
    // inductor's turns bulge to the left of the direction a -> b. Returns the
    // body's bounding rectangle.
    QRectF Part(SchematicPart part, QPointF a, QPointF b, qreal length = 0);
    // The body rectangle Part would draw, without drawing.
    QRectF PartBody(SchematicPart part, QPointF a, QPointF b, qreal length = 0) const;

    // An op-amp triangle pointing right, `size` high and wide (0: 44 pixels
    // times the part scale), centred on `centre`, with its inputs marked + and
    // -. The inputs lie a quarter of the size above and below the centre.
    OpAmpPins OpAmp(QPointF centre, OpAmpInputs inputs = OpAmpInputs::PlusOnTop, qreal size = 0);

    // A loudspeaker whose two leads join the wires at (x, upper) and
    // (x, lower); the symbol lies to the right of x, radiating right. `size`
    // is the magnet's height. Returns the symbol's bounding rectangle.
    QRectF Speaker(qreal x, qreal upper, qreal lower, qreal size = 18);
    // A driver in side view: the cone's opening of `height` centred on
    // `mouth`, radiating towards `facing`, the magnet behind it.
    QRectF Driver(QPointF mouth, qreal height, Qt::Edge facing);

    // Text whose rectangle is aligned on `anchor` as `placement` says
    // (AlignLeft: its left edge at anchor.x; AlignBottom: its bottom at
    // anchor.y; ...), shifted inside the picture where it would leave it.
    // Lines break at '\n'. Returns the text's rectangle.
    QRectF Text(const QString &text, QPointF anchor, Qt::Alignment placement = Qt::AlignCenter);
    // Text just outside the middle of one edge of `body`.
    QRectF Name(const QString &text, const QRectF &body, Qt::Edge side);
    // The rectangle Text would use, without drawing.
    QRectF TextRect(const QString &text, QPointF anchor, Qt::Alignment placement = Qt::AlignCenter) const;

    // A ladder (see Ladder). Returns the body rectangle of each element, in
    // the order of ladder.elements.
    std::vector<QRectF> DrawLadder(const Ladder &ladder);

    // Sketches.
    // Box walls of thickness `wall` in section, inside `outer`.
    void SectionBox(const QRectF &outer, qreal wall);
    // A board of `thickness` whose one face runs from a to b, the board lying
    // to the left of the direction a -> b.
    void Board(QPointF a, QPointF b, qreal thickness);
    // Paper over `rect`, no outline: an opening in a wall or board.
    void Cutout(const QRectF &rect);
    // A round port seen from the side, from its mouth to its inner end, with
    // the mouth's opening drawn as an ellipse.
    void Tube(QPointF mouth, QPointF inner, qreal diameter);
    // A contour given by its upper edge, drawn with its mirror image below
    // `axisY` in the current line style.
    void Contour(const QPolygonF &edge, qreal axisY);
    // A line with an arrowhead at `to`.
    void Arrow(QPointF from, QPointF to);
    // A dimension: arrowheads at a and b, `text` beside its middle on `side`,
    // in the measure colour. Returns the text's rectangle.
    QRectF Dimension(QPointF a, QPointF b, const QString &text, Qt::Edge side);
    // A legend: per line a short sample in its style and the text, from
    // `topLeft` down. Returns the legend's rectangle.
    struct LegendEntry {
        LineStyle style;
        QString text;
    };
    QRectF Legend(QPointF topLeft, const std::vector<LegendEntry> &entries);

private:
    QPen linePen() const;
    void arrowHead(QPointF tip, QPointF from);
    qreal bodyLength(SchematicPart part, qreal length) const;
    QRectF localBody(SchematicPart part, qreal length) const;
    void drawBody(SchematicPart part, qreal length);
    void drawTerminals();
    void seriesName(const QString &name, const QRectF &body, qreal upper);

    SchematicStyle style_;
    QImage image_;
    QPainter painter_;
    QColor ink_;
    LineStyle lineStyle_ = LineStyle::Solid;
    QRegion clear_;
    struct PendingTerminal {
        QPointF at;
        QColor ink;
    };
    std::vector<PendingTerminal> terminals_;
};

// Value labels over a picture. A window gives the places of its labels and of
// the picture itself (`picture`) in its client area; these are the places in
// picture pixels.
QRectF InPicture(const QRect &picture, const QRect &client);
QPointF InPicture(const QRect &picture, QPoint client);

// The room the pictures keep around a value label: kLabelGap between the
// label and the wire, part or speaker that stands beside it; at the least
// kLabelBesideBody of blank paper between the label and the body of the part
// it names, since a value running into the plates or turns it names is hard
// to read; and a series part's label starts kSeriesLabelBelowWire below the
// upper wire, clear of the part's body.
constexpr qreal kLabelGap = 8;
constexpr qreal kLabelBesideBody = 6;
constexpr qreal kSeriesLabelBelowWire = 11;
