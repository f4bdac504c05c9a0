#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/INotifications.h"

namespace backends {

// A desktop has no notification tray: the channel and the scheduled notifications are kept in
// order and, when a file is given, written to it whole after every change, where a player or a
// test can read what would fire and when.
class FileNotifications final : public engine::INotifications {
  public:
    struct Scheduled {
        int id = 0;
        std::string channelId;
        engine::LocalNotification notification;
    };

    FileNotifications() = default;
    explicit FileNotifications(std::filesystem::path file) : file_(std::move(file)) {}

    void RegisterChannel(const engine::NotificationChannel& channel) override;
    void Schedule(int id, const std::string& channelId,
                  const engine::LocalNotification& notification) override;
    void CancelAll() override;

    const std::vector<Scheduled>& scheduled() const { return scheduled_; }
    const std::optional<engine::NotificationChannel>& channel() const { return channel_; }

  private:
    void Write() const;

    std::filesystem::path file_;
    std::optional<engine::NotificationChannel> channel_;
    std::vector<Scheduled> scheduled_;
};

}  // namespace backends
