/*
 * Mirrors one notification channel and a list of scheduled notifications into a JSON file. Each
 * change updates the members first and then has Write rebuild the whole document from them, so
 * nothing is read back from disk. A channel must be registered before Schedule accepts anything
 * for it.
 */
#include "backends/desktop/FileNotifications.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/SafeFile.h"
#include "engine/time/DateTimeText.h"

namespace backends {

void FileNotifications::RegisterChannel(const engine::NotificationChannel& channel) {
    channel_ = channel;
    Write();
}

void FileNotifications::Schedule(int id, const std::string& channelId,
                                 const engine::LocalNotification& notification) {
    // Only the latest registered channel counts: after "a" and then "b", a Schedule for "a" warns
    // and leaves list and file untouched.
    if (!channel_ || channel_->id != channelId) {
        engine::Debug::LogWarning("A notification for the unknown channel \"" + channelId +
                                  "\" was not scheduled");
        return;
    }
    scheduled_.push_back({id, channelId, notification});
    Write();
}

void FileNotifications::CancelAll() {
    scheduled_.clear();
    Write();
}

void FileNotifications::Write() const {
    if (file_.empty()) {
        return;
    }
    nlohmann::ordered_json doc = nlohmann::ordered_json::object();
    if (channel_) {
        doc["channel"] = {{"id", channel_->id},
                          {"name", channel_->name},
                          {"description", channel_->description},
                          {"importance", static_cast<int>(channel_->importance)}};
    }
    // Built even with nothing scheduled, so after CancelAll the file holds an empty array rather
    // than no key.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Scheduled& s : scheduled_) {
        list.push_back({{"id", s.id},
                        {"channel", s.channelId},
                        {"time", engine::FormatIsoDateTime(s.notification.fireTime)},
                        {"title", s.notification.title},
                        {"text", s.notification.text},
                        {"small", s.notification.smallIcon},
                        {"large", s.notification.largeIcon}});
    }
    doc["scheduled"] = std::move(list);
    // Written beside and renamed over, so a reader never sees half a file.
    std::string problem;
    // A failed write only warns: the members keep the change, and the next Write carries it.
    if (!engine::ReplaceFile(file_, doc.dump(1) + '\n', problem)) {
        engine::Debug::LogWarning("The notifications file could not be written: " + problem);
    }
}

}  // namespace backends
