#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace testing_support {

// The bytes of a file, empty when there is none.
inline std::string FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) {
        return {};
    }
    std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

// What an SQLite write-ahead log (the "-wal" file beside a database) holds, read the way a
// recovering reader reads it: a 32-byte header (page size, salts, checksum), then frames of a
// 24-byte header and one page each. A frame belongs to the log's current generation while it
// carries the header's salts and its checksum continues the running one; a frame whose
// "database size after commit" is not zero ends a transaction.
class WriteAheadLog {
  public:
    static constexpr std::size_t kHeader = 32;
    static constexpr std::size_t kFrameHeader = 24;

    explicit WriteAheadLog(std::string bytes) : bytes_(std::move(bytes)) { Read(); }

    bool HasHeader() const { return pageSize_ != 0; }
    std::size_t FrameSize() const { return kFrameHeader + pageSize_; }
    // Frames of the current generation, in order, up to the first that is not.
    std::size_t Frames() const { return frames_; }
    // The number of frames up to and including the last commit; 0 when none committed.
    std::size_t Committed() const { return committed_; }
    std::size_t FrameOffset(std::size_t frame) const { return kHeader + frame * FrameSize(); }
    const std::string& bytes() const { return bytes_; }

    // Whether a writer that wrote to the log since `before` (the log as it was when the writer
    // last stood still) was stopped in the middle of a transaction: the log ends in frames that
    // no commit closes, or in a frame begun (the current salts, or the file ends inside it)
    // that never checked out, or it was started afresh (new salts) and holds no frame yet. A tail
    // left by an earlier stopped writer must not count: after a new commit, frames that continue
    // its checksum can only be new, but a frame that fails the checksum is new only where its bytes
    // changed. Without a new commit, what follows the last one is the writer's own, even where it
    // wrote the same bytes again.
    bool StoppedInsideATransaction(const WriteAheadLog& before) const {
        if (!HasHeader()) {
            // Cut short in its own header: the first write of a fresh log.
            return !bytes_.empty();
        }
        const bool newGeneration = before.Salts() != Salts();
        if (newGeneration && frames_ == 0) {
            // The log was started afresh for a transaction whose first frame never came.
            return true;
        }
        const bool newCommit = newGeneration || committed_ > before.committed_;
        if (frames_ > committed_) {
            return true;
        }
        const std::size_t next = FrameOffset(frames_);
        if (next >= bytes_.size()) {
            return false;
        }
        const std::size_t left = std::min(bytes_.size() - next, FrameSize());
        const bool begun =
            left < FrameSize() || (left >= 16 && bytes_.compare(next + 8, 8, Salts()) == 0);
        const bool changed = next + left > before.bytes_.size() ||
                             bytes_.compare(next, left, before.bytes_, next, left) != 0;
        return begun && (!newCommit || changed);
    }

  private:
    static std::uint32_t BigEndian(const char* p) {
        const auto* u = reinterpret_cast<const unsigned char*>(p);
        return (std::uint32_t{u[0]} << 24) | (std::uint32_t{u[1]} << 16) |
               (std::uint32_t{u[2]} << 8) | std::uint32_t{u[3]};
    }
    std::uint32_t Word(const char* p) const {
        if (bigEndianSums_) {
            return BigEndian(p);
        }
        const auto* u = reinterpret_cast<const unsigned char*>(p);
        return (std::uint32_t{u[3]} << 24) | (std::uint32_t{u[2]} << 16) |
               (std::uint32_t{u[1]} << 8) | std::uint32_t{u[0]};
    }
    // The running checksum: pairs of 32-bit words, each sum feeding the other.
    void Sum(const char* data, std::size_t size) {
        for (std::size_t i = 0; i + 8 <= size; i += 8) {
            sum1_ += Word(data + i) + sum2_;
            sum2_ += Word(data + i + 4) + sum1_;
        }
    }
    std::string Salts() const { return HasHeader() ? bytes_.substr(16, 8) : std::string(); }

    void Read() {
        if (bytes_.size() < kHeader) {
            return;
        }
        const std::uint32_t magic = BigEndian(bytes_.data());
        if ((magic & ~1U) != 0x377f0682U) {
            return;
        }
        bigEndianSums_ = (magic & 1U) != 0;
        Sum(bytes_.data(), 24);
        if (sum1_ != BigEndian(bytes_.data() + 24) || sum2_ != BigEndian(bytes_.data() + 28)) {
            sum1_ = sum2_ = 0;
            return;
        }
        // 65,536 is written as 1.
        const std::uint32_t size = BigEndian(bytes_.data() + 8);
        pageSize_ = (size & 0xfe00U) + ((size & 1U) << 16);
        if (pageSize_ < 512) {
            pageSize_ = 0;
            return;
        }
        while (FrameOffset(frames_) + FrameSize() <= bytes_.size()) {
            const char* frame = bytes_.data() + FrameOffset(frames_);
            if (std::memcmp(frame + 8, bytes_.data() + 16, 8) != 0) {
                break;
            }
            const std::uint32_t sum1 = sum1_;
            const std::uint32_t sum2 = sum2_;
            Sum(frame, 8);
            Sum(frame + kFrameHeader, pageSize_);
            if (sum1_ != BigEndian(frame + 16) || sum2_ != BigEndian(frame + 20)) {
                sum1_ = sum1;
                sum2_ = sum2;
                break;
            }
            ++frames_;
            if (BigEndian(frame + 4) != 0) {
                committed_ = frames_;
            }
        }
    }

    std::string bytes_;
    bool bigEndianSums_ = false;
    std::uint32_t sum1_ = 0;
    std::uint32_t sum2_ = 0;
    std::size_t pageSize_ = 0;
    std::size_t frames_ = 0;
    std::size_t committed_ = 0;
};

}  // namespace testing_support
