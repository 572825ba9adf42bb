// Decks that come from outside the open dialog: dropped on the window from a file manager, and
// the numbered items of Recent Decks.

#include "core/deck/deck_commands.h"
#include "core/deck/deck_file.h"
#include "qt/paths.h"
#include "ui/deck_file_drop.h"
#include "ui/drag_list.h"
#include "ui/no_user_form.h"
#include "ui/pages.h"
#include "widget_items.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QUrl>

using namespace strakon;
using test::card;
using test::itemsOf;
using test::WindowFixture;

namespace {

// Each test starts from a set file "Limited" holding two ISMech cards, so the card list shows
// Atlas in row 0 and Zeus in row 1.
struct Fixture : WindowFixture {
    Fixture() { dir.writeSet("Limited", {card("Atlas", "ISMech"), card("Zeus", "ISMech")}); }

    // A deck file of one card.
    Path deckFile(const std::string& name, const std::string& card)
    {
        Deck deck;
        deck.name = name;
        deck.entries = {"1 - " + card};
        deck.typeLists[MechCards] = {card};
        // The file is named after the deck, so "Wolf Pack" is written as "Wolf Pack.dkf" in the
        // program folder, the name the Recent Decks captions show.
        const Path path = dir.programFile(name + ".dkf");
        writeDeckFile(path, deck);
        return path;
    }
};

// A file manager's drag of `files` over `target`, dropped there: whether the drag was accepted.
bool dropFiles(QWidget* target, const QList<Path>& files)
{
    // The URLs are built from the shown form of each path, as a file manager would hand them over.
    QMimeData mime;
    QList<QUrl> urls;
    for (const Path& file : files)
        urls << QUrl::fromLocalFile(shownPath(file));
    mime.setUrls(urls);
    const QPointF at(5, 5);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // As in a real drag, the drop is sent only when the enter event was accepted, so a refused
    // drag reports false without a drop.
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

} // namespace

class OutsideDecksTest : public QObject {
    Q_OBJECT

private slots:
    void aDeckFileDroppedAnywhereOnTheWindowOpensIt()
    {
        Fixture f;
        MainWindow& w = f.started();
        const Path wolves = f.deckFile("Wolf Pack", "Atlas");
        // The dropped list also holds a file that is not a deck; the deck among them is still
        // opened.
        QVERIFY(dropFiles(w.TabSheet1->CardListBox->viewport(), {f.dir.programFile("notes.txt"), wolves}));
        QTRY_COMPARE(itemsOf(w.TabSheet1->DeckList), QStringList{"1 - Atlas"});
        QCOMPARE(w.state().deck.fileName, wolves);
        QCOMPARE(w.windowTitle(), QString("Deck Builder - Wolf Pack"));

        // With unsaved changes the usual question comes first; its No keeps the deck.
        w.selectCardListRow(w.TabSheet1->CardListBox, 1);
        w.CardListBoxDblClick();
        const Path zeus = f.deckFile("Zeus Lance", "Zeus");
        DialogSeam::answers = {NoUserForm::No};
        QVERIFY(dropFiles(w.TabSheet3->Memo1->viewport(), {zeus})); // a text field takes it as well
        // The queue empties only when the question consumed its answer, which proves the question
        // was asked.
        QTRY_VERIFY(DialogSeam::answers.empty());
        QCOMPARE(itemsOf(w.TabSheet1->DeckList), (QStringList{"1 - Atlas", "1 - Zeus"}));
        QCOMPARE(w.noUserForm()->Label1->text(), QString(kOpenQuestion));
        // The text field must not take the dropped file as text.
        QCOMPARE(w.TabSheet3->Memo1->toPlainText(), QString());
        DialogSeam::answers = {NoUserForm::Yes};
        // Dropped on the window itself, the Yes answer replaces the deck.
        QVERIFY(dropFiles(&w, {zeus}));
        QTRY_COMPARE(itemsOf(w.TabSheet1->DeckList), QStringList{"1 - Zeus"});
        QVERIFY(f.messages.isEmpty());
    }

    void otherFilesAreNotTakenForDecks()
    {
        Fixture f;
        MainWindow& w = f.started();
        f.deckFile("Wolf Pack", "Atlas");
        QVERIFY(!dropFiles(w.TabSheet1->DeckList->viewport(), {f.dir.programFile("Wolf Pack.txt")}));
        // An empty list of files is refused at the enter event.
        QVERIFY(!dropFiles(&w, {}));
        QCOMPARE(draggedDeckFile(nullptr), QString());
        QMimeData upper;
        // The web URL is skipped, while the local path is accepted although its extension is in
        // capitals.
        upper.setUrls({QUrl("https://example.org/deck.dkf"), QUrl::fromLocalFile("/decks/OLD.DKF")});
        QCOMPARE(draggedDeckFile(&upper), QString("/decks/OLD.DKF")); // a file of this machine, any letter case
        QCOMPARE(w.TabSheet1->DeckList->count(), 0);
    }

    void recentDecksAreNumberedWithTheFileNameFirst()
    {
        QCOMPARE(recentDeckCaption(1, pathOf("/home/ann/decks/Wolf Pack.dkf")), QString("&1 Wolf Pack.dkf  (/home/ann/decks)"));
        // Ampersands are doubled so the menu shows them instead of taking them as shortcut marks;
        // "Hit & Run" becomes "Hit && Run".
        QCOMPARE(recentDeckCaption(8, pathOf("/R&D/Hit & Run.dkf")), QString("&8 Hit && Run.dkf  (/R&&D)"));

        Fixture f;
        MainWindow& w = f.started();
        const Path wolves = f.deckFile("Wolf Pack", "Atlas"), zeus = f.deckFile("Zeus Lance", "Zeus");
        w.openDeckFile(wolves);
        // The deck opened last comes first, so Zeus Lance gets &1 and Wolf Pack &2.
        w.openDeckFile(zeus);
        QStringList items;
        for (const QAction* item : w.RecentDecks1->actions())
            items << item->text();
        const QString folder = shownPath(f.dir.folders().program);
        QCOMPARE(items, (QStringList{"&1 Zeus Lance.dkf  (" + folder + ")", "&2 Wolf Pack.dkf  (" + folder + ")"}));
        // Index 1 is Wolf Pack, so triggering it opens the Atlas deck again.
        w.RecentDecks1->actions().at(1)->trigger();
        QCOMPARE(itemsOf(w.TabSheet1->DeckList), QStringList{"1 - Atlas"});
        QVERIFY(f.messages.isEmpty());
    }
};

QTEST_MAIN(OutsideDecksTest)
#include "outside_decks_test.moc"
