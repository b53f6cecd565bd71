#pragma once

#include <cstdint>

// The C run time's low-level file and directory calls as the core library's
// file adapter uses them, over POSIX. Flags, permission bits, find data and
// results keep the run time's values, so callers pass the numbers they always
// passed (an open mode of 265 or 769, an access mode of 0, 2, 4 or 6).
// Every call is by path or descriptor; nothing changes the current directory.

// Open flags.
const int CRT_O_RDONLY = 0x0000;
const int CRT_O_WRONLY = 0x0001;
const int CRT_O_RDWR = 0x0002;
const int CRT_O_APPEND = 0x0008;
const int CRT_O_CREAT = 0x0100;
const int CRT_O_TRUNC = 0x0200;
const int CRT_O_EXCL = 0x0400;
const int CRT_O_TEXT = 0x4000;
const int CRT_O_BINARY = 0x8000;

// Permission bits of a created file (owner only).
const int CRT_S_IREAD = 0x0100;
const int CRT_S_IWRITE = 0x0080;

// Seek origins.
const int CRT_SEEK_SET = 0;
const int CRT_SEEK_CUR = 1;
const int CRT_SEEK_END = 2;

// Access modes.
const int CRT_ACCESS_EXISTS = 0;
const int CRT_ACCESS_WRITE = 2;
const int CRT_ACCESS_READ = 4;
const int CRT_ACCESS_READ_WRITE = 6;

// Attributes of a found entry.
const unsigned CRT_A_NORMAL = 0x00;
const unsigned CRT_A_RDONLY = 0x01;
const unsigned CRT_A_SUBDIR = 0x10;
const unsigned CRT_A_ARCH = 0x20;

const int CRT_MAX_PATH = 260;

struct CrtFindData
{
    unsigned attrib;
    int64_t time_create;
    int64_t time_access;
    int64_t time_write;
    uint64_t size;
    char name[CRT_MAX_PATH];
};

// A descriptor, or -1 (errno set). A folder cannot be opened as a file.
int crtOpen(const char* path, int flags, int permission);
int crtClose(int fd);
// Bytes read (fewer only at the end of the file), or -1.
int crtRead(int fd, void* buffer, unsigned count);
// Bytes written (all of them), or -1.
int crtWrite(int fd, const void* buffer, unsigned count);
// The new position, or -1 (also when it does not fit in 32 bits).
long crtLseek(int fd, long offset, int origin);
// The previous translation mode (always binary here), or -1.
int crtSetMode(int fd, int mode);

// Lists the entries of a folder matching a name pattern ("*", "?" and "*.*"
// as the run time reads them), "." and ".." first, then by name without
// regard to case. A handle, or -1 when nothing matches or the folder cannot
// be read; the first entry is written to data.
intptr_t crtFindFirst(const char* pattern, CrtFindData* data);
// 0 and the next entry, or -1 at the end or for an unknown handle.
int crtFindNext(intptr_t handle, CrtFindData* data);
int crtFindClose(intptr_t handle);

// 0, or -1 (errno EEXIST when the path exists).
int crtMkdir(const char* path);
// 0 when the path exists with the asked access, else -1.
int crtAccess(const char* path, int mode);
// 0, or -1; an existing destination is not replaced.
int crtRename(const char* oldPath, const char* newPath);
