/*
 * Runs the Preferences dialog, whose three tabs edit AppState in place: per-kind text fonts, text
 * colours and the wallpaper; the HTML page's colours and files; and list order and deck limits.
 * Most controls write into state_.settings or state_.htmlStyle as soon as they change; only the
 * four HTML colours and the three Use checks wait in the form until Save. FormActivate refills
 * every tab from the state each time the dialog is shown. Save stores through savePreferences and
 * closes only when that succeeds, while every other way out goes through reject and
 * cancelPreferences. The colour, font and file pickers are function members, so every choice goes
 * through them.
 */
#include "ui/appearance_form.h"

#include "core/app/preferences.h"
#include "core/io/file_error.h"
#include "qt/appearance.h"
#include "qt/cp1252.h"
#include "qt/paths.h"
#include "ui/dialog_seam.h"
#include "ui/page_layout.h"
#include "ui/stored_text.h"
#include "ui/screen_centre.h"
#include "ui/system_message.h"
#include "widgets/wallpaper_panel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QWheelEvent>

namespace strakon {
namespace {

// Uses Qt's filter syntax, with entries separated by ";;"; the first entry matches every picture
// type that the later entries list one by one.
constexpr const char* kPictureFilter =
    "All (*.gif *.jpg *.jpeg *.bmp *.ico *.emf *.wmf);;GIF Image (*.gif);;JPEG Image File (*.jpg);;"
    "JPEG Image File (*.jpeg);;Bitmaps (*.bmp);;Icons (*.ico);;Enhanced Metafiles (*.emf);;Metafiles (*.wmf)";

// Indexed by int(kind) for the four kinds of text other than Form, in the order of the Text Types
// buttons.
const char* const kExampleLines[] = {"Example Standard Text", "Example Command Text", "Example BattleMech Text",
                                     "Example Mission Text"};

// The field shows a value without being edited or taking focus, so Tab passes it by; the value is
// chosen with the button beside it.
QLineEdit* readOnlyField(QWidget* parent, int x, int y, int w)
{
    auto* field = place(new QLineEdit(parent), x, y, w, 21);
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    return field;
}

QToolButton* dots(QWidget* parent, int x, int y)
{
    auto* b = place(new QToolButton(parent), x, y, 24, 21);
    b->setText("...");
    return b;
}

// A deck limit changes by its up-down arrows only, one at a time: paging keys and the mouse wheel
// leave it alone.
class LimitBox : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

protected:
    // Ignored paging keys pass on to the parent instead of moving the value by a page step.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown)
            event->ignore();
        else
            QSpinBox::keyPressEvent(event);
    }
    // Ignoring the wheel means that turning it over the box never changes the limit.
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }
};

QSpinBox* limitBox(QWidget* parent, LimitRange range, int x, int y)
{
    auto* box = place(new LimitBox(parent), x, y, 56, 22);
    box->setRange(range.low, range.high);
    // Typing cannot enter a value, so only the arrows move it, one step at a time within range.low
    // to range.high.
    box->findChild<QLineEdit*>()->setReadOnly(true); // changed by its arrows only
    return box;
}

// Only the file-name part of a stored path is shown in the fields.
QString fileNameOf(const std::string& stored) { return shownPath(Path::fromText(stored).fileName()); }

} // namespace

AppearanceForm::AppearanceForm(AppState& state, ErrorForm& errors, QWidget* parent)
    : QDialog(parent), state_(state), errors_(errors)
{
    setWindowTitle("Preferences");
    setFixedSize(500, 340);
    keepCentredOnScreen(this);
    // Each picker returns no value when it is cancelled: an invalid colour, an unconfirmed font
    // dialog or an empty file name. The handlers then leave everything unchanged.
    chooseColor = [this](const QColor& initial) -> std::optional<QColor> {
        const QColor c = QColorDialog::getColor(initial, this);
        return c.isValid() ? std::optional<QColor>(c) : std::nullopt;
    };
    chooseFont = [this](const QFont& initial) -> std::optional<QFont> {
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, initial, this);
        return ok ? std::optional<QFont>(f) : std::nullopt;
    };
    chooseFile = [this](const QString& filter) { return QFileDialog::getOpenFileName(this, QString(), QString(), filter); };

    // The page builders set the member pointers that FormActivate and Save use, so all three must
    // run here, before the first showing.
    PageControl2 = place(new QTabWidget(this), 6, 6, 488, 292);
    Appearance = buildAppearancePage();
    HTML = buildHtmlPage();
    Misc = buildOptionsPage();
    PageControl2->addTab(Appearance, "Appearance");
    PageControl2->addTab(HTML, "HTML");
    PageControl2->addTab(Misc, "Options");

    SaveButton = place(new QPushButton("Save", this), 330, 306, 76, 26);
    // Pressing Enter presses Save.
    SaveButton->setDefault(true);
    CancelButton = place(new QPushButton("Cancel", this), 414, 306, 76, 26);
    connect(SaveButton, &QPushButton::clicked, this, &AppearanceForm::SaveButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &AppearanceForm::CancelButtonClick);
}

