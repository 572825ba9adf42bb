/*
 * Shows fixed help notes on card pictures, custom cards in decks and installing them, with one
 * button that closes the dialog as accepted. Each entry of a static table becomes a word-wrapped
 * label of fixed width. Headings are bold with extra space above, paragraphs start with spaces,
 * and the picture size lines are indented.
 */
#include "ui/custom_card_notes.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace strakon {

CustomCardNotes::CustomCardNotes(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Creation Notes");
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(3);
    // A fixed-size layout sizes the dialog to its labels and keeps it from being resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    const struct {
        const char* text;
        bool heading;
    } texts[] = {
        {"Image Files:", true},
        {"     The image file that you use for the card must have the following size resolutions (specified as widthxheight):", false},
        {"Command Cards - 147x137", false},
        {"Mission Cards - 187x150", false},
        {"BattleMech Cards - 147x180", false},
        {"Vehicle Cards - 147x147", false},
        {"Battle Armor Cards - 147x147", false},
        {"     If these size constraints are not maintained, the image will not appear properly within the simulated card.  Image files must also be JPEG files in order to keep uniformity and to keep the size of files down.", false},
        {"Custom Cards:", true},
        {"     If you place Custom Cards within a Deck and then distribute that Deck, you must also distribute the Custom Card file containing that card.  If you do not do this the improper card will appear when clicking on the Custom Card in the Deck list.", false},
        {"     All image files must be placed in the 'Art' directory.", false},
        {"Installing Custom Cards:", true},
        {"     To install Custom Cards you must first select the Merge option.  Select the card files to merge.  These files are merged into the Custom.dbc file.  You may then select Install and all cards in the Custom.dbc file are installed.  It's that simple!", false},
    };
    for (const auto& t : texts) {
        auto* label = new QLabel(t.text, this);
        label->setWordWrap(true);
        // A fixed width makes every paragraph wrap at the same place.
        label->setFixedWidth(440);
        if (t.heading) {
            QFont bold = label->font();
            bold.setBold(true);
            label->setFont(bold);
            layout->addSpacing(4);
        }
        // The size list is indented under its heading.
        if (!t.heading && t.text[0] != ' ')
            label->setIndent(24);
        layout->addWidget(label);
    }
    Button1 = new QPushButton("I Understand!", this);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    layout->addSpacing(6);
    layout->addWidget(Button1, 0, Qt::AlignHCenter);
}

} // namespace strakon
