// The "Card Filter" dialog, driven offscreen through the main window.

#include "support/program_folder.h"
#include "ui/dialog_seam.h"
#include "ui/drag_list.h"
#include "ui/filter_form.h"
#include "ui/main_window.h"
#include "ui/pages.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include "widget_items.h"
#include "window_fixture.h"
#include <QTimer>

using namespace strakon;
using test::itemsOf;
using test::card;
using test::WindowFixture;

namespace {

struct Fixture : WindowFixture {
    Fixture()
    {
        dir.writeSet("Limited", {card("Atlas", "ISMech"), card("Support: Assembly", "Command", "Command-Resource"),
                                 card("Zeus", "Mission")});
        // Arsenal is written but only appears among the sets once installed from the menu below.
        dir.writeSet("Arsenal", {card("Bushwacker", "Vehicle")}, std::nullopt);
        started();
    }

    // Opens the dialog from the tool button; `act` runs inside it and must close it.
    void filter(std::function<void(FilterForm&)> act)
    {
        FilterForm* form = window->filterForm();
        // The zero-delay timer fires inside the dialog's own wait, so act runs while the dialog is
        // open.
        QTimer::singleShot(0, form, [form, act] { act(*form); });
        window->FilterButtonClick();
    }
    QStringList cardList() const { return itemsOf(window->TabSheet1->CardListBox); }
};

} // namespace

class FilterFormTest : public QObject {
    Q_OBJECT

private slots:
    void okRefillsTheListAndCancelKeepsTheChangesForTheNextFill()
    {
        Fixture f;
        QStringList sets;
        bool ticked = false;
        f.filter([&](FilterForm& form) {
            sets = itemsOf(form.SetFilter);
            ticked = form.SetFilter->item(0)->checkState() == Qt::Checked;
            // Unticking missions drops Zeus when OK refills the list.
            form.MissionCheck->click();
            form.BitBtn1->click();
        });
        QCOMPARE(sets, (QStringList{"Custom", "Limited"})); // the page's own "Custom" item beside the sets
        QVERIFY(ticked);
        QCOMPARE(f.cardList(), (QStringList{"Atlas", "Support: Assembly"}));

        f.filter([](FilterForm& form) {
            form.ISMechCheck->click();
            form.BitBtn2->click();
        });
        // The unticked ISMech stays in the filter and takes effect at the next refill, leaving
        // only Support.
        QCOMPARE(f.cardList(), (QStringList{"Atlas", "Support: Assembly"})); // Cancel refills nothing
        f.window->refillCardList();
        QCOMPARE(f.cardList(), QStringList{"Support: Assembly"});

        // A set installed since is listed, ticked, the next time the dialog opens.
        f.window->ReinstallSet1->actions().at(0)->trigger(); // "Arsenal (0.0)"
        // Bushwacker appears; Atlas stays out because ISMech is still unticked.
        QCOMPARE(f.cardList(), (QStringList{"Bushwacker", "Support: Assembly"}));
        f.filter([&](FilterForm& form) {
            sets = itemsOf(form.SetFilter);
            // Item 0 is Arsenal, first in name order; unticking it removes Bushwacker.
            form.SetFilter->item(0)->setCheckState(Qt::Unchecked);
            form.BitBtn1->click();
        });
        QCOMPARE(sets, (QStringList{"Arsenal", "Custom", "Limited"}));
        QCOMPARE(f.cardList(), QStringList{"Support: Assembly"});
        QVERIFY(f.messages.isEmpty());
    }

    void controlsFollowTheirBoxesAndActivationStartsAfresh()
    {
        Fixture f;
        FilterForm& form = *f.window->filterForm();
        const CardFilter& filter = f.window->state().filter;
        form.show();

        // Typing after choosing And asks for And or Or again.
        QTest::keyClicks(form.KeywordEnterBox, "C3");
        form.AndCheck->click();
        QCOMPARE(filter.keywordMode, KeywordMode::And);
        QTest::keyClicks(form.KeywordEnterBox, ",ECM");
        // New typing clears both And and Or, and the filter's mode goes back to Neither.
        QVERIFY(!form.AndCheck->isChecked() && !form.OrCheck->isChecked());
        QCOMPARE(filter.keywordMode, KeywordMode::Neither);
        QCOMPARE(filter.keywords, std::string("C3,ECM"));
        QTest::keyClick(form.KeywordEnterBox, Qt::Key_Return);
        // Return goes into the keywords as "\r\n".
        QCOMPARE(filter.keywords, std::string("C3,ECM\r\n"));

        // The asset boxes follow "Asset providing cards" and keep their ticks.
        QVERIFY(!form.Assets->isEnabled());
        form.AssetCheckBox->click();
        QVERIFY(form.Assets->isEnabled());
        form.MunitionsCheck->click();
        form.AssetCheckBox->click();
        QVERIFY(!form.Assets->isEnabled());
        QVERIFY(filter.assetMode == false && filter.assets[std::size_t(Asset::Munitions)] == false);

        // A cost range is editable, in the window colour, only while its box is ticked.
        const QPalette standard = QApplication::palette();
        QVERIFY(!form.TacMin->isEnabled());
        // A disabled range uses the button colour as its base, and the window base colour once
        // enabled.
        QCOMPARE(form.TacMin->palette().color(QPalette::Base), standard.color(QPalette::Button));
        form.TacCostCheck->click();
        QVERIFY(form.TacMin->isEnabled() && form.TacMax->isEnabled());
        QCOMPARE(form.TacMax->palette().color(QPalette::Base), standard.color(QPalette::Base));
        form.TacMax->setValue(3);
        const CostRange tactics = filter.costs[std::size_t(CostKind::Tactics)];
        // Setting the maximum records the range as ticked, from 0 to 3.
        QVERIFY(tactics.ticked && tactics.min == 0 && tactics.max == 3);

        form.UncheckAll->click();
        // Uncheck All and Check All change every affiliation in the filter at once.
        QVERIFY(!filter.affiliations.isChecked("Generic") && !filter.affiliations.isChecked("ComStar"));
        form.CheckAll->click();
        QVERIFY(filter.affiliations.isChecked("Generic") && filter.affiliations.isChecked("ComStar"));

        // Shown again: the "Set" page in front, the keywords gone, everything else as it was.
        form.PageControl1->setCurrentWidget(form.CostSheet);
        form.hide();
        form.show();
        // Hidden and shown again, the dialog brings the Set page to the front and clears the
        // keywords, but the tactics range stays ticked and editable.
        QCOMPARE(form.PageControl1->currentWidget(), form.SetSheet);
        QVERIFY(form.KeywordEnterBox->toPlainText().isEmpty());
        QCOMPARE(filter.keywords, std::string());
        QVERIFY(form.TacCostCheck->isChecked() && form.TacMin->isEnabled());
        QVERIFY(!form.MunitionsCheck->isChecked());
        form.reject();
    }
};

QTEST_MAIN(FilterFormTest)
#include "filter_form_test.moc"
