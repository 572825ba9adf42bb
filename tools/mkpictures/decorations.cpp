// The panels, affiliation icons and speed plates drawn on the simulated card.

#include "pictures.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

// Fills a tile with a base colour plus a per-row streak and per-pixel noise, added equally to all
// three channels and clamped. Each row's streak is in [-14, 13] and each pixel's noise is in [-4,
// 4], so a channel moves by at most -18 to +17. For example, base red 74, streak -14 and noise +4
// gives 64. The same seed always yields the same tile.
QImage brushedMetal(int width, int height, QRgb base, quint32 seed)
{
    QImage tile(width, height, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    // All row streaks are drawn from the generator before any pixel noise, so reordering these
    // loops would change the picture made from a given seed.
    std::vector<int> streak(static_cast<std::size_t>(height));
    for (int& s : streak)
        s = int(random.bounded(28)) - 14;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int d = streak[std::size_t(y)] + int(random.bounded(9)) - 4;
            tile.setPixel(x, y, qRgb(std::clamp(qRed(base) + d, 0, 255), std::clamp(qGreen(base) + d, 0, 255),
                                     std::clamp(qBlue(base) + d, 0, 255)));
        }
    return tile;
}

// Draws `depth` nested one-pixel rings, each inset by its index. Top and left edges get `light`
// and bottom and right edges get `dark`, so `light` reads as lit from the top left. The dark lines
// start one pixel in, which leaves the bottom-left and top-right corner pixels light. Antialiasing
// is off so the lines land on whole pixels, and save/restore hands the caller back its own pen and
// hints.
void bevel(QPainter& p, const QRect& r, int depth, const QColor& light, const QColor& dark)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i < depth; ++i) {
        const QRect q = r.adjusted(i, i, -i, -i);
        p.setPen(light);
        p.drawLine(q.left(), q.top(), q.right(), q.top());
        p.drawLine(q.left(), q.top(), q.left(), q.bottom());
        p.setPen(dark);
        p.drawLine(q.left() + 1, q.bottom(), q.right(), q.bottom());
        p.drawLine(q.right(), q.top() + 1, q.right(), q.bottom());
    }
    p.restore();
}

namespace {

// Returns 2 × points vertices spaced pi/points apart, alternating between the outer and inner
// radius and starting at angle `turn`. With Qt's downward y axis, the default -pi/2 puts the first
// tip straight up. For example, points 5 gives ten vertices 36° apart.
QPolygonF star(QPointF centre, int points, double outer, double inner, double turn = -std::numbers::pi / 2)
{
    QPolygonF poly;
    for (int i = 0; i < points * 2; ++i) {
        const double a = turn + i * std::numbers::pi / points;
        const double r = i % 2 ? inner : outer;
        poly << centre + QPointF(r * std::cos(a), r * std::sin(a));
    }
    return poly;
}

QPen thick(const QColor& c, double width, Qt::PenCapStyle cap = Qt::RoundCap)
{
    return QPen(c, width, Qt::SolidLine, cap, Qt::RoundJoin);
}

} // namespace

