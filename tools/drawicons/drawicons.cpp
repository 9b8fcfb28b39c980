// Draws every icon of the program as flat PNG artwork: one palette, one stroke weight, shapes
// laid out on a 100 x 100 grid and scaled to the size each place needs. Run it again after a
// change and commit the pictures it writes.
//
// Usage: drawicons <resources folder>   (writes <folder>/image/*.png, *.ico and <folder>/qss/*.png)

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <functional>
#include <cstdio>

namespace {

// The named palette. Changing a colour here alters each picture that uses it at the next run;
// tints needed in few places are written inline.
const QColor ink(36, 62, 99);
const QColor blue(102, 153, 204);
const QColor pale(173, 202, 232);
const QColor paper(246, 250, 255);
const QColor amber(255, 180, 0);
const QColor green(25, 124, 0);
const QColor red(178, 0, 0);
const QColor grey(150, 156, 166);

using Draw = std::function<void(QPainter &)>;

// The width is in grid units and shrinks with the icon: 6 units are 4.8 px in an 80 px picture but
// under 1 px in a 16 px one. Round caps and joins reach half the width past the end points.
QPen stroke(const QColor &c, qreal w = 6)
{
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A display unit: rounded frame with a pale face.
void screen(QPainter &p, const QRectF &r, const QColor &face = pale)
{
    // Pen and brush stay changed on return, as in most helpers here, so a caller sets its own
    // before it draws on. The outline straddles r and reaches 2.5 units outside it.
    p.setPen(stroke(ink, 5));
    p.setBrush(face);
    p.drawRoundedRect(r, 4, 4);
}

// The stand hangs below r: the foot lies 11 units under it and its stroke adds 2.5, so r needs
// 13.5 free units beneath it.
void screenOnStand(QPainter &p, const QRectF &r, const QColor &face = pale)
{
    p.setPen(stroke(ink, 5));
    // Drawn before the screen, whose frame then covers the rounded top end of the neck.
    p.drawLine(QPointF(r.center().x(), r.bottom()), QPointF(r.center().x(), r.bottom() + 10));
    p.drawLine(QPointF(r.center().x() - 14, r.bottom() + 11), QPointF(r.center().x() + 14, r.bottom() + 11));
    screen(p, r, face);
}

// The wall: cols x rows of screens filling r.
void wall(QPainter &p, const QRectF &r, int cols, int rows, const QColor &face = pale)
{
    p.setPen(stroke(ink, 4));
    p.setBrush(face);
    const qreal gap = 3;
    // The gaps are taken off first and the rest is shared out, so cols and rows must be at least
    // 1. For 78 x 58 with 3 x 2 screens a cell is (78 - 6) / 3 = 24 wide and (58 - 3) / 2 = 27.5
    // high. The 4 unit outlines overlap across the 3 unit gap and read as one dividing line.
    const qreal w = (r.width() - gap * (cols - 1)) / cols;
    const qreal h = (r.height() - gap * (rows - 1)) / rows;
    for (int c = 0; c < cols; ++c)
        for (int row = 0; row < rows; ++row)
            p.drawRoundedRect(QRectF(r.left() + c * (w + gap), r.top() + row * (h + gap), w, h), 2, 2);
}

// Small status badge in the lower right corner: a disc of `fill`, then the pen for its white sign.
void badgeDisc(QPainter &p, const QColor &fill)
{
    // The disc covers 56 to 96 both ways and hides what lies beneath, so badges are drawn after
    // the main picture.
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawEllipse(QPointF(76, 76), 20, 20);
    // Left set on purpose: the check, cross and plus draw their sign with this pen straight after
    // the call.
    p.setPen(stroke(Qt::white, 6));
}

void badgeCheck(QPainter &p)
{
    badgeDisc(p, green);
    p.drawPolyline(QPolygonF({QPointF(66, 76), QPointF(74, 84), QPointF(87, 69)}));
}

void badgeCross(QPainter &p)
{
    badgeDisc(p, red);
    p.drawLine(QPointF(68, 68), QPointF(84, 84));
    p.drawLine(QPointF(84, 68), QPointF(68, 84));
}

void badgePlus(QPainter &p)
{
    badgeDisc(p, amber);
    p.drawLine(QPointF(76, 66), QPointF(76, 86));
    p.drawLine(QPointF(66, 76), QPointF(86, 76));
}

// Walks round the rim in 16 steps of 22.5 degrees, the even ones at radius r and the odd ones at
// 0.78 r. Each step adds both ends of its piece, so the line between two steps runs along one
// angle and forms the flank of a tooth. For r = 42 the teeth reach 42 and the notches 32.76.
void gear(QPainter &p, const QPointF &c, qreal r, const QColor &fill = blue)
{
    QPainterPath path;
    const int teeth = 8;
    for (int i = 0; i < teeth * 2; ++i) {
        // Shifted by half a step so that the first tooth is centred on the horizontal axis, from
        // -11.25 to 11.25 degrees.
        const qreal a0 = (i - 0.5) * M_PI / teeth;
        const qreal a1 = (i + 0.5) * M_PI / teeth;
        const qreal rr = (i % 2 == 0) ? r : r * 0.78;
        const QPointF p0(c.x() + rr * qCos(a0), c.y() + rr * qSin(a0));
        const QPointF p1(c.x() + rr * qCos(a1), c.y() + rr * qSin(a1));
        if (i == 0)
            path.moveTo(p0);
        else
            path.lineTo(p0);
        path.lineTo(p1);
    }
    path.closeSubpath();
    path.addEllipse(c, r * 0.36, r * 0.36);
    // A point in the inner circle lies inside both outlines, an even count, so it stays unfilled
    // and the ground shows through the hub.
    path.setFillRule(Qt::OddEvenFill);
    p.setPen(stroke(ink, 4));
    p.setBrush(fill);
    p.drawPath(path);
}

void arrow(QPainter &p, const QPointF &from, const QPointF &to, const QColor &c, qreal w = 7)
{
    p.setPen(stroke(c, w));
    p.drawLine(from, to);
    // Runs backwards, from the tip to the tail, so its angle points along the shaft away from the
    // tip. The two barbs are copies that keep the tip as their start and turn 35 degrees to either
    // side.
    const QLineF l(to, from);
    QLineF a = l;
    // The barbs grow with the stroke: a width of 7 gives 16.8 units. setAngle keeps this length.
    a.setLength(w * 2.4);
    a.setAngle(l.angle() + 35);
    QLineF b = l;
    b.setLength(w * 2.4);
    b.setAngle(l.angle() - 35);
    p.drawLine(a);
    p.drawLine(b);
}

// Circular arrow around c, from start to start+span degrees (counter-clockwise positive).
void circularArrow(QPainter &p, const QPointF &c, qreal r, qreal start, qreal span, const QColor &col)
{
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    p.setPen(stroke(col, 8));
    p.setBrush(Qt::NoBrush);
    // drawArc counts in sixteenths of a degree, counter-clockwise from three o'clock: a start of
    // 110 becomes 1760 and a span of 290 becomes 4640.
    p.drawArc(box, int(start * 16), int(span * 16));
    const qreal end = qDegreesToRadians(start + span);
    // The y term is subtracted because angles run counter-clockwise while y grows downwards. A
    // start of 110 and a span of 290 end at 400, that is 40 degrees, so with radius 34 round (50,
    // 50) the tip is near (76, 28).
    const QPointF tip(c.x() + r * qCos(end), c.y() - r * qSin(end));
    // Head along the tangent in the direction of travel.
    const qreal dir = span > 0 ? 1 : -1;
    // The derivative of the point on the circle, turned round for a clockwise span so that the
    // head points the way the arc was drawn.
    const QPointF tangent(-qSin(end) * dir, -qCos(end) * dir);
    const QPointF normal(qCos(end), -qSin(end));
    // The head reaches 12 units past the end of the arc, so the span must leave a gap for it. The
    // two arcs of btnCycle.png leave 30 degrees each, about 17.8 units at radius 34.
    QPolygonF head({tip + tangent * 12, tip + normal * 10, tip - normal * 10});
    p.setPen(stroke(col, 3));
    p.setBrush(col);
    p.drawPolygon(head);
}

void padlock(QPainter &p, bool open)
{
    p.setPen(stroke(ink, 8));
    p.setBrush(Qt::NoBrush);
    QPainterPath shackle;
    if (open) {
        // The open shackle stands over the right edge of the body: its left leg goes down to the
        // body while the right one ends in the air at y = 34.
        shackle.moveTo(62, 44);
        shackle.lineTo(62, 26);
        // Starts at 180 degrees, the left end of the ellipse at (62, 26), just where the leg
        // stopped, so no extra line appears. The negative sweep goes clockwise over the top.
        shackle.arcTo(QRectF(62, 8, 30, 36), 180, -180);
        shackle.lineTo(92, 34);
    } else {
        shackle.moveTo(32, 46);
        shackle.lineTo(32, 30);
        shackle.arcTo(QRectF(32, 12, 36, 36), 180, -180);
        // Both legs of the closed shackle end at y = 46, below the body's top edge at 44.
        shackle.lineTo(68, 46);
    }
    p.drawPath(shackle);
    // The body comes after the shackle so that it covers the lower ends of the legs.
    p.setPen(stroke(ink, 5));
    p.setBrush(open ? QColor(amber) : QColor(blue));
    p.drawRoundedRect(QRectF(20, 44, 60, 46), 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(QPointF(50, 62), 6, 6);
    p.drawRect(QRectF(47, 62, 6, 14));
}

// Sun and hills are placed by fractions of r, so the same scene fits frames of different shape.
// For (4, 10, 80, 60) the sun sits at (61.6, 28) with radius 8.
void picture(QPainter &p, const QRectF &r)
{
    p.setPen(stroke(ink, 5));
    p.setBrush(QColor(200, 228, 250));
    p.drawRoundedRect(r, 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(amber);
    // Both radii come from the width; taking one from the height would flatten the sun in a wide
    // frame.
    p.drawEllipse(QPointF(r.left() + r.width() * 0.72, r.top() + r.height() * 0.3), r.width() * 0.1, r.width() * 0.1);
    p.setBrush(QColor(70, 150, 90));
    // The outer corners keep 3 units from the frame, whose 5 unit outline reaches 2.5 inwards, so
    // the hills do not paint over it.
    QPolygonF hills({QPointF(r.left() + 3, r.bottom() - 3), QPointF(r.left() + r.width() * 0.35, r.top() + r.height() * 0.35),
                     QPointF(r.left() + r.width() * 0.6, r.bottom() - r.height() * 0.3),
                     QPointF(r.left() + r.width() * 0.75, r.top() + r.height() * 0.55), QPointF(r.right() - 3, r.bottom() - 3)});
    p.drawPolygon(hills);
}

void banner(QPainter &p)
{
    p.setPen(stroke(ink, 5));
    p.setBrush(pale);
    p.drawRoundedRect(QRectF(6, 26, 88, 40), 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // Qt puts another font in place of a family that is not installed, so the written picture
    // depends on the fonts of the machine that runs this.
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(28);
    f.setBold(true);
    p.setFont(f);
    // Text is painted with the pen, not the brush, and the pen was switched off above; without
    // this line the letters would be missing.
    p.setPen(ink);
    p.drawText(QRectF(6, 26, 88, 40), Qt::AlignCenter, QStringLiteral("ABC"));
    arrow(p, QPointF(70, 15), QPointF(30, 15), blue, 5);
}

void power(QPainter &p, const QColor &c)
{
    p.setPen(stroke(c, 10));
    p.setBrush(Qt::NoBrush);
    // Starts at 130 degrees and turns 280 counter-clockwise to end at 50, which leaves an 80
    // degree gap centred on the top for the upright bar.
    p.drawArc(QRectF(16, 18, 68, 68), (90 + 40) * 16, (360 - 80) * 16);
    p.drawLine(QPointF(50, 8), QPointF(50, 48));
}

// The sheet keeps to x = 18 to 74 and its lines of text stop at 50, which leaves the right side to
// the arrows that the import and export icons add from 52 to 98.
void document(QPainter &p)
{
    QPainterPath d;
    d.moveTo(18, 6);
    d.lineTo(56, 6);
    d.lineTo(74, 24);
    d.lineTo(74, 94);
    d.lineTo(18, 94);
    d.closeSubpath();
    p.setPen(stroke(ink, 5));
    p.setBrush(paper);
    p.drawPath(d);
    // A polyline is not filled, so the folded corner shows as two strokes on the paper.
    p.drawPolyline(QPolygonF({QPointF(56, 6), QPointF(56, 24), QPointF(74, 24)}));
    p.setPen(stroke(pale, 5));
    for (int y = 40; y <= 76; y += 12)
        p.drawLine(QPointF(28, y), QPointF(50, y));
}

void camera(QPainter &p)
{
    p.setPen(stroke(ink, 5));
    p.setBrush(blue);
    p.drawRoundedRect(QRectF(8, 30, 62, 40), 6, 6);
    QPolygonF lens({QPointF(70, 44), QPointF(92, 32), QPointF(92, 68), QPointF(70, 56)});
    p.drawPolygon(lens);
    p.setBrush(amber);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(22, 42), 5, 5);
}

// The point at is the middle of the plug's front face. Facing right, the body lies 26 units behind
// it, the cable ends 42 behind and two prongs reach 10 ahead. Facing left, body and cable are
// mirrored and no prongs are drawn.
void plug(QPainter &p, const QPointF &at, bool facingRight, const QColor &body)
{
    const qreal s = facingRight ? 1 : -1;
    p.setPen(stroke(ink, 5));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(at.x() - (facingRight ? 26 : 0), at.y() - 14, 26, 28), 5, 5);
    p.drawLine(QPointF(at.x() - s * 26, at.y()), QPointF(at.x() - s * 42, at.y()));
    if (facingRight) {
        p.drawLine(QPointF(at.x(), at.y() - 7), QPointF(at.x() + 10, at.y() - 7));
        p.drawLine(QPointF(at.x(), at.y() + 7), QPointF(at.x() + 10, at.y() + 7));
    }
}

void nodes(QPainter &p, const QColor &c)
{
    // The lines come first so that the boxes, drawn afterwards, cover their ends.
    p.setPen(stroke(ink, 6));
    p.drawLine(QPointF(50, 24), QPointF(50, 50));
    p.drawLine(QPointF(20, 50), QPointF(80, 50));
    p.drawLine(QPointF(20, 50), QPointF(20, 70));
    p.drawLine(QPointF(80, 50), QPointF(80, 70));
    p.drawLine(QPointF(50, 50), QPointF(50, 70));
    p.setPen(stroke(ink, 4));
    p.setBrush(c);
    p.drawRoundedRect(QRectF(36, 6, 28, 22), 3, 3);
    // Boxes 24 wide starting at 8, 38 and 68 have their centres at 20, 50 and 80, the x positions
    // of the three drop lines.
    for (qreal x : {8.0, 38.0, 68.0})
        p.drawRoundedRect(QRectF(x, 70, 24, 20), 3, 3);
}

void serialConnector(QPainter &p, const QColor &c)
{
    QPolygonF body({QPointF(8, 28), QPointF(92, 28), QPointF(80, 72), QPointF(20, 72)});
    p.setPen(stroke(ink, 6));
    p.setBrush(c);
    p.drawPolygon(body);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    for (int i = 0; i < 5; ++i)
        p.drawEllipse(QPointF(24 + i * 13, 42), 4.5, 4.5);
    // The lower row has one pin fewer and starts half a step, 6.5 units, further in, so its pins
    // sit between those above.
    for (int i = 0; i < 4; ++i)
        p.drawEllipse(QPointF(30.5 + i * 13, 58), 4.5, 4.5);
}

void chainLink(QPainter &p, const QColor &c)
{
    p.setPen(stroke(c, 9));
    p.setBrush(Qt::NoBrush);
    p.save();
    p.translate(50, 50);
    // Positive angles turn clockwise on screen, so -45 makes the chain rise to the right. The
    // links are laid out round the origin, which was moved to the centre of the grid first.
    p.rotate(-45);
    // A corner radius of 14 is half the height of 28, which makes the ends half circles. The links
    // run from -42 to 6 and from -6 to 42, overlapping by 12.
    p.drawRoundedRect(QRectF(-42, -14, 48, 28), 14, 14);
    p.drawRoundedRect(QRectF(-6, -14, 48, 28), 14, 14);
    p.restore();
}

// All measures hang on the centre of the head and grow with s; only the outline keeps its width. A
// head at (38, 40) with s = 1.15 has its shoulders 25.3 to either side and ends at y = 92.9.
void person(QPainter &p, const QPointF &head, qreal s, const QColor &c)
{
    p.setPen(stroke(ink, 4));
    p.setBrush(c);
    p.drawEllipse(head, 11 * s, 11 * s);
    QPainterPath body;
    body.moveTo(head.x() - 22 * s, head.y() + 46 * s);
    body.quadTo(head.x() - 22 * s, head.y() + 16 * s, head.x(), head.y() + 16 * s);
    body.quadTo(head.x() + 22 * s, head.y() + 16 * s, head.x() + 22 * s, head.y() + 46 * s);
    body.closeSubpath();
    p.drawPath(body);
}

void infoCircle(QPainter &p, const QColor &c)
{
    p.setPen(stroke(ink, 5));
    p.setBrush(c);
    p.drawEllipse(QPointF(50, 50), 42, 42);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(50, 28), 7, 7);
    p.drawRoundedRect(QRectF(43, 42, 14, 36), 4, 4);
}

// A labelled connector badge for the input source kinds.
Draw sourceBadge(const QString &text, const QColor &c)
{
    // Text and colour are captured by value because the function is stored in the icon list and
    // runs long after this call has returned.
    return [text, c](QPainter &p) {
        p.setPen(stroke(ink, 5));
        p.setBrush(c);
        p.drawRoundedRect(QRectF(4, 14, 92, 72), 12, 12);
        QFont f(QStringLiteral("Liberation Sans"));
        f.setBold(true);
        // Longer labels get smaller letters to fit the 92 unit badge: HDMI gets 30, VGA 38 and AV
        // 46. At 32 px these come to about 10, 12 and 15 pixels.
        f.setPixelSize(text.size() > 3 ? 30 : text.size() > 2 ? 38 : 46);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(4, 14, 92, 72), Qt::AlignCenter, text);
    };
}

// Title-bar and window-control glyphs: ink strokes on a transparent ground.
void glyphClose(QPainter &p, const QColor &c)
{
    p.setPen(stroke(c, 11));
    p.drawLine(QPointF(24, 24), QPointF(76, 76));
    p.drawLine(QPointF(76, 24), QPointF(24, 76));
}

void glyphMax(QPainter &p, const QColor &c)
{
    p.setPen(stroke(c, 9));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(22, 22, 56, 56));
    p.drawLine(QPointF(22, 30), QPointF(78, 30));
}

