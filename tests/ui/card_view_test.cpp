// The simulated card painted at the size it is shown and at the screen's pixels per point, and the
// card shown large. Run at one and at two pixels per point.

#include "support/program_folder.h"
#include "ui/card_view.h"
#include "ui/drag_list.h"
#include "ui/large_card_view.h"
#include "ui/pages.h"
#include "window_fixture.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>

using namespace strakon;
using test::card;
using test::WindowFixture;

namespace {

struct Fixture : WindowFixture {
    Fixture()
    {
        CardRecord atlas = card("Atlas", "ISMech");
        atlas.Flavor[0] = "Walks where it likes.";
        CardRecord zeus = card("Zeus", "ISMech");
        zeus.Flavor[0] = "Thunder.";
        dir.writeSet("Limited", {atlas, zeus});
    }
};

// A BattleMech's art area, black but for the stars when the card has no picture.
constexpr QRect kArt(45, 23, 147, 180);

// The card pixels of the art area of `painted`, read in the middle of each, as in `reference`.
void expectSameStars(const QImage& reference, const QImage& painted)
{
    const double sx = painted.width() / double(reference.width()), sy = painted.height() / double(reference.height());
    int stars = 0;
    for (int y = kArt.top(); y <= kArt.bottom(); ++y)
        for (int x = kArt.left(); x <= kArt.right(); ++x) {
            const QRgb expected = reference.pixel(int((x + 0.5) * reference.devicePixelRatio()),
                                                  int((y + 0.5) * reference.devicePixelRatio()));
            const QRgb at = painted.pixel(int((x + 0.5) * sx * reference.devicePixelRatio()),
                                          int((y + 0.5) * sy * reference.devicePixelRatio()));
            QCOMPARE(at, expected);
            stars += expected == qRgb(255, 255, 255);
        }
    QVERIFY(stars > 0);
}

// Equal but for the rounding of a scaled rectangle.
bool nearlyEqual(const QRect& a, const QRect& b)
{
    return std::abs(a.x() - b.x()) <= 1 && std::abs(a.y() - b.y()) <= 1 && std::abs(a.width() - b.width()) <= 1
        && std::abs(a.height() - b.height()) <= 1;
}

QSize pixelsOf(const QWidget* widget) { return (QSizeF(widget->size()) * widget->devicePixelRatioF()).toSize(); }

} // namespace

class CardViewTest : public QObject {
    Q_OBJECT

private slots:
    void theCardIsPaintedAtTheSizeItIsShownAndKeepsItsStars()
    {
        Fixture f;
        MainWindow& w = f.started();
        QCOMPARE(w.PaintBox1->size(), QSize(198, 289));
        const QImage least = w.PaintBox1->image();
        QCOMPARE(least.size(), pixelsOf(w.PaintBox1));
        QCOMPARE(least.devicePixelRatio(), w.PaintBox1->devicePixelRatioF());

        w.resize(w.size() + QSize(400, 300));
        QTRY_VERIFY(w.PaintBox1->height() > 289);
        const QImage larger = w.PaintBox1->image();
        QCOMPARE(larger.size(), pixelsOf(w.PaintBox1));
        expectSameStars(least, larger);
    }

    void aDoubleClickOrF3ShowsTheCardLarge()
    {
        Fixture f;
        MainWindow& w = f.started();
        QTest::mouseDClick(w.PaintBox1, Qt::LeftButton);
        LargeCardView* large = w.largeCard();
        QVERIFY(large && large->isVisible());

        // As large as the screen allows, three times at the most, painted at that size.
        const double scale = large->scale();
        const QRect screen = w.screen()->availableGeometry();
        QVERIFY2(scale >= 1 && scale <= 3, qPrintable(QString::number(scale)));
        QVERIFY(large->width() <= screen.width() && large->height() <= screen.height());
        QVERIFY(qFuzzyCompare(scale, 3.0) || large->height() >= screen.height() - 50
                || large->width() >= screen.width() - 18);
        QCOMPARE(large->view->height(), qRound(289 * scale));
        QCOMPARE(large->view->image().size(), pixelsOf(large->view));
        expectSameStars(w.PaintBox1->image(), large->view->image());
        // The card's text over it, at the same scale.
        QCOMPARE(large->memo->toPlainText(), QString("Walks where it likes."));
        const QRect memo(large->view->pos() + QPoint(qRound(43 * scale), qRound(233 * scale)),
                         QSize(qRound(151 * scale), qRound(40 * scale)));
        QVERIFY(std::abs(large->memo->font().pixelSize() - 9 * scale) <= 1);
        QVERIFY(nearlyEqual(large->memo->geometry(), memo));
        QCOMPARE(large->windowTitle(), QString("Atlas"));

        QTest::keyClick(large, Qt::Key_Escape);
        QVERIFY(!large->isVisible());

        QApplication::setActiveWindow(&w); // the window's shortcuts act in the active window
        QTest::keyClick(&w, Qt::Key_F3);
        QVERIFY(large->isVisible());
        // It follows the card shown.
        w.TabSheet1->CardListBox->setCurrentRow(1);
        QCOMPARE(large->windowTitle(), QString("Zeus"));
        QCOMPARE(large->memo->toPlainText(), QString("Thunder."));
    }
};

QTEST_MAIN(CardViewTest)
#include "card_view_test.moc"
