// The search field of the card list: Ctrl+F, typing, Esc, the count beside it, the card filter
// with it, and where it shows in the window at its least size and larger.

#include "ui/drag_list.h"
#include "ui/filter_form.h"
#include "ui/pages.h"
#include "ui/search_field.h"
#include "widget_items.h"
#include "window_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace strakon;
using test::card;
using test::itemsOf;
using test::resizeInside;
using test::WindowFixture;

namespace {

// The card is taken by value and returned altered; the search matches Flavor[1] as card text.
CardRecord withText(CardRecord c, const std::string& text)
{
    c.Flavor[1] = text;
    return c;
}

// The third argument of card is searched too: "heavy" finds Zeus by its "ISMech-Heavy", and
// "ismech" finds Atlas and Zeus.
struct Fixture : WindowFixture {
    Fixture()
    {
        dir.writeSet("Limited", {card("Atlas", "ISMech", "ISMech-Assault"), card("Raid", "Mission", "Mission"),
                                 withText(card("Supply Drop", "Command"), "Draw two cards."),
                                 card("Zeus", "ISMech", "ISMech-Heavy")});
    }
};

// The card filter from its tool button: `change` runs inside it, then OK.
void filter(MainWindow& w, const std::function<void(FilterForm&)>& change)
{
    // The change and the OK click run once the filter dialog runs modal. The lambda holds its own
    // copies of form and change, so it does not depend on this call's locals.
    FilterForm* form = w.filterForm();
    QTimer::singleShot(0, form, [form, change] {
        change(*form);
        form->BitBtn1->click();
    });
    w.FilterButtonClick();
}

// Returns an empty string when the card list has no current item.
QString currentCard(const MainWindow& w)
{
    const QListWidgetItem* item = w.TabSheet1->CardListBox->currentItem();
    return item ? item->text() : QString();
}

} // namespace

