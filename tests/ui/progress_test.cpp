// Long work shows its progress in the progress window (or the dialog's own gauge) and lets the
// windows repaint on the way: the rebuild, the card filter's refill, the set and trade reports,
// the custom card merge and installation.

#include "core/app/preferences.h"
#include "core/catalogue/card_list.h"
#include "core/catalogue/custom_cards.h"
#include "core/catalogue/custom_install.h"
#include "core/catalogue/set_install.h"
#include "core/collection/trade_log.h"
#include "core/reports/set_report_run.h"
#include "core/reports/trade_printout.h"
#include "support/recording_surface.h"
#include "ui/custom_card_merge_form.h"
#include "ui/filter_form.h"
#include "ui/filter_gauge_form.h"
#include "ui/pages.h"
#include "ui/print_set_form.h"
#include "ui/print_trade_form.h"

#include <QComboBox>
#include <QListWidget>
#include <QProgressBar>
#include <QTest>
#include <QTimer>

#include "window_fixture.h"

using namespace strakon;
using test::card;
using test::collected;
using test::delineator;
using test::WindowFixture;

namespace {

// Two sets, a user tracking one of them, and trades with two partners.
struct Fixture : WindowFixture {
    // Alice tracks only Alpha. The three trades have two distinct partners, because Ann appears
    // twice. The appendTrade results are not checked here.
    Fixture()
    {
        dir.writeSet("Limited", {card("Atlas", "ISMech"), card("Banshee", "ISMech"), card("Zeus", "Mission")});
        dir.writeSet("Alpha", {card("A1"), card("A2")});
        dir.writeUserFile("alice", {delineator("Alpha", 2), collected("A1", "Alpha", true), collected("A2", "Alpha")});
        for (const char* first : {"Ann", "Bo", "Ann"})
            appendTrade(dir.folders(), {"alice", "", first, "1 Mar 1998", "", "", "Atlas", "Nova"}, TradeAnswer::None);
    }
};

// What the progress window showed while `work` ran.
struct Shown {
    // The titles the progress window took during the work, in order, together with the steps and
    // repaints counted over the same span.
    QStringList titles;
    std::int64_t steps;
    int repaints;
};

// The form's counters run for its whole life, so a snapshot is taken before work and only the
// differences are returned. mid drops every title shown earlier.
Shown progressWindowDuring(MainWindow& w, const std::function<void()>& work)
{
    const FilterGaugeForm& gauge = *w.filterGaugeForm();
    const qsizetype titles = gauge.titlesShown().size();
    const std::int64_t steps = gauge.stepsTaken();
    const int repaints = gauge.pacer().repaints();
    work();
    return {gauge.titlesShown().mid(titles), gauge.stepsTaken() - steps, gauge.pacer().repaints() - repaints};
}

} // namespace

class ProgressTest : public QObject {
    Q_OBJECT

private slots:
    void theRebuildAtStartUp()
    {
        Fixture f;
        writeSettingsFile(f.dir.folders(), SettingsRecord::defaults());
        f.dir.writeIndex("2.00d", {}); // an older index is built again
        // The window is built by hand rather than through started(), so that FormShow, where the
        // rebuild happens, runs inside the measurement.
        f.window = std::make_unique<MainWindow>(f.dir.folders());
        f.window->show();
        const Shown shown = progressWindowDuring(*f.window, [&] { f.window->FormShow(); });
        QCOMPARE(shown.titles, (QStringList{kRebuildingTitle, kFillingCardListTitle}));
        // The seven records of the two set files, then the five cards of the index.
        QCOMPARE(shown.steps, std::int64_t(7 + 5));
        QVERIFY(shown.repaints >= 2);
        // The progress window hides again once the work is done.
        QVERIFY(!f.window->filterGaugeForm()->isVisible());
    }

