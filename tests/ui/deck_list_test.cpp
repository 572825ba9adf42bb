// Plain-text deck lists through the File menu, and the odds beside the sample draw, offscreen.

#include "core/deck/deck_list.h"
#include "qt/paths.h"
#include "ui/drag_list.h"
#include "ui/draw_form.h"
#include "ui/error_form.h"
#include "ui/pages.h"
#include "widget_items.h"
#include "window_fixture.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>

using namespace strakon;
using test::card;
using test::itemsOf;
using test::WindowFixture;

namespace {

struct Fixture : WindowFixture {
    Fixture()
    {
        CardRecord vosk = card("Colonel Vosk");
        vosk.Unique = true;
        dir.writeSet("Limited", {card("Atlas", "ISMech"), vosk, card("Support: Assembly", "Command", "Command-Resource"),
                                 card("Zeus", "Mission")});
    }

    // The first menu of the bar is searched; qFatal ends the run if no item has this text.
    QAction* fileItem(const QString& text) const
    {
        for (QAction* item : window->menuBar()->actions().at(0)->menu()->actions())
            if (item->text() == text)
                return item;
        qFatal("no File menu item %s", qPrintable(text));
    }
};

QStringList tableColumn(const QTableWidget* table, int column)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts << table->item(row, column)->text();
    return texts;
}

// A percentage as the table shows it, in the system's way of writing numbers.
double percentShown(const QTableWidget* table, int row, int column)
{
    // The table writes numbers in the system locale, so the text is read back with the same locale
    // after the "%" goes.
    QString text = table->item(row, column)->text();
    text.chop(1); // "%"
    return QLocale::system().toDouble(text);
}

} // namespace

class DeckListTest : public QObject {
    Q_OBJECT

private slots:
    void importFromAFileIsOneStepAndTellsTheRefusedLinesOnce()
    {
        Fixture f;
        MainWindow& w = f.started();
        const Path list = f.dir.programFile("list.txt");
        const std::string text = "4 atlas\r\n\r\n2 Colonel Vosk\nToad Pont\n";
        f.dir.writeBytes(list, std::vector<std::uint8_t>(text.begin(), text.end()));
        w.chooseDeckListFile = [&] { return shownPath(list); };

        f.fileItem("Import Deck List...")->trigger();
        QCOMPARE(itemsOf(w.TabSheet1->DeckList), (QStringList{"4 - Atlas", "1 - Colonel Vosk"}));
        // All refused lines come in one message, each with its line number and text.
        QCOMPARE(f.messages, QStringList{"     Line 3, \"2 Colonel Vosk\": 1 of 2 added.  Colonel Vosk is already in this "
                                         "deck.  You are only allowed one of each Unique.  You can change this setting "
                                         "under Options|Preferences!\n"
                                         "     Line 4, \"Toad Pont\": not recognised as a card."});
        QVERIFY(w.SaveDeck->isEnabled());
        // The whole import is one undo step, named after the menu item.
        QCOMPARE(w.undoStack()->count(), 1);
        QCOMPARE(w.undoStack()->undoText(), QString("Import Deck List"));
        w.undoStack()->undo();
        QCOMPARE(w.TabSheet1->DeckList->count(), 0);

        f.messages.clear();
        // An empty path stands for a cancelled choice: nothing is added and nothing is said.
        w.chooseDeckListFile = [] { return QString(); }; // cancelled
        f.fileItem("Import Deck List...")->trigger();
        QCOMPARE(w.TabSheet1->DeckList->count(), 0);
        QVERIFY(f.messages.isEmpty());
    }

    void pasteCopyAndExportGoThroughTheClipboardAndFiles()
    {
        Fixture f;
        MainWindow& w = f.started();
        QAction* paste = f.fileItem("Paste Deck List");
        QCOMPARE(paste->shortcut(), QKeySequence("Ctrl+Shift+V")); // Ctrl+V stays with the text fields
        QGuiApplication::clipboard()->setText("2 Zeus\n1 Atlas");
        paste->trigger();
        // The deck list is in name order, whatever the order pasted.
        QCOMPARE(itemsOf(w.TabSheet1->DeckList), (QStringList{"1 - Atlas", "2 - Zeus"}));
        QCOMPARE(w.undoStack()->undoText(), QString("Paste Deck List"));
        QVERIFY(f.messages.isEmpty());

        QGuiApplication::clipboard()->clear();
        f.fileItem("Copy Deck List")->trigger();
        // Each line is the count, a space and the name.
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("1 Atlas\n2 Zeus\n"));