// Each sigil lives in a 100 x 100 square, scaled to fit the box and centred in it.
void drawSigil(QPainter& p, Sigil sigil, const QRectF& box, const QColor& main, const QColor& accent)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The sigil square is drawn at scale s and centred in the box: translate to the box centre,
    // scale, then shift by -50. For example, icon(24, 28) passes a 22 × 26 box, so s is 0.22 and
    // the 22 × 22 square sits with 2 units spare above and below. Coordinates beyond 0–100, such
    // as Falcon's -6 and 106, and wide strokes spill past the square.
    const double s = std::min(box.width(), box.height()) / 100.0;
    p.translate(box.center());
    p.scale(s, s);
    p.translate(-50, -50);
    // Widths are in sigil units and shrink with the scale, so a width of 5 becomes 1.1 pixels when
    // s is 0.22.
    const QPen edge(accent, 5);
    switch (sigil) {
    case Sigil::Claws:
        // The same three curves are stroked twice, wide in the accent colour first and then
        // narrower in the main colour. The second pass leaves a 5-unit accent outline, which would
        // be lost if the passes swapped.
        p.setPen(thick(accent, 22));
        for (int i = 0; i < 3; ++i) {
            QPainterPath path(QPointF(18 + i * 24, 8));
            path.quadTo(QPointF(34 + i * 24, 46), QPointF(20 + i * 24, 92));
            p.drawPath(path);
        }
        p.setPen(thick(main, 12));
        for (int i = 0; i < 3; ++i) {
            QPainterPath path(QPointF(18 + i * 24, 8));
            path.quadTo(QPointF(34 + i * 24, 46), QPointF(20 + i * 24, 92));
            p.drawPath(path);
        }
        break;
    case Sigil::Ring:
        p.setPen(thick(main, 11));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(50, 50), 34, 34);
        p.setPen(Qt::NoPen);
        p.setBrush(accent);
        for (int i = 0; i < 5; ++i) {
            // The five dots sit on the ring's own radius, 72° apart, starting from the top.
            const double a = -std::numbers::pi / 2 + i * 2 * std::numbers::pi / 5;
            p.drawEllipse(QPointF(50 + 34 * std::cos(a), 50 + 34 * std::sin(a)), 11, 11);
        }
        p.drawEllipse(QPointF(50, 50), 10, 10);
        break;
    case Sigil::Paw:
        p.setPen(edge);
        p.setBrush(main);
        p.drawEllipse(QPointF(50, 66), 30, 26);
        for (QPointF toe : {QPointF(14, 36), QPointF(36, 16), QPointF(64, 16), QPointF(86, 36)})
            p.drawEllipse(toe, 12, 14);
        break;
    case Sigil::Falcon:
        p.setPen(edge);
        p.setBrush(main);
        p.drawPolygon(QPolygonF({{-6, 14}, {50, 56}, {106, 14}, {94, 50}, {50, 92}, {6, 50}}));
        p.setBrush(accent);
        p.drawPolygon(QPolygonF({{38, 24}, {62, 24}, {62, 40}, {50, 58}, {38, 40}}));
        break;
    case Sigil::Dagger:
        p.setPen(Qt::NoPen);
        p.setBrush(main);
        p.drawPolygon(QPolygonF({{50, 0}, {100, 50}, {50, 100}, {0, 50}}));
        p.setBrush(accent);
        p.drawPolygon(QPolygonF({{50, 8}, {60, 28}, {57, 66}, {43, 66}, {40, 28}}));
        p.drawRect(QRectF(28, 64, 44, 9));
        p.drawRect(QRectF(44, 72, 12, 18));
        break;
    case Sigil::Serpent: {
        p.setPen(thick(accent, 10));
        p.setBrush(QColor(20, 18, 18));
        p.drawEllipse(QPointF(50, 50), 44, 44);
        // Two cubics form an S that passes through the disc's centre at (50, 50).
        QPainterPath s(QPointF(72, 24));
        s.cubicTo(QPointF(30, 4), QPointF(18, 44), QPointF(50, 50));
        s.cubicTo(QPointF(82, 56), QPointF(70, 96), QPointF(28, 76));
        p.setPen(thick(main, 15));
        p.setBrush(Qt::NoBrush);
        p.drawPath(s);
        break;
    }
    case Sigil::Wolf:
        p.setPen(QPen(QColor(30, 30, 34), 4));
        p.setBrush(main);
        p.drawPolygon(QPolygonF({{2, 0}, {32, 26}, {68, 26}, {98, 0}, {92, 48}, {62, 94}, {50, 100}, {38, 94}, {8, 48}}));
        p.setPen(Qt::NoPen);
        p.setBrush(accent);
        p.drawPolygon(QPolygonF({{24, 44}, {44, 52}, {30, 58}}));
        p.drawPolygon(QPolygonF({{76, 44}, {56, 52}, {70, 58}}));
        p.setBrush(QColor(40, 40, 44));
        p.drawEllipse(QPointF(50, 86), 9, 7);
        break;
    case Sigil::CatEye: {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(96, 96, 104));
        p.drawEllipse(QPointF(50, 50), 50, 44);
        QPainterPath eye(QPointF(4, 50));
        eye.quadTo(QPointF(50, 0), QPointF(96, 50));
        eye.quadTo(QPointF(50, 100), QPointF(4, 50));
        p.setBrush(main);
        p.drawPath(eye);
        p.setBrush(accent);
        p.drawEllipse(QPointF(50, 50), 8, 28);
        break;
    }
    case Sigil::StarShield: {
        QPainterPath shield(QPointF(8, 4));
        shield.lineTo(92, 4);
        shield.lineTo(92, 50);
        shield.quadTo(QPointF(92, 84), QPointF(50, 100));
        shield.quadTo(QPointF(8, 84), QPointF(8, 50));
        shield.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(main);
        p.drawPath(shield);
        p.setBrush(accent);
        p.drawPolygon(star(QPointF(50, 48), 5, 34, 14));
        break;
    }
    case Sigil::Compass:
        p.setPen(thick(main, 8));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(50, 50), 36, 36);
        p.setPen(QPen(QColor(40, 30, 10), 3));
        p.setBrush(accent);
        // The long star puts its four tips on the axes and reaches past the ring at radius 36. The
        // short star, turned by pi/4, points at the diagonals and is drawn over the long star's
        // middle.
        p.drawPolygon(star(QPointF(50, 50), 4, 52, 12));
        p.drawPolygon(star(QPointF(50, 50), 4, 28, 8, -std::numbers::pi / 4));
        break;
    case Sigil::Sunburst:
        p.setPen(Qt::NoPen);
        p.setBrush(main);
        // With 12 points, the 24 vertices are 15° apart.
        p.drawPolygon(star(QPointF(50, 50), 12, 52, 28));
        p.setBrush(accent);
        p.drawEllipse(QPointF(50, 50), 20, 20);
        p.setBrush(main);
        p.drawEllipse(QPointF(50, 50), 9, 9);
        break;
    case Sigil::Trident:
        p.setPen(Qt::NoPen);
        p.setBrush(main);
        p.drawEllipse(QPointF(50, 50), 50, 50);
        // A flat cap ends the shaft exactly at y 18, inside the head triangle (y 4 to 24) drawn
        // after it. The crossbar keeps round caps.
        p.setPen(thick(accent, 12, Qt::FlatCap));
        p.drawLine(QPointF(50, 90), QPointF(50, 18));
        p.setPen(thick(accent, 12));
        p.drawPolyline(QPolygonF({{22, 30}, {22, 52}, {78, 52}, {78, 30}}));
        p.setPen(Qt::NoPen);
        p.setBrush(accent);
        p.drawPolygon(QPolygonF({{50, 4}, {64, 24}, {36, 24}}));
        break;
    case Sigil::Snowflake:
        p.setPen(thick(main, 9));
        for (int i = 0; i < 6; ++i) {
            const double a = i * std::numbers::pi / 3 - std::numbers::pi / 2;
            // `side` is `dir` turned 90°. For i 0, dir is (0, -1), the tip is (50, 4), the fork is
            // (50, 22) and its branches end at (63, 8) and (37, 8).
            const QPointF dir(std::cos(a), std::sin(a)), side(-dir.y(), dir.x());
            const QPointF tip = QPointF(50, 50) + 46 * dir, fork = QPointF(50, 50) + 28 * dir;
            p.drawLine(QPointF(50, 50), tip);
            p.drawLine(fork, fork + 14 * dir + 13 * side);
            p.drawLine(fork, fork + 14 * dir - 13 * side);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(accent);
        p.drawEllipse(QPointF(50, 50), 10, 10);
        break;
    case Sigil::Hammer:
        p.setPen(QPen(QColor(20, 24, 40), 4));
        p.setBrush(accent);
        // The handle is painted before the head so that the head covers the handle's top end.
        p.drawRect(QRectF(41, 40, 18, 46));
        p.drawEllipse(QPointF(50, 90), 12, 9);
        p.setBrush(main);
        p.drawPolygon(QPolygonF({{0, 4}, {20, 10}, {80, 10}, {100, 4}, {100, 46}, {80, 40}, {20, 40}, {0, 46}}));
        break;
    }
    // Restoring undoes the transform as well as the pen and brush, so the caller goes on drawing
    // in image coordinates.
    p.restore();
}

