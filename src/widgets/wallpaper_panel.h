#pragma once

#include <QImage>
#include <QWidget>

namespace strakon {

// A panel that tiles a picture over its whole surface; without a picture it shows its palette.
class WallpaperPanel : public QWidget {
public:
    explicit WallpaperPanel(QWidget* parent = nullptr);
    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

} // namespace strakon
