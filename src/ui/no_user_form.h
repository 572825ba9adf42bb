#pragma once

#include <QDialog>

class QLabel;

namespace strakon {

class CardFan;

// The yes/no question: callers set the text of Label1 and read Yes (6) or No (7).
class NoUserForm : public QDialog {
public:
    static constexpr int Yes = 6;
    static constexpr int No = 7;

    explicit NoUserForm(QWidget* parent = nullptr);
    int ask(const QString& question);

    CardFan* Picture;
    QLabel* Label1;
};

} // namespace strakon
