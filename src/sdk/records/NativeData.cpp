/*
 * Decodes UTF-8 by copying each well-formed character unchanged and replacing each byte that
 * starts none.
 */
#include "sdk/records/NativeData.h"

namespace tricklet::HostSDK {
namespace {

/// The length of the well-formed character that `bytes` starts with, or 0.
std::size_t CharacterLength(ByteView bytes) {
    // Needs at least one byte; the caller's loop sees to that.
    const std::uint8_t lead = bytes[0];
    if (lead < 0x80) return 1;
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    // Below 0xC2 are continuation bytes and leads of overlong pairs; above 0xF4 the code would
    // pass U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4 || length > bytes.size()) return 0;

    // Keeps the lead's payload bits: for E2 82 AC the code goes 0x2, 0x82, 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (const std::uint8_t byte : bytes.subspan(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) return 0;
        code = code << 6 | (byte & 0x3F);
    }
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return overlong || surrogate || code > 0x10FFFF ? 0 : length;
}

}  // namespace

std::string DecodeUtf8(ByteView bytes) {
    std::string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        if (const std::size_t length = CharacterLength(bytes)) {
            text.append(reinterpret_cast<const char*>(bytes.data()), length);
            bytes = bytes.subspan(length);
        } else {
            text += "\uFFFD";
            // Skips just one byte, so that a good character after a broken one survives: E2 41
            // gives U+FFFD, then "A".
            bytes = bytes.subspan(1);
        }
    }
    return text;
}

}  // namespace tricklet::HostSDK