class SearchTest : public QObject {
    Q_OBJECT

private slots:
    void atTheLeastSizeCtrlFOpensTheFieldInTheCaptionsRowAndEscClosesIt()
    {
        Fixture f;
        MainWindow& w = f.active();
        ConstructionPage* page = w.TabSheet1;
        // QTRY_COMPARE waits until the window has been laid out at its least size.
        QTRY_COMPARE(w.centralWidget()->size(), QSize(632, 425));
        QVERIFY(!page->SearchBox->isVisible());
        QVERIFY(!page->CardCount->isVisible());
        QVERIFY(page->CardListLabel->isVisible());

        // Ctrl+F is pressed from another page, so the check below shows that it brings back the
        // page with the card list.
        w.PageControl1->setCurrentIndex(3);
        QTest::keyClick(&w, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(w.PageControl1->currentWidget(), page);
        QVERIFY(page->SearchBox->isVisible());
        // Focus arrives through events, so it is waited for rather than checked at once.
        QTRY_VERIFY(page->SearchBox->hasFocus());
        QCOMPARE(page->SearchBox->placeholderText(), QString("Search cards"));
        // In the caption's row, above the list, which stays where it is.
        QVERIFY(!page->CardListLabel->isVisible());
        QVERIFY(page->SearchBox->geometry().bottom() < page->CardListBox->y());
        // Opening the field leaves the list's rectangle as it was.
        QCOMPARE(page->CardListBox->geometry(), QRect(6, 20, 188, 294));
        QVERIFY2(!page->CardCount->isVisible(), "nothing typed, nothing filtered");

        // Mixed case still finds "ISMech-Heavy", so the match ignores case.
        QTest::keyClicks(page->SearchBox, "hEaVy");
        QCOMPARE(itemsOf(page->CardListBox), QStringList{"Zeus"});
        // The count shows matches against all the cards, not against the previous list.
        QCOMPARE(page->CardCount->text(), QString("1 of 4 cards"));
        QVERIFY(page->CardCount->isVisible());
        QVERIFY(page->CardCount->geometry().left() > page->SearchBox->geometry().right());
        // The count sits right of the field, with its right edge on the list's right edge.
        QCOMPARE(page->CardCount->geometry().right(), page->CardListBox->geometry().right());
        QCOMPARE(currentCard(w), QString("Zeus")); // the card found is shown
        QCOMPARE(w.currentCard()->Name, std::string("Zeus"));

        // Esc clears the text, hides the field and the count, shows the caption again and gives
        // focus back to the list.
        QTest::keyClick(page->SearchBox, Qt::Key_Escape);
        QCOMPARE(page->SearchBox->text(), QString());
        QCOMPARE(itemsOf(page->CardListBox), (QStringList{"Atlas", "Raid", "Supply Drop", "Zeus"}));
        QVERIFY(!page->SearchBox->isVisible());
        QVERIFY(!page->CardCount->isVisible());
        QVERIFY(page->CardListLabel->isVisible());
        QVERIFY(page->CardListBox->hasFocus());
        QCOMPARE(currentCard(w), QString("Zeus")); // the card found stays the current one
        QVERIFY(f.messages.isEmpty());
    }

    void theCurrentCardStaysWhileItIsFoundAndEnterGoesOnToTheList()
    {
        Fixture f;
        MainWindow& w = f.active();
        ConstructionPage* page = w.TabSheet1;
        // Row 3 is Zeus in the sorted list of four.
        w.selectCardListRow(page->CardListBox, 3); // Zeus
        // The menu command opens the field just as Ctrl+F does.
        w.FindCard1Click();
        QTest::keyClicks(page->SearchBox, "ismech");
        QCOMPARE(itemsOf(page->CardListBox), (QStringList{"Atlas", "Zeus"}));
        QCOMPARE(currentCard(w), QString("Zeus"));

        // The card text counts as much as the name.
        page->SearchBox->setText("TWO CARDS");
        QCOMPARE(itemsOf(page->CardListBox), QStringList{"Supply Drop"});
        QCOMPARE(w.currentCard()->Name, std::string("Supply Drop"));

        // Letters no card can hold find nothing, and show nothing new.
        page->SearchBox->setText(QString::fromUtf8("\u2192"));
        QCOMPARE(page->CardListBox->count(), 0);
        QCOMPARE(page->CardCount->text(), QString("0 of 4 cards"));
        // An empty result leaves the card shown before.
        QCOMPARE(w.currentCard()->Name, std::string("Supply Drop"));

        page->SearchBox->setText("a");
        // Return moves focus to the list but keeps the text and the field.
        QTest::keyClick(page->SearchBox, Qt::Key_Return);
        QVERIFY(page->CardListBox->hasFocus());
        QCOMPARE(page->SearchBox->text(), QString("a")); // the search stays
        QVERIFY(page->SearchBox->isVisible());
    }

    void theListShowsWhatPassesTheFilterAndTheSearchBoth()
    {
        Fixture f;
        MainWindow& w = f.active();
        ConstructionPage* page = w.TabSheet1;
        // The two clicks leave only the Command card, Supply Drop.
        filter(w, [](FilterForm& form) {
            form.MissionCheck->click();
            form.ISMechCheck->click();
        });
        QCOMPARE(itemsOf(page->CardListBox), QStringList{"Supply Drop"});
        // The filter alone shows the count, in the caption's row beside "Card List".
        QVERIFY(!page->SearchBox->isVisible());
        QVERIFY(page->CardListLabel->isVisible());
        QVERIFY(page->CardCount->isVisible());
        QCOMPARE(page->CardCount->text(), QString("1 of 4 cards"));
        QCOMPARE(page->CardCount->y(), page->CardListLabel->y());
        QVERIFY(page->CardCount->geometry().left() > page->CardListLabel->geometry().right());

        w.FindCard1Click();
        // The total in the count stays 4 whatever the filter and the search leave.
        page->SearchBox->setText("heavy"); // Zeus, hidden by the filter
        QCOMPARE(page->CardListBox->count(), 0);
        QCOMPARE(page->CardCount->text(), QString("0 of 4 cards"));

        // A fill while searching lists what passes both.
        filter(w, [](FilterForm& form) { form.ISMechCheck->click(); });
        QCOMPARE(itemsOf(page->CardListBox), QStringList{"Zeus"});
        QCOMPARE(w.currentCard()->Name, std::string("Zeus"));
    }

    void aTallerWindowAlwaysShowsTheFieldAboveTheList()
    {
        Fixture f;
        MainWindow& w = f.active();
        ConstructionPage* page = w.TabSheet1;
        // In this larger window the field has a row of its own and is shown even with nothing
        // typed.
        resizeInside(w, {900, 700});
        QVERIFY(page->SearchBox->isVisible());
        QVERIFY(page->CardListLabel->isVisible());
        const QRect field = page->SearchBox->geometry(), list = page->CardListBox->geometry();
        QCOMPARE(field.left(), list.left());
        QCOMPARE(field.width(), list.width());
        QCOMPARE(field.top(), page->DeckList->y());
        // The list starts 24 pixels below the field's top and ends level with the deck list.
        QCOMPARE(list.top(), field.top() + 24);
        QCOMPARE(list.bottom(), page->DeckList->geometry().bottom());

        w.FindCard1Click();
        QTest::keyClicks(page->SearchBox, "raid");
        QCOMPARE(itemsOf(page->CardListBox), QStringList{"Raid"});
        // Once something is typed, the count shares the field's row and the field narrows to make
        // room for it.
        QCOMPARE(page->CardCount->y(), field.y());
        QVERIFY(page->SearchBox->width() < list.width());
        QTest::keyClick(page->SearchBox, Qt::Key_Escape);
        QCOMPARE(page->CardListBox->count(), 4);
        QVERIFY2(page->SearchBox->isVisible(), "it has its own row");
        // After Esc the field goes back to the rectangle it had before the search.
        QCOMPARE(page->SearchBox->geometry(), field);

        // Back at the least size it keeps to the caption's row again: open while it holds a
        // search, closed once emptied.
        page->SearchBox->setText("raid");
        // At the least size the list takes back its fixed rectangle, and the field, which still
        // holds "raid", stays open in the caption's row.
        resizeInside(w, {632, 425});
        QCOMPARE(page->CardListBox->geometry(), QRect(6, 20, 188, 294));
        QVERIFY(page->SearchBox->isVisible());
        QVERIFY(page->SearchBox->geometry().bottom() < page->CardListBox->y());
        QTest::keyClick(page->SearchBox, Qt::Key_Escape);
        QVERIFY(!page->SearchBox->isVisible());
    }
};

QTEST_MAIN(SearchTest)
#include "search_test.moc"
