/*
 * Reads and writes "settings.mbs" and "html.mbs" in the program folder. A read returns nothing
 * when the file is absent. Settings are written under a temporary name through SettingsFileWrite
 * and take their place at commit. readSettingsFile rewrites a file of the older size or of another
 * version once it has decoded it.
 */
#include "core/app/preferences.h"

#include "core/io/file_error.h"
#include "core/io/file_system.h"

namespace strakon {

std::optional<SettingsRecord> readSettingsFile(const Folders& folders)
{
    const Path path = folders.program / kSettingsFile;
    if (!fileExists(path))
        return std::nullopt;
    SettingsRecord settings;
    // The readers live in the inner block so they are gone before writeSettingsFile replaces the
    // file.
    bool rewrite = false;
    {
        RecordFile file(path, SettingsRecord::kSize, RecordFile::Mode::Read);
        // With no whole record of the current 2004 bytes, the file is read as the older 1996-byte
        // layout and is then rewritten.
        if (file.count() >= 1) {
            settings = SettingsRecord::decode(file.read(0));
        } else {
            RecordFile old(path, SettingsRecord::kOldSize, RecordFile::Mode::Read);
            settings = SettingsRecord::decodeOld(old.read(0));
            rewrite = true;
        }
    }
    // Only the version text is re-stamped, and every decoded field stays as read.
    if (settings.SettingsVersion != kSettingsVersion) {
        settings.SettingsVersion = kSettingsVersion;
        rewrite = true;
    }
    if (rewrite)
        writeSettingsFile(folders, settings);
    return settings;
}

SettingsFileWrite::SettingsFileWrite(const Folders& folders, const SettingsRecord& settings)
    : FileReplacement(folders.program / kSettingsFile, SettingsRecord::kSize)
{
    // The record goes into the temporary file here, and the real file changes only at commit().
    file().write(0, settings.encode());
}

void writeSettingsFile(const Folders& folders, const SettingsRecord& settings)
{
    SettingsFileWrite(folders, settings).commit();
}

bool settingsFileHolds(const Folders& folders, const SettingsRecord& settings)
{
    const Path path = folders.program / kSettingsFile;
    if (!fileExists(path))
        return false;
    try {
        const RecordFile file(path, SettingsRecord::kSize, RecordFile::Mode::Read);
        const auto bytes = settings.encode();
        // The size must be exactly one record, so an old-layout file or one with extra bytes
        // counts as different and gets written.
        return file.sizeInBytes() == std::int64_t(SettingsRecord::kSize)
            && file.read(0) == std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    } catch (const FileError&) {
        return false; // then it is written
    }
}

std::optional<HtmlStyleRecord> readHtmlStyleFile(const Folders& folders)
{
    const Path path = folders.program / kHtmlStyleFile;
    if (!fileExists(path))
        return std::nullopt;
    RecordFile file(path, HtmlStyleRecord::kSize, RecordFile::Mode::Read);
    // Only the first record is read.
    return HtmlStyleRecord::decode(file.read(0));
}

void writeHtmlStyleFile(const Folders& folders, const HtmlStyleRecord& style)
{
    replaceWithRecord(folders.program / kHtmlStyleFile, style);
}

} // namespace strakon
