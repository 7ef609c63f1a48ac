-- Chapter 1, scene 2: before the warden's battle.
return function()
  -- The lookups come first: the lines below name their characters and effects through them.
  player:Source("chapter1_lookups")
  coroutine.yield("break")
  player:BackGroundFadeIn("camp", 0.5)
  player:Narration("The warden waits at the gate.\nTAP", true)
end
