#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <thread>

// The simulator's files on a thread of their own, so that the loop that serves the line
// never waits on the disk: lines are appended in the order given, and a file replaced
// whole is written to a temporary file and renamed over it (a reader never sees half),
// with only its latest text written when several come before the writer gets to it.
// What was handed over before `finish` (or the destructor) is all on disk after it.
// Called from the serving thread; the writing happens on its own.
class FileWriter
{
public:
    FileWriter();
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // `text` goes to `fd` (kept open by the caller until `finish`) once everything handed
    // over before is written.
    void append(int fd, std::string text);
    // The file becomes `text` whole, created with `mode` (less the umask).
    void replace(const std::string& path, std::string text, mode_t mode = 0666);
    // Writes everything handed over, then stops the thread.
    void finish();
    // The whole text to `fd`; false when it could not be written.
    static bool writeAll(int fd, const std::string& text);
    // Writes the file whole at once (a temporary file renamed over it); false with a reason.
    static bool replaceFile(const std::string& path, const std::string& text, mode_t mode,
                            std::string& error);

private:
    enum class Kind
    {
        Append,
        Replace,
    };
    struct Job
    {
        Kind kind;
        int fd;
        std::string text; // the path of a replacement
    };

    void work();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    // Not bounded: the loop hands over a few lines a frame and never waits here.
    std::deque<Job> m_jobs;
    // The latest text (and mode) of each file replaced and not yet written.
    std::map<std::string, std::pair<std::string, mode_t>> m_replacements;
    bool m_stopping = false;
    std::thread m_thread;
};
