#include "engine/StoreFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tricklet {

namespace {

namespace fs = std::filesystem;

/// How long a write waits for another program that holds the file, as a second launch of the game
/// or a backup tool does for a moment. Longer, and the wait would be felt as a frozen game.
constexpr int kLockPatienceMs = 2000;

std::string TextAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

int Bind(sqlite3_stmt* statement, int place, int value) { return sqlite3_bind_int(statement, place, value); }
int Bind(sqlite3_stmt* statement, int place, float value) {
    return sqlite3_bind_double(statement, place, value);
}
int Bind(sqlite3_stmt* statement, int place, const std::string& value) {
    return sqlite3_bind_text(statement, place, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
}

/// What a failed call on the file means to the player.
std::string Why(int error, const fs::path& path) {
    std::error_code unseen;
    switch (error) {
        case EISDIR: return fmt::format("{} is a folder, not a file", path.string());
        case ENOTDIR:
            return fmt::format("a file stands where a folder of {} should be", path.parent_path().string());
        case ENOENT:
            if (fs::is_symlink(path, unseen)) {
                return fmt::format("{} is a link to {}, which is not there", path.string(),
                                   fs::read_symlink(path, unseen).string());
            }
            return fmt::format("the folder {} can't be made", path.parent_path().string());
        case EACCES:
        case EPERM: return fmt::format("{} may not be read or written", path.string());
        case EROFS: return "the disk is read-only";
        case ENOSPC:
        case EDQUOT: return "the disk is full";
        default: return fmt::format("{}: {}", path.string(), std::strerror(error));
    }
}

/// The folder, made if need be, and a handle on the file in it, made if need be. A pipe or a device in the
/// file's place is refused before it is opened for good, since reading one can wait for ever.
int OpenRegularFile(const fs::path& path, bool& wasEmpty) {
    std::error_code failure;
    fs::create_directories(path.parent_path(), failure);
    if (failure && !fs::is_directory(path.parent_path())) {
        throw StoreFile::Unusable(Why(failure.value(), path), "{} can't be made: {}",
                                  path.parent_path().string(), failure.message());
    }
    const bool existed = fs::exists(path, failure);
    const int file = open(path.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    if (file < 0) {
        const int error = errno;
        throw StoreFile::Unusable(Why(error, path), "{} can't be opened: {}", path.string(),
                                  std::strerror(error));
    }
    struct stat facts {};
    if (fstat(file, &facts) != 0 || !S_ISREG(facts.st_mode)) {
        close(file);
        throw StoreFile::Unusable(fmt::format("{} is not an ordinary file", path.string()),
                                  "{} is not a regular file", path.string());
    }
    wasEmpty = existed && facts.st_size == 0;
    return file;
}

}  // namespace

void StoreFile::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }
void StoreFile::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

StoreFile::StoreFile(std::filesystem::path path)
    : path_(std::move(path)), lock_(OpenRegularFile(path_, wasEmpty_)) {
    // A file system without locks fails in other ways, and is no reason not to play.
    if (flock(lock_.Descriptor(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw Store::InUse(
            fmt::format("the game is already running with the data folder {}", path_.parent_path().string()));
    }
    sqlite3* database = nullptr;
    const int status = sqlite3_open(path_.c_str(), &database);
    database_.reset(database);
    Check(status);
    WaitForLocks(true);
    // With a write-ahead log a commit survives the death of the process without waiting for the
    // disk, which would hold up a step. A power cut can cost the last moments, never the file.
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    Execute("CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
}

StoreFile::Handle::~Handle() {
    if (descriptor_ >= 0) close(descriptor_);
}

StoreFile::Unwritable StoreFile::ReadWithoutWriting(const std::filesystem::path& path) {
    std::error_code unseen;
    if (!fs::exists(path, unseen) && !unseen) return {.whole = true};
    if (!fs::is_regular_file(path, unseen)) return {};
    // Read-only, the log of the last commits is read too where its index can be; failing that, the
    // file is taken as it stands, without them, which is all of it when it was closed as usual.
    for (const bool immutable : {false, true}) {
        sqlite3* database = nullptr;
        const std::string address = "file:" + path.string() + (immutable ? "?immutable=1" : "");
        const int status =
            sqlite3_open_v2(address.c_str(), &database, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        StoreFile file(path, std::unique_ptr<sqlite3, Closer>(database));
        try {
            file.Check(status);
            return {.values = file.ReadAll(),
                    .whole = !immutable || !std::filesystem::exists(path.string() + "-wal", unseen)};
        } catch (const Error&) {
        }
    }
    return {};
}

StoreFile::StoreFile(std::filesystem::path path, std::unique_ptr<sqlite3, Closer> database)
    : path_(std::move(path)), database_(std::move(database)) {}

std::filesystem::path StoreFile::MoveAside(const std::filesystem::path& path) {
    std::string kept;
    for (int number = 1; kept.empty() || std::filesystem::exists(kept); ++number) {
        kept = fmt::format("{}.damaged-{}", path.string(), number);
    }
    for (const char* ending : {"", "-wal", "-shm"}) {
        if (std::filesystem::exists(path.string() + ending)) {
            std::filesystem::rename(path.string() + ending, kept + ending);
        }
    }
    return kept;
}

void StoreFile::WaitForLocks(bool waits) {
    sqlite3_busy_timeout(database_.get(), waits ? kLockPatienceMs : 0);
}

int StoreFile::Check(int status) const {
    if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return status;
    // Our statements are fixed, so a plain error means that the table is not ours.
    if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR) {
        throw Damaged("{} is damaged: {}", path_.string(), sqlite3_errstr(status));
    }
    std::string why;
    switch (status & 0xff) {
        case SQLITE_FULL: why = "the disk is full"; break;
        case SQLITE_READONLY: why = "the disk, the data folder or the file is read-only"; break;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: why = "another program holds the file"; break;
        default: {
            const int error = database_ ? sqlite3_system_errno(database_.get()) : 0;
            why = error != 0 ? Why(error, path_) : fmt::format("{} can't be written", path_.string());
        }
    }
    throw Unusable(std::move(why), "{}: {}", path_.string(), sqlite3_errstr(status));
}

void StoreFile::Execute(const char* sql) {
    Check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}

StoreFile::Statement StoreFile::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

Store::Values StoreFile::ReadAll() {
    const Statement health = Prepare("PRAGMA quick_check(1)");
    Check(sqlite3_step(health.get()));
    if (TextAt(health.get(), 0) != "ok") Check(SQLITE_CORRUPT);

    Store::Values values;
    const Statement query = Prepare("SELECT key, value FROM store");
    sqlite3_stmt* row = query.get();
    while (Check(sqlite3_step(row)) == SQLITE_ROW) {
        Store::Value& value = values[TextAt(row, 0)];
        switch (sqlite3_column_type(row, 1)) {
            case SQLITE_INTEGER: value = sqlite3_column_int(row, 1); break;
            case SQLITE_FLOAT: value = static_cast<float>(sqlite3_column_double(row, 1)); break;
            default: value = TextAt(row, 1);
        }
    }
    return values;
}

void StoreFile::Write(const std::set<std::string>& keys, const Store::Values& values) {
    Execute("BEGIN IMMEDIATE");
    try {
        for (const std::string& key : keys) WriteOne(key, values);
        Execute("COMMIT");
    } catch (const Error&) {
        sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void StoreFile::Checkpoint() { Execute("PRAGMA wal_checkpoint(TRUNCATE)"); }

void StoreFile::WriteOne(const std::string& key, const Store::Values& values) {
    const auto found = values.find(key);
    const Statement statement = Prepare(found == values.end() ? "DELETE FROM store WHERE key = ?"
                                                              : "REPLACE INTO store VALUES (?, ?)");
    Check(Bind(statement.get(), 1, key));
    if (found != values.end()) {
        Check(std::visit([&](const auto& value) { return Bind(statement.get(), 2, value); }, found->second));
    }
    Check(sqlite3_step(statement.get()));
}

}  // namespace tricklet