        const Path out = f.dir.programFile("out.txt");
        QString proposed;
        w.chooseExportFile = [&](const QString& proposal, const QString&, const QString&) {
            proposed = proposal;
            return shownPath(out);
        };
        f.fileItem("Export Deck List...")->trigger();
        // The name offered for this deck is newdeck.txt.
        QCOMPARE(proposed, QString("newdeck.txt"));
        const std::vector<std::uint8_t> bytes = f.dir.readBytes(out);
        // The file holds the same text as the copied list.
        QCOMPARE(std::string(bytes.begin(), bytes.end()), std::string("1 Atlas\n2 Zeus\n"));
    }

    void theOddsStandBesideTheDrawWhichKeepsItsPlaces()
    {
        Fixture f;
        MainWindow& w = f.started();
        // 4 Atlas and 56 Support make a 60-card deck.
        importDeckList(w.state(), "4 Atlas\n56 Support: Assembly\n");
        DrawForm* form = w.drawForm();
        // The zero-delay timer runs once the draw dialog is up, inside the wait in
        // SampleDraw1Click; accept then closes it.
        QTimer::singleShot(0, form, [form] {
            checkOdds(form);
            form->accept();
        });
        // checked is static, so it is cleared before each use.
        checked = false;
        w.SampleDraw1Click();
        QVERIFY(checked);
        QCOMPARE(form->ListBox1->count(), 60);
    }

    void anEmptyDeckHasNoOdds()
    {
        Fixture f;
        MainWindow& w = f.started();
        DrawForm* form = w.drawForm();
        bool empty = false;
        QTimer::singleShot(0, form, [form, &empty] {
            // An empty deck leaves the table without rows and the hand size disabled.
            empty = form->OddsTable->rowCount() == 0 && !form->HandSize->isEnabled();
            form->accept();
        });
        w.SampleDraw1Click();
        QVERIFY(empty);
    }

    void aLongSummaryMakesTheErrorWindowTallerAndAShortMessageLeavesItAsItIs()
    {
        Fixture f;
        MainWindow& w = f.started();
        DialogSeam::messages = nullptr; // shown for real
        ErrorForm* form = w.errorForm();
        QList<int> heights;
        auto showAndMeasure = [&](const QString& message) {
            QTimer::singleShot(0, form, [form, &heights] {
                // The height is taken while the dialog is shown, then it is closed.
                heights << form->height();
                form->accept();
            });
            form->showMessage(message);
        };
        const QString line = "     Line 1, \"8 Atlas\": 2 of 8 added.  Your Deck already consists of 6 Atlas's.  If you want "
                             "to have more, change the Max Duplicates setting under Options|Preferences!";
        showAndMeasure(QStringList(4, line).join('\n'));
        showAndMeasure("     This feature is not available yet.");
        QCOMPARE(heights.size(), 2);
        QVERIFY(heights[0] > 170);
        QVERIFY(form->ErrorNote->heightForWidth(form->ErrorNote->width()) <= heights[0]);
        // The first message grows the window past 170 to fit the note's height for its width; the
        // short one after it gets 170 again, not the taller size.
        QCOMPARE(heights[1], 170);
    }

private:
    // Checked while the dialog is up; whatever fails, the caller closes it.
    static void checkOdds(DrawForm* form)
    {
        // The draw's own list and buttons where they were before the odds came beside them.
        auto placeOf = [form](const QWidget* widget) { return QRect(widget->mapTo(form, QPoint()), widget->size()); };
        QCOMPARE(placeOf(form->ListBox1), QRect(9, 9, 242, 335));
        QCOMPARE(placeOf(form->Button2), QRect(9, 350, 80, 21));
        QCOMPARE(placeOf(form->Button1), QRect(171, 350, 80, 21));
        QCOMPARE(form->height(), 380);

        QTableWidget* table = form->OddsTable;
        QStringList headings;
        for (int column = 0; column < table->columnCount(); ++column)
            headings << table->horizontalHeaderItem(column)->text();
        QCOMPARE(headings, (QStringList{"Card", "Hand", "Draw 1", "Draw 2", "Draw 3"}));
        QCOMPARE(tableColumn(table, 0),
                 (QStringList{"Atlas", "Support: Assembly", "Command Cards", "Resource Cards", "BattleMech Cards"}));
        // The hand starts at 7, and the maximum is the deck's 60 cards.
        QCOMPARE(form->HandSize->value(), 7);
        QCOMPARE(form->HandSize->maximum(), 60);
        // 1 - C(56, n)/C(60, n) for n = 7..10 cards seen.
        const double atlas[] = {39.9, 44.5, 48.8, 52.8};
        for (int column = 1; column <= 4; ++column)
            QCOMPARE(percentShown(table, 0, column), atlas[column - 1]);
        // Row 4 sums the BattleMechs, which are the same 4 Atlas as row 0.
        QCOMPARE(percentShown(table, 4, 1), 39.9); // the BattleMechs are the 4 Atlas

        form->HandSize->setValue(1);
        // One card seen: 4/60 = 6.67, shown as 6.7.
        QCOMPARE(percentShown(table, 0, 1), 6.7); // 4 in 60
        checked = true;
    }
    // Set only at the end of checkOdds; a failing QCOMPARE returns early, so the caller sees
    // false.
    static inline bool checked = false;
};

QTEST_MAIN(DeckListTest)
#include "deck_list_test.moc"
