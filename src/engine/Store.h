#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "engine/Shared.h"

namespace tricklet {

class Error;
class StoreFile;

/// The player's saved values. What one step wrote reaches the disk at its end, all or nothing.
/// A value of another type than the one asked for reads as absent.
class Store {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// Another copy of the game, or the driver, has the file open. Thrown as the store starts, so that a
    /// second copy never plays on to write over the first one's progress.
    struct InUse : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    static Store& I() { return Shared<Store>(); }
    Store();
    ~Store();

    bool Has(std::string_view key) const { return values_.contains(key); }
    std::optional<Value> Find(std::string_view key) const;
    int GetInt(std::string_view key, int absent = 0) const;
    float GetFloat(std::string_view key, float absent = 0) const;
    std::string GetString(std::string_view key, std::string_view absent = {}) const;
    const Values& All() const { return values_; }

    void Set(std::string_view key, Value value);
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void Delete(std::string_view key);

    /// Writes now. The engine does this after every step and when it ends, so game code has no need
    /// to, and would only split its step's changes in two.
    void Commit();

private:
    friend class Engine;

    void EndStep();
    void KeepDamaged(const Error& damage);
    /// Tells the player once, until a write succeeds again: `why` in their words, and the log `detail`.
    void CannotSave(std::string_view why, std::string_view detail);
    void CannotSave(const std::exception& error);

    Values values_;
    std::set<std::string> unsaved_;
    /// None when the file is not to be written at all.
    std::optional<std::filesystem::path> path_;
    std::unique_ptr<StoreFile> file_;
    bool failing_ = false;
    /// Steps since the last write that the file itself does not yet hold; none when it holds them all.
    std::optional<int> unfolded_;
};

}  // namespace tricklet
