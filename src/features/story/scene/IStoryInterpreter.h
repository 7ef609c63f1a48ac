#pragma once
// What the story screen asks of the scene-script interpreter that opened it.

namespace Vantor {

class IBehaviour;

class IStoryInterpreter {
 public:
  virtual ~IStoryInterpreter() = default;
  virtual void Next() = 0;
  // Asks for confirmation before it skips.
  virtual void Skip() = 0;
  virtual void OpenLog() = 0;
  // Toggles the automatic advance.
  virtual void ChangeAuto() = 0;
  virtual bool IsProglogue() = 0;
  // The interpreter's node, so that the screen notices when it is gone.
  virtual IBehaviour& node() = 0;
};

}  // namespace Vantor