QWidget* AppearanceForm::buildAppearancePage()
{
    auto* page = new QWidget;
    auto* inner = place(new QTabWidget(page), 4, 4, 262, 254);

    auto* text = new QWidget;
    auto* group = place(new QGroupBox("Text Types", text), 4, 2, 248, 78);
    TextSelect = new QButtonGroup(this);
    const char* kinds[] = {"Standard Text", "Command Text", "BattleMech Text", "Mission Text", "Form Text"};
    for (int i = 0; i < 5; ++i) {
        // Button ids 0 to 4 are the TextKind values that idClicked and selectedKind convert back.
        // Buttons sit two to a row, so Mission Text (i = 3) lands at x 128, y 37.
        auto* radio = place(new QRadioButton(kinds[i], group), 8 + (i % 2) * 120, 18 + (i / 2) * 19, 116, 18);
        TextSelect->addButton(radio, i);
    }
    connect(TextSelect, &QButtonGroup::idClicked, this, [this](int id) { TextSelectClick(TextKind(id)); });

    BackgroundColorLabel = place(new QLabel("Background Color", text), 6, 88, 110, 18);
    Edit1 = readOnlyField(text, 120, 86, 96);
    SpeedButton1 = dots(text, 220, 86);
    place(new QLabel("Font Attributes", text), 6, 114, 110, 18);
    Edit2 = readOnlyField(text, 100, 112, 116);
    SpeedButton2 = dots(text, 220, 112);
    place(new QLabel("Size", text), 6, 140, 40, 18);
    Edit4 = readOnlyField(text, 40, 138, 40);
    place(new QLabel("Style", text), 90, 140, 40, 18);
    Edit5 = readOnlyField(text, 130, 138, 86);
    place(new QLabel("Color", text), 6, 166, 110, 18);
    Edit3 = readOnlyField(text, 120, 164, 96);
    SpeedButton3 = dots(text, 220, 164);
    connect(SpeedButton1, &QToolButton::clicked, this, &AppearanceForm::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &AppearanceForm::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &AppearanceForm::SpeedButton3Click);
    inner->addTab(text, "Text");

    auto* background = new QWidget;
    place(new QLabel("Select an appropriate Background texture", background), 6, 4, 240, 18);
    Files = place(new QListWidget(background), 6, 24, 244, 196);
    connect(Files, &QListWidget::itemSelectionChanged, this, &AppearanceForm::FilesChange);
    inner->addTab(background, "Background");

    // The preview panel: Label1 shows the Form font, and ListBox1 shows an example line for the
    // other kinds.
    Background = place(new WallpaperPanel(page), 272, 26, 206, 232);
    QPalette silver = Background->palette();
    silver.setColor(QPalette::Window, QColor(192, 192, 192));
    Background->setPalette(silver);
    Label1 = place(new QLabel("Form Text", Background), 10, 16, 186, 24);
    ListBox1 = place(new QListWidget(Background), 10, 60, 186, 60);
    // Clearing the selection keeps the example line in the colours chosen for it.
    connect(ListBox1, &QListWidget::itemClicked, this, [this] { ListBox1->clearSelection(); });
    return page;
}

