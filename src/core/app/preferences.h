#pragma once

#include "core/app/folders.h"
#include "core/app/html_style_record.h"
#include "core/app/settings_record.h"
#include "core/io/file_system.h"

#include <optional>

namespace strakon {

inline constexpr char kSettingsFile[] = "settings.mbs";
inline constexpr char kHtmlStyleFile[] = "html.mbs";

// Reads "settings.mbs"; nothing when the file does not exist. An older 1996-byte file, or one of
// another version, is brought up to date and rewritten.
std::optional<SettingsRecord> readSettingsFile(const Folders& folders);
void writeSettingsFile(const Folders& folders, const SettingsRecord& settings);
// Whether "settings.mbs" holds these preferences byte for byte, so that writing it is no change.
bool settingsFileHolds(const Folders& folders, const SettingsRecord& settings);
// "settings.mbs" written whole under a temporary name, taking its place at commit(): work that
// replaces another file as well has both whole on the disk before either takes its place.
class SettingsFileWrite : public FileReplacement {
public:
    SettingsFileWrite(const Folders& folders, const SettingsRecord& settings);
};

std::optional<HtmlStyleRecord> readHtmlStyleFile(const Folders& folders);
void writeHtmlStyleFile(const Folders& folders, const HtmlStyleRecord& style);

} // namespace strakon
