// The custom card editor, the merge dialog and the custom card menu items, driven offscreen.

#include "qt/paths.h"
#include "core/catalogue/custom_cards.h"
#include "core/io/file_system.h"
#include "support/program_folder.h"
#include "ui/custom_card_form.h"
#include "ui/custom_card_merge_form.h"
#include "ui/custom_card_notes.h"
#include "ui/dialog_seam.h"
#include "ui/drag_list.h"
#include "ui/main_window.h"
#include "ui/pages.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "widget_items.h"
#include "window_fixture.h"

using namespace strakon;
using test::card;
using test::itemsOf;
using test::WindowFixture;

namespace {

struct Fixture : WindowFixture {
    Fixture()
    {
        dir.writeSet("Limited", {card("Atlas", "ISMech"), card("Banshee", "ISMech")});
        started();
    }

    // The editor with `file` chosen after one cancel.
    CustomCardForm& editor(const std::string& file)
    {
        CustomCardForm& form = *window->customCardForm();
        // The empty first answer stands for a cancelled choice, which makes the editor say "You
        // must select/create a file now!" and ask again; the second call gets the program folder's
        // file.
        QStringList answers{QString(), shownPath(dir.programFile(file))};
        // mutable because takeFirst changes the lambda's own copy of the answers, so each call
        // gets the next one.
        form.chooseCardFile = [answers](const QString&) mutable { return answers.takeFirst(); };
        form.chooseFile(true);
        return form;
    }

    // Names in the main window's card list, in the order shown.
    QStringList cardList() const { return itemsOf(window->TabSheet1->CardListBox); }
};

} // namespace

class CustomCardsTest : public QObject {
    Q_OBJECT

private slots:
    void editorAddsModifiesBrowsesAndDeletes()
    {
        Fixture f;
        CustomCardForm& form = f.editor("mine.dbc");
        QCOMPARE(f.messages, QStringList{"You must select/create a file now!"});
        QCOMPARE(form.windowTitle(), QString("Custom Card Module - mine.dbc"));
        // With no record shown, Up10, Modify and Delete have nothing to act on and leave the
        // record at -1.
        QCOMPARE(form.currentCustomRecord(), -1);
        form.Up10Click();
        form.ModifyCardBtnClick();
        form.DeleteCardBtnClick();
        QCOMPARE(form.currentCustomRecord(), -1);

        // Zeus goes in first, then Cyclops; the file holds them in name order, so Cyclops becomes
        // record 0.
        for (const char* name : {"Zeus", "Cyclops"}) {
            form.CardName->setText(name);
            form.Cost->setText("300");
            form.CardType->button(1)->setChecked(true); // "IS Mech"
            form.ISClan->button(1)->setChecked(true);
            form.Affiliation[0]->setCurrentText("ComStar");
            form.AddCardBtn->click();
        }
        // Adding shows the first card.
        QCOMPARE(form.currentCustomRecord(), 0);
        QCOMPARE(form.CardName->text(), QString("Cyclops"));
        // Record 1 is Zeus, the later name; the 300 typed as cost comes back as 44, which is 300
        // less 256.
        const CardRecord stored = form.currentFile()->read(1);
        QCOMPARE(stored.Cost, 44);
        QCOMPARE(stored.CardType, std::string("ISMech"));
        // Button 1 of ISClan gives 'I'; no speed was chosen, so Speed stays a blank.
        QCOMPARE(stored.ISClan, 'I');
        // The set name is "Custom" although the editor has no control for it.
        QCOMPARE(stored.SetName, std::string("Custom"));
        QCOMPARE(stored.Affiliation[0], std::string("ComStar"));
        QCOMPARE(stored.Speed, ' ');

        // Up1 steps from record 0 to record 1, showing Zeus with its stored cost of 44.
        form.Up1Click();
        QCOMPARE(form.CardName->text(), QString("Zeus"));
        QCOMPARE(form.Cost->text(), QString("44"));

        // A bad number writes nothing.
        form.Armor->setText("x1");
        // "x1" is refused with a message and the record on file is left exactly as before.
        form.ModifyCardBtnClick();
        QCOMPARE(f.messages.last(), QString("'x1' is not a valid integer value"));
        QCOMPARE(form.currentFile()->read(1), stored);

        // Renamed, the card moves to its place and stays shown.
        form.Armor->setText("3");
        // Renamed to Atlas, the card sorts before Cyclops, so it moves to record 0 and the editor
        // follows it there.
        form.CardName->setText("Atlas");
        form.ModifyCardBtnClick();
        QCOMPARE(form.currentCustomRecord(), 0);
        QCOMPARE(form.currentFile()->read(0).Name, std::string("Atlas"));

        // Two deletes empty the file; the fields are reset, with Attack at "0", no ISClan button
        // and the first CardType button.
        form.DeleteCardBtnClick();
        form.DeleteCardBtnClick();
        QCOMPARE(form.currentCustomRecord(), -1);
        QCOMPARE(form.CardName->text(), QString());
        QCOMPARE(form.Attack->text(), QString("0"));
        QVERIFY(form.ISClan->checkedId() == -1);
        QCOMPARE(form.CardType->checkedId(), 0);
        // Clear blanks even the number fields that the delete reset to "0".
        form.ClearBtnClick();
        QCOMPARE(form.Attack->text(), QString());
    }

