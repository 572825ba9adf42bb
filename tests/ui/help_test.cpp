// The guide: F1 and Help > Contents in the main window, and the guide's own pages.

#include "qt/paths.h"
#include "ui/help_window.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QUrl>

using namespace strakon;
using test::WindowFixture;

namespace {

// The guide as the build lays it out beside the program, and as the repository holds it.
const QString kShippedGuide = STRAKON_SHIPPED_HELP_DIR;
// The link check reads this repository copy of the guide, while the window tests point the help
// folder at the shipped copy through pathOf.
const QString kGuideSources = STRAKON_HELP_SOURCE_DIR;

// The anchors and the links of a page, as the help window's browser reads them.
struct PageLinks {
    // Every anchor name found on the page; a name given twice is kept once.
    QSet<QString> anchors;
    // The href of each link in document order, duplicates kept.
    QStringList links;
};

// Walks every fragment of every block. Each fragment's anchor names go into the set, and its href
// is kept only when the fragment is an anchor with a non-empty target, so a named anchor without a
// target adds nothing to the links.
PageLinks linksOf(const QTextDocument& page)
{
    PageLinks found;
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            for (const QString& name : format.anchorNames())
                found.anchors.insert(name);
            if (format.isAnchor() && !format.anchorHref().isEmpty())
                found.links << format.anchorHref();
        }
    return found;
}

// A page that cannot be opened gives empty anchors and links, so links into it that name a section
// count as broken.
PageLinks linksOfFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QTextDocument page;
    // The file's bytes are read as UTF-8 before being parsed as HTML.
    page.setHtml(QString::fromUtf8(file.readAll()));
    return linksOf(page);
}

// One set with one card, so the started window has something in its lists.
struct Fixture : WindowFixture {
    Fixture() { dir.writeSet("Limited", {test::card("Atlas", "ISMech")}); }
};

} // namespace

class HelpTest : public QObject {
    Q_OBJECT

private slots:
    // Tab i is paired with cases[i]. The tab's caption is compared first, so a reordered tab fails
    // before its F1 is checked.
    void f1OnEachPageOpensTheGuideAtThatPagesSection()
    {
        Fixture f;
        MainWindow& w = f.started();
        w.helpFolder = pathOf(kShippedGuide);
        const struct {
            const char* page;
            const char* file;
            const char* section;
        } cases[] = {
            {"Construction", "building.html", "construction"},  {"Statistics", "building.html", "statistics"},
            {"Information", "building.html", "information"},    {"Set Tracking", "collections.html", "set-tracking"},
            {"Trades", "collections.html", "trades"},
        };
        for (int i = 0; i < w.PageControl1->count(); ++i) {
            const auto& c = cases[i];
            QCOMPARE(w.PageControl1->tabText(i), QString(c.page));
            w.PageControl1->setCurrentIndex(i);
            // The F1 press goes to the window, so the window must be active first; the case stops
            // if it could not be made active.
            QVERIFY(f.activate());
            QTest::keyClick(&w, Qt::Key_F1);
            HelpWindow* help = w.helpWindow();
            QVERIFY(help && help->isVisible());
            const QUrl shown = help->Browser->source();
            QCOMPARE(shown.fileName(), QString(c.file));
            QCOMPARE(shown.fragment(), QString(c.section));
            // The section must be a real anchor of the loaded page, not only the fragment of the
            // URL.
            QVERIFY2(linksOf(*help->Browser->document()).anchors.contains(c.section), c.section);
        }
        // Across all pages no error was reported.
        QVERIFY(f.messages.isEmpty());
    }

    // Only the primary shortcut of each action is compared, so exactly one action, "&Contents",
    // may have F1.
    void contentsIsTheOnlyF1OfTheWindowAndItsLinksAreFollowedInside()
    {
        Fixture f;
        MainWindow& w = f.started();
        w.helpFolder = pathOf(kShippedGuide);
        QStringList onF1;
        for (const QAction* a : w.findChildren<QAction*>())
            if (a->shortcut() == QKeySequence(Qt::Key_F1))
                onF1 << a->text();
        QCOMPARE(onF1, QStringList{"&Contents"});

        w.Contents1Click();
        HelpWindow* help = w.helpWindow();
        help->ContentsButton->click();
        QCOMPARE(help->Browser->source().fileName(), QString("index.html"));
        QCOMPARE(help->windowTitle(), QString("Deck Builder Help - Contents"));
        // A link followed inside the browser is a relative URL resolved against the page shown.
        help->Browser->setSource(help->Browser->source().resolved(QUrl("rules.html#limits")));
        QCOMPARE(help->Browser->source().fileName(), QString("rules.html"));
        QVERIFY(help->BackButton->isEnabled());
        help->BackButton->click();
        QCOMPARE(help->Browser->source().fileName(), QString("index.html"));
    }

    // The fixture writes no help folder under the program folder, so the guide is missing.
    void aMissingGuideIsToldAndNoWindowOpens()
    {
        Fixture f;
        MainWindow& w = f.started();
        w.helpFolder = f.dir.folders().program / "help";
        w.Contents1Click();
        QCOMPARE(f.messages.size(), 1);
        QVERIFY(f.messages.front().startsWith("File not found: " + shownPath(w.helpFolder) + "/building.html"));
        // The help window object still exists but is never shown.
        QVERIFY(!w.helpWindow()->isVisible());
    }

    void everyLinkOfTheGuideLeadsToAPageAndSectionThatExist()
    {
        const QDir guide(kGuideSources);
        // Only files, sorted by name.
        const QStringList pages = guide.entryList({"*.html"}, QDir::Files, QDir::Name);
        QVERIFY(pages.contains(kHelpContents));
        QMap<QString, PageLinks> links;
        for (const QString& page : pages)
            links[page] = linksOfFile(guide.filePath(page));
        QStringList broken;
        int followed = 0;
        for (const QString& page : pages)
            for (const QString& link : links[page].links) {
                const QUrl url(link);
                // A link with no path, such as "#limits", points to a section of its own page.
                const QString target = url.path().isEmpty() ? page : url.path();
                // A link is fine only with no scheme, a target among the guide's pages and, if it
                // has a fragment, that fragment among the target's anchors.
                const bool fine = url.scheme().isEmpty() && links.contains(target)
                    && (!url.hasFragment() || links[target].anchors.contains(url.fragment()));
                if (!fine)
                    broken << page + " -> " + link;
                ++followed;
            }
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join("; ")));
        // Guards against a check that passed because it followed no links at all.
        QVERIFY(followed > 0);
        // Every page of the guide can be reached from its contents.
        QSet<QString> linked;
        // Only the page part of each contents link counts; fragments are dropped.
        for (const QString& link : links[kHelpContents].links)
            linked.insert(QUrl(link).path());
        for (const QString& page : pages)
            QVERIFY2(page == kHelpContents || linked.contains(page), qPrintable(page));
    }
};

QTEST_MAIN(HelpTest)
#include "help_test.moc"
