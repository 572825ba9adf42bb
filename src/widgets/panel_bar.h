#pragma once

#include <QWidget>

#include <vector>

class QLabel;

namespace strakon {

// A status bar of sunken text panels side by side. A panel is as wide as its text plus 5, or
// wider when asked; panels that no longer fit beside the others go on to a new row, so that
// every panel shows its whole text.
class PanelBar : public QWidget {
public:
    static constexpr int kRowHeight = 20;

    PanelBar(const QFont& font, QWidget* parent = nullptr);

    // A panel with its starting text, `width` wide or as wide as that text needs.
    QLabel* addPanel(const QString& text, int width);
    // Gives a panel its text and the width of that text plus 5, `leastWidth` at the least.
    void setPanelText(QLabel* panel, const QString& text, int leastWidth = 0);
    // A message over the whole bar until it is cleared; the panels keep their texts beneath it.
    void showMessage(const QString& text);
    void clearMessage();
    QString message() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange();

    std::vector<QLabel*> panels_;
    QLabel* message_ = nullptr;
};

} // namespace strakon