namespace {

// The same colour is used for plate wells, icon backgrounds and the speed well, so a JPG icon
// blends into the well it is shown in.
const QColor wellColour(30, 33, 38);

// A dark plate with a raised edge and a sunken well where the icons sit.
QImage plate(int width, int height, const QRect& well, quint32 seed)
{
    // The outer bevel is lit from the top left. The well's bevel swaps the colours and sits one
    // pixel outside the well, so the well looks sunken and its fill is not overdrawn.
    QImage image = brushedMetal(width, height, qRgb(74, 78, 86), seed);
    QPainter p(&image);
    bevel(p, image.rect(), 2, QColor(168, 172, 180), QColor(22, 24, 28));
    p.fillRect(well, wellColour);
    bevel(p, well.adjusted(-1, -1, 1, 1), 1, QColor(18, 20, 24), QColor(128, 132, 140));
    return image;
}

// Leaves antialiasing on and the pen and brush changed. The gradient's focus is shifted up and
// left and its radius exceeds the dot's 1.5, so only the lit part of the gradient and some falloff
// show.
void rivet(QPainter& p, QPointF at)
{
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(at - QPointF(0.6, 0.6), 2.2);
    g.setColorAt(0, QColor(210, 214, 220));
    g.setColorAt(1, QColor(60, 62, 68));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(at, 1.5, 1.5);
}

QImage affiliationPanel()
{
    // The rivets sit 3 pixels in from each edge, at x 3 and 34 and at y 3 and 74. The 0.5 offset
    // centres each one on its pixel.
    QImage image = plate(38, 78, QRect(5, 5, 28, 68), 21);
    QPainter p(&image);
    for (int x : {3, 34})
        for (int y : {3, 74})
            rivet(p, QPointF(x, y) + QPointF(0.5, 0.5));
    return image;
}

QImage missionPanel()
{
    // The well starts at y 19, which leaves a strip above it for the lamps at y 11.
    QImage image = plate(40, 50, QRect(5, 19, 30, 29), 23);
    QPainter p(&image);
    // A row of indicator lamps above the well.
    p.setRenderHint(QPainter::Antialiasing);
    const QColor lamps[] = {QColor(90, 220, 110), QColor(240, 190, 60), QColor(230, 70, 50)};
    for (int i = 0; i < 3; ++i) {
        // Lamp centres at x 11, 20 and 29 are symmetric about the 40-pixel plate's middle.
        const QPointF c(11 + i * 9, 11);
        p.setPen(QPen(QColor(20, 22, 26), 1));
        // A dark disc with a rim, then a smaller full-colour spot shifted up and left as the lit
        // part.
        p.setBrush(lamps[i].darker(160));
        p.drawEllipse(c, 3, 3);
        p.setPen(Qt::NoPen);
        p.setBrush(lamps[i]);
        p.drawEllipse(c - QPointF(0.5, 0.5), 1.6, 1.6);
    }
    return image;
}

QImage icon(int width, int height, Sigil sigil, const QColor& main, const QColor& accent)
{
    // The sigil box is inset by one pixel on every side of the well-coloured image.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(wellColour);
    QPainter p(&image);
    drawSigil(p, sigil, QRectF(1, 1, width - 2, height - 2), main, accent);
    return image;
}

QImage speed(int chevrons, const QColor& colour)
{
    QImage image = brushedMetal(36, 28, qRgb(66, 70, 78), 31);
    QPainter p(&image);
    bevel(p, image.rect(), 2, QColor(168, 172, 180), QColor(22, 24, 28));
    // This repeats `plate`'s layout inline: the bevel rectangle is the well grown by one pixel.
    p.fillRect(QRect(4, 4, 28, 20), wellColour);
    bevel(p, QRect(3, 3, 30, 22), 1, QColor(18, 20, 24), QColor(128, 132, 140));
    p.setRenderHint(QPainter::Antialiasing);
    const double width = 10, step = 8;
    // Centres the chevron group on x 18, the plate's middle. The group spans width + step × (n -
    // 1). For 3 chevrons that is 26, so x starts at 5, the chevrons begin at 5, 13 and 21, and the
    // last tip is at 31. A count of 0 draws nothing and leaves an empty well.
    double x = 18 - (width + step * (chevrons - 1)) / 2;
    for (int i = 0; i < chevrons; ++i, x += step) {
        // A right-pointing arrow 4 pixels thick, from y 7 to 21 inside the well's y 4 to 24.
        // Chevrons overlap by 2 pixels because the step is smaller than the width.
        const QPolygonF chevron({{x, 7}, {x + 4, 7}, {x + 10, 14}, {x + 4, 21}, {x, 21}, {x + 6, 14}});
        p.setPen(QPen(colour.darker(250), 1));
        p.setBrush(colour);
        p.drawPolygon(chevron);
    }
    return image;
}

} // namespace

