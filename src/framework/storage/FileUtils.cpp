#include "framework/storage/FileUtils.h"

#include <fstream>
#include <memory>

#include <glib.h>

#include "engine/Store.h"

namespace tricklet::Kestrel::FileUtils {
namespace {

std::string Checksum(GChecksumType type, const std::string& bytes) {
    const std::unique_ptr<char, void (*)(void*)> hex(
        g_compute_checksum_for_string(type, bytes.data(), std::ssize(bytes)), g_free);
    return hex.get();
}

}  // namespace

std::optional<std::string> ReadData(std::string_view key) {
    const auto value = Store::I().Find(key);
    if (!value || !std::holds_alternative<std::string>(*value)) return std::nullopt;
    return std::get<std::string>(*value);
}

void SaveData(std::string_view key, std::string data) { Store::I().SetString(key, std::move(data)); }

void DeleteData(std::string_view key) { Store::I().Delete(key); }

std::optional<std::string> GetMD5HashFromFile(const std::filesystem::path& fileName) {
    std::error_code error;
    const auto size = std::filesystem::file_size(fileName, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(fileName, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return Checksum(G_CHECKSUM_MD5, bytes);
}

std::string GetHashFromData_SHA256(std::string_view text) {
    std::string ascii;
    for (const unsigned char byte : text) {
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        if (!continuesCharacter) ascii += byte < 0x80 ? static_cast<char>(byte) : '?';
    }
    return Checksum(G_CHECKSUM_SHA256, ascii);
}

}  // namespace tricklet::Kestrel::FileUtils
