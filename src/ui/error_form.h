#pragma once

#include <QDialog>

class QLabel;
class QScrollArea;

namespace strakon {

// "Error Notification": shows one message of the program at a time, closed by its "OK" text, or
// by Enter or Esc.
class ErrorForm : public QDialog {
public:
    explicit ErrorForm(QWidget* parent = nullptr);

    void showMessage(const QString& text);

    QLabel* ErrorNote;
    QLabel* OkButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fitMessage();
    QScrollArea* note_;
};

} // namespace strakon
