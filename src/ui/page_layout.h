#pragma once

// Controls are placed at fixed positions. In a window that grows, the ones anchored to the edges
// move or stretch to take the extra room.

#include <QLabel>
#include <QWidget>
#include <vector>

namespace strakon {

template <class W> W* place(W* widget, int x, int y, int w, int h)
{
    widget->setGeometry(x, y, w, h);
    return widget;
}

// How a control follows the room its page has beyond its least size: each edge moves by its
// fraction of the extra width (left, right) or height (top, bottom). {.right = 1, .bottom = 1}
// stretches, {.left = 1, .right = 1} keeps to the right edge; all zero stays put.
struct Follow {
    double left = 0, top = 0, right = 0, bottom = 0;
};

// The controls of a page that move or stretch, each with its place at the least size. With no
// extra room every one is back at that place.
class Anchors {
public:
    template <class W> W* add(W* widget, Follow follow)
    {
        items_.push_back({widget, widget->geometry(), follow});
        return widget;
    }
    void apply(QSize extra) const
    {
        for (const Item& item : items_) {
            const QRect& d = item.place;
            const auto moved = [](int edge, double fraction, int room) { return edge + qRound(fraction * room); };
            const int left = moved(d.x(), item.follow.left, extra.width());
            const int top = moved(d.y(), item.follow.top, extra.height());
            const int right = moved(d.x() + d.width(), item.follow.right, extra.width());
            const int bottom = moved(d.y() + d.height(), item.follow.bottom, extra.height());
            item.widget->setGeometry(left, top, right - left, bottom - top);
        }
    }

private:
    struct Item {
        QWidget* widget;
        QRect place;
        Follow follow;
    };
    std::vector<Item> items_;
};

// A caption of the page; the window gives every caption the form text colour.
class FormLabels {
public:
    QLabel* add(QWidget* parent, const QString& text, int x, int y, int w = -1)
    {
        auto* label = new QLabel(text, parent);
        label->adjustSize();
        label->move(x, y);
        if (w > 0)
            label->resize(w, label->height());
        labels_.push_back(label);
        return label;
    }
    const std::vector<QLabel*>& all() const { return labels_; }

private:
    std::vector<QLabel*> labels_;
};

} // namespace strakon
