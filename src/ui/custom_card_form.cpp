/*
 * Builds and runs the editor for the cards of one custom card file. The constructor lays out text
 * fields, a mass combo, radio groups and affiliation combos, and wires each button to a handler.
 * Card data goes from the widgets through fields() into a CustomCardFields value, which
 * newCustomCard or cardFromFields turn into a card for file_. It comes back through fieldsOfCard
 * and showFields. file_ stays empty until chooseFile gets a path, and current_ is -1 while no
 * record is shown, which makes Modify, Delete and the browse buttons do nothing; file work runs
 * inside guarded.
 */
#include "ui/custom_card_form.h"

#include "core/io/file_error.h"
#include "core/io/file_system.h"
#include "qt/cp1252.h"
#include "qt/paths.h"
#include "ui/stored_text.h"
#include "ui/custom_card_notes.h"
#include "ui/screen_centre.h"
#include "ui/system_message.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace strakon {
namespace {

// Shown each time the file dialog is cancelled while chooseFile was called with mustChoose set,
// before the dialog opens again.
constexpr const char* kMustChoose = "You must select/create a file now!";

// A width of 0, the default, leaves the width to the layout; the length limit always applies.
QLineEdit* edit(QWidget* parent, int maxLength, int width = 0)
{
    auto* e = new QLineEdit(parent);
    e->setMaxLength(maxLength);
    if (width > 0)
        e->setFixedWidth(width);
    return e;
}

// A titled group of radio buttons, `columns` wide; button ids are the items' positions.
QGroupBox* radioGroup(QWidget* parent, const char* title, const QStringList& items, int columns, QButtonGroup*& group)
{
    auto* box = new QGroupBox(title, parent);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(6, 2, 6, 2);
    grid->setVerticalSpacing(0);
    group = new QButtonGroup(box);
    // Rows are rounded up so every item gets a cell, and items fill each column top to bottom: 5
    // items in 2 columns give 3 rows, items 0 to 2 in column 0 and items 3 and 4 in column 1. With
    // no items the loop never divides by the zero row count.
    const int rows = (int(items.size()) + columns - 1) / columns;
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], box);
        group->addButton(button, i);
        grid->addWidget(button, i % rows, i / rows);
    }
    return box;
}

// Captions keep the table's order, so a radio button's id is also the index of its entry in the
// same table, which codeOfGroup and the card type lookup rely on.
template <typename Choices>
QStringList captions(const Choices& choices)
{
    QStringList list;
    for (const auto& c : choices)
        list << c.caption;
    return list;
}

// Returns the index of the first choice carrying the code, or -1 when none does, so an unknown
// stored code leaves the group with no button checked.
template <typename Choices>
int itemOfCode(const Choices& choices, char code)
{
    for (std::size_t i = 0; i < std::size(choices); ++i)
        if (choices[i].code == code)
            return int(i);
    return -1;
}

// Checks item `id`, or none at all for -1.
void check(QButtonGroup* group, int id)
{
    if (id >= 0) {
        group->button(id)->setChecked(true);
        return;
    }
    // An exclusive group will not let its checked button be unchecked, so exclusivity is lifted
    // while every button is cleared and then restored.
    group->setExclusive(false);
    for (QAbstractButton* b : group->buttons())
        b->setChecked(false);
    group->setExclusive(true);
}

// The checked id indexes the table directly because radioGroup gave each button its table
// position; with nothing checked the stored code is a space.
char codeOfGroup(const QButtonGroup* group, const CodeChoice* choices)
{
    const int id = group->checkedId();
    return id >= 0 ? choices[id].code : ' ';
}

} // namespace

