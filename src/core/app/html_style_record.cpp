/*
 * Converts the HTML style record to and from its fixed 1044-byte layout, and turns a stored file
 * name back into a path. defaults keeps the member initialisers and points the bar at the shipped
 * picture. decode and encode use the same offsets, so a round trip keeps every field that fits its
 * slot.
 */
#include "core/app/html_style_record.h"

#include "core/io/file_system.h"

namespace strakon {
namespace {

constexpr char kDefaultBar[] = "3dbar.gif";

} // namespace

HtmlStyleRecord HtmlStyleRecord::defaults(const Folders& folders)
{
    HtmlStyleRecord r;
    // When the shipped picture's path has no text form, the bare name is stored instead. It has no
    // '/', so storedFile looks it up among the shipped files again.
    r.BarFile = shippedFile(folders, kDefaultBar).toText().value_or(kDefaultBar);
    return r;
}

Path storedFile(const std::string& stored, const Folders& folders)
{
    const Path path = Path::fromText(stored);
    // A text with no '/' counts as a bare shipped name. Any other text is split into folder and
    // name for findFile.
    if (stored.find('/') == std::string::npos)
        return shippedFile(folders, path);
    return findFile(path.folder(), path.fileName());
}

HtmlStyleRecord HtmlStyleRecord::decode(ConstByteSpan b)
{
    HtmlStyleRecord r;
    r.BGColor = getU32(b, 0);
    r.TextColor = getU32(b, 4);
    r.LinkColor = getU32(b, 8);
    r.FLinkColor = getU32(b, 12);
    // Each string slot spans 256 bytes (16, 272, 528, 784), so the last one ends at 1040, where
    // the three flags start.
    r.HeaderFile = getShortString(b, 16, 255);
    r.FooterFile = getShortString(b, 272, 255);
    r.BarFile = getShortString(b, 528, 255);
    r.BGImageFile = getShortString(b, 784, 255);
    r.UseHeader = getBool(b, 1040);
    r.UseFooter = getBool(b, 1041);
    r.UseBGImage = getBool(b, 1042);
    return r;
}

HtmlStyleRecord::Bytes HtmlStyleRecord::encode() const
{
    // Zero-filled, so byte 1043 and the unused tails of the slots stay zero and equal records
    // encode to equal bytes.
    Bytes bytes{};
    ByteSpan b(bytes);
    putU32(b, 0, BGColor);
    putU32(b, 4, TextColor);
    putU32(b, 8, LinkColor);
    putU32(b, 12, FLinkColor);
    putShortString(b, 16, 255, HeaderFile);
    putShortString(b, 272, 255, FooterFile);
    putShortString(b, 528, 255, BarFile);
    putShortString(b, 784, 255, BGImageFile);
    putBool(b, 1040, UseHeader);
    putBool(b, 1041, UseFooter);
    putBool(b, 1042, UseBGImage);
    return bytes;
}

} // namespace strakon
