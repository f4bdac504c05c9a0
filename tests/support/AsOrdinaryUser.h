#pragma once

#include <sys/fsuid.h>
#include <unistd.h>

namespace testing_support {

// For its lifetime, file access is checked as for an ordinary user: as root, by taking on the
// file-system identity of "nobody" (which drops the power to override permissions); as anyone
// else, it changes nothing.
class AsOrdinaryUser {
  public:
    AsOrdinaryUser() {
        if (geteuid() == 0) {
            setfsuid(kNobody);
            active_ = setfsuid(static_cast<uid_t>(-1)) == kNobody;
        } else {
            active_ = true;
        }
    }
    ~AsOrdinaryUser() {
        if (geteuid() == 0) {
            setfsuid(0);
        }
    }
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

    bool active() const { return active_; }

  private:
    static constexpr uid_t kNobody = 65534;
    bool active_ = false;
};

}  // namespace testing_support
