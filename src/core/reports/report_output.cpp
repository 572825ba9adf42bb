#include "core/reports/report_output.h"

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

FileSink::FileSink(const std::string& path) : file_(path, 1, RecordFile::Mode::Create) {}

void FileSink::write(std::string_view piece)
{
    if (!piece.empty())
        file_.writeMany(file_.count(), bytesOf(piece));
}

void writeReportFile(const std::string& path, std::string_view text)
{
    FileSink sink(path);
    sink.write(text);
    sink.close();
}

static std::string readWhole(const std::string& path)
{
    const RecordFile file(path, 1, RecordFile::Mode::Read);
    std::string text(std::size_t(file.count()), '\0');
    if (!text.empty())
        file.readMany(0, file.count(), {reinterpret_cast<std::uint8_t*>(text.data()), text.size()});
    return text;
}

std::vector<std::string> readTextLines(const std::string& path)
{
    const std::string text = readWhole(path);
    std::vector<std::string> lines;
    std::size_t start = 0;
    do {
        std::size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (end != std::string::npos && !line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        start = end == std::string::npos ? text.size() : end + 1;
    } while (start < text.size());
    return lines;
}

void copyPictureIfAbsent(const std::string& source, const std::string& target)
{
    if (fileExists(target))
        return;
    try {
        const std::string bytes = readWhole(source);
        if (fileExists(target)) // appeared meanwhile: still never replaced
            return;
        writeReportFile(target, bytes);
    } catch (const FileError&) {
    }
}

PageFiles pageFilesBeside(const std::string& pagePath)
{
    const std::string folder = folderOf(pagePath);
    return {
        readTextLines,
        [folder](const std::string& source, const std::string& name) {
            copyPictureIfAbsent(source, joinPath(folder, name));
        },
    };
}

std::vector<std::string> splitCrLf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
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
