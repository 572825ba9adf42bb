#pragma once

#include <QLineEdit>

namespace strakon {

// The search field of the card list: Esc empties it, Enter and the down arrow go on to the list.
class SearchField : public QLineEdit {
    Q_OBJECT
public:
    explicit SearchField(QWidget* parent = nullptr);

signals:
    // Esc emptied the field.
    void escaped();
    // Enter or the down arrow: the player goes on to the list.
    void leaving();
    // The player clicked or tabbed away from the field while it was empty.
    void leftEmpty();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace strakon
