#pragma once

#include "text/JsonReader.h"

#include <cstddef>
#include <cstdint>

// How much the program takes from the site and how long it waits on it: a
// site that answers badly ends a run within these, never hangs it.
namespace lotrix::publish::limits {

// Every answer is JSON, and none the site documents comes near this.
inline constexpr std::size_t kMaxAnswerBytes = std::size_t{16} * 1024 * 1024; // 16 MiB
// The site nests its answers no deeper than the reader reads any JSON.
inline constexpr std::size_t kMaxJsonDepth = json::kMaxDepth;
// The tree an answer is read into: its bytes as the JSON reader counts them.
inline constexpr std::size_t kMaxAnswerTreeBytes = 3 * kMaxAnswerBytes;
inline constexpr std::int64_t kSilenceMs = 60'000;
inline constexpr std::int64_t kRequestDeadlineMs = 180'000;
// A photo's upload gets the time its bytes need beyond that at this speed
// (16 kB/s), so that a slow line still sends a large one.
inline constexpr std::int64_t kSlowestUploadBytesPerMs = 16;

// A wait the site asks for (interval, Retry-After) beyond this ends the run.
inline constexpr std::int64_t kMaxWaitSeconds = 120;
// A request the site asks to slow down for (429) goes again at most this often.
inline constexpr int kMaxSlowDowns = 3;
// The shortest wait between two polls, whatever the site asks.
inline constexpr std::int64_t kMinWaitMs = 1000;
inline constexpr int kMaxOperationPolls = 60;
inline constexpr std::size_t kMaxOfferPages = 100;

// Lives beyond these are taken as these: a refresh only comes sooner.
inline constexpr std::int64_t kMaxTokenLifeSeconds = 86'400;
inline constexpr std::int64_t kMaxDeviceCodeSeconds = 3600;

} // namespace lotrix::publish::limits
