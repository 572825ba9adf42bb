// Card art: a small scene per card, chosen by its type and varied by its name.

#include "pictures.h"

#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

// Appends to `cards` without clearing it, and sets `error` only when the file cannot be opened. A
// "Name" entry starts a new card; "Type" and "Image" fill in the last card, and are ignored before
// the first "Name". A repeated key overwrites the earlier value.
bool readCards(const QString& path, std::vector<CardEntry>& cards, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    bool inCard = false;
    while (!file.atEnd()) {
        // Trimming comes first, so a "#" after leading spaces still marks a comment line.
        const QString line = QString::fromLatin1(file.readLine()).trimmed();
        // Only the first ": " splits the line, so "Name: Support: Assembly" gives the key "Name"
        // and the value "Support: Assembly".
        const qsizetype colon = line.indexOf(QLatin1String(": "));
        if (line.startsWith('#') || colon < 0)
            continue;
        const QString key = line.left(colon).trimmed();
        const QString value = line.mid(colon + 2).trimmed();
        if (key == QLatin1String("Name")) {
            cards.push_back({value, {}, {}});
            inCard = true;
        } else if (inCard && key == QLatin1String("Type")) {
            cards.back().type = value;
        } else if (inCard && key == QLatin1String("Image")) {
            cards.back().image = value;
        }
    }
    return true;
}

