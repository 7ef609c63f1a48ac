#pragma once
// The record kept under CacheKey::NewbieMission. It carries nothing: the beginner mission screen is opened from
// the home screen's own fetch, and no flow stores or reads this entry yet.

namespace Vantor {

struct NewbieMissionCache {};

}  // namespace Vantor
