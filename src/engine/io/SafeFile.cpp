#include "engine/io/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>

namespace engine {

namespace {

std::string NotRegular(mode_t mode) {
    const char* kind = S_ISLNK(mode)                    ? "a symbolic link"
                       : S_ISFIFO(mode)                 ? "a named pipe"
                       : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
                       : S_ISSOCK(mode)                 ? "a socket"
                       : S_ISDIR(mode)                  ? "a folder"
                                                        : nullptr;
    return kind != nullptr ? std::string("it is ") + kind + ", not a regular file"
                           : std::string("it is not a regular file");
}

// Why an open failed, naming what sits at the path when that is the reason (a link refused by
// O_NOFOLLOW, a pipe with no reader, a socket).
std::string OpenProblem(const std::filesystem::path& file, int error) {
    struct stat info {};
    if ((error == ELOOP || error == ENXIO || error == EISDIR || error == ENODEV) &&
        ::lstat(file.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        return NotRegular(info.st_mode);
    }
    return std::string("it cannot be opened (") + std::strerror(error) + ")";
}

int OpenRetrying(const char* path, int flags, mode_t mode = 0) {
    for (;;) {
        const int fd = ::open(path, flags, mode);
        if (fd >= 0 || errno != EINTR) {
            return fd;
        }
    }
}

}  // namespace

FileHandle::~FileHandle() {
    Close();
}

FileHandle::FileHandle(FileHandle&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    if (this != &other) {
        Close();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

bool FileHandle::WriteAll(std::string_view bytes) const {
    if (fd_ < 0) {
        return false;
    }
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool FileHandle::Close() {
    if (fd_ < 0) {
        return true;
    }
    // Linux frees the descriptor even when close reports EINTR: never retry it.
    const bool ok = ::close(std::exchange(fd_, -1)) == 0;
    return ok;
}

FileText ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes,
                         LinkPolicy links) {
    FileText result;
    // O_NONBLOCK: opening a pipe with no writer, or some devices, would wait for ever.
    int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    if (links == LinkPolicy::Refuse) {
        flags |= O_NOFOLLOW;
    }
    const FileHandle handle(OpenRetrying(file.c_str(), flags));
    if (!handle.IsOpen()) {
        if (errno == ENOENT) {
            return result;
        }
        result.status = FileText::Status::Refused;
        result.problem = OpenProblem(file, errno);
        return result;
    }
    result.status = FileText::Status::Refused;
    struct stat info {};
    if (::fstat(handle.Descriptor(), &info) != 0) {
        result.problem = std::string("it cannot be examined (") + std::strerror(errno) + ")";
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.problem = NotRegular(info.st_mode);
        return result;
    }
    const std::string tooLarge = "it is larger than " + std::to_string(maxBytes) + " bytes";
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        result.status = FileText::Status::TooLarge;
        result.problem = tooLarge;
        return result;
    }
    // Room for one byte more than the file held: a file that grew since fstat (or one that
    // reports no size, as some system files do) is read on, up to one byte past the cap.
    std::string text(static_cast<std::size_t>(info.st_size) + 1, '\0');
    std::size_t size = 0;
    for (;;) {
        if (size == text.size()) {
            if (size > maxBytes) {
                result.status = FileText::Status::TooLarge;
                result.problem = tooLarge;
                return result;
            }
            text.resize(std::min(text.size() * 2, maxBytes + 1));
        }
        const ssize_t n = ::read(handle.Descriptor(), text.data() + size, text.size() - size);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            result.problem = std::string("it cannot be read (") + std::strerror(errno) + ")";
            return result;
        }
        if (n == 0) {
            break;
        }
        size += static_cast<std::size_t>(n);
    }
    text.resize(size);
    result.status = FileText::Status::Read;
    result.text = std::move(text);
    return result;
}

bool ReplaceFile(const std::filesystem::path& target, std::string_view text, std::string& problem,
                 const ReplaceOptions& options) {
    const std::filesystem::path temporary = target.string() + std::string(options.temporarySuffix);
    // Whatever was left under the temporary name (a crash's leftover, a link, a pipe) goes;
    // unlinking a link removes the link, never what it points to.
    // A folder stays, and the exclusive creation below says why.
    ::unlink(temporary.c_str());
    FileHandle out(OpenRetrying(temporary.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY,
                                static_cast<mode_t>(options.mode)));
    if (!out.IsOpen()) {
        problem = temporary.string() + " cannot be created (" + std::strerror(errno) + ")";
        return false;
    }
    bool ok = out.WriteAll(text);
    if (ok && options.sync) {
        ok = ::fsync(out.Descriptor()) == 0;
    }
    ok = out.Close() && ok;
    if (!ok) {
        problem = temporary.string() + " cannot be written (" + std::strerror(errno) + ")";
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        problem = target.string() + " cannot be replaced (" + std::strerror(errno) + ")";
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

FileHandle OpenForAppend(const std::filesystem::path& file, std::string& problem) {
    // O_NONBLOCK: a pipe with no reader fails at once (ENXIO) instead of waiting for one.
    FileHandle handle(OpenRetrying(
        file.c_str(),
        O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666));
    if (!handle.IsOpen()) {
        problem = OpenProblem(file, errno);
        return {};
    }
    struct stat info {};
    if (::fstat(handle.Descriptor(), &info) != 0) {
        problem = std::string("it cannot be examined (") + std::strerror(errno) + ")";
        return {};
    }
    if (!S_ISREG(info.st_mode)) {
        problem = NotRegular(info.st_mode);
        return {};
    }
    return handle;
}

}  // namespace engine
