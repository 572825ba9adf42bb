#pragma once

// The card text memo (Memo3) lies over the lower part of the simulated card. Its place is kept in
// the card's own coordinates, so that it lies over the same part of a card shown larger.

#include "core/display/card_layout.h"

#include <QRect>
#include <QStringList>

class QPlainTextEdit;
class QWidget;

namespace strakon {

// The black frame around the card in the main window at its least size: its corner in the work
// area and its width; the card lies inside it. A card is shown three times its size at the most.
inline constexpr QPoint kCardFrame(14, 42);
inline constexpr int kCardFrameWidth = 6;
inline constexpr double kLargestCardScale = 3;

struct CardText {
    QRect place{43, 182, 151, 92}; // in the card's coordinates at 198 x 289
    QStringList lines;
    bool scrollBar = false;
    bool placed = false; // hidden until a card gives it a place

    // Takes the painted card's memo: its place when it gives one, its lines and its scroll bar.
    void take(const MemoPlacement& memo);
};

// A memo as the card's: Times New Roman 9 pixels high on silver, without frame, read only.
QPlainTextEdit* makeCardTextMemo(QWidget* parent);
// Lays the memo over `card`, the card's rectangle in the memo's parent, at the card's scale.
void placeCardText(QPlainTextEdit* memo, const CardText& text, const QRect& card);
// Gives the memo the text's lines and scroll bar.
void fillCardText(QPlainTextEdit* memo, const CardText& text);

} // namespace strakon
