#pragma once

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

    // The default bar picture lies in the program folder.
    static HtmlStyleRecord defaults(const std::string& programFolder);
    static HtmlStyleRecord decode(ConstByteSpan bytes);
    Bytes encode() const;

    bool operator==(const HtmlStyleRecord&) const = default;
};

} // namespace strakon
