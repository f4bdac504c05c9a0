#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Keeps a second copy of the game off a data folder while one is using it: two copies on one
// store each save their own view of the progress over the other's. The lock is an advisory
// lock on a file in the folder, held through an open descriptor, so the system lets it go with
// the process however it ends; a killed game never leaves a stale lock behind.
class DataFolderLock {
  public:
    static constexpr std::string_view kFileName = "instance.lock";

    enum class Status {
        Held,           // ours until this object goes
        HeldByAnother,  // another process holds it: the folder is in use
        Refused,        // the lock file is not a plain file (a link, a pipe, a folder)
        NotAvailable    // no lock could be taken (a folder we may not write, no lock support)
    };

    // Never blocks: a lock that another process holds is reported at once. `reason` says why
    // for every status but Held.
    static DataFolderLock Acquire(const std::filesystem::path& folder);

    ~DataFolderLock();
    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    Status status() const { return status_; }
    const std::string& reason() const { return reason_; }
    const std::filesystem::path& file() const { return file_; }

  private:
    DataFolderLock(std::filesystem::path file, Status status, std::string reason, int fd = -1)
        : file_(std::move(file)), status_(status), reason_(std::move(reason)), fd_(fd) {}

    std::filesystem::path file_;
    Status status_;
    std::string reason_;
    int fd_ = -1;
};

}  // namespace engine
