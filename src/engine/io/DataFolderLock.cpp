#include "engine/io/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <utility>

namespace engine {

namespace {

constexpr int kOpenFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

std::string Why(int error) {
    return std::strerror(error);
}

// A name that leads somewhere else, or to something that is no file, is not ours to lock.
bool IsRefusal(int error) {
    return error == ELOOP || error == EISDIR || error == ENXIO;
}

std::string NotAPlainFile(const std::filesystem::path& file, std::string_view what) {
    return file.string() + " is " + std::string(what) + ", not a plain file; remove it so that " +
           "the game can lock its data folder";
}

}  // namespace

DataFolderLock DataFolderLock::Acquire(const std::filesystem::path& folder) {
    if (folder.empty()) {
        // No folder at all: nothing is kept, so there is nothing to share.
        return {std::filesystem::path(), Status::NotAvailable, "there is no data folder"};
    }
    std::filesystem::path file = folder / kFileName;
    // Without following a link (a planted one could reach any file we may open) and without
    // waiting on a pipe that nobody writes.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | kOpenFlags, S_IRUSR | S_IWUSR);
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
        // A folder we may only read: a lock needs no write access, so a lock file that is
        // already there still keeps a second copy out.
        const int writeError = errno;
        fd = ::open(file.c_str(), O_RDONLY | kOpenFlags);
        if (fd < 0 && errno == ENOENT) {
            errno = writeError;
        }
    }
    if (fd < 0) {
        const int error = errno;
        if (IsRefusal(error)) {
            std::string why = NotAPlainFile(file, error == ELOOP    ? "a link"
                                                  : error == EISDIR ? "a folder"
                                                                    : "something else");
            return {std::move(file), Status::Refused, std::move(why)};
        }
        std::string why = "cannot open " + file.string() + ": " + Why(error);
        return {std::move(file), Status::NotAvailable, std::move(why)};
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        std::string why =
            NotAPlainFile(file, S_ISFIFO(info.st_mode) ? "a named pipe" : "something else");
        return {std::move(file), Status::Refused, std::move(why)};
    }
    int rc = 0;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const int error = errno;
        ::close(fd);
        const bool taken = error == EWOULDBLOCK;
        std::string why = taken ? "another process holds the lock on " + file.string()
                                : "cannot lock " + file.string() + ": " + Why(error);
        return {std::move(file), taken ? Status::HeldByAnother : Status::NotAvailable,
                std::move(why)};
    }
    return {std::move(file), Status::Held, std::string(), fd};
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) {
        // Closing the last descriptor of the open file lets the lock go.
        ::close(fd_);
    }
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : file_(std::move(other.file_)),
      status_(other.status_),
      reason_(std::move(other.reason_)),
      fd_(std::exchange(other.fd_, -1)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        file_ = std::move(other.file_);
        status_ = other.status_;
        reason_ = std::move(other.reason_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

}  // namespace engine
