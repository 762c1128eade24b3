/*
 * Decodes the binary text table into key and value pairs, checking the head before walking the
 * items.
 */
#include "sdk/i18n/LanguageTextAsset.h"

#include <algorithm>

#include "sdk/records/NativeDataReader.h"

namespace tricklet::HostSDK {
namespace {

constexpr std::string_view kMagic = "VLTA";
constexpr std::uint32_t kLatestVersion = 1;

}  // namespace

TextPairs LanguageTextAsset::Read(ByteView asset) {
    NativeDataReader in(asset);
    const ByteView magic = in.ReadExactly(kMagic.size());
    const auto version = static_cast<std::uint32_t>(in.ReadInt());
    // Checked after the version is read, so data too short for the head fails as a range error
    // first.
    if (!std::ranges::equal(magic, kMagic)) throw BadLanguageTextAsset();
    if (version > kLatestVersion) return {};

    TextPairs entries;
    while (in.Remaining() > 0) {
        const bool isEntry = in.ReadByte() == 0;
        const std::size_t keyLength = in.ReadByte();
        const std::size_t valueLengthPlusOne = in.ReadUShort();
        // The four bytes of the item's head are consumed by now, so the next read starts at the
        // next item.
        if (!isEntry) continue;
        StringKeyValueNativeData& entry = entries.emplace_back();
        entry.Key = DecodeUtf8(in.ReadExactly(keyLength));
        // A stored 0 leaves the value null, 1 gives an empty text, and 6 reads five bytes.
        if (valueLengthPlusOne > 0) entry.Value = DecodeUtf8(in.ReadExactly(valueLengthPlusOne - 1));
    }
    return entries;
}

}  // namespace tricklet::HostSDK
