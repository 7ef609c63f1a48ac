-- Chapter 1, scene 1: the departure.
return function()
  -- The lookups come first: the lines below name their characters and effects through them.
  player:Source("chapter1_lookups")
  coroutine.yield("break")
  player:PlayBGM("Story01", 0)
  player:Title("Zuzada", Emblem.Zuzada, "Chapter 1", "Departure", "The First Wood")
  player:Narration("Long ago, the wood at the edge of Zuzada stood silent.\nTAP", true)
  player:BackGroundFadeIn("forest", 1)
  player:Move("Vant", "Vant", EnterExitType.Enter, CharaDir.Right, CharaPosition.Left, CharaFaceType.None,
              TalkBubbleType.Default, "none", CharaColor.Default, true, 0.5)
  player:Serif("Vant", "Vant", false, CharaAnimation.Nods, CharaFaceType.Positive, CharaDir.Right, CharaColor.Default,
               TalkBubbleType.Default, "none", "", "The map points into the wood.")
  player:Move("Warden", "Warden", EnterExitType.Enter, CharaDir.Left, CharaPosition.Right, CharaFaceType.None,
              TalkBubbleType.Default, "none", CharaColor.Default, true, 0.5)
  player:Serif("Warden", "Warden", false, CharaAnimation.Refuse, CharaFaceType.Negative, CharaDir.Left,
               CharaColor.Default, TalkBubbleType.Loud, "spark", "", "No one passes while I stand.")
  player:Talk("-", TalkBubbleType.Think, "none", "", "The trees lean closer.")
  player:ScreenFilter(ScreenFilterType.Gray, 0.5)
  player:CameraShake(CameraShakeType.M, 0.5)
  player:PlaySE("se_hit")
  player:ScreenFilter(ScreenFilterType.Default, 0.5)
  player:WaitTime(0.5)
  player:Move("Warden", "Warden", EnterExitType.Exit, CharaDir.Left, CharaPosition.Right, CharaFaceType.None,
              TalkBubbleType.Default, "none", CharaColor.Default, true, 0.5)
  player:Move("Vant", "Vant", EnterExitType.Exit, CharaDir.Right, CharaPosition.Left, CharaFaceType.None,
              TalkBubbleType.Default, "none", CharaColor.Default, true, 0.5)
  player:StopBGM(1)
end
