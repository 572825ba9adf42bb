/*
 * Delivers report text to files and splits text into lines. FileSink appends each piece to a
 * record file of one-byte records, so its record count is the number of bytes written so far;
 * writeReportFile runs one sink over a whole text. pageFilesBeside gives an HTML page a reader for
 * its header and footer lines and a picture copier aimed at the page's folder.
 */
#include "core/reports/report_output.h"

#include "core/app/html_style_record.h"
#include "core/io/file_error.h"
#include "core/io/file_system.h"

#include <cstdint>

namespace strakon {

namespace {

ConstByteSpan bytesOf(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

} // namespace

// A record size of 1 makes count() the file's length in bytes, so writing at count() appends.
FileSink::FileSink(const Path& path) : file_(path, 1, RecordFile::Mode::Create) {}

void FileSink::write(std::string_view piece)
{
    if (!piece.empty())
        file_.writeMany(file_.count(), bytesOf(piece));
}

void writeReportFile(const Path& path, std::string_view text)
{
    FileSink sink(path);
    sink.write(text);
    sink.close();
}

// Header, footer and pictures are small; anything far larger is no such file.
constexpr std::int64_t kMaxPageFileBytes = std::int64_t(64) << 20;

std::vector<std::string> readTextLines(const Path& path)
{
    const std::vector<std::uint8_t> bytes = readWholeFile(path, kMaxPageFileBytes);
    const std::string text(bytes.begin(), bytes.end());
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Example: "a\r\nb\n" gives "a" and "b"; the final LF moves start to the end, so no empty line
    // follows, while an empty text still runs the body once and yields one empty line.
    do {
        std::size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // A CR is dropped only before a LF; a CR ending an unterminated last line stays.
        if (end != std::string::npos && !line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        start = end == std::string::npos ? text.size() : end + 1;
    } while (start < text.size());
    return lines;
}

void copyPictureIfAbsent(const Path& source, const Path& target)
{
    try {
        // Only FileError is swallowed; other exceptions still propagate.
        copyFileIfAbsent(source, target, kMaxPageFileBytes);
    } catch (const FileError&) {
    }
}

PageFiles pageFilesBeside(const Path& pagePath, const Folders& folders)
{
    const Path folder = pagePath.folder();
    return {
        [folders](const std::string& stored) { return readTextLines(storedFile(stored, folders)); },
        [folder, folders](const std::string& stored, const std::string& name) {
            copyPictureIfAbsent(storedFile(stored, folders), folder / Path::fromText(name));
        },
    };
}

std::vector<std::string> splitCrLf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        // Unlike readTextLines, a trailing CR LF yields a final empty line and a lone LF does not
        // split: "a\r\n" gives "a" and "".
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            return lines;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
}

} // namespace strakon
