#pragma once

#include <QWidget>
#include <cstdint>

namespace strakon {

// A progress bar with its percentage written across it.
class Gauge : public QWidget {
public:
    explicit Gauge(QWidget* parent = nullptr);
    void setMaxValue(std::int64_t maximum);
    void setProgress(std::int64_t progress);
    void addProgress(std::int64_t step) { setProgress(progress_ + step); }
    std::int64_t progress() const { return progress_; }
    std::int64_t maxValue() const { return max_; }
    int percent() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The bar's width inside the frame.
    int barWidth() const;

    std::int64_t max_ = 100;
    std::int64_t progress_ = 0;
};

} // namespace strakon
