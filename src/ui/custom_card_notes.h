#pragma once

#include <QDialog>

class QPushButton;

namespace strakon {

// The notes on card pictures, custom cards in decks and their installation.
class CustomCardNotes : public QDialog {
public:
    explicit CustomCardNotes(QWidget* parent = nullptr);
    QPushButton* Button1;
};

} // namespace strakon
