/*
 * Places, sizes and fills the card-text memo. CardText::take moves a painted card's memo place
 * from work-area coordinates into the card's own coordinates. It also decides the scroll bar by
 * counting wrapped lines at the card's own size. placeCardText scales that place, the font and the
 * margin to the width at which the card is shown. fillCardText sets the lines and the chosen
 * scroll bar.
 */
#include "ui/card_text.h"

#include "qt/cp1252.h"

#include <QPlainTextEdit>
#include <QTextLayout>

#include <algorithm>

namespace strakon {
namespace {

constexpr int kFontPixels = 9;
constexpr qreal kMargin = 4; // the text's margin inside the memo

QFont cardTextFont(qreal scale)
{
    QFont font("Times New Roman");
    // At least 1 pixel: a scale of 0.05 rounds 0.45 down to 0, which becomes 1.
    font.setPixelSize(std::max(1, qRound(kFontPixels * scale)));
    return font;
}

// The lines the memo shows for `lines` wrapped at `width`.
int wrappedLineCount(const QFont& font, const QStringList& lines, int width)
{
    int count = 0;
    for (const QString& line : lines) {
        QTextLayout layout(line, font);
        layout.beginLayout();
        int inLine = 0;
        for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
            l.setLineWidth(width);
            ++inLine;
        }
        layout.endLayout();
        // An empty line still takes one line in the memo.
        count += std::max(1, inLine);
    }
    return count;
}

} // namespace

void CardText::take(const MemoPlacement& memo)
{
    if (memo.placed) {
        // The memo's place is given in the coordinates of the card's panel.
        const QPoint card = kCardFrame + QPoint(kCardFrameWidth, kCardFrameWidth);
        place = QRect(memo.left - card.x(), memo.top - card.y(), memo.width, memo.height);
        placed = true;
    }
    lines.clear();
    for (const std::string& line : memo.lines)
        lines << fromCp1252(line);
    // Counted as the card shows at its own size, so that a larger card keeps its scroll bar.
    const int shown = wrappedLineCount(cardTextFont(1), lines, place.width() - 2 * int(kMargin));
    // The scroll bar is decided here, once, from the line count, and not from what the memo shows
    // later.
    scrollBar = shown >= memo.scrollBarFromLines;
}

QPlainTextEdit* makeCardTextMemo(QWidget* parent)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setReadOnly(true);
    memo->setFrameStyle(QFrame::NoFrame);
    memo->setFocusPolicy(Qt::NoFocus);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setFont(cardTextFont(1));
    QPalette silver = memo->palette();
    silver.setColor(QPalette::Base, QColor(192, 192, 192));
    memo->setPalette(silver);
    memo->hide();
    return memo;
}

void placeCardText(QPlainTextEdit* memo, const CardText& text, const QRect& card)
{
    // A card shown at twice its width doubles the place, (43, 182, 151, 92) becoming (86, 364,
    // 302, 184), which is then offset by the card's corner.
    const qreal scale = card.width() / qreal(kCardWidth);
    const QRect& p = text.place;
    memo->setGeometry(card.x() + qRound(p.x() * scale), card.y() + qRound(p.y() * scale), qRound(p.width() * scale),
                      qRound(p.height() * scale));
    const QFont font = cardTextFont(scale);
    // The font and margin are reset only when the scale changed. The margin scales with the font
    // so that the text wraps as it does on the card.
    if (memo->font() != font) {
        memo->setFont(font);
        memo->document()->setDocumentMargin(kMargin * scale);
    }
    // The memo stays hidden until a card has given it a place.
    memo->setVisible(text.placed);
}

void fillCardText(QPlainTextEdit* memo, const CardText& text)
{
    memo->setPlainText(text.lines.join("\n"));
    memo->setVerticalScrollBarPolicy(text.scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

} // namespace strakon