namespace {

// All drawing uses this 150×180 picture space; the painter transforms below move and scale figures
// within it.
constexpr double W = 150, H = 180;

// The hue is rounded and wrapped into 0–359, so -10 becomes 350 and 370 becomes 10. Saturation and
// value are truncated and clamped to 0–255, so callers can add random jitter without checking
// ranges.
QColor hsv(double h, double s, double v, int alpha = 255)
{
    const int hue = (int(std::lround(h)) % 360 + 360) % 360;
    return QColor::fromHsv(hue, std::clamp(int(s), 0, 255), std::clamp(int(v), 0, 255), alpha);
}

QColor mix(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t), float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QColor alpha(QColor c, int a)
{
    c.setAlpha(a);
    return c;
}

// This is a 32-bit FNV-1a hash over the UTF-16 code units. Equal texts always give the same seed,
// so a card's picture is the same on every run.
quint32 nameHash(const QString& text)
{
    quint32 h = 2166136261u;
    for (QChar c : text) {
        h ^= c.unicode();
        h *= 16777619u;
    }
    return h;
}

// The test is a case-insensitive substring match, so "Hovercraft" matches both "Hover" and
// "Craft", and "Fire" also matches inside longer words.
bool has(const QString& name, std::initializer_list<const char*> words)
{
    return std::any_of(words.begin(), words.end(),
                       [&](const char* w) { return name.contains(QLatin1String(w), Qt::CaseInsensitive); });
}

// The light and colours of one outdoor scene.
struct Mood {
    QColor top, horizon, far, ground, near, sun;
    bool night = false;
    // `sunX` starts at the middle; `paintSky` moves it, and `makeMetal` reads it afterwards to
    // choose the lit side.
    double sunX = 75;
};

// The jitter `j` is drawn before the scene is picked and shifts most hues by up to 14 degrees.
// Some sun colours use fixed hues instead.
Mood makeMood(Dice& d)
{
    const double j = d(-14, 14);
    Mood m;
    // `pick(6)` gives six outcomes: cases 0–4 are named, and 5 falls through to the winter
    // default.
    switch (d.pick(6)) {
    case 0: // dusk
        // The braced list fills top, horizon, far, ground, near and sun in order, and resets
        // `night` and `sunX` to their defaults.
        m = {hsv(250 + j, 120, 70), hsv(28 + j, 170, 235), hsv(280 + j, 60, 120), hsv(20 + j, 90, 90), hsv(15 + j, 80, 40), hsv(40 + j, 90, 255)};
        break;
    case 1: // clear day
        m = {hsv(212 + j, 160, 170), hsv(200 + j, 60, 235), hsv(215 + j, 60, 170), hsv(90 + j, 80, 120), hsv(80 + j, 90, 60), hsv(55, 30, 255)};
        break;
    case 2: // poisoned sky
        m = {hsv(130 + j, 110, 60), hsv(70 + j, 140, 200), hsv(100 + j, 70, 110), hsv(60 + j, 100, 90), hsv(50 + j, 90, 45), hsv(65 + j, 60, 250)};
        break;
    case 3: // night
        m = {hsv(232 + j, 170, 30), hsv(205 + j, 130, 105), hsv(220 + j, 80, 70), hsv(215 + j, 60, 55), hsv(220 + j, 50, 28), hsv(200, 15, 240)};
        // Only the night mood sets this flag, which makes `paintSky` scatter stars.
        m.night = true;
        break;
    case 4: // red world
        m = {hsv(5 + j, 150, 80), hsv(26 + j, 170, 215), hsv(15 + j, 110, 130), hsv(16 + j, 140, 120), hsv(10 + j, 120, 55), hsv(45, 80, 255)};
        break;
    default: // winter
        m = {hsv(210 + j, 50, 130), hsv(205 + j, 18, 225), hsv(210 + j, 30, 175), hsv(205 + j, 14, 215), hsv(210 + j, 30, 140), hsv(50, 20, 255)};
        break;
    }
    return m;
}

// A jagged horizon line by midpoint displacement, closed down to the bottom.
QPolygonF ridge(Dice& d, double base, double amplitude)
{
    // 33 points is 2^5+1, so the halving steps 32, 16, 8, 4, 2 always land on whole indices. Step
    // 32 fills h[16] from h[0] and h[32], step 16 fills h[8] and h[24], and so on down to the odd
    // indices.
    const int n = 33;
    std::vector<double> h(n, 0.0);
    h[0] = d(-amplitude, amplitude);
    h[n - 1] = d(-amplitude, amplitude);
    double a = amplitude;
    // The random offset shrinks by 0.55 at each halving, so finer levels add smaller bumps.
    for (int step = n - 1; step > 1; step /= 2, a *= 0.55)
        for (int i = step / 2; i < n; i += step)
            h[std::size_t(i)] = (h[std::size_t(i - step / 2)] + h[std::size_t(i + step / 2)]) / 2 + d(-a, a);
    QPolygonF poly;
    for (int i = 0; i < n; ++i)
        poly << QPointF(i * W / (n - 1), base - std::abs(h[std::size_t(i)]));
    // The two bottom corners close the outline, so filling it also covers all the ground below the
    // ridge.
    poly << QPointF(W, H) << QPointF(0, H);
    return poly;
}

// This sets `m.sunX`, so it must run before `makeMetal`.
void paintSky(QPainter& p, Dice& d, Mood& m, double horizon)
{
    QLinearGradient g(0, 0, 0, horizon);
    g.setColorAt(0, m.top);
    g.setColorAt(1, m.horizon);
    // The sky is filled two units past the horizon so it overlaps the land's edge and no gap shows
    // between them.
    p.fillRect(QRectF(0, 0, W, horizon + 2), g);
    if (m.night)
        for (int i = 0; i < 70; ++i) {
            p.setPen(QColor(255, 255, 255, int(d(40, 220))));
            // Stars stay in the upper 80% of the sky.
            p.drawPoint(QPointF(d(0, W), d(0, horizon * 0.8)));
        }
    // The sun stays 18 units from the side edges and in the upper 55% of the sky.
    m.sunX = d(18, W - 18);
    const QPointF sun(m.sunX, d(16, horizon * 0.55));
    const double radius = d(6, 12);
    // The glow is five times the sun's radius and fades to fully transparent at its edge.
    QRadialGradient glow(sun, radius * 5);
    glow.setColorAt(0, alpha(m.sun, 170));
    glow.setColorAt(1, alpha(m.sun, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(sun, radius * 5, radius * 5);
    p.setBrush(m.sun);
    p.drawEllipse(sun, radius, radius);
    // Thin cloud bands.
    for (int i = 0, n = d.pick(4); i < n; ++i) {
        const QPointF c(d(0, W), d(10, horizon - 10));
        p.setBrush(alpha(mix(m.horizon, QColor(255, 255, 255), 0.3), int(d(40, 90))));
        p.drawEllipse(c, d(20, 45), d(2, 4));
    }
}

// Three ridges are painted from back to front: far hills, a middle band mixed halfway to the
// ground colour, and the near ground with its gradient. Each later ridge covers the lower part of
// the one before it.
void paintLand(QPainter& p, Dice& d, const Mood& m, double horizon)
{
    p.setPen(Qt::NoPen);
    p.setBrush(m.far);
    p.drawPolygon(ridge(d, horizon - 4, d(10, 26)));
    p.setBrush(mix(m.far, m.ground, 0.5));
    p.drawPolygon(ridge(d, horizon + 2, d(4, 10)));
    QLinearGradient g(0, horizon, 0, H);
    g.setColorAt(0, m.ground);
    g.setColorAt(1, m.near);
    p.setBrush(g);
    p.drawPolygon(ridge(d, horizon + 8, 3));
    // Rocks and ruts give the ground some depth.
    for (int i = 0; i < 14; ++i) {
        const double y = d(horizon + 12, H);
        // t runs from 0 at the horizon to 1 at the bottom, so nearer rocks are wider and more
        // opaque (alpha 60 to 140).
        const double t = (y - horizon) / (H - horizon);
        p.setBrush(alpha(m.near.darker(130), int(60 + 80 * t)));
        p.drawEllipse(QPointF(d(0, W), y), 1 + 6 * t * d(0.5, 1.2), 0.5 + 1.6 * t);
    }
}

// The centre stays clear out to 55% of the radius (0.85·W = 127.5). A corner lies about 117 units
// from the centre, which is 0.92 of the radius, so it darkens to about alpha (0.92−0.55)/0.45·120
// ≈ 98.
void vignette(QPainter& p)
{
    QRadialGradient g(QPointF(W / 2, H / 2), W * 0.85);
    g.setColorAt(0.55, QColor(0, 0, 0, 0));
    g.setColorAt(1, QColor(0, 0, 0, 120));
    p.fillRect(QRectF(0, 0, W, H), g);
}

// Metal of a machine, lit from one side.
struct Metal {
    // `line` outlines parts, `glow` lights cockpits and visors, and `accent` colours the unit
    // stripe.
    QColor base, line, glow, accent;
    bool fromRight = true;

    // The shading spans the part's own bounding box, so each limb or box is shaded across its own
    // width, not across the whole machine.
    QBrush brush(const QRectF& r) const
    {
        QLinearGradient g(r.left(), 0, r.right(), 0);
        const QColor lit = base.lighter(150), dark = base.darker(170);
        g.setColorAt(0, fromRight ? dark : lit);
        g.setColorAt(0.5, base);
        g.setColorAt(1, fromRight ? lit : dark);
        return g;
    }
    void fill(QPainter& p, const QPainterPath& path) const
    {
        // A cosmetic pen stays one device pixel wide, so outlines do not thicken on figures scaled
        // up by as much as 1.4.
        QPen pen(line, 1);
        pen.setCosmetic(true);
        p.setPen(pen);
        p.setBrush(brush(path.boundingRect()));
        p.drawPath(path);
    }
    void fill(QPainter& p, const QPolygonF& poly) const
    {
        QPainterPath path;
        path.addPolygon(poly);
        path.closeSubpath();
        fill(p, path);
    }
    void box(QPainter& p, const QRectF& r, double round = 2) const
    {
        QPainterPath path;
        path.addRoundedRect(r, round, round);
        fill(p, path);
    }
    void ellipse(QPainter& p, QPointF c, double rx, double ry) const
    {
        QPainterPath path;
        path.addEllipse(c, rx, ry);
        fill(p, path);
    }
};

// The pick has seven schemes plus three more outcomes, and those three give a random muted colour.
// `hue` is drawn every time because the accent always uses it.
Metal makeMetal(Dice& d, const Mood& m)
{
    Metal metal;
    // Paint schemes: olive, sand, slate, grey, forest, crimson, snow, or anything muted.
    const QColor schemes[] = {hsv(70, 100, 115), hsv(36, 90, 160), hsv(215, 60, 130), hsv(0, 0, 125),
                              hsv(120, 70, 95), hsv(355, 130, 125), hsv(200, 12, 195)};
    const int scheme = d.pick(int(std::size(schemes)) + 3);
    const double hue = d(0, 360);
    metal.base = scheme < int(std::size(schemes)) ? schemes[scheme] : hsv(hue, d(20, 70), d(100, 140));
    // Mixing the base 15% toward the mood's far colour makes the machine sit in the scene's light.
    metal.base = mix(metal.base, m.far, 0.15);
    metal.line = metal.base.darker(260);
    metal.glow = d.chance(0.5) ? hsv(d(170, 200), 120, 255) : hsv(d(20, 50), 170, 255);
    metal.accent = hsv(hue + 180 + d(-40, 40), 170, 190);
    // The side facing the sun is drawn lit.
    metal.fromRight = m.sunX > W / 2;
    return metal;
}

// A limb between two joints, wa wide at a and wb wide at b.
QPolygonF limb(QPointF a, QPointF b, double wa, double wb)
{
    // `n` is the unit normal to a→b, and the four corners are offset by half the widths. For a =
    // (0,0), b = (0,10) and wa = 4, n = (−1,0) and the first corner is (−2,0). a and b must
    // differ, or `len` is zero.
    const QPointF v = b - a;
    const double len = std::hypot(v.x(), v.y());
    const QPointF n(-v.y() / len, v.x() / len);
    return QPolygonF({a + n * wa / 2, b + n * wb / 2, b - n * wb / 2, a - n * wa / 2});
}

void glowSpot(QPainter& p, const QRectF& r, const QColor& glow)
{
    // The gradient's radius is the longer side of the rectangle, so the middle is bright and the
    // ends darker.
    QRadialGradient g(r.center(), std::max(r.width(), r.height()));
    g.setColorAt(0, glow.lighter(130));
    g.setColorAt(1, glow.darker(180));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(r, 1, 1);
}

// Each hole's radii are 30% of its cell's size. A 12×10 area split into 3×2 cells gives 4×5 cells
// and holes with radii 1.2×1.5.
void launcherHoles(QPainter& p, const QRectF& r, int columns, int rows)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(14, 14, 16));
    const double w = r.width() / columns, h = r.height() / rows;
    for (int c = 0; c < columns; ++c)
        for (int row = 0; row < rows; ++row)
            p.drawEllipse(QPointF(r.left() + (c + 0.5) * w, r.top() + (row + 0.5) * h), w * 0.3, h * 0.3);
}

// The shadow is drawn as a circle under a vertical squash of ry/rx, which makes an elliptical fade
// centred on the current origin. Callers translate to the figure's feet first.
void groundShadow(QPainter& p, double rx, double ry)
{
    QRadialGradient g(QPointF(0, 0), rx);
    g.setColorAt(0, QColor(0, 0, 0, 120));
    g.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.save();
    p.scale(1, ry / rx);
    p.drawEllipse(QPointF(0, 0), rx, rx);
    p.restore();
}

// A walking machine seen from the front; origin between its feet, up is negative y.
void drawMech(QPainter& p, Dice& d, const Metal& m)
{
    // `spread` sets how far each foot is from the middle, and `lifted` chooses which foot is
    // raised.
    const int style = d.pick(3); // 0 humanoid, 1 heavy, 2 bird-legged
    const double spread = d(14, 20);
    const int lifted = d.chance(0.5) ? -1 : 1;
    groundShadow(p, 46, 6);

    for (int s : {-1, 1}) {
        // Up is negative y, so a negative dy raises the chosen foot by 3 to 8 units.
        const double dy = s == lifted ? -d(3, 8) : 0;
        // Bird legs bend their knee outward and end in three splayed toes.
        if (style == 2) {
            const QPointF hip(s * 12, -66), knee(s * (spread + 10), -46 + dy), hock(s * (spread + 2), -22 + dy),
                ankle(s * spread, -6 + dy);
            m.fill(p, limb(hip, knee, 12, 10));
            m.fill(p, limb(knee, hock, 9, 8));
            m.fill(p, limb(hock, ankle, 8, 7));
            m.ellipse(p, knee, 7, 6);
            for (int t = -1; t <= 1; ++t)
                m.fill(p, QPolygonF({ankle + QPointF(-3, 0), ankle + QPointF(3, 0), ankle + QPointF(t * 11 + 2, 6),
                                     ankle + QPointF(t * 11 - 2, 6)}));
        } else {
            const double heavy = style == 1 ? 3 : 0;
            const QPointF hip(s * 14, -62), knee(s * (spread + 2), -34 + dy), ankle(s * spread, -8 + dy);
            m.fill(p, limb(hip, knee, 13 + heavy, 11 + heavy));
            m.fill(p, limb(knee, ankle, 12 + heavy, 10 + heavy));
            // An extra shin plate is laid over the lower leg.
            m.fill(p, limb(knee + QPointF(0, 2), ankle - QPointF(0, 10), 15 + heavy, 12 + heavy));
            m.box(p, QRectF(knee.x() - 7, knee.y() - 5, 14, 10), 3);
            m.fill(p, QPolygonF({ankle + QPointF(-6, 0), ankle + QPointF(6, 0), ankle + QPointF(13 + heavy, 8),
                                 ankle + QPointF(-13 - heavy, 8)}));
        }
    }
    // The hip block is drawn after both legs so it covers their tops.
    m.box(p, QRectF(-18, -72, 36, 13), 3);

    // Torso and cockpit.
    double shoulderY = -106;
    if (style == 0) {
        m.fill(p, QPolygonF({{-26, -110}, {26, -110}, {22, -76}, {10, -66}, {-10, -66}, {-22, -76}}));
        m.box(p, QRectF(-9, -124, 18, 16), 5);
        glowSpot(p, QRectF(-6.5, -119, 13, 4), m.glow);
    } else if (style == 1) {
        m.fill(p, QPolygonF({{-26, -112}, {26, -112}, {33, -104}, {31, -70}, {-31, -70}, {-33, -104}}));
        m.fill(p, QPolygonF({{-12, -112}, {12, -112}, {10, -100}, {-10, -100}}));
        glowSpot(p, QRectF(-9, -109, 18, 5), m.glow);
        shoulderY = -104;
    } else {
        m.ellipse(p, QPointF(0, -84), 30, 20);
        m.ellipse(p, QPointF(0, -86), 13, 9);
        glowSpot(p, QRectF(-8, -90, 16, 6), m.glow);
        shoulderY = -92;
    }
    // Chest vents and a unit stripe.
    QPen vent(m.line, 1.2);
    p.setPen(vent);
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(-8, -94 + i * 4 + (style == 2 ? 20 : 0)), QPointF(8, -94 + i * 4 + (style == 2 ? 20 : 0)));
    p.setPen(Qt::NoPen);
    p.setBrush(m.accent);
    p.drawRect(QRectF(style == 2 ? 14 : 12, shoulderY + 10, 7, 4));

