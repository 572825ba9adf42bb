#pragma once

#include <QColor>
#include <QWidget>

namespace strakon {

// Lettering with an effect: raised, sunken or shadowed, filled with a graduated colour.
class EffectLabel : public QWidget {
public:
    enum class Effect { Plain, Raised, Sunken, Shadowed };

    explicit EffectLabel(const QString& text, QWidget* parent = nullptr);
    void setEffect(Effect effect);
    void setGradient(const QColor& top, const QColor& bottom);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    Effect effect_ = Effect::Raised;
    QColor top_ = QColor(255, 215, 0);
    QColor bottom_ = QColor(160, 82, 45);
};

} // namespace strakon
