-- A unit destroys itself: a last line, a short shake, and it is gone.

function Exec()
  Act(player:GetInvoker(), "Retreat", "Negative")
  Wait(0.3)
  player:DoShake(0.2, 0.2, 8)
  PlayResults()
  Wait(0.3)
  WaitAnimation()
end
