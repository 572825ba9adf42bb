#include "qt/print_surface_qt.h"

#include "core/io/file_error.h"
#include "core/io/record_file.h"
#include "qt/cp1252.h"
#include "qt/paths.h"

#include <QFontMetrics>
#include <QPageLayout>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <cerrno>

namespace strakon {
namespace {

// Letter paper at a printer's resolution.
void setUpPdf(QPdfWriter& writer)
{
    writer.setPageSize(QPageSize(QPageSize::Letter));
    writer.setResolution(600);
    writer.setCreator("Strakon Deck Builder");
}

// A printer printing to a PDF file without a name cannot start, and Qt would leave it half begun
// for the rest of the run, refusing every later job and every change of its file: it is not begun
// at all. (A preview draws through another engine and needs no file.)
bool canStart(QPrinter& printer)
{
    return !(printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty()
             && printer.paintEngine()->type() == QPaintEngine::Pdf);
}

void substituteFaces()
{
    static const bool done = [] {
        QFont::insertSubstitution("Times New Roman", "Liberation Serif");
        QFont::insertSubstitution("MS Serif", "Liberation Serif");
        return true;
    }();
    (void)done;
}

} // namespace

QtPrintSurface::QtPrintSurface(QPrinter& printer, Jobs jobs) : printer_(&printer), jobs_(jobs)
{
    substituteFaces();
    setFont(font_);
}

QtPrintSurface::QtPrintSurface(std::function<QString(const std::string&)> fileForJob)
    : fileForJob_(std::move(fileForJob)), measure_(std::make_unique<QPdfWriter>(QString{}))
{
    setUpPdf(*measure_);
    substituteFaces();
    setFont(font_);
}

QtPrintSurface::~QtPrintSurface()
{
    jobs_ = Jobs::Separate; // the one document ends with the surface
    if (painter_)
        endJob();
}

QPagedPaintDevice* QtPrintSurface::device() const
{
    if (printer_)
        return printer_;
    if (pdf_)
        return pdf_.get();
    return measure_.get();
}

int QtPrintSurface::pageWidth() const
{
    return device()->width();
}

int QtPrintSurface::pageHeight() const
{
    return device()->height();
}

void QtPrintSurface::setFont(const PrintFont& font)
{
    font_ = font;
    qfont_ = QFont(QString::fromStdString(font.face));
    qfont_.setPointSize(font.points > 0 ? font.points : 1);
    qfont_.setBold(font.bold);
    qfont_.setItalic(font.italic);
    if (painter_)
        painter_->setFont(qfont_);
}

void QtPrintSurface::setPenWidth(int width)
{
    penWidth_ = width;
    applyTools();
}

void QtPrintSurface::setBrush(BrushStyle style)
{
    brush_ = style;
    applyTools();
}

void QtPrintSurface::applyTools()
{
    if (!painter_)
        return;
    QPen pen(Qt::black);
    pen.setWidth(penWidth_);
    painter_->setPen(pen);
    painter_->setBrush(brush_ == BrushStyle::Solid ? QBrush(Qt::white) : QBrush(Qt::NoBrush));
}

int QtPrintSurface::textWidth(const std::string& text)
{
    return QFontMetrics(qfont_, device()).horizontalAdvance(fromCp1252(text));
}

int QtPrintSurface::textHeight(const std::string&)
{
    return QFontMetrics(qfont_, device()).height();
}

void QtPrintSurface::text(int x, int y, const std::string& text)
{
    if (!painter_)
        return;
    const QFontMetrics m(qfont_, device());
    painter_->drawText(QPoint(x, y + m.ascent()), fromCp1252(text));
}

void QtPrintSurface::rectangle(int left, int top, int right, int bottom)
{
    if (painter_)
        painter_->drawRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
}

void QtPrintSurface::line(int x1, int y1, int x2, int y2)
{
    if (painter_)
        painter_->drawLine(x1, y1, x2, y2);
}

void QtPrintSurface::beginJob(const std::string& title)
{
    if (painter_ && jobs_ == Jobs::OneDocument) {
        device()->newPage();
        page_ = 1;
        return;
    }
    if (painter_)
        endJob();
    QString file;
    if (printer_) {
        if (!canStart(*printer_))
            throw PrinterError();
        printer_->setDocName(fromCp1252(title));
    } else {
        file = fileForJob_(title);
        // The file is made first, so that one that cannot be written is the file error it is;
        // a PDF writer would only leave its painter inactive and write nothing.
        RecordFile(pathOf(file), 1, RecordFile::Mode::Create).close();
        auto writer = std::make_unique<QPdfWriter>(file);
        setUpPdf(*writer);
        writer->setTitle(fromCp1252(title));
        pdf_ = std::move(writer);
    }
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(device())) {
        painter_.reset();
        if (!printer_)
            throw FileError(FileError::Kind::Io, pathOf(file), EIO);
        throw PrinterError();
    }
    if (!file.isEmpty())
        written_ << file;
    page_ = 1;
    painter_->setFont(qfont_);
    applyTools();
}

void QtPrintSurface::newPage()
{
    if (!painter_)
        return;
    device()->newPage();
    ++page_;
}

void QtPrintSurface::endJob()
{
    if (jobs_ == Jobs::OneDocument)
        return;
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
    pdf_.reset(); // closes the file
    page_ = 0;
}

} // namespace strakon
