#pragma once

#include <QImage>
#include <QWidget>

namespace strakon {

// PaintBox1: shows the simulated card as last painted.
class CardView : public QWidget {
public:
    explicit CardView(QWidget* parent = nullptr);
    void setImage(const QImage& image);
    const QImage& image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};

} // namespace strakon