QWidget* AppearanceForm::buildHtmlPage()
{
    auto* page = new QWidget;
    // One row per HTML colour. Each picker writes into the form's own copy of that colour, not
    // into state_.htmlStyle, and Save hands all four on.
    const struct {
        QLabel** box;
        const char* caption;
        std::uint32_t* color;
    } colors[] = {
        {&TextColorBox, "Text Color", &textColor_},
        {&BGColorBox, "Background Color", &bgColor_},
        {&LinkColorBox, "Link Color", &linkColor_},
        {&FLinkColorBox, "Followed Link Color", &flinkColor_},
    };
    int y = 10;
    for (const auto& c : colors) {
        place(new QLabel(c.caption, page), 8, y + 2, 120, 18);
        *c.box = place(new QLabel(page), 130, y, 70, 21);
        (*c.box)->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        (*c.box)->setAutoFillBackground(true);
        auto* select = dots(page, 204, y);
        QLabel* box = *c.box;
        std::uint32_t* color = c.color;
        connect(select, &QToolButton::clicked, this, [this, box, color] {
            if (auto chosen = chooseColor(colorFromStored(*color))) {
                *color = storedColor(*chosen);
                showColor(box, *color);
            }
        });
        y += 28;
    }

    // One row per HTML file, each with a pointer to the HtmlStyleRecord field its Browse button
    // fills; unlike the colours, a chosen name goes into state_.htmlStyle at once.
    const struct {
        QCheckBox** check;
        const char* caption;
        QPushButton** find;
        QLineEdit** field;
        std::string HtmlStyleRecord::*path;
        const char* filter;
        const char* what;
    } files[] = {
        {&HeaderCheck, "Use Header File", &HeaderFind, &HeaderFile, &HtmlStyleRecord::HeaderFile, "Text Files (*.txt)",
         "name of the header file"},
        {&FooterCheck, "Use Footer File", &FooterFind, &FooterFile, &HtmlStyleRecord::FooterFile, "Text Files (*.txt)",
         "name of the footer file"},
        {&BGImageCheck, "Use Background Image", &BGImageFind, &BGImageFile, &HtmlStyleRecord::BGImageFile, kPictureFilter,
         "name of the background picture"},
    };
    for (const auto& f : files) {
        auto* check = place(new QCheckBox(f.caption, page), 8, y, 160, 22);
        auto* find = place(new QPushButton("Browse...", page), 170, y, 70, 22);
        auto* field = readOnlyField(page, 246, y, 226);
        *f.check = check;
        *f.find = find;
        *f.field = field;
        // The check only enables its Browse button and field; whether the file is used is read
        // from the check at Save.
        connect(check, &QCheckBox::clicked, this, [find, field](bool on) {
            find->setEnabled(on);
            field->setEnabled(on);
        });
        auto path = f.path;
        const QString filter = f.filter;
        const std::string what = f.what;
        connect(find, &QPushButton::clicked, this, [this, field, path, filter, what] {
            const QString chosen = chooseFile(filter);
            if (chosen.isEmpty())
                return;
            // If storedText gives no value for the chosen path, both the stored name and the shown
            // file name stay as they were.
            if (const auto stored = storedText(chosen, what, errors_)) {
                state_.htmlStyle.*path = *stored;
                field->setText(QFileInfo(chosen).fileName());
            }
        });
        y += 28;
    }
    place(new QLabel("Select the graphic bar you would like on the HTML Page", page), 8, y + 6, 400, 18);
    Bar = place(new QPushButton("Bar Graphic", page), 8, y + 28, 90, 24);
    BarFile = readOnlyField(page, 104, y + 29, 200);
    // The bar picture has no Use check, and its name is stored the same way.
    connect(Bar, &QPushButton::clicked, this, [this] {
        const QString chosen = chooseFile(kPictureFilter);
        if (chosen.isEmpty())
            return;
        if (const auto stored = storedText(chosen, "name of the bar picture", errors_)) {
            state_.htmlStyle.BarFile = *stored;
            BarFile->setText(QFileInfo(chosen).fileName());
        }
    });
    return page;
}

