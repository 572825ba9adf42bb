#pragma once

#include <QColor>
#include <QWidget>

namespace strakon {

// A round indicator lamp: lit in its colour, or dark.
class Lamp : public QWidget {
public:
    explicit Lamp(QWidget* parent = nullptr);
    void setColor(const QColor& color);
    void setLit(bool lit);
    QColor color() const { return color_; }
    bool isLit() const { return lit_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_ = Qt::red;
    bool lit_ = true;
};

} // namespace strakon