CustomCardForm::CustomCardForm(AppState& state, QWidget* parent) : QDialog(parent), state_(state)
{
    setWindowTitle("Custom Card Module");
    keepCentredOnScreen(this);
    // Fixed size with only a close button, matching the size constraint set on the layout below.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    notes = new CustomCardNotes(this);

    CardName = edit(this, 100);
    Art = edit(this, 100);
    GetImageButton = new QPushButton("Browse...", this);
    // Number fields take up to 11 characters in a narrow box; Attack takes only 3.
    Cost = edit(this, 11, 40);
    Ass = edit(this, 11, 40);
    Log = edit(this, 11, 40);
    Mun = edit(this, 11, 40);
    Pol = edit(this, 11, 40);
    Tac = edit(this, 11, 40);
    Attack = edit(this, 3, 40);
    Armor = edit(this, 11, 40);
    Structure = edit(this, 11, 40);
    MassBox = new QComboBox(this);
    MassBox->setEditable(true);
    // Offers masses 20, 25, ... 100, 17 items, but the box stays editable so any other value of up
    // to 3 characters can be typed.
    for (int mass = 20; mass <= 100; mass += 5)
        MassBox->addItem(QString::number(mass));
    MassBox->lineEdit()->setMaxLength(3);
    MassBox->setFixedWidth(56);
    for (QLineEdit*& f : Flavor)
        f = edit(this, 255);
    CardInfo = edit(this, 100);
    Author = edit(this, 50);
    for (QComboBox*& a : Affiliation) {
        a = new QComboBox(this);
        // The empty first item lets an affiliation slot stay blank; showFields falls back to it
        // for a stored name the list lacks.
        a->addItem(QString());
        for (const char* faction : kCardAffiliations)
            a->addItem(faction);
    }
    Unique = new QCheckBox("Unique", this);

    auto* top = new QGridLayout;
    top->addWidget(new QLabel("Card Name", this), 0, 0);
    top->addWidget(CardName, 0, 1);
    top->addWidget(new QLabel("Image File", this), 0, 2);
    top->addWidget(Art, 0, 3);
    top->addWidget(GetImageButton, 0, 4);
    top->addWidget(new QLabel("Card Info", this), 1, 0);
    top->addWidget(CardInfo, 1, 1);
    top->addWidget(new QLabel("Card Author", this), 1, 2);
    top->addWidget(Author, 1, 3, 1, 2);

    auto* numbers = new QGroupBox(this);
    auto* numberGrid = new QGridLayout(numbers);
    const struct {
        const char* label;
        QWidget* field;
    } numberFields[] = {{"Base Cost", Cost}, {"Assembly", Ass},   {"Logistics", Log}, {"Munitions", Mun},
                        {"Politics", Pol},   {"Tactics", Tac},    {"Attack", Attack}, {"Armor", Armor},
                        {"Structure", Structure}, {"Mass", MassBox}};
    // Fields go in columns of five, each label just left of its field: Mass, the tenth entry (i =
    // 9), lands in row 4, label in column 2 and combo in column 3.
    for (int i = 0; i < int(std::size(numberFields)); ++i) {
        numberGrid->addWidget(new QLabel(numberFields[i].label, numbers), i % 5, (i / 5) * 2);
        numberGrid->addWidget(numberFields[i].field, i % 5, (i / 5) * 2 + 1);
    }

    auto* flavor = new QGroupBox("Flavor Text", this);
    auto* flavorColumn = new QVBoxLayout(flavor);
    flavorColumn->setSpacing(2);
    for (QLineEdit* f : Flavor)
        flavorColumn->addWidget(f);

    auto* affiliations = new QGroupBox("Affiliation", this);
    auto* affiliationColumn = new QVBoxLayout(affiliations);
    for (QComboBox* a : Affiliation)
        affiliationColumn->addWidget(a);
    affiliationColumn->addWidget(Unique);

    auto* choices = new QHBoxLayout;
    // The two resource groups share one table but are separate button groups, one for each of the
    // card's two resource codes.
    choices->addWidget(radioGroup(this, "Resource Type", captions(kResourceChoices), 1, ResourceType));
    choices->addWidget(radioGroup(this, "Resource Type", captions(kResourceChoices), 1, ResourceType2));
    choices->addWidget(radioGroup(this, "Speed", captions(kSpeedChoices), 1, Speed));
    auto* typeColumn = new QVBoxLayout;
    typeColumn->addWidget(radioGroup(this, "Type", captions(kCardTypeChoices), 2, CardType));
    typeColumn->addWidget(radioGroup(this, "Clan/IS", captions(kClanIsChoices), 2, ISClan));
    choices->addLayout(typeColumn);

    AddCardBtn = new QPushButton("Add Card", this);
    ModifyCardBtn = new QPushButton("Modify Card", this);
    DeleteCardBtn = new QPushButton("Delete Card", this);
    ClearBtn = new QPushButton("Clear Stats", this);
    ChangeFileBtn = new QPushButton("Change Card File", this);
    BitBtn1 = new QPushButton("Creation Notes", this);
    Down10 = new QPushButton("<<", this);
    Down1 = new QPushButton("<", this);
    Up1 = new QPushButton(">", this);
    Up10 = new QPushButton(">>", this);
    DoneBtn = new QPushButton("Ok, I'm done creating new cards!", this);
    QFont bold = DoneBtn->font();
    bold.setBold(true);
    DoneBtn->setFont(bold);
    Down10->setToolTip("Back 10 cards");
    Down1->setToolTip("Previous card");
    Up1->setToolTip("Next card");
    Up10->setToolTip("Forward 10 cards");

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {AddCardBtn, ModifyCardBtn, DeleteCardBtn, ClearBtn, ChangeFileBtn, BitBtn1})
        buttons->addWidget(b);
    auto* navigation = new QHBoxLayout;
    for (QPushButton* b : {Down10, Down1, Up1, Up10}) {
        b->setFixedWidth(32);
        navigation->addWidget(b);
    }
    buttons->addLayout(navigation);
    buttons->addStretch();

    auto* middle = new QHBoxLayout;
    middle->addWidget(numbers);
    middle->addWidget(flavor, 1);
    auto* lower = new QHBoxLayout;
    lower->addLayout(choices);
    lower->addWidget(affiliations);
    lower->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle);
    layout->addLayout(lower);
    layout->addWidget(DoneBtn);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(760);

    connect(AddCardBtn, &QPushButton::clicked, this, &CustomCardForm::AddCardBtnClick);
    connect(ModifyCardBtn, &QPushButton::clicked, this, &CustomCardForm::ModifyCardBtnClick);
    connect(DeleteCardBtn, &QPushButton::clicked, this, &CustomCardForm::DeleteCardBtnClick);
    connect(ClearBtn, &QPushButton::clicked, this, &CustomCardForm::ClearBtnClick);
    connect(ChangeFileBtn, &QPushButton::clicked, this, &CustomCardForm::ChangeFileBtnClick);
    connect(BitBtn1, &QPushButton::clicked, this, &CustomCardForm::BitBtn1Click);
    connect(GetImageButton, &QPushButton::clicked, this, &CustomCardForm::GetImageButtonClick);
    connect(Up1, &QPushButton::clicked, this, &CustomCardForm::Up1Click);
    connect(Down1, &QPushButton::clicked, this, &CustomCardForm::Down1Click);
    connect(Up10, &QPushButton::clicked, this, &CustomCardForm::Up10Click);
    connect(Down10, &QPushButton::clicked, this, &CustomCardForm::Down10Click);
    // Done closes the dialog as accepted, which ends the exec() in showEditor.
    connect(DoneBtn, &QPushButton::clicked, this, &QDialog::accept);

    // AnyFile mode lets the user type a name that does not exist yet; chooseFile then creates it
    // through ensureExists. A name typed without a suffix gets ".dbc", and a cancelled dialog
    // yields an empty string.
    chooseCardFile = [this](const QString& proposal) {
        QFileDialog dialog(this, "Open/Create a Custom Card File", proposal, "Card Files (*.dbc)");
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setDefaultSuffix("dbc");
        keepCentredOnScreen(&dialog);
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
    // Opens in the art folder; GetImageButtonClick keeps only the file name of the choice.
    choosePicture = [this] {
        return QFileDialog::getOpenFileName(this, QString(), shownPath(state_.folders.art),
                                            "JPEG Image File (*.jpg *.jpeg)");
    };
    // The form starts blank until a file is opened.
    showFields(CustomCardFields{});
}

