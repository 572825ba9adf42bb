/*
 * Builds two fixed-size dialogs entirely in their constructors. One is an About box on black, with
 * a large title over the version text. The other shows update notes as a rich-text list over a
 * WallpaperPanel. In both, the OK button of a QDialogButtonBox accepts the dialog.
 */
#include "ui/about_form.h"

#include "widgets/effect_label.h"
#include "widgets/wallpaper_panel.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace strakon {

AboutForm::AboutForm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("About");
    setFixedSize(360, 230);
    // The style sheet reaches the dialog's labels, so the version text shows silver on black.
    setStyleSheet("QDialog { background: black; } QLabel { color: silver; }");

    auto* title = new EffectLabel("Strakon Deck Builder", this);
    QFont font("Times New Roman");
    font.setPointSize(22);
    font.setBold(true);
    title->setFont(font);
    title->setMinimumHeight(48);

    auto* text = new QLabel(
        "Version 2.00e\n\n"
        "Build decks, track your collection and your trades,\n"
        "and print them all.\n\n"
        "The card data, pictures and prices are made up for this program.",
        this);
    text->setAlignment(Qt::AlignCenter);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(text, 1);
    layout->addWidget(buttons);
}

UpdateForm::UpdateForm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Program Update Information");
    setFixedSize(420, 280);
    // The notes and the button are children of the panel, so they are drawn over its picture.
    Background = new WallpaperPanel(this);

    auto* text = new QLabel(
        "<b>Version 2.00e</b><ul>"
        "<li>Set files are listed in the Install Set menu with their versions.</li>"
        "<li>The card index is rebuilt from every set file when it is out of date.</li>"
        "<li>Card names changed between versions are carried into every collection.</li>"
        "<li>Deck limits and tournament rules are set under Options | Preferences.</li></ul>",
        Background);
    text->setWordWrap(true);
    // The mostly opaque white backing keeps the notes readable over any wallpaper.
    text->setStyleSheet("QLabel { background: rgba(255, 255, 255, 215); padding: 8px; }");
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, Background);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* inner = new QVBoxLayout(Background);
    inner->addWidget(text, 1);
    inner->addWidget(buttons);
    auto* layout = new QVBoxLayout(this);
    // With no margins, the panel fills the whole dialog.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Background);
}

} // namespace strakon
