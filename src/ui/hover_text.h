#pragma once

#include <QColor>
#include <QLabel>

namespace strakon {

// A text that acts as a button: one colour at rest, another while the pointer is over it.
class HoverText : public QLabel {
    Q_OBJECT
public:
    HoverText(const QString& text, const QColor& rest, const QColor& hover, QWidget* parent = nullptr,
              const QString& family = "Lucida Handwriting");
    void setHovered(bool hovered);

signals:
    void clicked();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QColor rest_, hover_;
};

} // namespace strakon