int CustomCardForm::showEditor()
{
    // The first call makes the user choose a file. Later calls reopen the same file, so the first
    // record is read afresh and shown.
    if (firstShow_) {
        if (!chooseFile(true))
            return QDialog::Rejected;
    } else {
        guarded(this, [this] { openCurrent(); });
    }
    return exec();
}

bool CustomCardForm::chooseFile(bool mustChoose)
{
    // The proposal is the program folder, or the first ".dbc" file listed there. A listing error
    // is ignored so the dialog still opens on the folder.
    QString proposal = shownPath(state_.folders.program);
    try {
        const auto files = listFiles(state_.folders.program, ".dbc", LetterCase::Exact);
        if (!files.empty())
            proposal = shownPath(state_.folders.program / files.front());
    } catch (const FileError&) {
    }
    QString chosen = chooseCardFile(proposal);
    // With mustChoose each cancel brings the message and the dialog back. Without it a cancel
    // returns false and leaves file, record and title as they were.
    while (chosen.isEmpty() && mustChoose) {
        showSystemMessage(this, kMustChoose);
        chosen = chooseCardFile(proposal);
    }
    if (chosen.isEmpty())
        return false;
    // The file object and the title change before the file is created or read, so they follow the
    // chosen path even if that work fails in guarded.
    file_.emplace(pathOf(chosen));
    firstShow_ = false;
    setWindowTitle("Custom Card Module - " + QFileInfo(chosen).fileName());
    guarded(this, [this] {
        file_->ensureExists();
        openCurrent();
    });
    return true;
}

