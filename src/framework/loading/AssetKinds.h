#pragma once

#include <string>
#include <string_view>

namespace tricklet {
class Sound;
class Sprite;
class Template;
}  // namespace tricklet

namespace tricklet::Kestrel {

/// A text file. Its address may leave out ".txt", ".json" or ".bytes".
struct TextAsset {
    std::string name, text;

    /// Throws when there is no such file.
    static TextAsset Load(std::string_view address);
    explicit operator bool() const { return !name.empty(); }
};

/// How the files of one kind of asset end.
template <class T>
inline constexpr std::string_view kExtensionOf = ".txt";
template <>
inline constexpr std::string_view kExtensionOf<Template> = ".prefab";
template <>
inline constexpr std::string_view kExtensionOf<Sound> = ".wav";
template <>
inline constexpr std::string_view kExtensionOf<Sprite> = ".svg";

/// Whether loading that address would find a file. Only a picture's must include its extension.
bool AssetExists(std::string_view address, std::string_view extension);
/// An address without its folder and extension.
std::string AssetName(std::string_view address);

}  // namespace tricklet::Kestrel
