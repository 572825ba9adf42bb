#pragma once

#include "core/app/folders.h"
#include "core/io/bytes.h"

#include <array>
#include <cstdint>
#include <string>

namespace strakon {

// The style of the HTML pages the reports write, the only record of "html.mbs".
struct HtmlStyleRecord {
    static constexpr std::size_t kSize = 1044;
    using Bytes = std::array<std::uint8_t, kSize>;

    std::uint32_t BGColor = 0x000000;
    std::uint32_t TextColor = 0xFFFFFF;
    std::uint32_t LinkColor = 0x00FF00;
    std::uint32_t FLinkColor = 0x0000FF;
    std::string HeaderFile;  // string[255], full paths
    std::string FooterFile;
    std::string BarFile;
    std::string BGImageFile;
    bool UseHeader = false;
    bool UseFooter = false;
    bool UseBGImage = false;

    // The default bar is the shipped picture. A folder the record cannot hold keeps the bar's
    // name alone, which is found among the shipped files too (storedFile).
    static HtmlStyleRecord defaults(const Folders& folders);
    static HtmlStyleRecord decode(ConstByteSpan bytes);
    Bytes encode() const;

    bool operator==(const HtmlStyleRecord&) const = default;
};

// The file a record names by its full path, or by a bare name of a shipped file (shippedFile),
// found whatever the letter case of its name.
Path storedFile(const std::string& stored, const Folders& folders);

} // namespace strakon
