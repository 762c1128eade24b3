#include "engine/Store.h"

#include "engine/Engine.h"
#include "engine/StoreFile.h"
#include "engine/Time.h"

namespace tricklet {

namespace {

constexpr int kStepsBetweenRetries = 2 * Time::kStepsPerSecond;
/// How long the writes must rest before the file takes in its write-ahead log. Then a copy of the file alone,
/// as a player makes of it for a backup, holds everything; and the moment does not fall in a busy step.
constexpr int kStepsBeforeFolding = Time::kStepsPerSecond;
constexpr std::string_view kTold = "Your progress can't be saved: ";

template <class T>
T ValueOr(const std::optional<Store::Value>& value, T absent) {
    return value && std::holds_alternative<T>(*value) ? std::get<T>(*value) : absent;
}

}  // namespace

Store::Store() {
    const auto& folder = Engine::I().Setup().dataFolder;
    if (!folder) return;
    path_ = *folder / "progress.sqlite";
    try {
        file_ = std::make_unique<StoreFile>(*path_);
        values_ = file_->ReadAll();
        if (file_->WasEmpty() && values_.empty()) {
            Log::Warning("{} was empty; the game starts afresh", path_->string());
            Device::I().ShowNotice("Your saved progress was an empty file, so the game starts afresh");
        }
    } catch (const StoreFile::Damaged& damage) {
        file_.reset();
        KeepDamaged(damage);
    } catch (const Error& error) {
        file_.reset();
        // Play goes on from what can be read, and the file is written again once the disk lets it,
        // unless that would write a part of its progress over the whole.
        StoreFile::Unwritable readable = StoreFile::ReadWithoutWriting(*path_);
        values_ = std::move(readable.values);
        if (!readable.whole) path_.reset();
        CannotSave(error);
    }
}

void Store::KeepDamaged(const Error& damage) {
    try {
        const std::filesystem::path kept = StoreFile::MoveAside(*path_);
        Log::Warning("{}; kept as {}", damage.what(), kept.string());
        Device::I().ShowNotice("Your saved progress was damaged. It is kept as " + kept.filename().string());
        file_ = std::make_unique<StoreFile>(*path_);
    } catch (const std::filesystem::filesystem_error& error) {
        // The damaged file stays where it is, and nothing is written over it.
        path_.reset();
        CannotSave("your saved progress is damaged, and it can't be moved aside",
                   fmt::format("{}; it cannot be moved aside: {}", damage.what(), error.what()));
    } catch (const Error& error) {
        CannotSave(error);
    }
}

void Store::CannotSave(std::string_view why, std::string_view detail) {
    if (std::exchange(failing_, true)) return;
    Log::Warning("{}", detail);
    Device::I().ShowNotice(fmt::format("{}{}", kTold, why));
}

void Store::CannotSave(const std::exception& error) {
    const auto* unusable = dynamic_cast<const StoreFile::Unusable*>(&error);
    if (dynamic_cast<const InUse*>(&error)) {
        CannotSave("another copy of the game has it open", error.what());
    } else {
        CannotSave(unusable ? std::string_view(unusable->why) : std::string_view("the disk can't be written"),
                   error.what());
    }
}

Store::~Store() = default;

std::optional<Store::Value> Store::Find(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return {};
    return found->second;
}

int Store::GetInt(std::string_view key, int absent) const { return ValueOr(Find(key), absent); }
float Store::GetFloat(std::string_view key, float absent) const { return ValueOr(Find(key), absent); }
std::string Store::GetString(std::string_view key, std::string_view absent) const {
    return ValueOr(Find(key), std::string(absent));
}

void Store::Set(std::string_view key, Value value) {
    if (Find(key) == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    unsaved_.emplace(key);
}

void Store::Delete(std::string_view key) {
    if (values_.erase(std::string(key)) > 0) unsaved_.emplace(key);
}

void Store::EndStep() {
    if (!failing_ || Time::Steps() % kStepsBetweenRetries == 0) Commit();
    if (!unfolded_ || ++*unfolded_ < kStepsBeforeFolding) return;
    unfolded_.reset();
    try {
        if (file_) file_->Checkpoint();
    } catch (const Error& error) {
        // The log still holds it all, and the next rest tries again.
        Log::Warning("{}", error.what());
    }
}

void Store::Commit() {
    if (unsaved_.empty()) return;
    try {
        if (!file_ && path_) file_ = std::make_unique<StoreFile>(*path_);
        if (file_) {
            // Retries do not wait for a file that another program holds, or play would stop at each.
            file_->WaitForLocks(!failing_);
            file_->Write(unsaved_, values_);
            unfolded_ = 0;
        }
        unsaved_.clear();
        failing_ = false;
    } catch (const Error& error) {
        // Play goes on from memory, and the changes wait for the disk to come back.
        CannotSave(error);
    } catch (const InUse& error) {
        // Made only now, the file has been taken by another copy of the game in the meantime.
        CannotSave(error);
    }
}

}  // namespace tricklet
