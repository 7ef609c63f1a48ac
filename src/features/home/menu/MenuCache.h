#pragma once
// The menu's hint under CacheKey::Menu: the player left the menu for a tutorial battle chosen in the guide.
// The guide's tutorial-battle list writes it and the guide removes it; the menu only reads it.

namespace Vantor {

class CacheManager;

struct MenuCache {
  bool isGuideTutorialBattle = false;

  // A cached hint with isGuideTutorialBattle set; the entry stays in the cache.
  static bool IsGuideTutorialBattle(const CacheManager* cache);
};

}  // namespace Vantor
