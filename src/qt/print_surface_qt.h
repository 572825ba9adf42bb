#pragma once

#include "core/reports/print_surface.h"

#include <QFont>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <stdexcept>

class QPagedPaintDevice;
class QPainter;
class QPdfWriter;
class QPrinter;

namespace strakon {

inline constexpr const char* kPrinterNotStartedMessage = "     The printer could not be started.";

// A print job the printer would not start (no printer, or one that refused the job).
class PrinterError : public std::runtime_error {
public:
    PrinterError() : std::runtime_error(kPrinterNotStartedMessage) {}
};

// Prints on a QPrinter, or writes each job to its own PDF file, with QPainter. Page size and
// measures are in the device's units; point sizes follow the device's resolution.
class QtPrintSurface : public PrintSurface {
public:
    // Each job is printed on `printer`, which outlives the surface. As one document, the jobs
    // follow each other page by page in a single print (a preview of a run of jobs).
    enum class Jobs { Separate, OneDocument };
    explicit QtPrintSurface(QPrinter& printer, Jobs jobs = Jobs::Separate);
    // Each job becomes a PDF file whose path `fileForJob` gives from the job's title.
    explicit QtPrintSurface(std::function<QString(const std::string& title)> fileForJob);
    ~QtPrintSurface() override;

    int pageWidth() const override;
    int pageHeight() const override;
    void setFont(const PrintFont& font) override;
    PrintFont font() const override { return font_; }
    void setPenWidth(int width) override;
    void setBrush(BrushStyle style) override;
    int textWidth(const std::string& text) override;
    int textHeight(const std::string& text) override;
    void text(int x, int y, const std::string& text) override;
    void rectangle(int left, int top, int right, int bottom) override;
    void line(int x1, int y1, int x2, int y2) override;
    // Throws PrinterError when the printer does not start, FileError when the PDF file cannot be
    // written; nothing of the job is drawn then.
    void beginJob(const std::string& title) override;
    void newPage() override;
    void endJob() override;
    int pageNumber() const override { return page_; }

    // The files written so far (PDF surfaces only).
    const QStringList& writtenFiles() const { return written_; }

private:
    QPagedPaintDevice* device() const;
    void applyTools();

    QPrinter* printer_ = nullptr;
    Jobs jobs_ = Jobs::Separate;
    std::function<QString(const std::string&)> fileForJob_;
    std::unique_ptr<QPagedPaintDevice> pdf_;
    std::unique_ptr<QPdfWriter> measure_; // the page of a PDF job before it starts
    std::unique_ptr<QPainter> painter_;
    PrintFont font_{"Times New Roman", 10, false, false};
    QFont qfont_;
    int penWidth_ = 1;
    BrushStyle brush_ = BrushStyle::Solid;
    int page_ = 0;
    QStringList written_;
};

} // namespace strakon
