#pragma once

#include "qt/card_painter.h"

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

namespace strakon {

// PaintBox1: the simulated card, painted at the size it is shown and at the screen's pixels per
// point, so that it is sharp at any scale. Painted again for a new size, it keeps its stars and
// the pictures it read.
class CardView : public QWidget {
public:
    explicit CardView(QWidget* parent = nullptr);

    // Paints `card` with new stars; the result tells where its text goes and which picture, if
    // any, was missing.
    PaintedCard showCard(const Folders& folders, const CardRecord& card);
    // Shows the card `other` shows, with the same stars.
    void showSameCard(const CardView& other);
    bool hasCard() const { return shown_.has_value(); }
    const CardRecord& card() const { return shown_->card; }
    // The picture last painted, with the screen's pixels per point.
    const QImage& image() const { return image_; }

    // The seed of the stars of a card shown next; the screenshots fix it.
    static inline std::function<std::uint32_t()> nextStars = newStars;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Paints the card shown for the size and screen it has now.
    PaintedCard paint();
    QSize pixels() const;

    struct Shown {
        Folders folders;
        CardRecord card;
        std::uint32_t stars;
        // Read when the card was first painted; shared by the views that show the same card.
        std::shared_ptr<CardPictures> pictures;
    };
    std::optional<Shown> shown_;
    QImage image_;
};

} // namespace strakon
