#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/IDeviceInfo.h"

namespace backends {

// A desktop's facts for revenue reports: its host name, and an advertising identifier made
// once per install (a random UUID-shaped text) and kept in the data directory.
class DesktopDeviceInfo final : public engine::IDeviceInfo {
  public:
    static constexpr std::string_view kIdFileName = "advertising-id";

    // An empty file path (no usable data directory) means no identifier can be kept.
    explicit DesktopDeviceInfo(std::filesystem::path idFile);

    std::optional<std::string> DeviceName() override;
    std::optional<std::string> AdvertisingId() override;

    // Whether text has the shape of the identifiers made here (8-4-4-4-12 lowercase hex).
    static bool IsIdentifier(std::string_view text);
    static std::string NewIdentifier();

  private:
    std::optional<std::string> ReadId() const;
    bool WriteId(const std::string& id) const;

    std::filesystem::path idFile_;
    std::optional<std::string> id_;
    bool reportedNoId_ = false;
};

}  // namespace backends
