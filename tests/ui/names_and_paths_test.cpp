// Names and paths in the window: a program folder and decks in folders named with letters outside
// ASCII, and typed texts the program's files cannot hold, refused with a message naming the field.

#include "core/collection/trade_log.h"
#include "core/deck/deck_file.h"
#include "core/io/cp1252.h"
#include "core/io/file_system.h"
#include "qt/cp1252.h"
#include "qt/paths.h"
#include "support/program_folder.h"
#include "ui/add_user_form.h"
#include "ui/drag_list.h"
#include "ui/hover_text.h"
#include "ui/pages.h"
#include "ui/set_tracking.h"
#include "widget_items.h"
#include "window_fixture.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace strakon;
using test::card;
using test::itemsOf;
using test::WindowFixture;

namespace {

// A program folder under a name with an umlaut and Cyrillic letters.
struct Fixture : WindowFixture {
    Fixture() : WindowFixture("M\xc3\xbcller \xd0\x9f\xd1\x91\xd1\x82\xd1\x80")
    {
        dir.writeSet("Limited", {card("Atlas", "ISMech"), card("Zeus", "ISMech")});
    }

    void typeNewUser(const QString& name)
    {
        AddUserForm* form = window->setTracking()->addUserForm();
        QTimer::singleShot(0, form, [form, name] {
            form->NewName->setText(name); // typed: the test's keys know ASCII only
            QTest::mouseClick(form->OkButton, Qt::LeftButton);
        });
        window->setTracking()->AddUserClick();
    }
};

QString refusal(const char* field) { return fromCp1252(unstorableTextMessage(field)); }

} // namespace

class NamesAndPathsTest : public QObject {
    Q_OBJECT

private slots:
    void theWindowWorksInAFolderNamedInOtherLetters()
    {
        Fixture f;
        MainWindow& w = f.started();
        QVERIFY(f.messages.isEmpty());
        QCOMPARE(itemsOf(w.TabSheet1->CardListBox), (QStringList{"Atlas", "Zeus"}));

        // A deck saved and opened again through the file dialogs, in a folder of such a name too.
        const QString folder = shownPath(f.dir.folders().program) + QString::fromUtf8("/\xd0\x9a\xd0\xbe\xd0\xbb\xd0\xbe\xd0\xb4\xd0\xb0");
        QVERIFY(QDir().mkpath(folder));
        const QString deck = folder + QString::fromUtf8("/\xc3\x9c" "ber.dkf");
        w.TabSheet1->CardListBox->setCurrentRow(0);
        w.CardListBoxDblClick();
        w.chooseSaveFile = [deck](const QString&) { return deck; };
        w.SaveDeckClick();
        QVERIFY(f.messages.isEmpty());
        QVERIFY(fileExists(pathOf(deck)));
        w.NewDeckClick();
        w.chooseOpenFile = [deck] { return deck; };
        w.OpenDeckClick();
        QCOMPARE(itemsOf(w.TabSheet1->DeckList), QStringList{"1 - Atlas"});
    }

    void aDeckNamedAtStartInSuchAFolderIsOpened()
    {
        Fixture f;
        Deck deck;
        deck.name = "Start";
        deck.entries = {"1 - Zeus"};
        const Path path = f.dir.programFile("\xd0\x9a\xd0\xbe\xd0\xbb\xd0\xbe\xd0\xb4\xd0\xb0.dkf");
        writeDeckFile(path, deck);
        f.startedOn(pathOf(shownPath(path))); // as main() takes it from its arguments
        QVERIFY(f.messages.isEmpty());
        QCOMPARE(itemsOf(f.window->TabSheet1->DeckList), QStringList{"1 - Zeus"});
    }

    void textsTheFilesCannotHoldAreRefusedNamingTheField()
    {
        Fixture f;
        MainWindow& w = f.started();

        // A user's name: one the program's text holds works, and its file is named in UTF-8.
        f.typeNewUser(QString::fromUtf8("Zo\xc3\xab"));
        QVERIFY(f.messages.isEmpty());
        QVERIFY(fileExists(f.dir.programFile("Zo\xc3\xab.usf")));
        f.typeNewUser(QString::fromUtf8("\xe6\x97\xa5\xe6\x9c\xac"));
        QCOMPARE(f.messages, QStringList{refusal("user name")});
        QCOMPARE(itemsOf(w.TabSheet4->ComboBox1), QStringList{QString::fromUtf8("Zo\xc3\xab")});

        // The deck's name: the field shows the deck's name again.
        f.messages.clear();
        QTest::keyClicks(w.TabSheet3->DeckName, "Wolf");
        w.TabSheet3->DeckName->setText(QString::fromUtf8("Wolf\xe2\x86\x92"));
        emit w.TabSheet3->DeckName->textEdited(w.TabSheet3->DeckName->text());
        QCOMPARE(f.messages, QStringList{refusal("deck name")});
        QCOMPARE(w.TabSheet3->DeckName->text(), QString("Wolf"));
        QCOMPARE(w.state().deck.name, std::string("Wolf"));

        // A trade's field: nothing is written.
        f.messages.clear();
        TradesPage& p = *w.TabSheet5;
        p.TradeUsers->setCurrentIndex(0);
        p.LastName->setText(QString::fromUtf8("\xd0\x98\xd0\xb2\xd0\xb0\xd0\xbd\xd0\xbe\xd0\xb2"));
        p.AddButton->click();
        QCOMPARE(f.messages, QStringList{refusal("last name")});
        QVERIFY(!fileExists(tradeLogPath(f.dir.folders())));
    }
};

QTEST_MAIN(NamesAndPathsTest)
#include "names_and_paths_test.moc"