void glyphMin(QPainter &p, const QColor &c)
{
    p.setPen(stroke(c, 11));
    p.drawLine(QPointF(22, 72), QPointF(78, 72));
}

void glyphRestore(QPainter &p, const QColor &c)
{
    p.setPen(stroke(c, 8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(36, 18, 46, 42));
    // The front frame is filled so that it hides the part of the rear frame behind it; this makes
    // its inside white where the other glyphs stay transparent.
    p.setBrush(Qt::white);
    p.drawRect(QRectF(18, 40, 46, 42));
}

// Points right at angle 0 and turns clockwise on screen, so 90 points down and 180 left.
void triangle(QPainter &p, qreal angle, const QColor &c)
{
    p.save();
    p.translate(50, 50);
    p.rotate(angle);
    p.setPen(stroke(c, 6));
    p.setBrush(c);
    p.drawPolygon(QPolygonF({QPointF(-18, -26), QPointF(22, 0), QPointF(-18, 26)}));
    p.restore();
}

// Angles work as in triangle(): 90 points down, -90 up. The heavy stroke is for small sizes, as 14
// units are only 2.24 px in a 16 px picture.
void chevron(QPainter &p, qreal angle, const QColor &c)
{
    p.save();
    p.translate(50, 50);
    p.rotate(angle);
    p.setPen(stroke(c, 14));
    p.drawPolyline(QPolygonF({QPointF(-12, -26), QPointF(14, 0), QPointF(-12, 26)}));
    p.restore();
}

// Four corner marks: pointing out (full screen) or in (leave it).
void corners(QPainter &p, bool inward)
{
    p.setPen(stroke(ink, 9));
    p.setBrush(Qt::NoBrush);
    for (const QPointF &sign : {QPointF(-1, -1), QPointF(1, -1), QPointF(-1, 1), QPointF(1, 1)}) {
        // Each sign pair picks one quadrant. Pointing out, the lower right corner is at 82 and its
        // arms run back to 62; pointing in, it is at 60 and the negative arm length turns them
        // outwards to 80.
        const QPointF corner(50 + sign.x() * (inward ? 10 : 32), 50 + sign.y() * (inward ? 10 : 32));
        const qreal arm = inward ? -20 : 20;
        p.drawPolyline(QPolygonF({corner - QPointF(sign.x() * arm, 0), corner, corner - QPointF(0, sign.y() * arm)}));
    }
}

// A magnifying glass with '+', '-' or nothing in it.
void magnifier(QPainter &p, char mark)
{
    p.setPen(stroke(ink, 9));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(42, 42), 26, 26);
    // Begins about 28 units from the centre of a ring of radius 26, so the wide strokes of handle
    // and ring join without a gap.
    p.drawLine(QPointF(62, 62), QPointF(86, 86));
    // The level bar belongs to both signs and '+' adds the upright one; another character, such as
    // the blank used for search.png, leaves the glass empty.
    if (mark == '+' || mark == '-')
        p.drawLine(QPointF(30, 42), QPointF(54, 42));
    if (mark == '+')
        p.drawLine(QPointF(42, 30), QPointF(42, 54));
}

