// mkpictures: draws the pictures the program ships beside itself.
//   mkpictures PROGRAM_FOLDER ART_FOLDER [CARD_TEXT_FILE...]
// Into the program folder: wallpaper tiles for the Preferences' background choice, the bar of the
// HTML pages, the affiliation emblems of the deck page and the decorations of the simulated card.
// Into the art folder: one picture for each `Image:` named in the readable set files.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include "pictures.h"

#include <algorithm>
#include <vector>

namespace {

// A tile of rivetted plates.
QImage plates(int size)
{
    QImage tile = brushedMetal(size, size, qRgb(96, 104, 92), 11);
    QPainter p(&tile);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 44, 38), 2));
    p.drawRect(0, 0, size, size);
    p.setBrush(QColor(150, 156, 146));
    p.setPen(QPen(QColor(50, 54, 48), 1));
    for (int x : {6, size - 10})
        for (int y : {6, size - 10})
            p.drawEllipse(x, y, 4, 4);
    return tile;
}

QImage htmlBar()
{
    QImage bar(600, 12, QImage::Format_RGB32);
    QPainter p(&bar);
    QLinearGradient g(0, 0, 0, 12);
    g.setColorAt(0, QColor(230, 230, 230));
    g.setColorAt(0.5, QColor(120, 120, 130));
    g.setColorAt(1, QColor(40, 40, 50));
    p.fillRect(bar.rect(), g);
    return bar;
}

// Qt reads GIF but does not write it: an uncompressed GIF (every pixel a literal code, the code
// table cleared before it grows past nine bits) of a picture with at most 256 colours.
bool saveGif(const QImage& image, const QString& path)
{
    std::vector<QRgb> palette;
    std::vector<std::uint8_t> indexes;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y) | 0xFF000000;
            auto it = std::find(palette.begin(), palette.end(), c);
            if (it == palette.end()) {
                if (palette.size() == 256)
                    return false;
                it = palette.insert(palette.end(), c);
            }
            indexes.push_back(std::uint8_t(it - palette.begin()));
        }
    palette.resize(256, 0xFF000000);

    QByteArray out("GIF89a");
    auto word = [&](int v) { out.append(char(v & 0xFF)).append(char(v >> 8)); };
    word(image.width());
    word(image.height());
    out.append(char(0xF7)).append('\0').append('\0'); // global palette of 256 colours
    for (QRgb c : palette)
        out.append(char(qRed(c))).append(char(qGreen(c))).append(char(qBlue(c)));
    out.append(',');
    word(0);
    word(0);
    word(image.width());
    word(image.height());
    out.append('\0').append(char(8)); // no local palette; 8-bit codes

    QByteArray data;
    quint32 bits = 0;
    int count = 0;
    auto code = [&](int c) {
        bits |= quint32(c) << count;
        for (count += 9; count >= 8; count -= 8, bits >>= 8)
            data.append(char(bits & 0xFF));
    };
    for (std::size_t i = 0; i < indexes.size(); ++i) {
        if (i % 250 == 0)
            code(256);
        code(indexes[i]);
    }
    code(257);
    if (count > 0)
        data.append(char(bits & 0xFF));
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        out.append(char(block.size())).append(block);
    }
    out.append('\0').append(';');

    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(out) == out.size();
}

// The emblems the deck's web page shows under its title, one per faction. Reduced to a palette
// so that the plain GIF writer can hold them.
std::vector<std::pair<QString, QImage>> affiliationPictures()
{
    struct Emblem {
        const char* file;
        Sigil sigil;
        QColor main, accent;
    };
    const QColor gold(244, 200, 70), white(236, 238, 242);
    const Emblem emblems[] = {
        {"ghostbear.gif", Sigil::Paw, QColor(214, 230, 244), QColor(40, 70, 130)},
        {"jadefalcon.gif", Sigil::Falcon, QColor(70, 196, 100), gold},
        {"csj.gif", Sigil::CatEye, QColor(236, 132, 36), QColor(16, 14, 12)},
        {"steelviper.gif", Sigil::Serpent, QColor(120, 200, 120), QColor(60, 60, 70)},
        {"cw.gif", Sigil::Wolf, QColor(190, 194, 204), QColor(250, 190, 40)},
        {"davion.gif", Sigil::Sunburst, QColor(250, 196, 46), QColor(190, 40, 30)},
        {"kurita.gif", Sigil::Serpent, gold, QColor(200, 36, 36)},
        {"liao.gif", Sigil::Dagger, QColor(200, 40, 44), gold},
        {"marik.gif", Sigil::Trident, QColor(140, 70, 190), white},
        {"steiner.gif", Sigil::Hammer, QColor(90, 140, 236), QColor(170, 174, 184)},
        {"rasalhague.gif", Sigil::Snowflake, QColor(160, 214, 255), white},
        {"stives.gif", Sigil::StarShield, QColor(80, 150, 230), white},
        {"comstar.gif", Sigil::Compass, white, gold},
    };
    std::vector<std::pair<QString, QImage>> pictures;
    for (const Emblem& e : emblems) {
        QImage image(96, 96, QImage::Format_RGB32);
        image.fill(QColor(0, 0, 0));
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(e.accent, 3));
        p.setBrush(QColor(28, 30, 36));
        p.drawEllipse(QRectF(3, 3, 90, 90));
        drawSigil(p, e.sigil, QRectF(18, 18, 60, 60), e.main, e.accent);
        p.end();
        pictures.emplace_back(e.file, image.convertToFormat(QImage::Format_Indexed8).convertToFormat(QImage::Format_RGB32));
    }
    return pictures;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        qWarning("usage: mkpictures PROGRAM_FOLDER ART_FOLDER [CARD_TEXT_FILE...]");
        return 2;
    }
    const QDir program(QString::fromLocal8Bit(argv[1])), art(QString::fromLocal8Bit(argv[2]));
    if (!program.mkpath(".") || !art.mkpath(".")) {
        qWarning("mkpictures: cannot create the output folders");
        return 3;
    }
    auto fail = [](const QString& path) {
        qWarning("mkpictures: cannot write %s", qPrintable(path));
        return 3;
    };
    if (!brushedMetal(64, 64, qRgb(150, 152, 158), 7).save(program.filePath("Steel.bmp")))
        return fail(program.filePath("Steel.bmp"));
    if (!plates(48).save(program.filePath("Plates.jpg"), "JPG", 90))
        return fail(program.filePath("Plates.jpg"));
    if (!saveGif(htmlBar(), program.filePath("3dbar.gif")))
        return fail(program.filePath("3dbar.gif"));
    for (const auto& [name, image] : affiliationPictures())
        if (!saveGif(image, program.filePath(name)))
            return fail(program.filePath(name));
    for (const auto& [name, image] : cardDecorations())
        if (!image.save(program.filePath(name), "JPG", 90))
            return fail(program.filePath(name));

    for (int i = 3; i < argc; ++i) {
        std::vector<CardEntry> cards;
        QString error;
        if (!readCards(QString::fromLocal8Bit(argv[i]), cards, error)) {
            qWarning("mkpictures: %s", qPrintable(error));
            return 3;
        }
        for (const CardEntry& card : cards) {
            // Only plain file names: a picture never lands outside the art folder.
            if (card.image.isEmpty() || card.image.contains('/') || card.image.contains('\\'))
                continue;
            if (!cardArt(card).save(art.filePath(card.image), "JPG", 90))
                return fail(art.filePath(card.image));
        }
    }
    return 0;
}