QWidget* AppearanceForm::buildOptionsPage()
{
    auto* page = new QWidget;
    auto* cardOrder = place(new QGroupBox("Arrange cards in Card List", page), 6, 4, 190, 70);
    AlphOrder = place(new QRadioButton("Alphabetically", cardOrder), 10, 20, 190, 20);
    TypeOrder = place(new QRadioButton("By Card type", cardOrder), 10, 42, 190, 20);
    // Order choices take effect in the state at once, through setCardListOrder and setDeckOrder.
    connect(AlphOrder, &QRadioButton::clicked, this, [this] { setCardListOrder(state_, true); });
    connect(TypeOrder, &QRadioButton::clicked, this, [this] { setCardListOrder(state_, false); });

    auto* deckOrder = place(new QGroupBox("Arrange cards in Deck List", page), 6, 80, 190, 92);
    DeckAlph = place(new QRadioButton("Alphabetically", deckOrder), 10, 20, 190, 20);
    DeckType = place(new QRadioButton("By Card type", deckOrder), 10, 42, 190, 20);
    DeckManual = place(new QRadioButton("Manually", deckOrder), 10, 64, 190, 20);
    connect(DeckAlph, &QRadioButton::clicked, this, [this] { setDeckOrder(state_, 'A'); });
    connect(DeckType, &QRadioButton::clicked, this, [this] { setDeckOrder(state_, 'T'); });
    connect(DeckManual, &QRadioButton::clicked, this, [this] { setDeckOrder(state_, 'M'); });

    DCIRules = place(new QCheckBox("Enforce DCI Deck Building Rules", page), 206, 8, 240, 20);
    connect(DCIRules, &QCheckBox::clicked, this, &AppearanceForm::DCIRulesClick);
    DCIRulesBox = place(new QGroupBox(page), 206, 30, 274, 222);
    place(new QLabel("Max Deck Size", DCIRulesBox), 10, 14, 140, 18);
    MaxDeck = limitBox(DCIRulesBox, kMaxDeckRange, 170, 10);
    place(new QLabel("Max Duplicates", DCIRulesBox), 10, 44, 140, 18);
    DupMax = limitBox(DCIRulesBox, kDupMaxRange, 170, 40);
    auto* vehicles = place(new QLabel("Max Qty of Vehicles and/or Battle Armor", DCIRulesBox), 10, 70, 150, 36);
    vehicles->setWordWrap(true);
    VehicleMax = limitBox(DCIRulesBox, kVehicleMaxRange, 170, 76);
    AllowUnique = place(new QCheckBox("Allow more than one of each Unique per Deck.", DCIRulesBox), 10, 126, 260, 22);
    AllowBanned = place(new QCheckBox("Allow Banned Cards in your Deck.", DCIRulesBox), 10, 160, 260, 22);
    // Each limit goes into settings as a byte as soon as the arrows change it.
    connect(MaxDeck, &QSpinBox::valueChanged, this, [this](int v) { state_.settings.MaxDeck = std::uint8_t(v); });
    connect(DupMax, &QSpinBox::valueChanged, this, [this](int v) { state_.settings.DupMax = std::uint8_t(v); });
    connect(VehicleMax, &QSpinBox::valueChanged, this, [this](int v) { state_.settings.VehicleMax = std::uint8_t(v); });
    connect(AllowUnique, &QCheckBox::clicked, this, [this](bool on) { state_.settings.AllowUnique = on; });
    connect(AllowBanned, &QCheckBox::clicked, this, [this](bool on) { state_.settings.AllowBanned = on; });
    return page;
}

void AppearanceForm::showOptions()
{
    const SettingsRecord& s = state_.settings;
    (s.AlphOrder ? AlphOrder : TypeOrder)->setChecked(true);
    (s.DeckOrder == 'T' ? DeckType : s.DeckOrder == 'M' ? DeckManual : DeckAlph)->setChecked(true);
    DCIRules->setChecked(s.DCIRules);
    // The limits and the two Allow checks can be changed only while the rules are off.
    DCIRulesBox->setEnabled(!s.DCIRules);
    for (auto [box, value] : {std::pair{MaxDeck, s.MaxDeck}, std::pair{DupMax, s.DupMax}, std::pair{VehicleMax, s.VehicleMax}}) {
        // The blocker stops the filling of the boxes from running the valueChanged handlers, which
        // would write back into settings.
        const QSignalBlocker quiet(box);
        box->setValue(value);
    }
    AllowUnique->setChecked(s.AllowUnique);
    AllowBanned->setChecked(s.AllowBanned);
}

void AppearanceForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The dialog refills from the state every time it is shown, not only the first time.
    FormActivate();
}

void AppearanceForm::FormActivate()
{
    // Each showing starts on the Appearance tab with BattleMech Text chosen and shown.
    PageControl2->setCurrentWidget(Appearance);
    TextSelect->button(int(TextKind::BattleMech))->setChecked(true);
    TextSelectClick(TextKind::BattleMech);

    // Signals are held while the list is refilled, so clearing and adding entries cannot reach
    // FilesChange and load or store a wallpaper.
    Files->blockSignals(true);
    Files->clear();
    for (const std::string& name : wallpaperChoices(state_.folders))
        Files->addItem(fromCp1252(name));
    Files->blockSignals(false);

    // With no wallpaper stored, the preview keeps whatever picture it already has.
    if (!state_.settings.Wallpaper.empty()) {
        try {
            Background->setPicture(loadWallpaper(state_.folders, state_.settings.Wallpaper));
        } catch (const PictureError&) {
            Background->setPicture(QImage()); // the main window has told about it already
        }
    }
    Label1->setFont(fontOf(state_.settings.Form));
    showPreviewFont();

    // The HTML style is reloaded through guarded, as Save stores through it; the fields are then
    // filled from state_.htmlStyle either way.
    guarded(this, [this] { reloadHtmlStyle(state_); });
    showHtmlStyle();
}

// Copying the colours here drops any picks made but not saved during an earlier showing.
void AppearanceForm::showHtmlStyle()
{
    const HtmlStyleRecord& h = state_.htmlStyle;
    const struct {
        QCheckBox* check;
        QPushButton* find;
        QLineEdit* field;
        bool used;
        const std::string& path;
    } files[] = {
        {HeaderCheck, HeaderFind, HeaderFile, h.UseHeader, h.HeaderFile},
        {FooterCheck, FooterFind, FooterFile, h.UseFooter, h.FooterFile},
        {BGImageCheck, BGImageFind, BGImageFile, h.UseBGImage, h.BGImageFile},
    };
    for (const auto& f : files) {
        f.check->setChecked(f.used);
        f.find->setEnabled(f.used);
        f.field->setEnabled(f.used);
        f.field->setText(fileNameOf(f.path));
    }
    BarFile->setText(fileNameOf(h.BarFile));
    textColor_ = h.TextColor;
    bgColor_ = h.BGColor;
    linkColor_ = h.LinkColor;
    flinkColor_ = h.FLinkColor;
    showColor(TextColorBox, textColor_);
    showColor(BGColorBox, bgColor_);
    showColor(LinkColorBox, linkColor_);
    showColor(FLinkColorBox, flinkColor_);
}

void AppearanceForm::showColor(QLabel* box, std::uint32_t color)
{
    box->setStyleSheet("background: " + colorText(color) + ";");
}

// When no button is checked (-1), BattleMech is taken.
TextKind AppearanceForm::selectedKind() const
{
    const int id = TextSelect->checkedId();
    return id < 0 ? TextKind::BattleMech : TextKind(id);
}

void AppearanceForm::showPreviewFont()
{
    QPalette p = Label1->palette();
    p.setColor(QPalette::WindowText, colorFromStored(state_.settings.Form.color));
    Label1->setPalette(p);
}

// Form text has no background colour, and its font is not changed here. For it, the background
// controls and the font button are disabled, and only Label1's font and colour are shown. Other
// kinds fill the example line with their font, text colour and background.
void AppearanceForm::TextSelectClick(TextKind kind)
{
    const bool form = kind == TextKind::Form;
    for (QWidget* w : {static_cast<QWidget*>(BackgroundColorLabel), static_cast<QWidget*>(Edit1),
                       static_cast<QWidget*>(SpeedButton1), static_cast<QWidget*>(SpeedButton2)})
        w->setEnabled(!form);
    const TextKindFont& font = fontOf(state_.settings, kind);
    if (form) {
        Label1->setFont(fontOf(font));
        showPreviewFont();
    } else {
        // backColorOf is read only on this branch, which covers the kinds other than Form.
        const std::uint32_t back = *backColorOf(state_.settings, kind);
        ListBox1->clear();
        ListBox1->addItem(kExampleLines[int(kind)]);
        ListBox1->setFont(fontOf(font));
        QPalette p = ListBox1->palette();
        p.setColor(QPalette::Text, colorFromStored(font.color));
        p.setColor(QPalette::Base, colorFromStored(back));
        ListBox1->setPalette(p);
        Edit1->setStyleSheet("background: " + colorText(back) + ";");
    }
    Edit2->setText(fromCp1252(font.name));
    // Puts the cursor at the start so the beginning of a long face name shows.
    Edit2->setCursorPosition(0);
    Edit4->setText(QString::number(font.size));
    const std::string style = fontStyleName(font.style);
    // An empty style name leaves Edit5 with the text it had.
    if (!style.empty())
        Edit5->setText(QString::fromStdString(style));
    Edit3->setStyleSheet("background: " + colorText(font.color) + ";");
}

