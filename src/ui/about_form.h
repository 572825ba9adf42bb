#pragma once

#include <QDialog>

namespace strakon {

class AboutForm : public QDialog {
public:
    explicit AboutForm(QWidget* parent = nullptr);
};

// "Program Update Information": what changed in this version, over the wallpaper when one is set.
class WallpaperPanel;
class UpdateForm : public QDialog {
public:
    explicit UpdateForm(QWidget* parent = nullptr);
    WallpaperPanel* Background;
};

} // namespace strakon
