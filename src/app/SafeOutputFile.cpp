/*
 * Guards files the program writes for the player. IsInsideFolder compares two resolved paths, and
 * WriteThroughTemporary has a callback fill a hidden temporary file that is then renamed over the
 * target.
 */
#include "app/SafeOutputFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iterator>
#include <system_error>
#include <vector>

namespace app {

namespace fs = std::filesystem;

namespace {

fs::path Resolved(const fs::path& path) {
    std::error_code ec;
    fs::path absolute = fs::absolute(path, ec);
    if (ec) {
        return path.lexically_normal();
    }
    // weakly_canonical stops at a link to a file that does not exist yet; follow it by hand.
    for (int hops = 0; hops < 40 && fs::is_symlink(absolute, ec); ++hops) {
        // A relative target counts from the folder that holds the link. The limit of 40 hops ends
        // a loop of links.
        const fs::path target = fs::read_symlink(absolute, ec);
        if (ec) {
            break;
        }
        absolute = target.is_absolute() ? target : absolute.parent_path() / target;
    }
    fs::path resolved = fs::weakly_canonical(absolute, ec);
    return ec ? absolute.lexically_normal() : resolved;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) {
        return;
    }
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text cannot loop for ever.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// The permissions a newly created file gets here; mkstemp makes its file for the owner alone.
mode_t CreationMode() {
    // umask can only be read by setting it, so the old mask is put back at once. A mask of 022
    // gives 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666U & ~static_cast<unsigned>(mask));
}

}  // namespace

// Goes name by name rather than by string prefix, so /data/game2 is not inside /data/game.
bool IsInsideFolder(const fs::path& path, const fs::path& folder) {
    const fs::path p = Resolved(path);
    const fs::path f = Resolved(folder);
    auto pi = p.begin();
    for (auto fi = f.begin(); fi != f.end(); ++fi, ++pi) {
        if (fi->empty() && std::next(fi) == f.end()) {
            break;  // a trailing separator
        }
        if (pi == p.end() || *pi != *fi) {
            return false;
        }
    }
    return true;
}

bool WriteThroughTemporary(const fs::path& target,
                           const std::function<bool(const fs::path&)>& write, std::string& error) {
    // The temporary file shares the target's folder because a rename cannot cross file systems. A
    // bare file name has no parent, hence ".".
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    // Hidden, and named after the target, so a leftover is easy to place.
    std::string hidden = target.filename().string();
    hidden.insert(hidden.begin(), '.');
    hidden.append(".XXXXXX");
    std::string pattern = (folder / hidden).string();
    // mkstemp writes the chosen name over the X's, so it needs a writable, null-terminated copy.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        error = "cannot write " + target.string() + ": " + std::strerror(errno);
        return false;
    }
    ::fchmod(fd, CreationMode());
    ::close(fd);
    const fs::path temp(name.data());
    std::error_code ec;
    if (!write(temp)) {
        fs::remove(temp, ec);
        // The player asked for the target, so a message naming the temporary file is reworded to
        // name that.
        ReplaceAll(error, temp.string(), target.string());
        if (error.empty()) {
            error = "cannot write " + target.string();
        }
        return false;
    }
    fs::rename(temp, target, ec);
    if (ec) {
        fs::remove(temp, ec);
        error = "cannot write " + target.string() + ": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace app
