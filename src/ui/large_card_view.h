#pragma once

#include "ui/card_text.h"

#include <QDialog>

class QPlainTextEdit;

namespace strakon {

class CardView;

// The card shown large: as large as the screen allows, up to three times its size, painted at
// that size with its text at the same scale. It follows the card shown; Esc closes it.
class LargeCardView : public QDialog {
public:
    explicit LargeCardView(QWidget* parent = nullptr);
    // Paints what `card` shows, with `text` over it.
    void follow(const CardView& card, const CardText& text);
    // The card's size against its own 198 x 289.
    double scale() const { return scale_; }

    CardView* view;
    QPlainTextEdit* memo;

protected:
    void paintEvent(QPaintEvent* event) override; // black around the card

private:
    double scale_ = 1;
};

} // namespace strakon
