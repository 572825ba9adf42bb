// Building a deck with the keyboard: the card lists' keys and context menus, the menu shortcuts,
// the yes/no prompt and the error window's keys, and Tab in the memos.

#include "core/deck/deck_commands.h"
#include "ui/drag_list.h"
#include "ui/large_card_view.h"
#include "ui/error_form.h"
#include "ui/no_user_form.h"
#include "ui/pages.h"
#include "widget_items.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMap>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

using namespace strakon;
using test::card;
using test::itemsOf;
using test::WindowFixture;

namespace {

struct Fixture : WindowFixture {
    Fixture()
    {
        dir.writeSet("Limited", {card("Atlas", "ISMech"), card("Raid", "Mission"), card("Zeus", "ISMech")});
    }
};

// Presses `key` in the list, its current item at `row`.
void press(MainWindow& w, QListWidget* list, int row, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    w.PageControl1->setCurrentWidget(list->parentWidget());
    w.selectCardListRow(list, row);
    QApplication::setActiveWindow(&w);
    list->setFocus();
    QTest::keyClick(list, Qt::Key(key), modifiers);
}

// The context menu of `list` at its item `row`: each item's text, "-" for a disabled one.
QStringList contextMenu(QListWidget* list, int row)
{
    QStringList items;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (const QAction* a : menu->actions())
            if (!a->isSeparator())
                items << (a->isEnabled() ? a->text() : "-" + a->text());
        menu->close();
    });
    emit list->customContextMenuRequested(list->visualItemRect(list->item(row)).center());
    return items;
}

