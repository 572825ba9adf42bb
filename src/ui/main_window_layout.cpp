// The main window's size: the work area laid out for the room it has, and the window's place kept
// from one run to the next.

#include "ui/main_window.h"

#include "core/app/window_place.h"
#include "core/io/file_error.h"
#include "ui/card_view.h"
#include "ui/pages.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QTabWidget>

#include <algorithm>

namespace strakon {
namespace {

// What the work area holds at the window's least size.
constexpr int kCardFrameRadius = 10;
constexpr QRect kPages(228, 4, 400, 372);
constexpr int kPagesGap = 4; // between the card's frame and the pages

// The card and its frame take the extra height, keeping their proportions, up to three times
// their size, and at most half of the extra width: the pages keep the rest.
double cardScale(QSize extra)
{
    const int frameWidth = kCardWidth + 2 * kCardFrameWidth, frameHeight = kCardHeight + 2 * kCardFrameWidth;
    const double byHeight = double(frameHeight + extra.height()) / frameHeight;
    const double byWidth = (frameWidth + extra.width() / 2.0) / frameWidth;
    return std::max(1.0, std::min({kLargestCardScale, byHeight, byWidth}));
}

ScreenBox boxOf(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

} // namespace

void MainWindow::layOutWorkArea()
{
    const QSize extra = (workArea_->size() - workArea_->minimumSize()).expandedTo(QSize(0, 0));
    const double scale = cardScale(extra);
    const int frameWidth = qRound(kCardFrameWidth * scale);
    const QRect card(kCardFrame + QPoint(frameWidth, frameWidth),
                     QSize(qRound(kCardWidth * scale), qRound(kCardHeight * scale)));
    const QRect frame = card.adjusted(-frameWidth, -frameWidth, frameWidth, frameWidth);
    Shape2->setGeometry(frame);
    const QString frameStyle =
        QString("QFrame { background: black; border-radius: %1px; }").arg(qRound(kCardFrameRadius * scale));
    if (Shape2->styleSheet() != frameStyle)
        Shape2->setStyleSheet(frameStyle);
    PaintBox1->setGeometry(card);
    placeCardText(Memo3, cardText_, card);

    const int pagesLeft = frame.x() + frame.width() + kPagesGap;
    PageControl1->setGeometry(kPages.adjusted(pagesLeft - kPages.x(), 0, extra.width(), extra.height()));
    const QSize pageExtra(PageControl1->width() - kPages.width(), extra.height());
    for (Page* page : std::initializer_list<Page*>{TabSheet1, TabSheet2, TabSheet3, TabSheet4, TabSheet5})
        page->layOut(pageExtra);
}

// A window at its least height keeps to it when that changes: when the status bar needs fewer
// rows, or the menu bar takes the program's font.
void MainWindow::keepLeastHeight()
{
    const int least = minimumHeight();
    if (least < leastHeight_ && height() == leastHeight_ && windowState() == Qt::WindowNoState)
        resize(width(), least);
    leastHeight_ = least;
}

void MainWindow::openAtKeptPlace()
{
    std::vector<ScreenBox> screens;
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        screens.push_back(boxOf(primary->availableGeometry()));
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen())
            screens.push_back(boxOf(screen->availableGeometry()));
    layout()->activate();
    const QSize least = minimumSize();
    leastHeight_ = least.height();
    const WindowPlace place =
        openingPlace(readWindowPlace(state_.folders), least.width(), least.height(), screens);
    setGeometry(place.box.left, place.box.top, place.box.width, place.box.height);
    if (place.maximised)
        setWindowState(Qt::WindowMaximized);
}

void MainWindow::keepPlace()
{
    const QRect normal = normalGeometry();
    try {
        writeWindowPlace(state_.folders, {boxOf(normal), isMaximized()});
    } catch (const FileError&) {
        // A program folder that cannot be written only opens the window where it did the first time.
    }
}

} // namespace strakon
