/*
 * Tiles the stored image across the whole widget; with a null image nothing is painted and the
 * auto-filled palette background shows.
 */
#include "widgets/wallpaper_panel.h"

#include <QPainter>
#include <QPixmap>

namespace strakon {

WallpaperPanel::WallpaperPanel(QWidget* parent) : QWidget(parent) { setAutoFillBackground(true); }

void WallpaperPanel::setPicture(const QImage& picture)
{
    picture_ = picture;
    update();
}

void WallpaperPanel::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    // The image is converted to a pixmap at every paint.
    painter.drawTiledPixmap(rect(), QPixmap::fromImage(picture_));
}

} // namespace strakon
