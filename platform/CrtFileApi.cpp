#include "CrtFileApi.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
int toPosixFlags(int flags)
{
    int posix = O_CLOEXEC;
    switch (flags & (CRT_O_WRONLY | CRT_O_RDWR))
    {
    case CRT_O_WRONLY:
        posix |= O_WRONLY;
        break;
    case CRT_O_RDWR:
        posix |= O_RDWR;
        break;
    default:
        posix |= O_RDONLY;
        break;
    }
    if (flags & CRT_O_APPEND)
        posix |= O_APPEND;
    if (flags & CRT_O_CREAT)
        posix |= O_CREAT;
    if (flags & CRT_O_TRUNC)
        posix |= O_TRUNC;
    if (flags & CRT_O_EXCL)
        posix |= O_EXCL;
    return posix;
}

// Case-blind match of "*" and "?", as the run time's find calls do.
bool wildcardMatch(const char* pattern, const char* name)
{
    const char* star = nullptr;
    const char* resume = nullptr;
    while (*name)
    {
        if (*pattern == '*')
        {
            star = pattern++;
            resume = name;
        }
        else if (*pattern == '?' || std::tolower(static_cast<unsigned char>(*pattern)) ==
                                        std::tolower(static_cast<unsigned char>(*name)))
        {
            ++pattern;
            ++name;
        }
        else if (star)
        {
            pattern = star + 1;
            name = ++resume;
        }
        else
        {
            return false;
        }
    }
    while (*pattern == '*')
        ++pattern;
    return *pattern == '\0';
}

int dotRank(const char* name)
{
    if (std::strcmp(name, ".") == 0)
        return 0;
    if (std::strcmp(name, "..") == 0)
        return 1;
    return 2;
}

bool listedBefore(const CrtFindData& a, const CrtFindData& b)
{
    const int ra = dotRank(a.name);
    const int rb = dotRank(b.name);
    if (ra != rb)
        return ra < rb;
    const int blind = strcasecmp(a.name, b.name);
    if (blind != 0)
        return blind < 0;
    return std::strcmp(a.name, b.name) < 0;
}

bool describe(int dirFd, const char* name, CrtFindData& data)
{
    const size_t length = std::strlen(name);
    if (length >= sizeof data.name)
        return false;
    struct stat st;
    if (fstatat(dirFd, name, &st, 0) != 0 && fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    std::memcpy(data.name, name, length + 1);
    data.attrib = S_ISDIR(st.st_mode) ? CRT_A_SUBDIR : CRT_A_ARCH;
    if (!(st.st_mode & S_IWUSR))
        data.attrib |= CRT_A_RDONLY;
    data.time_create = st.st_ctime;
    data.time_access = st.st_atime;
    data.time_write = st.st_mtime;
    data.size = S_ISDIR(st.st_mode) ? 0 : static_cast<uint64_t>(st.st_size);
    return true;
}

struct FindState
{
    std::vector<CrtFindData> entries;
    size_t next = 0;
};

std::mutex g_findMutex;
std::map<intptr_t, FindState> g_finds;
intptr_t g_nextHandle = 1;
} // namespace

int crtOpen(const char* path, int flags, int permission)
{
    if (!path)
    {
        errno = EINVAL;
        return -1;
    }
    mode_t mode = 0;
    if (permission & CRT_S_IREAD)
        mode |= S_IRUSR;
    if (permission & CRT_S_IWRITE)
        mode |= S_IWUSR;
    int fd = ::open(path, toPosixFlags(flags), mode);
    if (fd < 0)
        return -1;
    struct stat st;
    if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode))
    {
        ::close(fd);
        errno = EACCES;
        return -1;
    }
    return fd;
}

int crtClose(int fd)
{
    if (fd < 0)
    {
        errno = EBADF;
        return -1;
    }
    return ::close(fd) == 0 ? 0 : -1;
}

int crtRead(int fd, void* buffer, unsigned count)
{
    if (!buffer || count > static_cast<unsigned>(INT_MAX))
    {
        errno = EINVAL;
        return -1;
    }
    char* out = static_cast<char*>(buffer);
    unsigned done = 0;
    while (done < count)
    {
        const ssize_t n = ::read(fd, out + done, count - done);
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (n == 0)
            break;
        done += static_cast<unsigned>(n);
    }
    return static_cast<int>(done);
}

int crtWrite(int fd, const void* buffer, unsigned count)
{
    if (!buffer || count > static_cast<unsigned>(INT_MAX))
    {
        errno = EINVAL;
        return -1;
    }
    const char* in = static_cast<const char*>(buffer);
    unsigned done = 0;
    while (done < count)
    {
        const ssize_t n = ::write(fd, in + done, count - done);
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            return -1;
        }
        done += static_cast<unsigned>(n);
    }
    return static_cast<int>(done);
}

