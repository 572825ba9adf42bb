#pragma once

// The pages are laid out at fixed positions, as the fixed-size main window allows.

#include <QLabel>
#include <QWidget>
#include <vector>

namespace strakon {

template <class W> W* place(W* widget, int x, int y, int w, int h)
{
    widget->setGeometry(x, y, w, h);
    return widget;
}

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
