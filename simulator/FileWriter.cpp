/*
 * Queues writes under m_mutex and carries them out on one worker thread with the mutex released,
 * so a caller is held up only for the queue work. Appends carry their text in the job, while a
 * replacement's job carries the path and its text waits in m_replacements. finish lets the worker
 * empty the queue before joining it; a job handed over later has no thread to write it.
 */
#include "FileWriter.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

// The thread starts using the mutex and queue at once, so m_thread must stay the last member
// declared.
FileWriter::FileWriter() : m_thread(&FileWriter::work, this) {}

FileWriter::~FileWriter()
{
    finish();
}

void FileWriter::append(int fd, std::string text)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_jobs.push_back(Job{Kind::Append, fd, std::move(text)});
    m_wake.notify_one();
}

void FileWriter::replace(const std::string& path, std::string text, mode_t mode)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // One job per waiting path: three calls before the worker arrives cause one write, with the
    // third text, at the first call's place in the queue.
    const bool queued = m_replacements.count(path) != 0;
    m_replacements[path] = {std::move(text), mode};
    if (!queued)
    {
        m_jobs.push_back(Job{Kind::Replace, -1, path});
        m_wake.notify_one();
    }
}

void FileWriter::finish()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        m_wake.notify_one();
    }
    // A second call, such as the destructor's after an explicit finish, finds nothing to join.
    if (m_thread.joinable())
    {
        m_thread.join();
    }
}

void FileWriter::work()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;)
    {
        m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
        // An empty queue here means stopping was asked for; jobs still waiting are written first.
        if (m_jobs.empty())
        {
            return;
        }
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        mode_t mode = 0666;
        if (job.kind == Kind::Replace)
        {
            auto it = m_replacements.find(job.text);
            const std::string path = job.text;
            job.text = std::move(it->second.first);
            mode = it->second.second;
            // Erased before unlocking, so a replace arriving during the write queues a new job.
            m_replacements.erase(it);
            lock.unlock();
            std::string error;
            if (!replaceFile(path, job.text, mode, error))
            {
                writeAll(STDERR_FILENO, "ovik-dock-sim: " + error + "\n");
            }
        }
        else
        {
            lock.unlock();
            writeAll(job.fd, job.text);
        }
        lock.lock();
    }
}

bool FileWriter::writeAll(int fd, const std::string& text)
{
    size_t done = 0;
    while (done < text.size())
    {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
        {
            continue;
        }
        // A result of 0 counts as failure, or the loop might never end.
        if (n <= 0)
        {
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

bool FileWriter::replaceFile(const std::string& path, const std::string& text, mode_t mode,
                             std::string& error)
{
    const std::string temporary = path + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0)
    {
        error = "cannot write " + temporary;
        return false;
    }
    const bool written = writeAll(fd, text);
    // close comes first in the test so that the descriptor is released even after a failed write.
    if (::close(fd) != 0 || !written)
    {
        ::unlink(temporary.c_str());
        error = "cannot write " + temporary;
        return false;
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0)
    {
        ::unlink(temporary.c_str());
        error = "cannot replace " + path;
        return false;
    }
    return true;
}