    void modifyKeepsWhatTheEditorHasNoControlFor()
    {
        Fixture f;
        CardRecord hawk = card("Hawk", "Vehicle");
        hawk.SetName = "Custom";
        hawk.Rarity = "Uncommon";
        // The card is written straight to the file, so the editor opens it with Hawk already
        // shown.
        const CustomCardFile mine(f.dir.programFile("mine.dbc"));
        mine.ensureExists();
        mine.add(hawk);
        CustomCardForm& form = f.editor("mine.dbc");
        QCOMPARE(form.CardName->text(), QString("Hawk"));

        form.Cost->setText("3");
        // Clicked through the button rather than by calling the slot.
        form.ModifyCardBtn->click();
        const CardRecord stored = form.currentFile()->read(0);
        QCOMPARE(stored.Cost, 3);
        // Rarity has no control in the editor, yet modifying keeps it.
        QCOMPARE(stored.Rarity, std::string("Uncommon"));
        QCOMPARE(stored.SetName, std::string("Custom"));
    }

    void mergeInstallAndUninstallFromTheMenu()
    {
        Fixture f;
        CustomCardFile mine(f.dir.programFile("mine.dbc"));
        mine.ensureExists();
        CardRecord banshee = card("Banshee", "Vehicle");
        banshee.SetName = "Custom";
        mine.add(banshee);
        CardRecord archer = card("Archer", "Vehicle");
        archer.SetName = "Custom";
        mine.add(archer);
        // An empty Custom.dbc in the program folder makes the merge below fail.
        f.dir.writeBytes(f.dir.programFile("Custom.dbc"), {});

        CustomCardMergeForm& merge = *f.window->customCardMergeForm();
        merge.FormShow();
        // Only mine.dbc is offered; Custom.dbc, though present, is not in the list.
        QCOMPARE(merge.FileListBox1->count(), 1);
        QCOMPARE(merge.FileListBox1->item(0)->text(), QString("mine.dbc"));
        // An empty "Custom.dbc" cannot be merged into: the dialog stays.
        merge.FileListBox1->item(0)->setSelected(true);
        merge.BitBtn1Click();
        // The read error comes from the empty Custom.dbc, and the dialog is not accepted.
        QCOMPARE(f.messages.last(), "Read beyond end of file: " + shownPath(f.dir.programFile("Custom.dbc")));

        // With Custom.dbc gone, the merge creates it afresh.
        QVERIFY(QFile::remove(shownPath(f.dir.programFile("Custom.dbc"))));
        merge.chooseFiles = [&] { return QStringList{shownPath(f.dir.programFile("mine.dbc"))}; };
        merge.Button1Click();
        // A file added through Button1 ends up selected, ready to merge.
        QVERIFY(merge.FileListBox1->item(0)->isSelected());
        merge.BitBtn1Click();
        QCOMPARE(merge.result(), int(QDialog::Accepted));
        QVERIFY(fileExists(f.dir.programFile("Custom.dbc")));
        // Merging alone leaves the card list as it was.
        QCOMPARE(f.cardList(), (QStringList{"Atlas", "Banshee"}));

        f.window->Install1Click();
        // After Install the list holds one Banshee, and the one shown is the custom Vehicle.
        QCOMPARE(f.cardList(), (QStringList{"Archer", "Atlas", "Banshee"}));
        f.window->showCardNamed("Banshee");
        QCOMPARE(f.window->currentCard()->CardType, std::string("Vehicle"));
        f.window->Uninstall1Click();
        // Uninstall leaves only Atlas in the list.
        QCOMPARE(f.cardList(), QStringList{"Atlas"});
    }

    // Pictures of the dialogs for a look by eye, when asked for.
    void pictures()
    {
        // The pictures are only taken when the variable names a folder to save them in.
        const QByteArray folder = qgetenv("STRAKON_GRAB_FOLDER");
        if (folder.isEmpty())
            QSKIP("STRAKON_GRAB_FOLDER not set");
        Fixture f;
        CustomCardForm& form = f.editor("mine.dbc");
        form.CardName->setText("Timber Wolf");
        form.show();
        form.grab().save(folder + "/custom_card_form.png");
        form.notes->show();
        form.notes->grab().save(folder + "/custom_card_notes.png");
        f.window->customCardMergeForm()->show();
        f.window->customCardMergeForm()->grab().save(folder + "/custom_card_merge.png");
    }
};

QTEST_MAIN(CustomCardsTest)
#include "custom_cards_test.moc"
