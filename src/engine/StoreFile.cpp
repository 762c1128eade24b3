#include "engine/StoreFile.h"

#include <sqlite3.h>

namespace tricklet {

namespace {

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

}  // namespace

void StoreFile::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }
void StoreFile::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

StoreFile::StoreFile(std::filesystem::path path) : path_(std::move(path)) {
    std::error_code reportedByOpen;
    std::filesystem::create_directories(path_.parent_path(), reportedByOpen);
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

StoreFile::Unwritable StoreFile::ReadWithoutWriting(const std::filesystem::path& path) {
    std::error_code unseen;
    if (!std::filesystem::exists(path, unseen) && !unseen) return {.whole = true};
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
    throw Error("{}: {}", path_.string(), sqlite3_errstr(status));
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