long crtLseek(int fd, long offset, int origin)
{
    int whence;
    switch (origin)
    {
    case CRT_SEEK_SET:
        whence = SEEK_SET;
        break;
    case CRT_SEEK_CUR:
        whence = SEEK_CUR;
        break;
    case CRT_SEEK_END:
        whence = SEEK_END;
        break;
    default:
        errno = EINVAL;
        return -1;
    }
    const off_t now = ::lseek(fd, 0, SEEK_CUR);
    if (now < 0)
        return -1;
    const off_t position = ::lseek(fd, static_cast<off_t>(offset), whence);
    if (position < 0)
        return -1;
    if (position > INT32_MAX)
    {
        // The run time's positions are 32-bit: refuse and stay where we were.
        ::lseek(fd, now, SEEK_SET);
        errno = EINVAL;
        return -1;
    }
    return static_cast<long>(position);
}

int crtSetMode(int fd, int mode)
{
    if (mode != CRT_O_BINARY && mode != CRT_O_TEXT)
    {
        errno = EINVAL;
        return -1;
    }
    if (fcntl(fd, F_GETFD) < 0)
        return -1;
    return CRT_O_BINARY;
}

intptr_t crtFindFirst(const char* pattern, CrtFindData* data)
{
    if (!pattern || !data)
    {
        errno = EINVAL;
        return -1;
    }
    std::string folder = ".";
    std::string namePattern = pattern;
    const char* slash = std::strrchr(pattern, '/');
    if (slash)
    {
        folder.assign(pattern, static_cast<size_t>(slash - pattern));
        if (folder.empty())
            folder = "/";
        namePattern = slash + 1;
    }
    if (namePattern == "*.*")
        namePattern = "*";
    if (namePattern.empty())
    {
        errno = ENOENT;
        return -1;
    }

    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return -1;
    FindState state;
    const int dirFd = dirfd(dir);
    while (const struct dirent* entry = readdir(dir))
    {
        CrtFindData found;
        if (wildcardMatch(namePattern.c_str(), entry->d_name) && describe(dirFd, entry->d_name, found))
            state.entries.push_back(found);
    }
    closedir(dir);
    if (state.entries.empty())
    {
        errno = ENOENT;
        return -1;
    }
    std::sort(state.entries.begin(), state.entries.end(), listedBefore);
    *data = state.entries[0];
    state.next = 1;

    std::lock_guard<std::mutex> guard(g_findMutex);
    const intptr_t handle = g_nextHandle++;
    g_finds.emplace(handle, std::move(state));
    return handle;
}

int crtFindNext(intptr_t handle, CrtFindData* data)
{
    std::lock_guard<std::mutex> guard(g_findMutex);
    auto it = g_finds.find(handle);
    if (it == g_finds.end() || !data)
    {
        errno = EINVAL;
        return -1;
    }
    FindState& state = it->second;
    if (state.next >= state.entries.size())
    {
        errno = ENOENT;
        return -1;
    }
    *data = state.entries[state.next++];
    return 0;
}

int crtFindClose(intptr_t handle)
{
    std::lock_guard<std::mutex> guard(g_findMutex);
    if (g_finds.erase(handle) == 0)
    {
        errno = EINVAL;
        return -1;
    }
    return 0;
}

int crtMkdir(const char* path)
{
    if (!path)
    {
        errno = EINVAL;
        return -1;
    }
    return ::mkdir(path, 0777) == 0 ? 0 : -1;
}

int crtAccess(const char* path, int mode)
{
    if (!path)
    {
        errno = EINVAL;
        return -1;
    }
    int posix;
    switch (mode)
    {
    case CRT_ACCESS_EXISTS:
        posix = F_OK;
        break;
    case CRT_ACCESS_WRITE:
        posix = W_OK;
        break;
    case CRT_ACCESS_READ:
        posix = R_OK;
        break;
    case CRT_ACCESS_READ_WRITE:
        posix = R_OK | W_OK;
        break;
    default:
        errno = EINVAL;
        return -1;
    }
    return ::access(path, posix) == 0 ? 0 : -1;
}

int crtRename(const char* oldPath, const char* newPath)
{
    if (!oldPath || !newPath)
    {
        errno = EINVAL;
        return -1;
    }
    if (::renameat2(AT_FDCWD, oldPath, AT_FDCWD, newPath, RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
    // A file system without no-replace renames: test, then rename.
    struct stat st;
    if (lstat(newPath, &st) == 0)
    {
        errno = EEXIST;
        return -1;
    }
    return std::rename(oldPath, newPath) == 0 ? 0 : -1;
}