void CustomCardForm::openCurrent()
{
    // current_ is cleared first: if reading record 0 throws, no stale record stays current.
    current_ = -1;
    if (file_->count() > 0)
        showRecord(0);
}

void CustomCardForm::showRecord(int recordNo)
{
    // current_ changes only after the read and display succeed, so a failed read keeps the
    // previous record current.
    showFields(fieldsOfCard(file_->read(recordNo)));
    current_ = recordNo;
}

// step gets the current record and the record count and returns the record to show next. Nothing
// happens before a file is open or while no record is shown.
void CustomCardForm::browse(int (*step)(int, int))
{
    if (current_ < 0 || !file_)
        return;
    guarded(this, [&] { showRecord(step(current_, file_->count())); });
}

void CustomCardForm::AddCardBtnClick()
{
    if (!file_)
        return;
    guarded(this, [this] {
        // fields() throws on the first text that cannot be stored, so nothing is added then. After
        // an add the first record is shown, not necessarily the new card.
        file_->add(newCustomCard(fields()));
        showRecord(0);
    });
}

void CustomCardForm::ModifyCardBtnClick()
{
    if (current_ < 0)
        return;
    guarded(this, [this] {
        // The changed card stays shown, also when its new name moved it.
        current_ = file_->modify(current_, cardFromFields(fields(), file_->read(current_)));
        showRecord(current_);
    });
}

void CustomCardForm::DeleteCardBtnClick()
{
    if (current_ < 0)
        return;
    guarded(this, [this] {
        // current_ is reset before anything is read, so a failed read after the removal leaves no
        // deleted record current. The first remaining card is shown, or blank fields when the file
        // is now empty.
        file_->remove(current_);
        current_ = -1;
        if (file_->count() > 0)
            showRecord(0);
        else
            showFields(CustomCardFields{});
    });
}

void CustomCardForm::ClearBtnClick() { showFields(clearedFields()); }

void CustomCardForm::GetImageButtonClick()
{
    const QString chosen = choosePicture();
    // Only the file name is stored, not its folder.
    if (!chosen.isEmpty())
        Art->setText(QFileInfo(chosen).fileName());
}

void CustomCardForm::BitBtn1Click() { notes->exec(); }

