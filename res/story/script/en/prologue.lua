-- The prologue: played before any download, so it uses nothing but narration and plain talk.
return function()
  player:Narration("Before the wood, before the war, a traveller set out with an empty deck.\nTAP", true)
  player:Talk("-", TalkBubbleType.Default, "none", "", "Cards are gathered on the road. Let us play the first one.")
end