    // Shoulders and weapons, each side its own.
    for (int s : {-1, 1}) {
        // The weapon is drawn separately for each side, so the two arms can differ.
        const int weapon = d.pick(3); // gun, missile pod, twin barrels
        const double x = s * (style == 1 ? 38 : 34);
        if (style == 2) {
            m.box(p, QRectF(x - 8, shoulderY + 2, 16, 14), 2);
            if (weapon == 1)
                launcherHoles(p, QRectF(x - 6, shoulderY + 4, 12, 10), 3, 2);
            else {
                m.box(p, QRectF(x - 2 + s * 4, shoulderY + 14, 4, 16), 1);
                m.box(p, QRectF(x - 4 - s * 2, shoulderY + 14, 3, 12), 1);
            }
            // A bird-legged mech has no arms. `continue` also skips the shoulder rack's chance
            // draw for it.
            continue;
        }
        m.box(p, QRectF(x - 9, shoulderY - 4, 18, 16), 4);
        const QPointF elbow(x + s * 3, shoulderY + 30);
        m.fill(p, limb(QPointF(x, shoulderY + 8), elbow, 10, 9));
        if (weapon == 0) {
            m.box(p, QRectF(elbow.x() - 6, elbow.y() - 4, 12, 22), 2);
            m.box(p, QRectF(elbow.x() - 2, elbow.y() + 18, 4, 10), 1);
        } else if (weapon == 1) {
            m.box(p, QRectF(elbow.x() - 8, elbow.y() - 4, 16, 16), 2);
            launcherHoles(p, QRectF(elbow.x() - 6, elbow.y() - 2, 12, 12), 2, 2);
        } else {
            m.box(p, QRectF(elbow.x() - 6, elbow.y() - 4, 12, 14), 2);
            m.box(p, QRectF(elbow.x() - 5, elbow.y() + 10, 3.5, 14), 1);
            m.box(p, QRectF(elbow.x() + 1.5, elbow.y() + 10, 3.5, 14), 1);
        }
        // Only the right shoulder can carry an extra missile rack, with a 45% chance.
        if (s == 1 && d.chance(0.45)) {
            m.box(p, QRectF(x - 9, shoulderY - 16, 18, 12), 2);
            launcherHoles(p, QRectF(x - 8, shoulderY - 15, 16, 10), 3, 2);
        }
    }
    if (d.chance(0.6)) {
        QPen aerial(m.line, 1.2);
        p.setPen(aerial);
        const double x = style == 2 ? -16 : -6;
        p.drawLine(QPointF(x, shoulderY - (style == 0 ? 16 : 4)), QPointF(x - 2, shoulderY - 30));
    }
}

