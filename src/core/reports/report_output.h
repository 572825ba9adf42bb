#pragma once

// Where report text goes: a string for the tests, a file for the program. Text and HTML reports
// end every line with CR LF.

#include "core/app/folders.h"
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
    explicit FileSink(const Path& path);
    void write(std::string_view piece) override;
    void close() { file_.close(); }

private:
    RecordFile file_;
};

// Writes a whole report file, replacing any file of that name.
void writeReportFile(const Path& path, std::string_view text);

// Lines of a text file as a header or footer is copied: split at LF (a CR before it dropped); an
// empty file is one empty line, and a final line end adds no line. Failures throw FileError.
std::vector<std::string> readTextLines(const Path& path);

// Copies a picture unless the target exists; any failure is ignored. The copy is written whole
// under a temporary name first, so a failed copy leaves no file (a later export tries again).
void copyPictureIfAbsent(const Path& source, const Path& target);

// What an HTML page needs besides its own text: the lines of its header and footer files, and
// copying a picture beside the page under a plain file name. Files are named as the HTML style
// stores them: a full path, or a bare name of a shipped file.
struct PageFiles {
    std::function<std::vector<std::string>(const std::string& stored)> readLines;
    std::function<void(const std::string& stored, const std::string& name)> copyBeside;
};
// The real ones for a page written to `pagePath`.
PageFiles pageFilesBeside(const Path& pagePath, const Folders& folders);

// Splits at every CR LF; an empty text is one empty line.
std::vector<std::string> splitCrLf(const std::string& text);

} // namespace strakon
