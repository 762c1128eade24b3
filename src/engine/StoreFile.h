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

    /// It can't be opened or written. `why` tells the player what is wrong, and `what()` tells the log.
    struct Unusable : Error {
        template <class... Args>
        explicit Unusable(std::string why, fmt::format_string<Args...> format, Args&&... args)
            : Error(format, std::forward<Args>(args)...), why(std::move(why)) {}
        std::string why;
    };

    /// Creates the file and its folder when they are missing, and holds it for this process alone until it is
    /// closed: throws `Store::InUse` when another process holds it. Only a regular file is opened.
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

    /// The file was there, and held nothing at all.
    bool WasEmpty() const { return wasEmpty_; }

    Store::Values ReadAll();
    /// Brings these keys up to date in one transaction; a key without a value is deleted.
    void Write(const std::set<std::string>& keys, const Store::Values& values);
    /// Moves what the write-ahead log holds into the file itself, so that a copy of the file alone holds it
    /// all.
    void Checkpoint();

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

    /// A file descriptor, closed with its owner.
    class Handle {
    public:
        explicit Handle(int descriptor) : descriptor_(descriptor) {}
        Handle(const Handle&) = delete;
        Handle& operator=(const Handle&) = delete;
        ~Handle();
        int Descriptor() const { return descriptor_; }

    private:
        int descriptor_;
    };

    std::filesystem::path path_;
    /// Before the handle, which sets it as it opens.
    bool wasEmpty_ = false;
    /// Our own handle on the file, which holds the lock. It is closed after the database, because closing any
    /// handle on a file ends the locks that SQLite holds on it in this process.
    Handle lock_{-1};
    std::unique_ptr<sqlite3, Closer> database_;
};

}  // namespace tricklet
