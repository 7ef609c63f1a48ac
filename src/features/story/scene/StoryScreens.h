#pragma once
// Start-up registration of the story scene's screens: their factory rows and their view templates.

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

// Story (29), Story_Title (30), Story_Narration (31) and Story_Log (32); also their templates in the running
// engine's registry when they are not there yet. It also hands the first-event-story check the event maps.
void RegisterStoryScreens();
// "UIStory", "UIStoryTitle", "UIStoryNarration", "UIStory_Log" and the result screen's
// "UIBattleResult_StoryReward" under the UI asset path.
void RegisterStoryLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