void logoMark(QPainter &p, const QRectF &r)
{
    wall(p, r, 3, 3, blue);
    p.setPen(Qt::NoPen);
    p.setBrush(amber);
    // Repeats the cell size that wall() works out for three cells with two gaps of 3, so a change
    // to the gap there has to be made here too. For a width of 88 a cell is (88 - 6) / 3, about
    // 27.3.
    const qreal w = (r.width() - 6) / 3;
    const qreal h = (r.height() - 6) / 3;
    // Steps over one cell and one gap to the middle screen, then goes in by 2, half the wall's
    // outline, so the amber fills the face and leaves the frame visible.
    p.drawRoundedRect(QRectF(r.left() + w + 3 + 2, r.top() + h + 3 + 2, w - 4, h - 4), 2, 2);
}

struct Icon {
    QString path;   // relative to the resources folder
    int width;
    int height;
    // Called once by render() with a new painter, so pen, brush and font left over from another
    // icon cannot show up here.
    Draw draw;      // on a 100 x 100 grid (wide pictures draw in their own pixels)
    // When false, render() leaves the painter unscaled and one unit is one pixel.
    bool grid = true;
};

// Only builds the list; nothing is painted until render() calls the stored functions. Paths should
// differ, as a later icon with the same path overwrites the earlier file.
QList<Icon> icons()
{
    const int T = 80; // tool buttons: shown at 40 px, sharp at twice that
    QList<Icon> l;
    auto add = [&l](const QString &name, int w, int h, Draw d, bool grid = true) { l.append({name, w, h, d, grid}); };

    // Link buttons and indicators.
    add("image/btnConnect1.png", T, T, [](QPainter &p) { serialConnector(p, blue); });
    add("image/btnConnect2.png", T, T, [](QPainter &p) { nodes(p, blue); });
    add("image/Port.png", 64, 64, [](QPainter &p) { serialConnector(p, pale); });
    add("image/network.png", 64, 64, [](QPainter &p) { nodes(p, pale); });
    add("image/Link.png", 64, 64, [](QPainter &p) { chainLink(p, grey); });
    add("image/Connection.png", 64, 64, [](QPainter &p) {
        // The prongs start at x = 52 and end at 62, exactly the left edge of the socket drawn
        // next, so the two parts touch.
        plug(p, QPointF(52, 50), true, green);
        p.setPen(stroke(ink, 5));
        p.setBrush(pale);
        p.drawRoundedRect(QRectF(62, 32, 28, 36), 4, 4);
        p.drawLine(QPointF(90, 50), QPointF(98, 50));
    });
    add("image/Disconnect.png", 64, 64, [](QPainter &p) {
        // Here the prongs end at 48 while the socket starts at 64; the 16 unit gap shows the
        // break, and the red strokes stand above and below it.
        plug(p, QPointF(38, 50), true, grey);
        p.setPen(stroke(ink, 5));
        p.setBrush(pale);
        p.drawRoundedRect(QRectF(64, 32, 26, 36), 4, 4);
        p.setPen(stroke(red, 7));
        p.drawLine(QPointF(50, 22), QPointF(58, 38));
        p.drawLine(QPointF(50, 78), QPointF(58, 62));
    });
    add("image/btnCommunication.png", T, T, [](QPainter &p) {
        arrow(p, QPointF(34, 88), QPointF(34, 16), blue);
        arrow(p, QPointF(66, 12), QPointF(66, 84), amber);
    });

    // Scenes and windows.
    add("image/btnCreateMode.png", T, T, [](QPainter &p) { wall(p, QRectF(6, 10, 78, 58), 3, 2); badgePlus(p); });
    add("image/btnRefresh.png", T, T, [](QPainter &p) { circularArrow(p, QPointF(50, 50), 34, 110, 290, blue); });
    add("image/btnClear.png", T, T, [](QPainter &p) { screen(p, QRectF(6, 12, 78, 56)); badgeCross(p); });
    add("image/btnLock.png", T, T, [](QPainter &p) { padlock(p, false); });
    add("image/btnUnlock.png", T, T, [](QPainter &p) { padlock(p, true); });
    add("image/config.png", T, T, [](QPainter &p) { gear(p, QPointF(50, 50), 42); });
    add("image/btnCycle.png", T, T, [](QPainter &p) {
        // Two arcs of 150 degrees, half a turn apart and both counter-clockwise, chase each other
        // round one circle.
        circularArrow(p, QPointF(50, 50), 34, 20, 150, blue);
        circularArrow(p, QPointF(50, 50), 34, 200, 150, amber);
    });
    add("image/btnShortcuts.png", T, T, [](QPainter &p) {
        p.setPen(stroke(ink, 5));
        p.setBrush(paper);
        p.drawRoundedRect(QRectF(8, 22, 84, 56), 8, 8);
        p.setBrush(blue);
        for (int i = 0; i < 4; ++i)
            p.drawRoundedRect(QRectF(16 + i * 18, 32, 14, 12), 2, 2);
        p.drawRoundedRect(QRectF(24, 54, 52, 14), 2, 2);
    });
    add("image/btnmodify.png", T, T, [](QPainter &p) {
        p.save();
        p.translate(50, 50);
        // The pencil is drawn upright with its point at (0, 40) and then turned clockwise, which
        // brings the point to the lower left, near (22, 78).
        p.rotate(45);
        p.setPen(stroke(ink, 5));
        p.setBrush(amber);
        p.drawRect(QRectF(-12, -44, 24, 62));
        p.setBrush(paper);
        p.drawPolygon(QPolygonF({QPointF(-12, 18), QPointF(12, 18), QPointF(0, 40)}));
        p.setBrush(red);
        p.drawRect(QRectF(-12, -48, 24, 10));
        p.restore();
    });
    add("image/btnScreenWall.png", 90, 60, [](QPainter &p) { wall(p, QRectF(4, 6, 92, 88), 3, 2); });
    add("image/btnMonitor.png", 90, 60, [](QPainter &p) { screenOnStand(p, QRectF(14, 8, 72, 62)); });
    add("image/btnExternalMatrix.png", 90, 60, [](QPainter &p) {
        p.setPen(stroke(ink, 5));
        p.setBrush(paper);
        p.drawRoundedRect(QRectF(8, 8, 84, 84), 6, 6);
        p.setPen(stroke(blue, 5));
        // Lines run at y = 22, 40, 58, 76 and x = 23, 41, 59, 77. The two amber dots sit on
        // crossings of these, so changing the step or the start means moving them as well.
        for (int i = 0; i < 4; ++i) {
            p.drawLine(QPointF(20, 22 + i * 18), QPointF(80, 22 + i * 18));
            p.drawLine(QPointF(23 + i * 18, 18), QPointF(23 + i * 18, 82));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(amber);
        p.drawEllipse(QPointF(41, 40), 7, 7);
        p.drawEllipse(QPointF(77, 76), 7, 7);
    });

    // Background picture and banner switches.
    add("image/btnBackpicOpen.png", T, T, [](QPainter &p) { picture(p, QRectF(4, 10, 80, 60)); badgeCheck(p); });
    // Uses the same frame as the picture for the open state, so only the badge changes between the
    // two.
    add("image/btnBackpicClose.png", T, T, [](QPainter &p) { picture(p, QRectF(4, 10, 80, 60)); badgeCross(p); });
    add("image/btnBannerOpen.png", T, T, [](QPainter &p) { banner(p); badgeCheck(p); });
    add("image/btnBannerClose.png", T, T, [](QPainter &p) { banner(p); badgeCross(p); });

    // Streams and preview.
    add("image/btnStreamCtrl.png", T, T, [](QPainter &p) {
        p.setPen(stroke(ink, 5));
        p.setBrush(blue);
        p.drawEllipse(QPointF(50, 44), 34, 34);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({QPointF(40, 28), QPointF(66, 44), QPointF(40, 60)}));
        p.setPen(stroke(ink, 5));
        p.drawLine(QPointF(10, 92), QPointF(90, 92));
        p.setBrush(amber);
        p.drawEllipse(QPointF(62, 92), 6, 6);
    });
    add("image/btnStreamPreview.png", T, T, [](QPainter &p) {
        screenOnStand(p, QRectF(6, 10, 88, 62));
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawPolygon(QPolygonF({QPointF(42, 28), QPointF(62, 41), QPointF(42, 54)}));
    });

    // Display units.
    add("image/btnScnOpenClose.png", T, T, [](QPainter &p) { power(p, blue); });
    add("image/btnSpliceOpen.png", T, T, [](QPainter &p) { power(p, green); });
    add("image/btnSpliceClose.png", T, T, [](QPainter &p) { power(p, red); });
    add("image/btnSpliceSetting.png", T, T, [](QPainter &p) {
        screen(p, QRectF(4, 8, 70, 50));
        p.setPen(stroke(ink, 5));
        p.setBrush(blue);
        p.drawRoundedRect(QRectF(64, 36, 28, 58), 6, 6);
        p.setPen(Qt::NoPen);
        p.setBrush(amber);
        p.drawEllipse(QPointF(78, 50), 6, 6);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(78, 68), 4, 4);
        p.drawEllipse(QPointF(78, 80), 4, 4);
    });
    add("image/fog.png", T, T, [](QPainter &p) {
        p.setPen(stroke(ink, 5));
        p.setBrush(pale);
        QPainterPath cloud;
        for (const QRectF &r : {QRectF(10, 26, 36, 32), QRectF(30, 12, 42, 42), QRectF(56, 28, 34, 30)}) {
            QPainterPath part;
            part.addEllipse(r);
            // Merging the shapes leaves a single outline round the cloud; drawn one by one, their
            // edges would cross inside it.
            cloud = cloud.united(part);
        }
        QPainterPath base;
        // Fills the dips between the ellipses and ends at y = 58, level with the lowest of them,
        // which gives the cloud a flat bottom.
        base.addRect(QRectF(26, 40, 50, 18));
        p.drawPath(cloud.united(base));
        p.setPen(stroke(grey, 7));
        p.drawLine(QPointF(14, 72), QPointF(86, 72));
        p.drawLine(QPointF(24, 86), QPointF(76, 86));
    });

    // Configuration dialogs.
    add("image/btnFunction.png", T, T, [](QPainter &p) {
        p.setPen(stroke(ink, 5));
        for (int i = 0; i < 4; ++i) {
            // The remainder gives the column and the quotient the row, so the last tile, i = 3, is
            // the amber one at the lower right.
            p.setBrush(i == 3 ? amber : blue);
            p.drawRoundedRect(QRectF(10 + (i % 2) * 44, 10 + (i / 2) * 44, 36, 36), 6, 6);
        }
    });
    add("image/btnSpliceConfig.png", T, T, [](QPainter &p) { wall(p, QRectF(4, 6, 80, 62), 3, 3); gear(p, QPointF(74, 74), 22, amber); });
    add("image/btnCFGInput.png", T, T, [](QPainter &p) {
        p.setPen(stroke(ink, 5));
        p.setBrush(pale);
        p.drawRoundedRect(QRectF(44, 14, 50, 72), 6, 6);
        // Drawn after the panel, which begins at x = 44, so that the tip at 66 lies on top of it.
        arrow(p, QPointF(6, 50), QPointF(66, 50), blue, 8);
    });
    add("image/btnCBDConfig.png", T, T, [](QPainter &p) {
        wall(p, QRectF(6, 6, 70, 56), 2, 2);
        p.setPen(stroke(ink, 4));
        p.setBrush(amber);
        p.drawRoundedRect(QRectF(52, 60, 42, 32), 4, 4);
        p.setPen(stroke(ink, 3));
        for (int i = 0; i < 4; ++i)
            p.drawLine(QPointF(58 + i * 9, 92), QPointF(58 + i * 9, 98));
    });
    add("image/btnIPBOXsettings.png", T, T, [](QPainter &p) {
        p.setPen(stroke(ink, 5));
        p.setBrush(blue);
        p.drawRoundedRect(QRectF(8, 46, 84, 40), 6, 6);
        p.drawLine(QPointF(74, 46), QPointF(84, 14));
        p.setPen(Qt::NoPen);
        p.setBrush(amber);
        for (int i = 0; i < 3; ++i)
            p.drawEllipse(QPointF(24 + i * 14, 66), 5, 5);
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(24);
        f.setBold(true);
        p.setFont(f);
        p.setPen(ink);
        p.drawText(QRectF(6, 8, 60, 34), Qt::AlignCenter, QStringLiteral("IP"));
    });
    add("image/btnCfgIPC.png", T, T, [](QPainter &p) { camera(p); gear(p, QPointF(76, 78), 20, amber); });
    add("image/btnLEDSyncLock.png", T, T, [](QPainter &p) {
        circularArrow(p, QPointF(44, 44), 32, 30, 140, blue);
        circularArrow(p, QPointF(44, 44), 32, 210, 140, blue);
        p.save();
        p.translate(48, 44);
        // Scales the whole padlock, stroke widths included. With the origin at (48, 44) its body
        // lands on x = 58 to 88 and y = 66 to 89, over the lower right of the ring.
        p.scale(0.5, 0.5);
        padlock(p, false);
        p.restore();
    });
    add("image/btnFusion.png", T, T, [](QPainter &p) {
        p.setPen(stroke(ink, 5));
        // An alpha of 200 lets the lower square show through the upper one where they overlap,
        // from x = 38 to 62.
        p.setBrush(QColor(102, 153, 204, 200));
        p.drawRect(QRectF(6, 22, 56, 56));
        p.setBrush(QColor(255, 180, 0, 200));
        p.drawRect(QRectF(38, 22, 56, 56));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 140));
        // The overlap less half the 5 unit outline on each side: 38 + 2.5 = 40.5 to 62 - 2.5 =
        // 59.5, so the lighter band does not touch the frames.
        p.drawRect(QRectF(40.5, 24.5, 19, 51));
    });
    add("image/btnPixel.png", T, T, [](QPainter &p) {
        p.setPen(stroke(ink, 4));
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 4; ++y) {
                // Neighbouring cells differ by one in x + y, which makes the colours alternate;
                // the top left cell is pale.
                p.setBrush((x + y) % 2 ? blue : pale);
                p.drawRect(QRectF(8 + x * 16, 8 + y * 16, 16, 16));
            }
        arrow(p, QPointF(14, 90), QPointF(86, 90), amber, 5);
        arrow(p, QPointF(90, 14), QPointF(90, 84), amber, 5);
    });
    add("image/btnBackPicture.png", T, T, [](QPainter &p) {
        picture(p, QRectF(4, 4, 76, 58));
        arrow(p, QPointF(76, 56), QPointF(76, 96), amber, 8);
    });
    add("image/btnColorAdjust.png", T, T, [](QPainter &p) {
        p.setPen(stroke(ink, 4));
        // The three discs are partly transparent so that their colours mix where they overlap.
        p.setBrush(QColor(220, 40, 40, 190));
        p.drawEllipse(QPointF(38, 38), 26, 26);
        p.setBrush(QColor(40, 170, 60, 190));
        p.drawEllipse(QPointF(62, 38), 26, 26);
        p.setBrush(QColor(40, 90, 220, 190));
        p.drawEllipse(QPointF(50, 62), 26, 26);
    });
    add("image/btnBannerConfig.png", T, T, [](QPainter &p) {
        QFont f(QStringLiteral("Liberation Serif"));
        f.setPixelSize(80);
        f.setBold(true);
        p.setFont(f);
        p.setPen(ink);
        p.drawText(QRectF(0, 0, 64, 84), Qt::AlignCenter, QStringLiteral("T"));
        p.setPen(stroke(blue, 7));
        p.drawLine(QPointF(60, 40), QPointF(94, 40));
        p.drawLine(QPointF(60, 58), QPointF(94, 58));
        p.drawLine(QPointF(10, 92), QPointF(94, 92));
    });
    add("image/btnScreenTagging.png", T, T, [](QPainter &p) {
        screen(p, QRectF(4, 10, 78, 58));
        p.setPen(stroke(red, 5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(40, 38), 14, 14);
        p.drawLine(QPointF(40, 18), QPointF(40, 58));
        p.drawLine(QPointF(20, 38), QPointF(60, 38));
        p.setPen(stroke(ink, 5));
        p.setBrush(amber);
        p.drawPolygon(QPolygonF({QPointF(64, 60), QPointF(94, 60), QPointF(94, 92), QPointF(64, 92), QPointF(56, 76)}));
    });
    add("image/btnShield.png", T, T, [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawRoundedRect(QRectF(4, 12, 92, 76), 4, 4);
        p.setBrush(pale);
        p.drawRect(QRectF(16, 24, 68, 52));
        p.setPen(QPen(amber, 4, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        // Runs along the middle of the dark border: on the left that border goes from 4 to 16, and
        // the dashes lie at 10.
        p.drawRect(QRectF(10, 18, 80, 64));
    });
    add("image/btnReturnBoardInfo.png", T, T, [](QPainter &p) {
        p.setPen(stroke(ink, 5));
        p.setBrush(QColor(70, 150, 90));
        p.drawRoundedRect(QRectF(4, 20, 74, 60), 4, 4);
        p.setBrush(ink);
        p.drawRect(QRectF(16, 34, 20, 20));
        p.setPen(stroke(amber, 4));
        for (int i = 0; i < 5; ++i)
            p.drawLine(QPointF(12 + i * 12, 80), QPointF(12 + i * 12, 90));
        p.save();
        p.translate(62, 62);
        // Shrinks the sign to a radius of about 15; its centre (50, 50) ends up at (80, 80), over
        // the corner of the board.
        p.scale(0.36, 0.36);
        infoCircle(p, blue);
        p.restore();
    });
    add("image/btnUserManagement.png", T, T, [](QPainter &p) {
        // The rear figure goes first, so the larger one in front covers part of it.
        person(p, QPointF(64, 24), 1.0, pale);
        person(p, QPointF(38, 40), 1.15, blue);
    });
    // Import and export share the sheet and the arrow's line; swapping the two end points, and the
    // colour, is what tells them apart.
    add("image/btnFileImport.png", T, T, [](QPainter &p) { document(p); arrow(p, QPointF(98, 62), QPointF(52, 62), green, 8); });
    add("image/btnExportFile.png", T, T, [](QPainter &p) { document(p); arrow(p, QPointF(52, 62), QPointF(98, 62), amber, 8); });
    add("image/btnAbout.png", T, T, [](QPainter &p) { infoCircle(p, blue); });

    // The message box picture.
    add("image/btnPoint.png", 64, 64, [](QPainter &p) {
        p.setPen(stroke(ink, 5));
        p.setBrush(blue);
        p.drawEllipse(QPointF(50, 50), 44, 44);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(43, 18, 14, 44), 5, 5);
        p.drawEllipse(QPointF(50, 76), 8, 8);
    });

    // Input source kinds.
    add("image/source_vga.png", 32, 32, sourceBadge("VGA", QColor(52, 101, 164)));
    add("image/source_av.png", 32, 32, sourceBadge("AV", QColor(196, 130, 0)));
    add("image/source_ypbpr.png", 32, 32, sourceBadge("YPP", QColor(78, 154, 6)));
    add("image/source_dvi.png", 32, 32, sourceBadge("DVI", QColor(117, 80, 123)));
    add("image/source_hdmi.png", 32, 32, sourceBadge("HDMI", QColor(32, 74, 135)));
    add("image/source_sdi.png", 32, 32, sourceBadge("SDI", QColor(164, 0, 0)));
    add("image/source_svideo.png", 32, 32, sourceBadge("SV", QColor(206, 92, 0)));
    add("image/source_ipstream.png", 32, 32, sourceBadge("IP", QColor(0, 128, 128)));
    add("image/source_dp.png", 32, 32, sourceBadge("DP", QColor(85, 87, 83)));
    add("image/splice_tree_camera.png", 32, 32, [](QPainter &p) { camera(p); });

    // Canvas window controls: dark glyphs on a transparent ground.
    add("image/closewin.png", 32, 32, [](QPainter &p) { glyphClose(p, ink); });
    add("image/maxwin.png", 32, 32, [](QPainter &p) { glyphMax(p, ink); });
    // This picture shows the two overlapping frames of glyphRestore(), not the low bar that
    // title_min.png gets from glyphMin().
    add("image/minwin.png", 32, 32, [](QPainter &p) { glyphRestore(p, ink); });
    add("image/returnwin.png", 32, 32, [](QPainter &p) {
        p.setPen(stroke(ink, 9));
        p.setBrush(Qt::NoBrush);
        QPainterPath path;
        path.moveTo(30, 36);
        path.lineTo(62, 36);
        // Goes on from (62, 36), the top of the circle, clockwise round the right side to (62,
        // 76), where the lower line starts back to the left.
        path.arcTo(QRectF(42, 36, 40, 40), 90, -180);
        path.lineTo(30, 76);
        p.drawPath(path);
        p.setBrush(ink);
        p.drawPolygon(QPolygonF({QPointF(16, 36), QPointF(34, 22), QPointF(34, 50)}));
    });
    add("image/totopwin.png", 32, 32, [](QPainter &p) {
        p.setPen(stroke(ink, 9));
        p.drawLine(QPointF(22, 20), QPointF(78, 20));
        // The tip stops at y = 36, short of the bar at 20, so that the two strokes stay apart at
        // 32 px.
        arrow(p, QPointF(50, 84), QPointF(50, 36), ink, 9);
    });
    add("image/tobottomwin.png", 32, 32, [](QPainter &p) {
        p.setPen(stroke(ink, 9));
        p.drawLine(QPointF(22, 80), QPointF(78, 80));
        arrow(p, QPointF(50, 16), QPointF(50, 64), ink, 9);
    });
    add("image/left.png", 32, 32, [](QPainter &p) { triangle(p, 180, ink); });
    add("image/right.png", 32, 32, [](QPainter &p) { triangle(p, 0, ink); });
    add("image/title.png", 48, 48, [](QPainter &p) { logoMark(p, QRectF(6, 14, 88, 72)); });

    // Logos: a wall mark and a neutral word, drawn in pixels.
    auto logo = [](const QString &word, const QColor &c) {
        // A function that returns a function: word and colour are copied into the inner one, which
        // runs after icons() has returned.
        return [word, c](QPainter &p) {
            logoMark(p, QRectF(8, 12, 72, 56));
            QFont f(QStringLiteral("Liberation Sans"));
            f.setPixelSize(34);
            f.setBold(true);
            p.setFont(f);
            p.setPen(c);
            // The text starts at 92, to the right of the mark that ends at 80, and may run to 296
            // in a picture 300 wide.
            p.drawText(QRectF(92, 0, 204, 80), Qt::AlignVCenter | Qt::AlignLeft, word);
        };
    };
    // The last argument turns the grid off, so the positions in logo() are true pixels of the 300
    // x 80 picture.
    add("image/logo.png", 300, 80, logo(QStringLiteral("VIDEO WALL"), ink), false);
    add("image/velmorin.png", 300, 80, logo(QStringLiteral("WALL VIEW"), QColor(20, 68, 106)), false);
    // The file suffix decides the format, so this one can be written only where Qt has its ICO
    // image plugin.
    add("image/App-logo.ico", 64, 64, [](QPainter &p) { logoMark(p, QRectF(4, 12, 92, 76)); });

    // Skin pictures.
    add("qss/arrow_down.png", 16, 16, [](QPainter &p) { chevron(p, 90, ink); });
    add("qss/arrow_up.png", 16, 16, [](QPainter &p) { chevron(p, -90, ink); });
    add("qss/arrow_down_disabled.png", 16, 16, [](QPainter &p) { chevron(p, 90, grey); });
    add("qss/arrow_up_disabled.png", 16, 16, [](QPainter &p) { chevron(p, -90, grey); });
    add("qss/branch_closed.png", 16, 16, [](QPainter &p) { triangle(p, 0, ink); });
    add("qss/branch_open.png", 16, 16, [](QPainter &p) { triangle(p, 90, ink); });
    add("qss/checkbox_unchecked.png", 20, 20, [](QPainter &p) {
        p.setPen(stroke(QColor(111, 156, 207), 8));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(8, 8, 84, 84), 12, 12);
    });
    // The four check box pictures share one outline, so the box does not shift when its state
    // changes; only colours and the tick differ.
    add("qss/checkbox_checked.png", 20, 20, [](QPainter &p) {
        p.setPen(stroke(QColor(111, 156, 207), 8));
        p.setBrush(blue);
        p.drawRoundedRect(QRectF(8, 8, 84, 84), 12, 12);
        p.setPen(stroke(Qt::white, 12));
        p.drawPolyline(QPolygonF({QPointF(26, 52), QPointF(44, 70), QPointF(76, 32)}));
    });
    add("qss/checkbox_disabled.png", 20, 20, [](QPainter &p) {
        p.setPen(stroke(grey, 8));
        p.setBrush(QColor(225, 225, 225));
        p.drawRoundedRect(QRectF(8, 8, 84, 84), 12, 12);
    });
    // Uses the tick of the enabled picture in dark grey, so a disabled box still shows whether it
    // is checked.
    add("qss/checkbox_checked_disabled.png", 20, 20, [](QPainter &p) {
        p.setPen(stroke(grey, 8));
        p.setBrush(QColor(225, 225, 225));
        p.drawRoundedRect(QRectF(8, 8, 84, 84), 12, 12);
        p.setPen(stroke(QColor(90, 90, 90), 12));
        p.drawPolyline(QPolygonF({QPointF(26, 52), QPointF(44, 70), QPointF(76, 32)}));
    });
    add("qss/title_close.png", 32, 32, [](QPainter &p) { glyphClose(p, ink); });
    add("qss/title_close_hover.png", 32, 32, [](QPainter &p) { glyphClose(p, Qt::white); });
    add("qss/title_max.png", 32, 32, [](QPainter &p) { glyphMax(p, ink); });
    add("qss/title_min.png", 32, 32, [](QPainter &p) { glyphMin(p, ink); });
    // Leaving full screen has the marks pointing inwards, and fullscreen.png has them pointing
    // outwards.
    add("qss/title_exfull.png", 32, 32, [](QPainter &p) { corners(p, true); });
    add("qss/fullscreen.png", 32, 32, [](QPainter &p) { corners(p, false); });
    add("qss/zoom_in.png", 32, 32, [](QPainter &p) { magnifier(p, '+'); });
    add("qss/zoom_out.png", 32, 32, [](QPainter &p) { magnifier(p, '-'); });
    add("qss/search.png", 20, 20, [](QPainter &p) { magnifier(p, ' '); });
    return l;
}

