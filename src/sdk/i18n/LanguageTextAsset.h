#pragma once

#include "engine/Log.h"
#include "sdk/records/BasicRecords.h"

namespace tricklet::HostSDK {

class BadLanguageTextAsset : public Error {
public:
    BadLanguageTextAsset() : Error("LanguageTextAsset not supported.") {}
};

/// The binary text table, which tools/texts/sdk_tables.py writes. It is little-endian: "VLTA", a 32-bit
/// version (0 or 1), then items up to the end:
///
///     1 byte   0 for an entry; after any other value no key or value bytes follow
///     1 byte   the key's length
///     2 bytes  the value's length plus one; 0 for a null value
///     the key and the value, in UTF-8
namespace LanguageTextAsset {

/// The entries in order, repeated keys included; none for a later version. Throws `BadLanguageTextAsset` for
/// a wrong magic, and `RangeError` if the data ends inside the head or an item.
TextPairs Read(ByteView asset);

}  // namespace LanguageTextAsset
}  // namespace tricklet::HostSDK