void AppearanceForm::SpeedButton1Click()
{
    std::uint32_t* back = backColorOf(state_.settings, selectedKind());
    // A kind without a background colour changes nothing.
    if (!back)
        return;
    if (auto chosen = chooseColor(colorFromStored(*back))) {
        *back = storedColor(*chosen);
        // Redraws the preview and the fields with the new colour.
        TextSelectClick(selectedKind());
    }
}

void AppearanceForm::SpeedButton2Click()
{
    TextKindFont& kind = fontOf(state_.settings, selectedKind());
    // A face this system lacks is offered as the face drawn in its place.
    const QFont shown = fontAsDrawn(fontOf(kind));
    const auto chosen = chooseFont(shown);
    // sameFace compares against the face as drawn, so picking the face that was offered keeps a
    // missing face's stored name.
    if (!chosen || sameFace(*chosen, shown))
        return; // OK without a change keeps the stored font as it was
    // If storedText cannot store the family, the font stays unchanged; a family it can store is
    // kept to at most 50 characters.
    const auto name = storedText(storedFamily(chosen->family()), "font name", errors_);
    if (!name)
        return;
    // The kind keeps its own colour; the font dialog's is not used.
    kind.name = name->substr(0, 50);
    kind.style = styleBitsOf(*chosen);
    kind.size = chosen->pointSize();
    TextSelectClick(selectedKind());
}

void AppearanceForm::SpeedButton3Click()
{
    TextKindFont& kind = fontOf(state_.settings, selectedKind());
    if (auto chosen = chooseColor(colorFromStored(kind.color))) {
        kind.color = storedColor(*chosen);
        TextSelectClick(selectedKind());
    }
}

// The wallpaper name is stored only after its picture loads; a failed load shows the error and
// keeps the previous setting and preview.
void AppearanceForm::FilesChange()
{
    QListWidgetItem* item = Files->currentItem();
    if (!item)
        return;
    const std::string name = toCp1252(item->text());
    try {
        Background->setPicture(loadWallpaper(state_.folders, name));
    } catch (const PictureError& e) {
        showSystemMessage(this, e.what());
        return;
    }
    state_.settings.Wallpaper = name;
}

void AppearanceForm::DCIRulesClick()
{
    setDciRules(state_.settings, DCIRules->isChecked());
    // setDciRules may change the limits as well, so every option is shown again from settings.
    showOptions();
}

void AppearanceForm::SaveButtonClick()
{
    // File names went into state_.htmlStyle as they were chosen; the Use checks and the form's
    // colours are handed to savePreferences in this copy instead.
    HtmlStyleRecord style = state_.htmlStyle;
    style.UseHeader = HeaderCheck->isChecked();
    style.UseFooter = FooterCheck->isChecked();
    style.UseBGImage = BGImageCheck->isChecked();
    style.TextColor = textColor_;
    style.BGColor = bgColor_;
    style.LinkColor = linkColor_;
    style.FLinkColor = flinkColor_;
    // If saving fails, the dialog stays open.
    if (guarded(this, [&] { savePreferences(state_, style, regroupDeck); }))
        accept();
}

void AppearanceForm::CancelButtonClick() { reject(); }

// QDialog routes Escape and closing the window through reject as well, so every way out except
// Save calls cancelPreferences.
void AppearanceForm::reject()
{
    cancelPreferences(state_);
    QDialog::reject();
}

} // namespace strakon
