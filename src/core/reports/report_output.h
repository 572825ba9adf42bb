#pragma once

// Where report text goes: a string for the tests, a file for the program. Text and HTML reports
// end every line with CR LF.

#include "core/io/record_file.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace strakon {

class ReportSink {
public:
    virtual ~ReportSink() = default;
    virtual void write(std::string_view piece) = 0;
    void line(std::string_view text)
    {
        write(text);
        write("\r\n");
    }
};

class StringSink : public ReportSink {
public:
    void write(std::string_view piece) override { text.append(piece); }
    std::string text;
};

// Creates (or empties) the file and writes each piece as it comes, so that a failure part way
// leaves what was written before it.
class FileSink : public ReportSink {
public:
    explicit FileSink(const std::string& path);
    void write(std::string_view piece) override;
    void close() { file_.close(); }

private:
    RecordFile file_;
};

// Writes a whole report file, replacing any file of that name.
void writeReportFile(const std::string& path, std::string_view text);

// Lines of a text file as a header or footer is copied: split at LF (a CR before it dropped); an
// empty file is one empty line, and a final line end adds no line. Failures throw FileError.
std::vector<std::string> readTextLines(const std::string& path);

// Copies a picture unless the target exists; any failure is ignored.
void copyPictureIfAbsent(const std::string& source, const std::string& target);

// What an HTML page needs besides its own text: the lines of its header and footer files, and
// copying a picture (full path) beside the page under a plain file name.
struct PageFiles {
    std::function<std::vector<std::string>(const std::string& path)> readLines;
    std::function<void(const std::string& source, const std::string& name)> copyBeside;
};
// The real ones for a page written to `pagePath`.
PageFiles pageFilesBeside(const std::string& pagePath);

// Splits at every CR LF; an empty text is one empty line.
std::vector<std::string> splitCrLf(const std::string& text);

} // namespace strakon
