#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Files in the game's folders are opened so that whatever sits under their names cannot
// stall or redirect the game: a named pipe or a device never blocks an open or a read, a
// symbolic link is never written through, and anything but a regular file is refused with a
// reason the caller can log in one line.

// An open file descriptor, closed with its owner.
class FileHandle {
  public:
    FileHandle() = default;
    explicit FileHandle(int fd) : fd_(fd) {}
    ~FileHandle();
    FileHandle(FileHandle&& other) noexcept;
    FileHandle& operator=(FileHandle&& other) noexcept;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    int Descriptor() const { return fd_; }

    // False when not every byte could be written.
    bool WriteAll(std::string_view bytes) const;
    // Closes now, so a failed close (a full disk, say) is seen; false when it failed.
    bool Close();

  private:
    int fd_ = -1;
};

// Whether a symbolic link as the last part of a path is read through. The assets may be
// installed as links; the data folder's files are written by the game alone, so a link there
// is refused.
enum class LinkPolicy { Refuse, Follow };

struct FileText {
    enum class Status { Read, Missing, TooLarge, Refused };
    Status status = Status::Missing;
    std::string text;     // the whole file, when Read
    std::string problem;  // why it was refused, as the end of a sentence
};

// The whole of a regular file of at most maxBytes. A missing file is Missing and silent; a
// larger one is TooLarge; a link (unless followed), pipe, device, socket or folder, or an error
// of the system is Refused. problem says why for both.
FileText ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes,
                         LinkPolicy links = LinkPolicy::Refuse);

struct ReplaceOptions {
    std::string_view temporarySuffix = ".tmp";
    unsigned mode = 0666;  // less the umask
    // Synced before the rename, so even a power cut leaves the new text; otherwise a crash may
    // lose the new text, never leave half of it.
    bool sync = false;
};

// Replaces target with text through a temporary file (target's name plus the suffix), which is
// always created afresh: a stale one, or a link or pipe left under its name, is removed first,
// and the creation fails rather than open anything already there. The rename replaces whatever
// sits at target's own name (a link is replaced, not what it points to). False, with the
// reason in problem, when anything fails; the temporary file is then removed.
bool ReplaceFile(const std::filesystem::path& target, std::string_view text, std::string& problem,
                 const ReplaceOptions& options = {});

// Opens file to append, creating it when missing (with the usual permissions less the umask).
// An invalid handle, with the reason, when file is a link or not a regular file.
FileHandle OpenForAppend(const std::filesystem::path& file, std::string& problem);

}  // namespace engine
