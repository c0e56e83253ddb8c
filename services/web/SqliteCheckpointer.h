#pragma once
// Copies the write-ahead log back into a SQLite database file on a thread and connection of its
// own. Left to SQLite, the connection that commits does this work (and its fsyncs) inline every
// thousand pages, and every request waiting on that commit waits for the copy too. With the
// checkpointer the committing connection only appends; it keeps SQLite's own checkpoint as a
// backstop for a log that outgrows kBackstopPages if the checkpointer cannot keep up.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace web {

class SqliteCheckpointer {
public:
    // The log starts over once it holds this many frames (32 MiB of 4 KiB pages): each restart
    // holds the writer back for some milliseconds, so not too often.
    static constexpr int kRestartFrames = 8192;
    static constexpr int kBackstopPages = 65536;  // 256 MiB
    static constexpr std::chrono::milliseconds kInterval{50};

    // Throws SqlError when the file cannot be opened.
    explicit SqliteCheckpointer(const std::string& path);
    ~SqliteCheckpointer();
    SqliteCheckpointer(const SqliteCheckpointer&) = delete;
    SqliteCheckpointer& operator=(const SqliteCheckpointer&) = delete;

private:
    void Run();
    void Checkpoint();

    sqlite3* db_ = nullptr;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace web
