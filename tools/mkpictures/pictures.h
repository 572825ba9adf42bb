#pragma once

#include <QColor>
#include <QImage>
#include <QRandomGenerator>
#include <QRect>
#include <QString>

#include <utility>
#include <vector>

class QPainter;

// A seamless patch of brushed metal: streaks along x that wrap at the edges.
QImage brushedMetal(int width, int height, QRgb base, quint32 seed);

// Raised edge: light along the top and left, dark along the bottom and right.
void bevel(QPainter& p, const QRect& r, int depth, const QColor& light, const QColor& dark);

// The small emblems, shared by the affiliation icons and the banners of the card art.
enum class Sigil { Claws, Ring, Paw, Falcon, Dagger, Serpent, Wolf, CatEye, StarShield, Compass, Sunburst, Trident, Snowflake, Hammer };
void drawSigil(QPainter& p, Sigil sigil, const QRectF& box, const QColor& main, const QColor& accent);

// The fixed pictures of the program folder beside the wallpapers: file name and picture.
std::vector<std::pair<QString, QImage>> cardDecorations();

struct CardEntry {
    QString name;
    QString type;
    QString image;
};

// The cards of one readable set file; false with a message when the file cannot be read.
bool readCards(const QString& path, std::vector<CardEntry>& cards, QString& error);

// The art picture of a card, always the same for the same name and type.
QImage cardArt(const CardEntry& card);

// Uniform numbers from a seeded generator.
struct Dice {
    QRandomGenerator g;
    explicit Dice(quint32 seed) : g(seed) {}
    double operator()(double low, double high) { return low + (high - low) * g.generateDouble(); }
    int pick(int n) { return int(g.bounded(n)); }
    bool chance(double p) { return g.generateDouble() < p; }
};
