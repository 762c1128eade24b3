#pragma once

#include <filesystem>

#include "framework/storage/JsonUtils.h"

/// Texts and records under a key of the player's store.
namespace tricklet::Kestrel::FileUtils {

/// None when the key is absent.
std::optional<std::string> ReadData(std::string_view key);
/// None when the key is absent or its text is empty or malformed.
template <class T>
std::optional<T> ReadData(std::string_view key) {
    return JsonUtils::ToObject<T>(ReadData(key).value_or(""));
}

void SaveData(std::string_view key, std::string data);
template <class T>
requires(!std::convertible_to<T, std::string>) void SaveData(std::string_view key, const T& record) {
    SaveData(key, JsonUtils::ToJson(record));
}
void DeleteData(std::string_view key);

/// In lower-case hexadecimal; none when the file can't be read.
std::optional<std::string> GetMD5HashFromFile(const std::filesystem::path& fileName);
/// In lower-case hexadecimal. Characters outside ASCII count as question marks.
std::string GetHashFromData_SHA256(std::string_view text);

}  // namespace tricklet::Kestrel::FileUtils
