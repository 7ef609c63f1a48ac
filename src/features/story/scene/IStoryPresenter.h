#pragma once
// A child screen of a story scene that a presentation step drives: it takes the advance taps and tells
// when it has finished.

namespace Vantor {

class IStoryPresenter {
 public:
  virtual ~IStoryPresenter() = default;
  virtual void OnTapNext() = 0;
  virtual bool IsCompleted() = 0;
};

}  // namespace Vantor