CustomCardFields CustomCardForm::fields() const
{
    CustomCardFields f;
    // Each text goes through storedTextOrThrow with the field's name, so the first unstorable
    // value throws and no partly filled set is returned.
    f.name = storedTextOrThrow(CardName->text(), "card name");
    f.image = storedTextOrThrow(Art->text(), "picture file name");
    f.cost = storedTextOrThrow(Cost->text(), "cost");
    f.assembly = storedTextOrThrow(Ass->text(), "assembly");
    f.logistics = storedTextOrThrow(Log->text(), "logistics");
    f.munitions = storedTextOrThrow(Mun->text(), "munitions");
    f.politics = storedTextOrThrow(Pol->text(), "politics");
    f.tactics = storedTextOrThrow(Tac->text(), "tactics");
    f.attack = storedTextOrThrow(Attack->text(), "attack");
    f.armor = storedTextOrThrow(Armor->text(), "armor");
    f.structure = storedTextOrThrow(Structure->text(), "structure");
    f.mass = storedTextOrThrow(MassBox->currentText(), "mass");
    for (std::size_t i = 0; i < Flavor.size(); ++i)
        f.flavor[i] = storedTextOrThrow(Flavor[i]->text(), "card text");
    f.info = storedTextOrThrow(CardInfo->text(), "keyword line");
    f.author = storedTextOrThrow(Author->text(), "author");
    f.resource1 = codeOfGroup(ResourceType, kResourceChoices);
    f.resource2 = codeOfGroup(ResourceType2, kResourceChoices);
    f.speed = codeOfGroup(Speed, kSpeedChoices);
    f.clanIs = codeOfGroup(ISClan, kClanIsChoices);
    const int type = CardType->checkedId();
    // With no type checked the stored type is an empty string.
    f.type = type >= 0 ? kCardTypeChoices[type].stored : "";
    for (std::size_t i = 0; i < Affiliation.size(); ++i)
        f.affiliation[i] = toCp1252(Affiliation[i]->currentText());
    f.unique = Unique->isChecked();
    return f;
}

void CustomCardForm::showFields(const CustomCardFields& f)
{
    CardName->setText(fromCp1252(f.name));
    Art->setText(fromCp1252(f.image));
    Cost->setText(fromCp1252(f.cost));
    Ass->setText(fromCp1252(f.assembly));
    Log->setText(fromCp1252(f.logistics));
    Mun->setText(fromCp1252(f.munitions));
    Pol->setText(fromCp1252(f.politics));
    Tac->setText(fromCp1252(f.tactics));
    Attack->setText(fromCp1252(f.attack));
    Armor->setText(fromCp1252(f.armor));
    Structure->setText(fromCp1252(f.structure));
    // Clearing the list selection first lets setEditText show the stored mass as typed text, even
    // a value such as 37 that is not in the list.
    MassBox->setCurrentIndex(-1);
    MassBox->setEditText(fromCp1252(f.mass));
    for (std::size_t i = 0; i < Flavor.size(); ++i)
        Flavor[i]->setText(fromCp1252(f.flavor[i]));
    CardInfo->setText(fromCp1252(f.info));
    Author->setText(fromCp1252(f.author));
    check(ResourceType, itemOfCode(kResourceChoices, f.resource1));
    check(ResourceType2, itemOfCode(kResourceChoices, f.resource2));
    check(Speed, itemOfCode(kSpeedChoices, f.speed));
    check(ISClan, itemOfCode(kClanIsChoices, f.clanIs));
    int type = -1;
    // The type is matched by its stored string; no match leaves the group unchecked.
    for (std::size_t i = 0; i < std::size(kCardTypeChoices); ++i)
        if (f.type == kCardTypeChoices[i].stored)
            type = int(i);
    check(CardType, type);
    for (std::size_t i = 0; i < Affiliation.size(); ++i) {
        const int item = Affiliation[i]->findText(fromCp1252(f.affiliation[i]));
        // An affiliation the list does not hold shows as the blank first item.
        Affiliation[i]->setCurrentIndex(item >= 0 ? item : 0);
    }
    Unique->setChecked(f.unique);
}

} // namespace strakon
