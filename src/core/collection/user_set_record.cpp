/*
 * Converts one collection record to and from its 208 bytes. Each short string takes its capacity
 * plus one byte, so the fields lie at 0 (100), 101 (50) and 152 (50), the flag at 203 and the
 * 32-bit count at 204 to 207.
 */
#include "core/collection/user_set_record.h"

namespace strakon {

UserSetRecord UserSetRecord::decode(ConstByteSpan b)
{
    UserSetRecord r;
    r.Name = getShortString(b, 0, 100);
    r.SetName = getShortString(b, 101, 50);
    r.Rarity = getShortString(b, 152, 50);
    r.Collected = getBool(b, 203);
    r.TradeQty = getI32(b, 204);
    return r;
}

UserSetRecord::Bytes UserSetRecord::encode() const
{
    // Starting from zeroed bytes leaves every unused character of a short string zero; encode and
    // decode must keep the same offsets.
    Bytes bytes{};
    ByteSpan b(bytes);
    putShortString(b, 0, 100, Name);
    putShortString(b, 101, 50, SetName);
    putShortString(b, 152, 50, Rarity);
    putBool(b, 203, Collected);
    putI32(b, 204, TradeQty);
    return bytes;
}

bool UserSetRecord::isDelineator() const { return Name == kSetDelineator; }

} // namespace strakon
