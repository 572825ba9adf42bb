#pragma once

#include <QDialog>

class QLabel;

namespace strakon {

class CardFan;

// The yes/no question: callers set the text of Label1 and read Yes (6) or No (7). Y and N answer
// from the keyboard; Enter and Esc give `safeAnswer`, the answer that keeps the player's work.
class NoUserForm : public QDialog {
public:
    static constexpr int Yes = 6;
    static constexpr int No = 7;

    explicit NoUserForm(QWidget* parent = nullptr);
    int ask(const QString& question, int safeAnswer = No);

    CardFan* Picture;
    QLabel* Label1;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override { done(safeAnswer_); }

private:
    int safeAnswer_ = No;
};

} // namespace strakon