// The answer of the yes/no prompt to one key.
int answerTo(NoUserForm& form, int key, int safeAnswer)
{
    QTimer::singleShot(0, &form, [&form, key] { QTest::keyClick(&form, Qt::Key(key)); });
    return form.ask("     Well?", safeAnswer);
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void enterAndInsertAddShiftEnterAsksAndDeleteRemovesInEveryCardList()
    {
        Fixture f;
        MainWindow& w = f.active();
        DragList* cards = w.TabSheet1->CardListBox;
        DragList* deck = w.TabSheet1->DeckList;

        press(w, cards, 0, Qt::Key_Return);
        press(w, cards, 0, Qt::Key_Insert);
        press(w, cards, 2, Qt::Key_Enter);
        QCOMPARE(itemsOf(cards), (QStringList{"Atlas", "Raid", "Zeus"}));
        QCOMPARE(itemsOf(deck), (QStringList{"2 - Atlas", "1 - Zeus"}));
        DialogSeam::answers = {3};
        press(w, cards, 1, Qt::Key_Return, Qt::ShiftModifier);
        QVERIFY(DialogSeam::answers.empty()); // the quantity prompt was asked
        QCOMPARE(itemsOf(deck), (QStringList{"2 - Atlas", "3 - Raid", "1 - Zeus"}));

        press(w, deck, 1, Qt::Key_Delete);
        press(w, deck, 1, Qt::Key_Backspace);
        QCOMPARE(itemsOf(deck), (QStringList{"2 - Atlas", "1 - Raid", "1 - Zeus"}));
        press(w, deck, 0, Qt::Key_Return); // one more of the entry's card
        QCOMPARE(itemsOf(deck), (QStringList{"3 - Atlas", "1 - Raid", "1 - Zeus"}));

        // The Statistics page's lists and the set list act on their card the same way.
        QListWidget* mechs = w.TabSheet2->MechCardList;
        QCOMPARE(itemsOf(mechs), (QStringList{"Atlas", "Zeus"}));
        press(w, mechs, 0, Qt::Key_Delete);
        press(w, mechs, 1, Qt::Key_Delete);
        QCOMPARE(itemsOf(deck), (QStringList{"2 - Atlas", "1 - Raid"}));
        press(w, w.TabSheet4->SetList, 2, Qt::Key_Insert); // Zeus
        QCOMPARE(itemsOf(deck), (QStringList{"2 - Atlas", "1 - Raid", "1 - Zeus"}));
        // Delete in the card list takes a copy out of the deck; a card not in it changes nothing.
        press(w, cards, 1, Qt::Key_Delete);
        QCOMPARE(itemsOf(deck), (QStringList{"2 - Atlas", "1 - Zeus"}));
        const int steps = w.undoStack()->count();
        press(w, cards, 1, Qt::Key_Delete);
        QCOMPARE(w.undoStack()->count(), steps);
        QVERIFY(f.messages.isEmpty());
    }

    void everyCardListHasItsContextMenu()
    {
        Fixture f;
        MainWindow& w = f.active();
        w.selectCardListRow(w.TabSheet1->CardListBox, 0);
        w.CardListBoxDblClick(); // Atlas in the deck
        const QStringList inDeck{"&Add", "Add &Several...", "&Remove", "Show &Card"};
        QCOMPARE(contextMenu(w.TabSheet1->CardListBox, 0), inDeck);
        QCOMPARE(contextMenu(w.TabSheet1->CardListBox, 1), (QStringList{"&Add", "Add &Several...", "-&Remove", "Show &Card"}));
        QCOMPARE(w.currentCard()->Name, std::string("Raid")); // the menu acts on the card under the pointer
        QCOMPARE(contextMenu(w.TabSheet1->DeckList, 0), inDeck);
        QCOMPARE(contextMenu(w.TabSheet2->MechCardList, 0), inDeck);
        QCOMPARE(contextMenu(w.TabSheet4->SetList, 0), inDeck);

        // "Show Card" is F3's large card.
        QTimer::singleShot(0, [] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
                menu->actions().last()->trigger();
        });
        emit w.TabSheet1->DeckList->customContextMenuRequested(QPoint(5, 5));
        QVERIFY(w.largeCard() && w.largeCard()->isVisible());
        // The keys still act after a menu that showed an item disabled.
        contextMenu(w.TabSheet1->CardListBox, 2);
        press(w, w.TabSheet1->DeckList, 0, Qt::Key_Delete);
        QCOMPARE(w.TabSheet1->DeckList->count(), 0);
    }

    void theStandardShortcutsBelongToOneItemEach()
    {
        Fixture f;
        MainWindow& w = f.started();
        QMap<QString, QStringList> byKey;
        for (const QAction* a : w.findChildren<QAction*>())
            if (a->shortcutContext() != Qt::WidgetShortcut)
                for (const QKeySequence& key : a->shortcuts())
                    byKey[key.toString()] << a->text();
        const QMap<QString, QString> expected{
            {"Ctrl+N", "&New"},          {"Ctrl+O", "&Open..."},       {"Ctrl+S", "&Save"},
            {"Ctrl+Shift+S", "Save &As..."}, {"Ctrl+P", "Deck"},       {"Ctrl+Q", "E&xit"},
            {"F1", "&Contents"},         {"Ctrl+F", "&Find Card..."},  {"F3", "Show &Card"},
            {"Ctrl+Shift+V", "Paste Deck List"}, {"Ctrl+Shift+C", "Copy Deck List"},
        };
        for (auto it = expected.begin(); it != expected.end(); ++it)
            QCOMPARE(byKey.value(it.key()), QStringList{it.value()});
        for (auto it = byKey.begin(); it != byKey.end(); ++it)
            QVERIFY2(it.value().size() == 1, qPrintable(it.key() + ": " + it.value().join(", ")));

        // Ctrl+N asks first when the deck has changes; the safe answer keeps it.
        w.selectCardListRow(w.TabSheet1->CardListBox, 0);
        w.CardListBoxDblClick();
        QVERIFY(f.activate());
        QTimer::singleShot(0, w.noUserForm(), [&w] { QTest::keyClick(w.noUserForm(), Qt::Key_Return); });
        QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(w.noUserForm()->Label1->text(), QString(kNewDeckQuestion));
        QCOMPARE(itemsOf(w.TabSheet1->DeckList), QStringList{"1 - Atlas"});
    }

    void yAndNAnswerAndEnterOrEscGiveTheSafeAnswer()
    {
        NoUserForm form;
        const struct {
            int key;
            int safeAnswer;
            int answer;
        } cases[] = {
            {Qt::Key_Y, NoUserForm::No, NoUserForm::Yes},       {Qt::Key_N, NoUserForm::Yes, NoUserForm::No},
            {Qt::Key_Return, NoUserForm::No, NoUserForm::No},   {Qt::Key_Enter, NoUserForm::Yes, NoUserForm::Yes},
            {Qt::Key_Escape, NoUserForm::Yes, NoUserForm::Yes}, {Qt::Key_Escape, NoUserForm::No, NoUserForm::No},
        };
        for (const auto& c : cases)
            QCOMPARE(answerTo(form, c.key, c.safeAnswer), c.answer);
        QTimer::singleShot(0, &form, [&form] { QTest::keyClick(&form, Qt::Key_Return); });
        QCOMPARE(form.ask("     Well?"), int(NoUserForm::No)); // unless told otherwise, No keeps things as they are
    }

    void theErrorWindowClosesWithEnterOrEsc()
    {
        ErrorForm form;
        for (const int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            QTimer::singleShot(0, &form, [&form, key] {
                QVERIFY(form.isVisible());
                QTest::keyClick(&form, Qt::Key(key));
            });
            form.showMessage("     Not now.");
            QVERIFY(!form.isVisible());
        }
    }

    void tabMovesOnFromTheMemosAndCtrlTabTypesATab()
    {
        Fixture f;
        MainWindow& w = f.active();
        w.PageControl1->setCurrentWidget(w.TabSheet3);
        QPlainTextEdit* strategies = w.TabSheet3->Memo1;
        strategies->setFocus();
        QTRY_VERIFY(strategies->hasFocus());
        QTest::keyClicks(strategies, "Rush");
        QTest::keyClick(strategies, Qt::Key_Tab, Qt::ControlModifier);
        QTest::keyClicks(strategies, "early");
        QCOMPARE(strategies->toPlainText(), QString("Rush\tearly"));
        QCOMPARE(w.PageControl1->currentWidget(), w.TabSheet3); // Ctrl+Tab did not turn the page
        QCOMPARE(w.state().deck.strategies, std::string("Rush\tearly"));
        QTest::keyClick(strategies, Qt::Key_Tab);
        QVERIFY(!strategies->hasFocus());
        QCOMPARE(w.TabSheet3->Memo2->toPlainText(), QString());

        // The same in the Trades page's memos.
        QPlainTextEdit* received = w.TabSheet5->CardsRec;
        w.PageControl1->setCurrentWidget(w.TabSheet5);
        received->setFocus();
        QTRY_VERIFY(received->hasFocus());
        QTest::keyClick(received, Qt::Key_Tab);
        QVERIFY(!received->hasFocus());
        QCOMPARE(received->toPlainText(), QString());
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
