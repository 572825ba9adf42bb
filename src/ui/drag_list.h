#pragma once

#include <QListWidget>

namespace strakon {

// A card list whose items are dragged onto other card lists: a plain drag carries one copy, a
// drag started with Shift held carries five (the quantity is asked when adding).
class DragList : public QListWidget {
    Q_OBJECT
public:
    explicit DragList(QWidget* parent = nullptr);

    // The copies the last press carries: five when Shift was held, else one. A double-click
    // adds or removes as many.
    int dragQuantity() const { return dragQuantity_; }

signals:
    // An item of `source` was dropped here; `index` is the item under the drop point (the number
    // of items when below the last), `globalPos` the drop point on the screen.
    void dropped(DragList* source, int dragQuantity, int index, QPoint globalPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QPoint pressPos_;
    int dragQuantity_ = 1;
    bool pressed_ = false;
};

} // namespace strakon