// Pairs each file name with its picture. The program's main saves each one as JPG into the program
// folder and stops at the first failed write.
std::vector<std::pair<QString, QImage>> cardDecorations()
{
    const QColor gold(244, 200, 70), white(236, 238, 242);
    return {
        {"affol.jpg", affiliationPanel()},
        {"affolm.jpg", missionPanel()},
        // The odd sizes keep every icon centred on the spot its card position implies.
        {"cgico.jpg", icon(20, 28, Sigil::Claws, QColor(226, 228, 234), QColor(150, 30, 30))},
        {"isgico.jpg", icon(26, 24, Sigil::Ring, QColor(110, 160, 230), gold)},
        {"cgbico.jpg", icon(24, 20, Sigil::Paw, QColor(214, 230, 244), QColor(40, 70, 130))},
        {"cjfico.jpg", icon(24, 20, Sigil::Falcon, QColor(70, 196, 100), gold)},
        {"liaico.jpg", icon(24, 20, Sigil::Dagger, QColor(200, 40, 44), gold)},
        {"kurico.jpg", icon(24, 20, Sigil::Serpent, gold, QColor(200, 36, 36))},
        {"cwico.jpg", icon(24, 18, Sigil::Wolf, QColor(190, 194, 204), QColor(250, 190, 40))},
        {"csjico.jpg", icon(24, 28, Sigil::CatEye, QColor(236, 132, 36), QColor(16, 14, 12))},
        {"stiico.jpg", icon(24, 20, Sigil::StarShield, QColor(80, 150, 230), white)},
        {"comico.jpg", icon(24, 26, Sigil::Compass, white, gold)},
        {"davico.jpg", icon(24, 20, Sigil::Sunburst, QColor(250, 196, 46), QColor(190, 40, 30))},
        {"marico.jpg", icon(24, 20, Sigil::Trident, QColor(140, 70, 190), white)},
        {"rasico.jpg", icon(24, 20, Sigil::Snowflake, QColor(160, 214, 255), white)},
        {"steico.jpg", icon(24, 20, Sigil::Hammer, QColor(90, 140, 236), QColor(170, 174, 184))},
        {"slow.jpg", speed(1, QColor(100, 210, 100))},
        {"moderate.jpg", speed(2, QColor(240, 196, 50))},
        {"fast.jpg", speed(3, QColor(244, 96, 44))},
    };
}
