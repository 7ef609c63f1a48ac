#pragma once

#include <cstdint>

namespace Vantor {

// What a progress screen reads: a ratio and two counts (bytes for an asset download).
class IDownloadProgress {
 public:
  virtual ~IDownloadProgress() = default;
  virtual float progress() const = 0;  // 0 to 1
  virtual uint32_t GetValue() const = 0;
  virtual uint32_t GetMax() const = 0;
  // The files and bytes behind the ratio when a batch download gives it; none otherwise.
  virtual const class BatchDownloadProgress* counts() const { return nullptr; }
};

class BatchDownloadProgress : public IDownloadProgress {
 public:
  int64_t size = 0;      // bytes of the accepted units
  int64_t busySize = 0;  // bytes received by the transfers in flight
  int64_t maxSize = 0;   // total bytes given at set-up
  int32_t num = 0;       // units accepted
  int32_t max = 0;       // units given at set-up

  // Bytes done out of maxSize; without a total (maxSize 0) units done out of units given, so a download
  // of unknown size still reaches 1 instead of dividing by zero.
  float progress() const override;
  // The low 32 bits of the byte counts.
  uint32_t GetValue() const override { return static_cast<uint32_t>(static_cast<uint64_t>(size + busySize)); }
  uint32_t GetMax() const override { return static_cast<uint32_t>(static_cast<uint64_t>(maxSize)); }
  const BatchDownloadProgress* counts() const override { return this; }
};

// A download with nothing to do: always complete.
class DummyDownloadProgress : public IDownloadProgress {
 public:
  float progress() const override { return 1.0f; }
  uint32_t GetValue() const override { return 1; }
  uint32_t GetMax() const override { return 1; }
};

}  // namespace Vantor