    void theFiltersRefill()
    {
        Fixture f;
        MainWindow& w = f.started();
        const Shown shown = progressWindowDuring(w, [&] {
            // The filter dialog is accepted as soon as it runs modal. Using the form as the
            // timer's context object ties the call to it.
            QTimer::singleShot(0, w.filterForm(), [&w] { w.filterForm()->accept(); });
            w.FilterButtonClick();
        });
        QCOMPARE(shown.titles, QStringList{kFillingCardListTitle});
        QCOMPARE(shown.steps, std::int64_t(3)); // the first start installed Limited alone
        QVERIFY(shown.repaints >= 1);
    }

    void theSetReportsOfEverySet()
    {
        Fixture f;
        MainWindow& w = f.started();
        PrintSetForm* form = w.printSetForm();
        DialogSeam::answers.push_back(QDialog::Rejected);
        w.PrintSet1Click();
        test::RecordingSurface printer(1800, 2200);
        form->printerOverride = &printer;
        // Baselines are taken from the dialog's own gauge, which the set reports use instead of
        // the progress window.
        const std::int64_t steps = form->progress().stepsTaken();
        const int repaints = form->progress().pacer().repaints();
        form->BitBtn1Click(); // "All Sets", "All Reports"
        QCOMPARE(printer.jobs.size(), std::size_t(9));
        // The progress steps taken equal the gauge's value, so each gauge step is one progress
        // step.
        QCOMPARE(form->progress().stepsTaken() - steps, std::int64_t(form->Gauge1->value()));
        QVERIFY(form->Gauge1->value() > 0);
        QVERIFY(form->Gauge1->value() <= form->Gauge1->maximum());
        QVERIFY(form->progress().pacer().repaints() > repaints);
    }

    void theTradeReports()
    {
        Fixture f;
        MainWindow& w = f.started();
        PrintTradeForm* form = w.printTradeForm();
        DialogSeam::answers.push_back(QDialog::Rejected);
        w.PrintTrades1Click();
        test::RecordingSurface printer(1000, 1400);
        form->printerOverride = &printer;
        const Shown printed = progressWindowDuring(w, [&] { form->BitBtn1Click(); });
        QCOMPARE(printed.titles, QStringList{kTradeReportJob});
        // Three steps, matching the three trades in the log rather than the two partners.
        QCOMPARE(printed.steps, std::int64_t(3));

        form->SendToList->setCurrentIndex(1); // "ASCII File"
        // The save dialog for the text file is accepted, so the text is written and counted.
        DialogSeam::answers.push_back(QDialog::Accepted);
        const Shown written = progressWindowDuring(w, [&] { form->BitBtn1Click(); });
        QCOMPARE(written.titles, QStringList{kTradeReportJob});
        QCOMPARE(written.steps, std::int64_t(3));
        QVERIFY(printed.repaints >= 1 && written.repaints >= 1);
    }

    void theCustomCardMergeAndInstallation()
    {
        Fixture f;
        MainWindow& w = f.started();
        // A custom card file in the program folder holding one card of set "Custom".
        CustomCardFile mine(f.dir.programFile("mine.dbc"));
        mine.ensureExists();
        CardRecord archer = card("Archer", "Vehicle");
        archer.SetName = "Custom";
        mine.add(archer);
        CustomCardMergeForm& merge = *w.customCardMergeForm();
        merge.FormShow();
        // The first entry of the file list is selected so that the merge has a file to read.
        merge.FileListBox1->item(0)->setSelected(true);

        const Shown merged = progressWindowDuring(w, [&] { merge.BitBtn1Click(); });
        QCOMPARE(merged.titles, QStringList{kMergingCustomTitle});
        QCOMPARE(merged.steps, std::int64_t(1 + 3)); // the card, then the index's three cards
        const Shown installed = progressWindowDuring(w, [&] { w.Install1Click(); });
        QCOMPARE(installed.titles, (QStringList{kInstallingCustomTitle, kFillingCardListTitle}));
        // Only a lower bound is checked here, because the count covers both the installation and
        // the refill of the card list.
        QVERIFY(installed.steps >= 6);
        QVERIFY(merged.repaints >= 1 && installed.repaints >= 2);
        QVERIFY(f.messages.isEmpty());
    }
};

QTEST_MAIN(ProgressTest)
#include "progress_test.moc"
