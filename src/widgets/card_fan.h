#pragma once

#include <QWidget>

namespace strakon {

// The picture of the small black dialogs: three cards fanned out in a hand.
class CardFan : public QWidget {
public:
    explicit CardFan(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace strakon