// Sky and land come before `makeMetal`, because the metal reads the sun's position. The transform
// is restored before the vignette, so the vignette covers the whole picture in picture units.
QImage mechArt(Dice& d)
{
    QImage image(int(W), int(H), QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Mood m = makeMood(d);
    const double horizon = d(95, 125);
    paintSky(p, d, m, horizon);
    paintLand(p, d, m, horizon);
    Metal metal = makeMetal(d, m);
    p.save();
    // The mech's feet land 160–170 units down the 180-unit picture, a little off centre.
    p.translate(W / 2 + d(-8, 8), d(160, 170));
    const double scale = d(1.0, 1.12);
    p.scale(scale, scale);
    drawMech(p, d, metal);
    p.restore();
    vignette(p);
    return image;
}

// A ground or air vehicle seen from the side, facing right; origin on the ground under its middle.
void drawVehicle(QPainter& p, Dice& d, const Metal& m, int kind)
{
    // These values match the numbers `vehicleArt` passes: 0 is Tank, through 4 for Hover.
    enum { Tank, Missiles, Mortar, Wheeled, Hover };
    if (kind == Hover) {
        groundShadow(p, 60, 5);
        // Spray thrown up by the fans.
        for (int i = 0; i < 10; ++i) {
            p.setBrush(QColor(230, 225, 210, int(d(30, 70))));
            p.drawEllipse(QPointF(d(-64, 60), d(-6, 0)), d(6, 14), d(2, 5));
        }
        m.fill(p, QPolygonF({{-58, -14}, {58, -14}, {52, -5}, {-52, -5}}));
        // A dark line marks the gap under the hover skirt.
        p.fillRect(QRectF(-52, -7, 104, 2), QColor(12, 12, 14));
        m.fill(p, QPolygonF({{-56, -14}, {-52, -30}, {16, -33}, {60, -15}}));
        m.fill(p, QPolygonF({{-18, -32}, {-14, -42}, {10, -42}, {18, -33}}));
        m.box(p, QRectF(16, -40, 30, 3), 1);
        glowSpot(p, QRectF(26, -28, 12, 4), m.glow);
    } else if (kind == Wheeled) {
        groundShadow(p, 62, 5);
        m.box(p, QRectF(-56, -50, 76, 36), 2);
        m.fill(p, QPolygonF({{20, -46}, {44, -46}, {56, -30}, {56, -14}, {20, -14}}));
        glowSpot(p, QRectF(30, -42, 14, 10), m.glow);
        for (int i = 0; i < 3; ++i)
            p.fillRect(QRectF(-50 + i * 22, -44, 16, 2), m.line);
        // Each wheel is a dark tyre with a metal hub.
        for (double x : {-40.0, -14.0, 38.0}) {
            p.setPen(QPen(QColor(10, 10, 12), 1));
            p.setBrush(QColor(24, 24, 26));
            p.drawEllipse(QPointF(x, -11), 11, 11);
            m.ellipse(p, QPointF(x, -11), 5, 5);
        }
    } else {
        groundShadow(p, 62, 5);
        p.setPen(QPen(QColor(8, 8, 10), 1));
        p.setBrush(QColor(28, 28, 30));
        p.drawRoundedRect(QRectF(-52, -21, 104, 21), 10, 10);
        // Five road wheels are spaced 18 apart along the track band.
        for (int i = 0; i < 5; ++i)
            m.ellipse(p, QPointF(-36 + i * 18, -9), 6.5, 6.5);
        m.fill(p, QPolygonF({{-56, -20}, {-54, -34}, {30, -36}, {56, -27}, {54, -20}}));
        p.fillRect(QRectF(-50, -24, 100, 2), m.line);
        if (kind == Tank) {
            m.fill(p, QPolygonF({{-26, -35}, {-21, -49}, {14, -51}, {26, -43}, {26, -35}}));
            // The barrel's length is random, 34 to 44 units.
            m.box(p, QRectF(22, -47, d(34, 44), 4.5), 1);
            m.box(p, QRectF(-12, -55, 12, 5), 2);
        } else if (kind == Missiles) {
            p.save();
            p.translate(-6, -42);
            // The launcher is tilted 18° upward; its holes are drawn in the same rotated frame so
            // they follow it.
            p.rotate(-18);
            m.box(p, QRectF(-26, -20, 48, 22), 2);
            launcherHoles(p, QRectF(18, -18, 4, 18), 1, 3);
            p.restore();
            m.fill(p, QPolygonF({{-14, -36}, {-8, -44}, {6, -44}, {10, -36}}));
        } else {
            p.save();
            p.translate(-4, -40);
            // A tilt of −52° raises the mortar tube steeply toward the front.
            p.rotate(-52);
            m.box(p, QRectF(0, -7, 46, 14), 3);
            m.box(p, QRectF(40, -8, 8, 16), 2);
            p.restore();
            m.ellipse(p, QPointF(-4, -38), 12, 8);
        }
    }
    // Every kind gets the accent stripe at the same place on its hull.
    p.setPen(Qt::NoPen);
    p.setBrush(m.accent);
    p.drawRect(QRectF(-40, -31, 14, 4));
}

// This uses no dice, so every VTOL has the same shape; only the metal's colours vary.
void drawVtol(QPainter& p, const Metal& m)
{
    m.fill(p, QPolygonF({{-20, -4}, {-68, -4}, {-72, -16}, {-64, -16}, {-58, 2}, {-20, 6}}));
    m.ellipse(p, QPointF(6, 0), 32, 13);
    glowSpot(p, QRectF(20, -8, 14, 7), m.glow);
    m.box(p, QRectF(-8, 6, 30, 5), 2);
    launcherHoles(p, QRectF(-6, 6, 26, 5), 4, 1);
    QPen skid(m.line, 1.5);
    p.setPen(skid);
    p.drawLine(QPointF(-14, 13), QPointF(-10, 22));
    p.drawLine(QPointF(22, 13), QPointF(18, 22));
    p.drawLine(QPointF(-22, 22), QPointF(34, 22));
    m.box(p, QRectF(2, -20, 6, 8), 1);
    // The rotor as a blurred disc.
    p.setPen(QPen(QColor(220, 220, 230, 120), 1));
    p.setBrush(QColor(200, 200, 210, 50));
    p.drawEllipse(QPointF(5, -20), 62, 4);
    p.setPen(QPen(QColor(30, 30, 34, 160), 2));
    p.drawLine(QPointF(-50, -21), QPointF(60, -19));
    p.setPen(Qt::NoPen);
    p.setBrush(m.accent);
    p.drawRect(QRectF(-44, -3, 12, 4));
}

QImage vehicleArt(Dice& d, const QString& name)
{
    QImage image(int(W), int(H), QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Mood m = makeMood(d);
    const double horizon = d(95, 118);
    paintSky(p, d, m, horizon);
    paintLand(p, d, m, horizon);
    Metal metal = makeMetal(d, m);
    // Facing left mirrors the figure with a negative x scale, which happens in 40% of pictures.
    const bool faceLeft = d.chance(0.4);
    const double scale = d(1.08, 1.18);
    p.save();
    // A VTOL name overrides every other kind. Its shadow is drawn at ground level inside its own
    // save/restore, before the craft is placed 60 to 80 units down, in the air.
    if (has(name, {"VTOL", "Copter", "Gunship"})) {
        p.save();
        p.translate(W / 2, d(158, 166));
        groundShadow(p, 46, 4);
        p.restore();
        p.translate(W / 2 + d(-6, 6), d(60, 80));
        p.scale(faceLeft ? -scale : scale, scale);
        p.rotate(6);
        drawVtol(p, metal);
    } else {
        // The first matching word group decides the kind, and names that match none become tanks
        // (0). "Missile Hovercraft" becomes a hover, because hover words are checked first.
        int kind = 0;
        if (has(name, {"Hover", "Skimmer", "Craft"}))
            kind = 4;
        else if (has(name, {"Transport", "Truck", "Siege Carrier"}))
            kind = 3;
        else if (has(name, {"Mortar", "Artillery"}))
            kind = 2;
        else if (has(name, {"Missile", "Longbow"}))
            kind = 1;
        // Nudged back so that a long gun still ends inside the picture.
        p.translate(W / 2 + (faceLeft ? 6 : -6) + d(-3, 3), d(152, 162));
        p.scale(faceLeft ? -scale : scale, scale);
        drawVehicle(p, d, metal, kind);
    }
    p.restore();
    vignette(p);
    return image;
}

// A trooper in powered armour, from the front; origin between the boots.
void drawTrooper(QPainter& p, Dice& d, const Metal& m, bool jets)
{
    // The origin is between the boots, and the figure reaches up to about y = −95.
    groundShadow(p, 30, 4);
    // Jump packs behind the shoulders, flames first so the legs cover them.
    for (int s : {-1, 1}) {
        if (jets) {
            QLinearGradient flame(0, -64, 0, -26);
            flame.setColorAt(0, QColor(255, 250, 220, 230));
            flame.setColorAt(0.4, QColor(255, 170, 50, 180));
            flame.setColorAt(1, QColor(255, 80, 20, 0));
            QPainterPath f(QPointF(s * 20 - 4, -64));
            f.lineTo(s * 20 + 4, -64);
            f.quadTo(QPointF(s * 22, -40), QPointF(s * 20, -24));
            f.quadTo(QPointF(s * 18, -40), QPointF(s * 20 - 4, -64));
            p.setPen(Qt::NoPen);
            p.setBrush(flame);
            p.drawPath(f);
        }
        m.box(p, QRectF(s * 20 - 6, -92, 12, 28), 4);
    }
    for (int s : {-1, 1}) {
        const QPointF hip(s * 10, -44), knee(s * 13, -24), ankle(s * 13, -7);
        m.fill(p, limb(hip, knee, 14, 13));
        m.fill(p, limb(knee, ankle, 15, 16));
        m.fill(p, QPolygonF({ankle + QPointF(-8, -1), ankle + QPointF(8, -1), ankle + QPointF(11, 7), ankle + QPointF(-11, 7)}));
        m.ellipse(p, knee, 6, 5);
    }
    m.box(p, QRectF(-14, -50, 28, 10), 3);
    m.box(p, QRectF(-22, -82, 44, 36), 9);
    m.fill(p, QPolygonF({{-14, -78}, {14, -78}, {10, -60}, {-10, -60}}));
    p.setPen(Qt::NoPen);
    p.setBrush(m.accent);
    p.drawRect(QRectF(-19, -70, 6, 3));
    // Helmet, low between the shoulders.
    m.box(p, QRectF(-9, -95, 18, 17), 8);
    glowSpot(p, QRectF(-6.5, -90, 13, 3.5), m.glow);
    for (int s : {-1, 1}) {
        m.ellipse(p, QPointF(s * 25, -76), 10, 8);
        const QPointF shoulder(s * 27, -70), elbow(s * 31, -52), wrist(s * 30, -36);
        m.fill(p, limb(shoulder, elbow, 11, 11));
        m.fill(p, limb(elbow, wrist, 13, 12));
        // The right hand ends in three claws and the left in a gun barrel.
        if (s == 1) {
            for (int t = -1; t <= 1; ++t)
                m.fill(p, QPolygonF({wrist + QPointF(t * 4 - 2, 0), wrist + QPointF(t * 4 + 2, 0), wrist + QPointF(t * 6, 10)}));
        } else {
            m.box(p, QRectF(wrist.x() - 4, wrist.y() - 4, 8, 18), 1);
        }
    }
    // A left-shoulder launcher appears with a 60% chance.
    if (d.chance(0.6)) {
        m.box(p, QRectF(-38, -94, 18, 12), 2);
        launcherHoles(p, QRectF(-37, -93, 16, 10), 3, 2);
    }
}

// Buildings are placed left to right until x passes the right edge. The first may start left of
// the picture, so the row has no gap at the edge.
void ruins(QPainter& p, Dice& d, const Mood& m, double horizon)
{
    p.setPen(Qt::NoPen);
    const QColor wall = mix(m.far, m.near, 0.4);
    for (double x = d(-10, 0); x < W;) {
        const double w = d(14, 30), top = horizon - d(10, 50);
        QPolygonF b({{x, horizon + 10}, {x, top}});
        for (int i = 1; i < 4; ++i)
            b << QPointF(x + w * i / 4, top + d(-6, 10));
        b << QPointF(x + w, top + d(0, 12)) << QPointF(x + w, horizon + 10);
        p.setBrush(wall);
        p.drawPolygon(b);
        for (double wy = top + 8; wy < horizon; wy += 7)
            for (double wx = x + 3; wx < x + w - 4; wx += 6) {
                // About one window in eight is lit in the sun's colour.
                p.setBrush(d.chance(0.12) ? alpha(m.sun, 180) : wall.darker(140));
                p.drawRect(QRectF(wx, wy, 2.5, 3));
            }
        x += w + d(2, 10);
    }
    // Smoke rising from the fires.
    const QPointF base(d(10, W - 10), horizon - d(10, 30));
    for (int i = 0; i < 9; ++i) {
        p.setBrush(QColor(40, 40, 44, int(d(40, 80))));
        p.drawEllipse(base + QPointF(i * d(-1, 3), -i * 8.0), 6 + i * 1.5, 5 + i);
    }
}

// The back row is mixed 30% toward the near colour; the front row, 60%, is also 1.3 times taller
// and sits 6 units lower.
void forest(QPainter& p, Dice& d, const Mood& m, double horizon)
{
    p.setPen(Qt::NoPen);
    for (int row = 0; row < 2; ++row) {
        p.setBrush(mix(m.far, m.near, 0.3 + row * 0.3));
        for (double x = d(-8, 0); x < W + 8; x += d(6, 11)) {
            const double h = d(18, 40) * (1 + row * 0.3), y = horizon + 6 + row * 6;
            p.drawPolygon(QPolygonF({{x, y - h}, {x + h * 0.22, y}, {x - h * 0.22, y}}));
        }
    }
}

QImage armorArt(Dice& d, const QString& name)
{
    QImage image(int(W), int(H), QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Mood m = makeMood(d);
    const double horizon = d(100, 120);
    paintSky(p, d, m, horizon);
    paintLand(p, d, m, horizon);
    if (d.chance(0.5))
        ruins(p, d, m, horizon);
    else
        forest(p, d, m, horizon);
    Metal metal = makeMetal(d, m);
    // A name containing "Jump" always gets jump jets; any other name gets them with a 30% chance.
    const bool jets = has(name, {"Jump"}) || d.chance(0.3);
    // Squad mates behind, hazed by distance.
    Metal far = metal;
    // The squad mates' metal is mixed 45% toward the far colour, so they look hazed by distance.
    far.base = mix(metal.base, m.far, 0.45);
    far.line = far.base.darker(220);
    const int mates = 2 + d.pick(3);
    for (int i = 0; i < mates; ++i) {
        p.save();
        // The mates are spaced evenly across the width: with three mates the centres are 25, 75
        // and 125, each moved by up to 8.
        const double x = (i + 0.5) * W / mates + d(-8, 8);
        p.translate(x, horizon + d(16, 24));
        const double size = d(0.42, 0.52);
        p.scale(size, size);
        // A mate has jets only when the squad has them, and then only half the time.
        drawTrooper(p, d, far, jets && d.chance(0.5));
        p.restore();
    }
    p.save();
    p.translate(W / 2 + d(-6, 6), d(168, 174));
    const double scale = d(1.28, 1.4);
    p.scale(scale, scale);
    // The lead trooper is drawn last, at about three times a mate's size, so it stands in front.
    drawTrooper(p, d, metal, jets);
    p.restore();
    vignette(p);
    return image;
}

// A tactical map seen from above.
QImage missionArt(Dice& d, const QString& name)
{
    QImage image(int(W), int(H), QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    struct Land {
        QColor base, patch, contour, water;
    };
    const Land lands[] = {
        {QColor(118, 132, 84), QColor(72, 100, 60), QColor(70, 66, 40, 120), QColor(70, 120, 160)},     // temperate
        {QColor(196, 170, 120), QColor(170, 136, 90), QColor(110, 80, 50, 120), QColor(80, 140, 160)},  // desert
        {QColor(214, 222, 228), QColor(178, 192, 204), QColor(90, 110, 130, 120), QColor(90, 130, 170)}, // snow
        {QColor(90, 80, 78), QColor(60, 52, 52), QColor(200, 80, 40, 110), QColor(220, 110, 40)},       // volcanic
        {QColor(18, 40, 36), QColor(12, 30, 28), QColor(80, 220, 140, 110), QColor(40, 120, 140)},      // night display
    };
    const bool night = has(name, {"Night", "Blackout"});
    // A night name forces the night display. Otherwise `pick(4)` chooses among the first four
    // lands only.
    const Land& land = lands[night ? 4 : d.pick(4)];
    p.fillRect(QRectF(0, 0, W, H), land.base);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 26; ++i) {
        p.setBrush(alpha(land.patch, int(d(60, 140))));
        p.drawEllipse(QPointF(d(0, W), d(0, H)), d(6, 22), d(5, 18));
    }
    // Contour rings around a few hills.
    for (int hill = 0, n = 2 + d.pick(2); hill < n; ++hill) {
        const QPointF c(d(15, W - 15), d(15, H - 15));
        const double phase = d(0, 6.3), wobble = d(0.1, 0.25);
        QPen pen(land.contour, 1);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // The limit `d(30, 50)` is drawn again at every test of the loop, so the number of rings
        // varies and each test uses a draw.
        for (double r = 6; r < d(30, 50); r += 6) {
            QPolygonF ring;
            for (int k = 0; k <= 36; ++k) {
                const double a = k * std::numbers::pi / 18;
                // The 3- and 5-lobe terms make each ring wobble, and the 0.85 factor flattens it
                // vertically.
                const double rr = r * (1 + wobble * std::sin(3 * a + phase) + 0.5 * wobble * std::cos(5 * a - phase));
                ring << c + QPointF(rr * std::cos(a), rr * 0.85 * std::sin(a));
            }
            p.drawPolyline(ring);
        }
    }
    // A river crossing the map.
    QPainterPath river(QPointF(d(-5, W * 0.4), -5));
    river.cubicTo(QPointF(d(0, W), d(30, 70)), QPointF(d(0, W), d(100, 150)), QPointF(d(W * 0.5, W + 5), H + 5));
    // The river is drawn twice: a wide, darker bank first, then the narrower water over it.
    p.setPen(QPen(land.water.darker(130), 7, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(river);
    p.setPen(QPen(land.water, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(river);
    // A road, dashed.
    QPainterPath road(QPointF(-5, d(20, H - 20)));
    road.cubicTo(QPointF(W * 0.3, d(0, H)), QPointF(W * 0.7, d(0, H)), QPointF(W + 5, d(20, H - 20)));
    p.setPen(QPen(QColor(60, 50, 40, 170), 3));
    p.drawPath(road);
    p.setPen(QPen(QColor(235, 225, 200, 200), 1, Qt::DashLine));
    p.drawPath(road);
    // Grid with its ticks.
    const QColor gridColour = night ? QColor(80, 220, 140, 70) : QColor(20, 20, 30, 55);
    p.setPen(QPen(gridColour, 1));
    // Vertical lines fall at x = 25…125 and horizontal ones at y = 30…150.
    for (double x = 25; x < W; x += 25)
        p.drawLine(QPointF(x, 0), QPointF(x, H));
    for (double y = 30; y < H; y += 30)
        p.drawLine(QPointF(0, y), QPointF(W, y));

    // Friendly units, the enemy and the objective, joined by the line of advance.
    const QPointF from(d(20, 55), d(120, 160)), goal(d(80, 130), d(25, 70));
    const QColor friendColour(40, 90, 210), foeColour(210, 40, 40);
    QPainterPath advance(from);
    advance.quadTo(QPointF(d(20, 130), d(60, 120)), goal);
    p.setPen(QPen(QColor(250, 250, 250, 220), 2.2, Qt::DashLine, Qt::RoundCap));
    p.drawPath(advance);
    // The arrowhead sits 92% along the curve and points along the direction from the 80% point.
    const QPointF tip = advance.pointAtPercent(0.92), end = advance.pointAtPercent(0.80);
    const QPointF dir = (tip - end) / std::hypot((tip - end).x(), (tip - end).y());
    const QPointF side(-dir.y(), dir.x());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 250, 230));
    p.drawPolygon(QPolygonF({tip + dir * 6, tip - dir * 4 + side * 5, tip - dir * 4 - side * 5}));

    for (int i = 0, n = 2 + d.pick(2); i < n; ++i) {
        // Each unit box is stepped 12 right and 8 up from the one before, and crossed corner to
        // corner.
        const QRectF unit(from.x() - 9 + i * 12 - 6, from.y() + 6 - i * 8, 12, 8);
        p.setPen(QPen(QColor(10, 10, 20), 1));
        p.setBrush(friendColour);
        p.drawRect(unit);
        p.setPen(QPen(QColor(230, 236, 250), 1));
        p.drawLine(unit.topLeft(), unit.bottomRight());
        p.drawLine(unit.bottomLeft(), unit.topRight());
    }
    for (int i = 0, n = 2 + d.pick(3); i < n; ++i) {
        // Two to four enemy diamonds are scattered around the goal.
        const QPointF c = goal + QPointF(d(-35, 35), d(-20, 30));
        p.setPen(QPen(QColor(30, 6, 6), 1));
        p.setBrush(foeColour);
        p.drawPolygon(QPolygonF({c + QPointF(0, -6), c + QPointF(6, 0), c + QPointF(0, 6), c + QPointF(-6, 0)}));
    }
    p.setPen(QPen(QColor(20, 20, 20), 1.2));
    p.drawLine(goal, goal + QPointF(0, -16));
    p.setPen(QPen(QColor(30, 10, 0), 0.8));
    p.setBrush(QColor(250, 200, 40));
    p.drawPolygon(QPolygonF({goal + QPointF(0, -16), goal + QPointF(11, -12), goal + QPointF(0, -8)}));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(250, 200, 40), 1.5));
    p.drawEllipse(goal, 13, 13);

    p.setPen(QPen(night ? QColor(80, 220, 140) : QColor(30, 30, 30), 2));
    p.setBrush(Qt::NoBrush);
    // The frame and the grid turn green on the night display.
    p.drawRect(QRectF(1, 1, W - 2, H - 2));
    vignette(p);
    return image;
}

// Command cards: a banner, a command room, an officer, a depot or a gun battery.
QColor bannerColour(Dice& d)
{
    return hsv(d(0, 360), d(140, 200), d(120, 180));
}

Sigil anySigil(Dice& d)
{
    const Sigil all[] = {Sigil::Falcon, Sigil::Sunburst, Sigil::StarShield, Sigil::Compass, Sigil::Snowflake,
                         Sigil::Trident, Sigil::Paw, Sigil::Serpent};
    return all[d.pick(int(std::size(all)))];
}

void banner(QPainter& p, Dice& d, const QRectF& cloth, const QColor& colour)
{
    // The swallowtail notch at the bottom centre is 14% of the cloth's height deep.
    const double tail = cloth.height() * 0.14;
    QPainterPath path(cloth.topLeft());
    path.lineTo(cloth.topRight());
    path.lineTo(cloth.bottomRight());
    path.lineTo(cloth.center().x(), cloth.bottom() - tail);
    path.lineTo(cloth.bottomLeft());
    path.closeSubpath();
    // Folds: alternating light and shade across the cloth.
    QLinearGradient folds(cloth.left(), 0, cloth.right(), 0);
    // Seven stops alternating light and dark across the width give six fold bands.
    for (int i = 0; i <= 6; ++i)
        folds.setColorAt(i / 6.0, i % 2 ? colour.lighter(125) : colour.darker(135));
    p.setPen(QPen(colour.darker(250), 1));
    p.setBrush(folds);
    p.drawPath(path);
    p.setPen(QPen(QColor(230, 190, 80), 1.5));
    p.drawLine(cloth.topLeft() + QPointF(3, 4), cloth.topRight() + QPointF(-3, 4));
    const double size = cloth.width() * 0.7;
    // The sigil is 70% of the cloth's width and centred 38% of the way down the cloth.
    drawSigil(p, anySigil(d), QRectF(cloth.center().x() - size / 2, cloth.top() + cloth.height() * 0.38 - size / 2, size, size),
              QColor(240, 214, 120), QColor(250, 250, 245));
    // The crossbar and its finials.
    p.setPen(QPen(QColor(40, 32, 24), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(cloth.topLeft() + QPointF(-5, 0), cloth.topRight() + QPointF(5, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 180, 70));
    p.drawEllipse(cloth.topLeft() + QPointF(-6, 0), 2.5, 2.5);
    p.drawEllipse(cloth.topRight() + QPointF(6, 0), 2.5, 2.5);
}

void bannerScene(QPainter& p, Dice& d)
{
    Mood m = makeMood(d);
    // The horizon sits low here, at 120 to 140, to leave room for the tall central banner.
    const double horizon = d(120, 140);
    paintSky(p, d, m, horizon);
    paintLand(p, d, m, horizon);
    // A rampart wall across the middle ground.
    p.setPen(Qt::NoPen);
    const QColor stone = mix(m.far, m.near, 0.55);
    p.setBrush(stone);
    p.drawRect(QRectF(0, horizon - 16, W, 30));
    // Battlements stand every 12 units along the top of the wall.
    for (double x = 0; x < W; x += 12)
        p.drawRect(QRectF(x, horizon - 22, 7, 7));
    p.setBrush(stone.darker(130));
    for (double y = horizon - 10; y < horizon + 14; y += 6)
        p.drawRect(QRectF(0, y, W, 0.8));
    const QColor colour = bannerColour(d);
    // The two side banners share the scene's colour, darkened, while the central one uses it as
    // is.
    for (double x : {22.0, 128.0}) {
        p.setPen(QPen(QColor(30, 26, 20), 2));
        p.drawLine(QPointF(x, horizon - 16), QPointF(x, horizon - 70));
        banner(p, d, QRectF(x - 10, horizon - 66, 20, 34), colour.darker(125));
    }
    p.setPen(QPen(QColor(30, 26, 20), 3.5));
    p.drawLine(QPointF(75, H), QPointF(75, 8));
    banner(p, d, QRectF(42, 18, 66, 110), colour);
}

void commandRoom(QPainter& p, Dice& d)
{
    // All the room's colours come from this one hue; the walls use the hue shifted by 30.
    const double hue = d(0, 360);
    const QColor glow = hsv(hue, 150, 240);
    QLinearGradient wall(0, 0, 0, H);
    wall.setColorAt(0, hsv(hue + 30, 60, 40));
    wall.setColorAt(1, hsv(hue + 30, 60, 16));
    p.fillRect(QRectF(0, 0, W, H), wall);
    // Wall panels and screens.
    p.setPen(QPen(hsv(hue + 30, 50, 60), 1));
    for (double x = 0; x < W; x += 30)
        p.drawLine(QPointF(x, 0), QPointF(x, 100));
    for (int i = 0; i < 3; ++i) {
        // The middle screen is raised 6 units and shows a radar with a red blip; the two others
        // show line graphs.
        const QRectF screen(8 + i * 47, 18 + (i == 1 ? -6 : 0), 40, 30);
        p.setPen(QPen(QColor(10, 10, 12), 2));
        p.setBrush(glow.darker(300));
        p.drawRect(screen);
        p.setPen(QPen(alpha(glow, 200), 1));
        if (i == 1) {
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(screen.center(), 10, 10);
            p.drawLine(screen.center() - QPointF(14, 0), screen.center() + QPointF(14, 0));
            p.drawLine(screen.center() - QPointF(0, 12), screen.center() + QPointF(0, 12));
            p.setBrush(QColor(250, 80, 60));
            p.setPen(Qt::NoPen);
            p.drawEllipse(screen.center() + QPointF(d(-8, 8), d(-8, 8)), 1.6, 1.6);
        } else {
            QPolygonF graph;
            for (int k = 0; k <= 8; ++k)
                graph << QPointF(screen.left() + 3 + k * 4.25, screen.bottom() - 4 - d(0, 20));
            p.drawPolyline(graph);
        }
    }
    // The plotting table and the light it throws up.
    QPainterPath cone(QPointF(45, 128));
    cone.lineTo(105, 128);
    cone.lineTo(125, 62);
    cone.lineTo(25, 62);
    cone.closeSubpath();
    QLinearGradient beam(0, 128, 0, 62);
    beam.setColorAt(0, alpha(glow, 110));
    beam.setColorAt(1, alpha(glow, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(beam);
    p.drawPath(cone);
    p.setPen(QPen(alpha(glow.lighter(130), 220), 1));
    p.setBrush(Qt::NoBrush);
    const QPointF globe(75, 92);
    p.drawEllipse(globe, 22, 22);
    for (double k : {0.35, 0.7})
        p.drawEllipse(globe, 22 * k, 22);
    for (double y : {-11.0, 0.0, 11.0})
        p.drawLine(globe + QPointF(-std::sqrt(484 - y * y), y), globe + QPointF(std::sqrt(484 - y * y), y));
    p.setPen(QPen(QColor(8, 8, 10), 1));
    p.setBrush(hsv(hue + 30, 40, 55));
    p.drawPolygon(QPolygonF({{20, 128}, {130, 128}, {140, 140}, {10, 140}}));
    p.setBrush(hsv(hue + 30, 40, 30));
    p.drawRect(QRectF(10, 140, 130, 40));
    p.setBrush(glow);
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(40, 127, 70, 2));
    // Officers at the table, dark against the light.
    p.setBrush(QColor(10, 10, 14));
    // A braced list evaluates its elements left to right, so the left officer's position is always
    // drawn before the right one's.
    for (double x : {d(14, 30), d(120, 136)}) {
        p.drawEllipse(QPointF(x, 96), 7, 8);
        QPainterPath body(QPointF(x - 16, 140));
        body.quadTo(QPointF(x - 16, 106), QPointF(x, 104));
        body.quadTo(QPointF(x + 16, 106), QPointF(x + 16, 140));
        body.closeSubpath();
        p.drawPath(body);
    }
}

void officer(QPainter& p, Dice& d)
{
    const QColor colour = bannerColour(d);
    // Behind: a wall banner in the unit colour.
    QLinearGradient back(0, 0, W, 0);
    back.setColorAt(0, colour.darker(260));
    back.setColorAt(0.5, colour.darker(150));
    back.setColorAt(1, colour.darker(260));
    p.fillRect(QRectF(0, 0, W, H), back);
    // `fromRight` places the wall banner on the left and lights the uniform and face from the
    // right; otherwise both are mirrored.
    const bool fromRight = d.chance(0.5);
    banner(p, d, QRectF(fromRight ? 8 : 104, 12, 38, 78), colour);
    const QColor rim = hsv(d(20, 50), 90, 255);
    const QColor uniform = hsv(d(0, 360), d(30, 90), d(45, 70));
    // Shoulders and chest.
    QPainterPath body(QPointF(0, H));
    body.lineTo(4, 146);
    body.quadTo(QPointF(10, 124), QPointF(48, 118));
    body.lineTo(102, 118);
    body.quadTo(QPointF(140, 124), QPointF(146, 146));
    body.lineTo(W, H);
    body.closeSubpath();
    QLinearGradient cloth(0, 0, W, 0);
    cloth.setColorAt(fromRight ? 0 : 1, uniform.darker(200));
    cloth.setColorAt(fromRight ? 1 : 0, uniform.lighter(130));
    p.setPen(QPen(rim, 1));
    p.setBrush(cloth);
    p.drawPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(uniform.darker(160));
    p.drawPolygon(QPolygonF({{60, 118}, {75, 146}, {90, 118}}));
    p.setBrush(QColor(230, 190, 80));
    for (double x : {22.0, 110.0})
        p.drawRoundedRect(QRectF(x, 120, 18, 6), 2, 2);
    for (int i = 0; i < 3; ++i)
        p.drawRect(QRectF(fromRight ? 96 + i * 6 : 44 + i * 6, 150, 4, 8));
    // Neck and head, in shadow with a rim of light on one side.
    const QColor skin = hsv(d(18, 32), d(70, 130), d(90, 150));
    QLinearGradient face(48, 0, 102, 0);
    face.setColorAt(fromRight ? 0 : 1, skin.darker(220));
    face.setColorAt(0.6, skin.darker(140));
    face.setColorAt(fromRight ? 1 : 0, skin.lighter(120));
    p.setBrush(face);
    p.drawRect(QRectF(64, 96, 22, 24));
    p.setPen(QPen(rim, 1));
    p.drawEllipse(QPointF(75, 78), 21, 27);
    p.setPen(Qt::NoPen);
    p.setBrush(uniform.darker(130));
    // Half the officers wear a peaked cap; the rest have bare hair.
    if (d.chance(0.5)) {
        // Peaked cap.
        p.drawRoundedRect(QRectF(52, 46, 46, 16), 6, 6);
        p.setBrush(QColor(20, 20, 22));
        p.drawPolygon(QPolygonF({{52, 60}, {98, 60}, {90, 66}, {60, 66}}));
        p.setBrush(QColor(230, 190, 80));
        p.drawEllipse(QPointF(75, 54), 3, 3);
    } else {
        p.setBrush(hsv(d(15, 40), d(40, 120), d(30, 120)));
        QPainterPath hair(QPointF(54, 74));
        hair.quadTo(QPointF(52, 48), QPointF(75, 50));
        hair.quadTo(QPointF(98, 48), QPointF(96, 74));
        hair.quadTo(QPointF(90, 58), QPointF(75, 60));
        hair.quadTo(QPointF(60, 58), QPointF(54, 74));
        p.drawPath(hair);
    }
    // Eyes as two dim highlights; the face stays a silhouette.
    p.setBrush(alpha(skin.lighter(140), 150));
    for (double x : {67.0, 83.0})
        p.drawEllipse(QPointF(x, 78), 3, 1.2);
}

void crates(QPainter& p, Dice& d, double left, double bottom)
{
    const QColor crate = hsv(d(30, 110), d(60, 130), d(90, 140));
    // The crates are stacked as a pyramid, with each row holding one fewer: 3 rows give 3+2+1 = 6
    // crates, each row set half a crate to the right.
    const int rows = 2 + d.pick(2);
    for (int row = 0; row < rows; ++row)
        for (int i = 0; i < rows - row; ++i) {
            const QRectF box(left + i * 22 + row * 11, bottom - 17 - row * 17, 20, 17);
            QLinearGradient g(box.topLeft(), box.bottomRight());
            g.setColorAt(0, crate.lighter(130));
            g.setColorAt(1, crate.darker(140));
            p.setPen(QPen(crate.darker(250), 1));
            p.setBrush(g);
            p.drawRect(box);
            p.drawLine(box.topLeft(), box.bottomRight());
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(240, 200, 40));
            p.drawRect(QRectF(box.left() + 3, box.top() + 3, 6, 2));
        }
}

void shells(QPainter& p, Dice& d, double left, double bottom)
{
    const QColor brass(200, 160, 70);
    const double height = d(28, 38);
    // Four to six shells stand 9 units apart and all share one random height.
    for (int i = 0, n = 4 + d.pick(3); i < n; ++i) {
        const double x = left + 4 + i * 9, y = bottom;
        QLinearGradient g(x - 4, 0, x + 4, 0);
        g.setColorAt(0, brass.darker(170));
        g.setColorAt(0.4, brass.lighter(140));
        g.setColorAt(1, brass.darker(200));
        p.setPen(QPen(QColor(40, 30, 10), 0.8));
        p.setBrush(g);
        QPainterPath shell(QPointF(x - 4, y));
        shell.lineTo(x - 4, y - height + 14);
        shell.quadTo(QPointF(x - 4, y - height + 4), QPointF(x, y - height));
        shell.quadTo(QPointF(x + 4, y - height + 4), QPointF(x + 4, y - height + 14));
        shell.lineTo(x + 4, y);
        shell.closeSubpath();
        p.drawPath(shell);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 40, 30));
        p.drawRect(QRectF(x - 4, y - height + 12, 8, 2));
    }
}

void drums(QPainter& p, Dice& d, double left, double bottom)
{
    const QColor paint = hsv(d(0, 360), d(90, 170), d(110, 170));
    for (int i = 0, n = 3 + d.pick(2); i < n; ++i) {
        // Every second drum is shifted 2 right and 3 up, which breaks the line.
        const double x = left + i * 15 + (i % 2) * 2, y = bottom - (i % 2) * 3;
        QLinearGradient g(x, 0, x + 13, 0);
        g.setColorAt(0, paint.darker(180));
        g.setColorAt(0.35, paint.lighter(130));
        g.setColorAt(1, paint.darker(220));
        p.setPen(QPen(paint.darker(300), 0.8));
        p.setBrush(g);
        p.drawRect(QRectF(x, y - 20, 13, 20));
        p.setPen(QPen(paint.darker(250), 1));
        for (double band : {6.0, 13.0})
            p.drawLine(QPointF(x, y - band), QPointF(x + 13, y - band));
        p.setPen(Qt::NoPen);
        p.setBrush(paint.lighter(110));
        p.drawEllipse(QPointF(x + 6.5, y - 20), 6.5, 1.6);
    }
}

void container(QPainter& p, Dice& d, double left, double bottom)
{
    const QColor paint = hsv(d(0, 360), d(80, 150), d(90, 150));
    const QRectF box(left, bottom - 30, 60, 30);
    p.setPen(QPen(paint.darker(260), 1));
    p.setBrush(paint);
    p.drawRect(box);
    p.setPen(QPen(paint.darker(150), 1));
    // Vertical ribs run every 4 units across the container's face.
    for (double x = box.left() + 4; x < box.right() - 2; x += 4)
        p.drawLine(QPointF(x, box.top() + 2), QPointF(x, box.bottom() - 2));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 250, 200));
    p.drawRect(QRectF(box.left() + 6, box.top() + 5, 16, 3));
}

// The tall structure behind a depot: a crane, fuel tanks or a mast.
void landmark(QPainter& p, Dice& d, const Mood& m, const QColor& steel, double horizon)
{
    // `cx` and `top` are drawn before the pick, so all three landmarks share them.
    const double cx = d(20, 60), top = d(20, 40);
    switch (d.pick(3)) {
    case 0:
        p.setPen(QPen(steel, 1.6));
        for (double x : {cx, cx + 8})
            p.drawLine(QPointF(x, horizon + 6), QPointF(x, top));
        for (double y = top; y < horizon; y += 8) {
            p.drawLine(QPointF(cx, y), QPointF(cx + 8, y + 8));
            p.drawLine(QPointF(cx + 8, y), QPointF(cx, y + 8));
        }
        p.drawLine(QPointF(cx - 20, top), QPointF(cx + 70, top));
        p.drawLine(QPointF(cx + 70, top), QPointF(cx + 8, top - 12));
        p.drawLine(QPointF(cx, top - 12), QPointF(cx + 8, top - 12));
        p.drawLine(QPointF(cx + 56, top), QPointF(cx + 56, top + 30));
        p.setPen(Qt::NoPen);
        p.setBrush(hsv(d(0, 360), 160, 170));
        p.drawRect(QRectF(cx + 49, top + 30, 14, 9));
        break;
    case 1:
        for (int i = 0; i < 2; ++i) {
            const QRectF tank(cx + i * 34, horizon - 40 + i * 8, 30, 46 - i * 8);
            QLinearGradient g(tank.left(), 0, tank.right(), 0);
            g.setColorAt(0, steel);
            g.setColorAt(0.4, mix(steel, m.sun, 0.35));
            g.setColorAt(1, steel.darker(140));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawRect(tank);
            p.drawEllipse(QPointF(tank.center().x(), tank.top()), 15, 5);
            p.setPen(QPen(steel.darker(160), 1));
            p.drawLine(QPointF(tank.left() + 4, tank.top() + 2), QPointF(tank.left() + 4, tank.bottom()));
        }
        break;
    default:
        p.setPen(QPen(steel, 1.4));
        p.drawLine(QPointF(cx - 10, horizon + 6), QPointF(cx, top - 10));
        p.drawLine(QPointF(cx + 10, horizon + 6), QPointF(cx, top - 10));
        for (double y = top; y < horizon; y += 9) {
            // The mast's rungs narrow toward the top, from half-width 10 at the base.
            const double half = 10 * (y - top + 10) / (horizon + 16 - top);
            p.drawLine(QPointF(cx - half, y), QPointF(cx + half, y));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(steel);
        p.drawEllipse(QPointF(cx + 6, top + 6), 7, 9);
        QRadialGradient lamp(QPointF(cx, top - 12), 6);
        lamp.setColorAt(0, QColor(255, 80, 60, 255));
        lamp.setColorAt(1, QColor(255, 80, 60, 0));
        p.setBrush(lamp);
        p.drawEllipse(QPointF(cx, top - 12), 6, 6);
        break;
    }
}

void depot(QPainter& p, Dice& d)
{
    Mood m = makeMood(d);
    const double horizon = d(100, 115);
    paintSky(p, d, m, horizon);
    paintLand(p, d, m, horizon);
    // The mirror stays in force after this function returns. Only the symmetric vignette is drawn
    // after it, in `commandArt`.
    if (d.chance(0.5)) {
        p.translate(W, 0);
        p.scale(-1, 1);
    }
    p.setPen(Qt::NoPen);
    const QColor shed = mix(m.far, m.near, 0.55);
    // Sheds with curved roofs.
    for (double x = d(-20, 0); x < W; x += d(44, 60)) {
        const double w = d(36, 50), h = d(20, 34);
        QPainterPath hall(QPointF(x, horizon + 6));
        hall.lineTo(x, horizon + 6 - h);
        hall.quadTo(QPointF(x + w / 2, horizon + 6 - h - 12), QPointF(x + w, horizon + 6 - h));
        hall.lineTo(x + w, horizon + 6);
        p.setBrush(shed);
        p.drawPath(hall);
        p.setBrush(QColor(10, 10, 12, 180));
        p.drawRect(QRectF(x + w * 0.3, horizon + 6 - h * 0.6, w * 0.4, h * 0.6));
        p.setBrush(alpha(m.sun, 160));
        p.drawRect(QRectF(x + w * 0.3, horizon + 6 - h * 0.6, w * 0.4, 1.5));
    }
    landmark(p, d, m, shed.darker(180), horizon);
    // Two different heaps of stores in the foreground.
    using Heap = void (*)(QPainter&, Dice&, double, double);
    const Heap heaps[] = {crates, shells, drums, container};
    // Adding 1 to 3 before the modulo means `second` never equals `first`: with first = 3 and a
    // pick of 2, second = (3+1+2) % 4 = 2.
    const int first = d.pick(4), second = (first + 1 + d.pick(3)) % 4;
    heaps[first](p, d, 6, d(166, 174));
    heaps[second](p, d, 84, d(160, 170));
}

// A heavy gun emplacement firing.
void battery(QPainter& p, Dice& d)
{
    Mood m = makeMood(d);
    const double horizon = d(110, 130);
    paintSky(p, d, m, horizon);
    paintLand(p, d, m, horizon);
    if (d.chance(0.5)) {
        p.translate(W, 0);
        p.scale(-1, 1);
    }
    Metal metal = makeMetal(d, m);
    // `pivot` is the gun's mount; the barrel turns about it and stays attached.
    const QPointF pivot(32, 136);
    // Tracers of earlier rounds.
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(alpha(m.sun.lighter(110), 120), 1));
        const double y = d(10, 60);
        p.drawLine(QPointF(d(20, 80), y + 20), QPointF(d(110, 150), y));
    }
    p.save();
    p.translate(pivot);
    p.scale(1.25, 1.25);
    // A negative angle raises the barrel toward the right by 22° to 34°.
    p.rotate(d(-34, -22));
    metal.box(p, QRectF(0, -4.5, 80, 9), 2);
    metal.box(p, QRectF(0, -8, 34, 16), 3);
    metal.box(p, QRectF(74, -6.5, 11, 13), 2);
    QRadialGradient flash(QPointF(92, 0), 24);
    flash.setColorAt(0, QColor(255, 250, 220, 255));
    flash.setColorAt(0.3, QColor(255, 190, 70, 220));
    flash.setColorAt(1, QColor(255, 90, 20, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(flash);
    p.drawEllipse(QPointF(98, 0), 24, 12);
    p.restore();
    // The mount is drawn after the restore, so it is not rotated and covers the barrel's breech.
    metal.ellipse(p, pivot, 21, 16);
    // The emplacement: a concrete wall with sandbags along its top.
    const QColor concrete = mix(m.far, QColor(150, 146, 136), 0.6);
    p.setPen(QPen(concrete.darker(200), 1));
    p.setBrush(concrete);
    // The wall is drawn after the gun, so it hides the lower part of the mount.
    p.drawPolygon(QPolygonF({{-2, H}, {-2, 142}, {90, 142}, {100, H}}));
    p.setBrush(concrete.darker(120));
    for (double x = 2; x < 92; x += 11)
        p.drawEllipse(QPointF(x, 142), 6.5, 3.5);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 6; ++i) {
        p.setBrush(QColor(200, 200, 200, int(d(30, 70))));
        p.drawEllipse(QPointF(d(60, 140), d(horizon - 20, horizon + 10)), d(8, 18), d(5, 10));
    }
}

QImage commandArt(Dice& d, const QString& name)
{
    QImage image(int(W), int(H), QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The random scene is drawn before any name test, so the dice are used the same way whether or
    // not the name decides the scene.
    int scene = d.pick(5);
    // Rank words are checked first, so "Major Munitions" gets an officer. "Support: Assembly"
    // matches "Assembly" and gets a depot (3).
    if (name.startsWith(QLatin1Char('\'')) || has(name, {"Colonel", "Captain", "Precentor", "General", "Major"}))
        scene = 2;
    else if (has(name, {"Armor", "Depot", "Foundry", "Forge", "Yard", "Stockpile", "Arms", "Requisition", "Reserve",
                        "Assembly", "Munitions", "Logistics", "Plating"}))
        scene = 3;
    else if (has(name, {"Cannon", "Battery", "Fire"}))
        scene = 4;
    else if (has(name, {"Targeting", "Tactics", "March"}))
        scene = 1;
    else if (has(name, {"Politics", "Diplomatic", "Muster", "Promotion", "Levy", "Corps", "Caste"}))
        scene = 0;
    switch (scene) {
    case 0: bannerScene(p, d); break;
    case 1: commandRoom(p, d); break;
    case 2: officer(p, d); break;
    case 3: depot(p, d); break;
    default: battery(p, d); break;
    }
    vignette(p);
    return image;
}

} // namespace

QImage cardArt(const CardEntry& card)
{
    // The picture's name too, so reprints of a card in other sets differ.
    Dice d(nameHash(card.name + QLatin1Char('|') + card.type + QLatin1Char('|') + card.image));
    if (card.type == QLatin1String("ISMech") || card.type == QLatin1String("ClanMech"))
        return mechArt(d);
    if (card.type == QLatin1String("Vehicle"))
        return vehicleArt(d, card.name);
    if (card.type == QLatin1String("Battle Armor"))
        return armorArt(d, card.name);
    if (card.type == QLatin1String("Mission"))
        return missionArt(d, card.name);
    // Every other type, an empty one included, gets command art.
    return commandArt(d, card.name);
}