// Paints one icon into memory and writes it below root. False means that the file could not be
// written, and the reason has then gone to the error output.
bool render(const Icon &icon, const QString &root)
{
    QImage img(icon.width, icon.height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it has to be cleared before shapes are blended onto
    // it.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    if (icon.grid) {
        // Keep the 100 x 100 grid square and centred in wide pictures.
        const qreal s = qMin(icon.width, icon.height) / 100.0;
        // The shift comes before the scaling and is therefore in pixels. For 90 x 60 the scale is
        // 0.6, the grid covers 60 x 60 and the shift is (15, 0), leaving 15 clear columns on each
        // side.
        p.translate((icon.width - 100 * s) / 2, (icon.height - 100 * s) / 2);
        p.scale(s, s);
    }
    icon.draw(p);
    // Ends the painting before the image is read for writing.
    p.end();

    const QString path = root + QLatin1Char('/') + icon.path;
    // Creates the image and qss folders when they are missing. The result is not looked at here;
    // if it fails, the write below fails and reports it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImageWriter writer(path);
    if (icon.path.endsWith(QLatin1String(".png")))
        writer.setQuality(0); // smallest file: zlib level 9
    // Painting uses premultiplied colour, while the writer is handed plain ARGB.
    if (!writer.write(img.convertToFormat(QImage::Format_ARGB32))) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // Needed before text can be drawn with fonts. It also takes Qt's own options, such as
    // -platform, out of argc, so the count is checked only afterwards.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: drawicons <resources folder>\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    // A failed icon does not stop the others; the exit code is 1 if one or more failed, and 2 is
    // kept for wrong usage.
    int failed = 0;
    for (const Icon &icon : icons())
        failed += render(icon, root) ? 0 : 1;
    return failed == 0 ? 0 : 1;
}
