#include "backends/desktop/DesktopDeviceInfo.h"

#include <limits.h>
#include <unistd.h>

#include <array>
#include <random>

#include "engine/core/Log.h"
#include "engine/io/SafeFile.h"

namespace backends {

namespace {
constexpr std::size_t kIdLength = 36;
constexpr std::size_t kDashes[] = {8, 13, 18, 23};

bool IsDash(std::size_t i) {
    for (const std::size_t d : kDashes) {
        if (i == d) {
            return true;
        }
    }
    return false;
}
}  // namespace

DesktopDeviceInfo::DesktopDeviceInfo(std::filesystem::path idFile) : idFile_(std::move(idFile)) {}

std::optional<std::string> DesktopDeviceInfo::DeviceName() {
    std::array<char, HOST_NAME_MAX + 1> name{};
    if (gethostname(name.data(), name.size() - 1) != 0 || name[0] == '\0') {
        return std::nullopt;
    }
    return std::string(name.data());
}

bool DesktopDeviceInfo::IsIdentifier(std::string_view text) {
    if (text.size() != kIdLength) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool ok = IsDash(i) ? c == '-' : ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'));
        if (!ok) {
            return false;
        }
    }
    return true;
}

std::string DesktopDeviceInfo::NewIdentifier() {
    std::random_device source;
    std::array<unsigned char, 16> bytes{};
    for (auto& b : bytes) {
        b = static_cast<unsigned char>(source() & 0xFFU);
    }
    // Shaped as a random (version 4, RFC 4122 variant) UUID, as advertising ids are.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0FU) | 0x40U);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3FU) | 0x80U);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    id.reserve(kIdLength);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            id.push_back('-');
        }
        id.push_back(kHex[bytes[i] >> 4U]);
        id.push_back(kHex[bytes[i] & 0x0FU]);
    }
    return id;
}

std::optional<std::string> DesktopDeviceInfo::AdvertisingId() {
    if (id_) {
        return id_;
    }
    if (idFile_.empty()) {
        if (!reportedNoId_) {
            reportedNoId_ = true;
            engine::Debug::LogWarning(
                "No data directory: there is no advertising identifier to report");
        }
        return std::nullopt;
    }
    if (auto stored = ReadId()) {
        id_ = std::move(stored);
        return id_;
    }
    std::string fresh = NewIdentifier();
    if (!WriteId(fresh)) {
        // Not kept, so not an identifier of this install: nothing is reported rather than a
        // different id on every run.
        if (!reportedNoId_) {
            reportedNoId_ = true;
            engine::Debug::LogError("The advertising identifier cannot be kept in " +
                                    idFile_.string());
        }
        return std::nullopt;
    }
    id_ = std::move(fresh);
    return id_;
}

std::optional<std::string> DesktopDeviceInfo::ReadId() const {
    // Far more than an id with a line break: a larger file is no identifier of ours either.
    constexpr std::size_t kMaxFileBytes = 128;
    const engine::FileText read = engine::ReadRegularFile(idFile_, kMaxFileBytes);
    switch (read.status) {
        case engine::FileText::Status::Missing:
            return std::nullopt;
        case engine::FileText::Status::Refused:
            engine::Debug::LogWarning("The advertising identifier file " + idFile_.string() +
                                      " cannot be read (" + read.problem +
                                      "); a new identifier replaces it");
            return std::nullopt;
        case engine::FileText::Status::TooLarge:
        case engine::FileText::Status::Read:
            break;
    }
    std::string_view text(read.text);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) {
        text.remove_suffix(1);
    }
    if (read.status == engine::FileText::Status::TooLarge || !IsIdentifier(text)) {
        engine::Debug::LogWarning("The advertising identifier file " + idFile_.string() +
                                  " is corrupt; a new identifier replaces it");
        return std::nullopt;
    }
    return std::string(text);
}

bool DesktopDeviceInfo::WriteId(const std::string& id) const {
    // Synced and renamed over the final name, so a crash never leaves half an id; the old
    // entry (a corrupt file, a pipe, a link) is replaced itself, never written through.
    std::string problem;
    return engine::ReplaceFile(idFile_, id + "\n", problem,
                               {.temporarySuffix = ".new", .mode = 0600, .sync = true});
}

}  // namespace backends
