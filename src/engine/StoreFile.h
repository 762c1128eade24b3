#pragma once

#include <filesystem>
#include <memory>

#include "engine/Log.h"
#include "engine/Store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tricklet {

/// The store's SQLite file: one table of keys and values. Failures throw `Error`.
class StoreFile {
public:
    /// The file is there, but is no sound store.
    struct Damaged : Error {
        using Error::Error;
    };

    /// Creates the file and its folder when they are missing.
    explicit StoreFile(std::filesystem::path path);
    /// What a file holds that cannot be opened for writing, as on a disk that has turned read-only.
    struct Unwritable {
        Store::Values values;
        /// Nothing that the file holds is missing from `values`, so writing them back loses nothing.
        bool whole = false;
    };
    static Unwritable ReadWithoutWriting(const std::filesystem::path& path);
    /// Renames a closed file and its journal to a name that is not in use, and answers that name.
    static std::filesystem::path MoveAside(const std::filesystem::path& path);

    /// Whether a write waits a moment for another program that holds the file, which it does from
    /// the start, or fails at once.
    void WaitForLocks(bool waits);

    Store::Values ReadAll();
    /// Brings these keys up to date in one transaction; a key without a value is deleted.
    void Write(const std::set<std::string>& keys, const Store::Values& values);

private:
    struct Closer {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    StoreFile(std::filesystem::path path, std::unique_ptr<sqlite3, Closer> database);

    int Check(int status) const;
    void Execute(const char* sql);
    Statement Prepare(const char* sql);
    void WriteOne(const std::string& key, const Store::Values& values);

    std::filesystem::path path_;
    std::unique_ptr<sqlite3, Closer> database_;
};

}  // namespace tricklet
