/*
 * Checks the command processor: requested commands wait in a queue, a fixed step takes them out
 * through the chosen strategy, and executed ones stay in a keeper until a later step removes them
 * as finished. One strategy starts a command per step and holds the next back while one is
 * unfinished; the other empties the queue within a step. A finish callback is itself queued as a
 * command when its command has a processor, so it runs after whatever was already waiting. A
 * processor must have been started by a frame and told to Run before its commands execute.
 */
#include "core/korvet/Processor.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/korvet/Command.h"
#include "platform/engine/core/Task.h"
#include "platform/testing/Host.h"

namespace processor_test {

using namespace Korvet::CommandProcess;
using Lines = std::vector<std::string>;

// Records its name when executed; finishes there unless told to wait.
class Note : public Command {
 public:
  // The command keeps a reference to the list, not a copy, so the list must outlive any execution
  // of the command.
  Note(Lines& lines, std::string name, bool finishAtOnce = true)
      : lines_(lines), name_(std::move(name)), finishAtOnce_(finishAtOnce) {}
  void Execute(DataSet* /*set*/) override {
    lines_.push_back(name_);
    if (finishAtOnce_) Finish();
  }
  // Lets a test finish the command from outside, long after Execute returned.
  void FinishNow() { Finish(); }

 private:
  Lines& lines_;
  std::string name_;
  bool finishAtOnce_;
};

// A routine that records each of its steps.
class Steps : public ContinuableCommand {
 public:
  // A routine with n yields takes n + 1 steps: with 1 it records "R0" in the first step and "R
  // end" in the second.
  Steps(Lines& lines, std::string name, int yields) : lines_(lines), name_(std::move(name)), yields_(yields) {}

 protected:
  eng::Task ContinualExecute() override {
    for (int i = 0; i < yields_; ++i) {
      lines_.push_back(name_ + std::to_string(i));
      co_await eng::Seconds{100};  // what is awaited does not matter: one step per Update
    }
    lines_.push_back(name_ + " end");
  }

 private:
  Lines& lines_;
  std::string name_;
  int yields_;
};

struct Shared : DataSet {
  int value = 42;
};

// Reads the processor's data set when executed.
class ReadSet : public Command {
 public:
  void Execute(DataSet* /*set*/) override {
    // The cast gives null for a missing data set or one of another type, so a non-null result also
    // proves the type.
    seen = dynamic_cast<Shared*>(GetDataSet());
    Finish();
  }
  Shared* seen = nullptr;
};

// Adds no behaviour; it gives Create a type with a name of its own to put on the object.
class CountingProcessor : public eng::ComponentT<CountingProcessor, Processor> {};

class ProcessorTest : public ::testing::Test {
 public:
  // The processor comes back started but not running; the caller still has to call Run.
  Processor& Make(std::shared_ptr<Processor::IQueueProcessing> processing) {
    Processor& p = Processor::Create<Processor>(std::move(processing));
    host.Frame(0);  // starts it, so the next fixed step reaches it
    return p;
  }
  // Moves the whole host, so with two processors on it both advance.
  void Step() { host.FixedSteps(1); }

  eng::testing::Host host;
  Lines lines;
};

TEST_F(ProcessorTest, StrategiesOrderCommandsOverFixedSteps) {
  struct Case {
    const char* what;
    bool step;  // StepProcessing, else ImmediateProcessing
    std::function<void(Processor&, Lines&)> request;
    // Entries are cumulative: each holds everything recorded so far, so a repeated entry means
    // that the step added nothing.
    std::vector<Lines> afterEachStep;
  };
  const std::vector<Case> cases = {
      {"step: A then B",
       true,
       [](Processor& p, Lines& l) {
         Command::Request(std::make_shared<Note>(l, "A"), p);
         Command::Request(std::make_shared<Note>(l, "B"), p);
       },
       {{"A"}, {"A", "B"}, {"A", "B"}}},
      {"step: A's callback queues behind B",
       true,
       [](Processor& p, Lines& l) {
         // A finishes in step 1 and its callback joins the queue behind B, which was requested
         // before that step; hence B in step 2 and the callback in step 3.
         auto a = std::make_shared<Note>(l, "A");
         a->SetCallbackOnFinished([&l] { l.push_back("A done"); });
         Command::Request(a, p);
         Command::Request(std::make_shared<Note>(l, "B"), p);
       },
       {{"A"}, {"A", "B"}, {"A", "B", "A done"}}},
      {"step: a kept command holds the next back",
       true,
       [](Processor& p, Lines& l) {
         // One yield makes R last two steps, so B, though queued from the start, has to wait for
         // the third.
         Command::Request(std::make_shared<Steps>(l, "R", 1), p);
         Command::Request(std::make_shared<Note>(l, "B"), p);
       },
       {{"R0"}, {"R0", "R end"}, {"R0", "R end", "B"}}},
      {"immediate: A, its callback and B in one step",
       false,
       [](Processor& p, Lines& l) {
         // The callback still lands behind B, but the queue is worked through until it is empty,
         // commands added on the way included, so one step covers all three.
         auto a = std::make_shared<Note>(l, "A");
         a->SetCallbackOnFinished([&l] { l.push_back("A done"); });
         Command::Request(a, p);
         Command::Request(std::make_shared<Note>(l, "B"), p);
       },
       {{"A", "B", "A done"}, {"A", "B", "A done"}}},
  };
  for (const Case& c : cases) {
    // Make would send its frame to the fixture's host, so the same setup is written out here for a
    // host that belongs to the case.
    eng::testing::Host localHost;
    Lines l;
    std::shared_ptr<Processor::IQueueProcessing> strategy;
    if (c.step)
      strategy = std::make_shared<StepProcessing>();
    else
      strategy = std::make_shared<ImmediateProcessing>();
    Processor& p = Processor::Create<Processor>(strategy);
    localHost.Frame(0);
    p.Run();
    c.request(p, l);
    EXPECT_TRUE(l.empty()) << c.what << ": nothing runs before the fixed step";
    for (size_t i = 0; i < c.afterEachStep.size(); ++i) {
      localHost.FixedSteps(1);
      EXPECT_EQ(l, c.afterEachStep[i]) << c.what << ", after step " << i + 1;
    }
  }
}

TEST_F(ProcessorTest, ContinuableRoutineYieldingThreeTimesFinishesOnTheFourthStep) {
  Processor& p = Make(std::make_shared<StepProcessing>());
  p.Run();
  auto r = Command::Request(std::make_shared<Steps>(lines, "R", 3), p);
  bool called = false;
  // Setting the callback after the request is early enough, since nothing executes before the next
  // fixed step.
  r->SetCallbackOnFinished([&] { called = true; });
  for (int step = 1; step <= 3; ++step) {
    Step();
    EXPECT_FALSE(r->IsFinish()) << "step " << step;
    EXPECT_TRUE(r->IsInProcess()) << "step " << step;
  }
  // Steps 1 to 3 stopped at the three yields; this one leaves the loop, records "R end" and
  // finishes the command.
  Step();
  EXPECT_TRUE(r->IsFinish());
  EXPECT_FALSE(r->IsInProcess());
  EXPECT_EQ(lines, (Lines{"R0", "R1", "R2", "R end"}));
  EXPECT_FALSE(called) << "the callback is its own command, in a later step";
  Step();
  EXPECT_TRUE(called);
  ASSERT_EQ(p.GetKeeper().GetList().size(), 1u);
  EXPECT_TRUE(p.GetKeeper().GetList()[0]->IsFinish()) << "the finished CallAction leaves at the next step";
  Step();
  EXPECT_TRUE(p.GetKeeper().IsEmpty());
}

TEST_F(ProcessorTest, StopKeepsRemovingFinishedCommandsButRunsNothing) {
  Processor& p = Make(std::make_shared<ImmediateProcessing>());
  p.Run();
  Command::Request(std::make_shared<Note>(lines, "A"), p);
  auto r = Command::Request(std::make_shared<Steps>(lines, "R", 5), p);
  Step();
  ASSERT_EQ(lines, (Lines{"A", "R0"}));
  // A has finished but is removed no earlier than the following step, so it is still counted
  // beside the unfinished routine.
  ASSERT_EQ(p.GetKeeper().GetList().size(), 2u);

  p.Stop();
  // A stopped processor still accepts requests; B stays in the queue until Run is called again.
  Command::Request(std::make_shared<Note>(lines, "B"), p);
  Step();
  Step();
  EXPECT_FALSE(p.IsRunning());
  EXPECT_EQ(lines, (Lines{"A", "R0"})) << "neither B nor the routine moved";
  ASSERT_EQ(p.GetKeeper().GetList().size(), 1u) << "A was removed";
  EXPECT_EQ(p.GetKeeper().GetList()[0], r);
  EXPECT_EQ(p.GetQueue().GetCount(), 1);

  p.Run();
  // The routine goes on from where it was suspended, so it records R1 and not R0 again, and B
  // leaves the queue in the same step.
  Step();
  EXPECT_EQ(lines, (Lines{"A", "R0", "B", "R1"}));
}

TEST_F(ProcessorTest, CancelAllDropsCommandsAndTheirCallbacks) {
  int callbacks = 0;
  // One processor keeps a working command, the other has a finished command's callback queued.
  Processor& working = Make(std::make_shared<StepProcessing>());
  Processor& finished = Make(std::make_shared<StepProcessing>());
  working.Run();
  finished.Run();
  // With false, K never finishes by itself and so blocks its processor's queue for the rest of the
  // test.
  auto kept = Command::Request(std::make_shared<Note>(lines, "K", false), working);
  kept->SetCallbackOnFinished([&] { ++callbacks; });
  auto done = Command::Request(std::make_shared<Note>(lines, "D"), finished);
  done->SetCallbackOnFinished([&] { ++callbacks; });
  // Stuck behind K, the routine never starts. The cancel thus meets a command being worked on, one
  // still queued and, on the other processor, a waiting callback.
  auto routine = Command::Request(std::make_shared<Steps>(lines, "R", 5), working);
  routine->SetCallbackOnFinished([&] { ++callbacks; });
  Step();
  ASSERT_EQ(lines, (Lines{"K", "D"}));
  ASSERT_EQ(finished.GetQueue().GetCount(), 1) << "D's callback waits as a command";

  working.CancelAll();
  finished.CancelAll();
  for (Processor* p : {&working, &finished}) {
    EXPECT_TRUE(p->GetKeeper().IsEmpty());
    EXPECT_TRUE(p->GetQueue().IsEmpty());
  }
  // Cancelling forgets a command without finishing it.
  EXPECT_FALSE(kept->IsFinish());
  kept->FinishNow();  // a dropped command finishing on its own later still runs no callback
  for (int i = 0; i < 3; ++i) Step();
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(lines, (Lines{"K", "D"}));
}

TEST_F(ProcessorTest, RequestBindsTheCommandToTheProcessor) {
  Processor& p = Make(std::make_shared<StepProcessing>());
  auto set = std::make_shared<Shared>();
  p.SetDataSet(set);
  p.Run();
  auto read = std::make_shared<ReadSet>();
  bool called = false;
  // The command has no processor yet. The request that follows binds it, and the callback is then
  // queued on that processor and runs in the second step.
  read->SetCallbackOnFinished([&] { called = true; });
  p.Request(read);
  EXPECT_EQ(read->GetProcessor(), &p);
  Step();
  EXPECT_EQ(read->seen, set.get());
  Step();
  EXPECT_TRUE(called) << "the callback reached the processor";
  EXPECT_THROW(p.Request(nullptr), std::invalid_argument);
}

TEST_F(ProcessorTest, ExecuteNowWithoutAProcessor) {
  auto read = std::make_shared<ReadSet>();
  // Execution happens inside the call, so what the command throws reaches the caller directly.
  EXPECT_THROW(Command::ExecuteNow(read, nullptr), std::logic_error) << "GetDataSet has no processor to read";

  bool called = false;
  auto note = std::make_shared<Note>(lines, "N");
  note->SetCallbackOnFinished([&] { called = true; });
  auto same = Command::ExecuteNow(note, nullptr);
  EXPECT_EQ(same, note);
  EXPECT_TRUE(note->IsFinish());
  EXPECT_TRUE(called) << "no processor to queue it on: it ran at once";

  // Bound to a processor, ExecuteNow still queues the callback there.
  Processor& p = Make(std::make_shared<StepProcessing>());
  p.Run();
  auto bound = std::make_shared<Note>(lines, "M");
  // Requested only to bind the command to p; the cancel then takes it out before any step can
  // execute it.
  p.Request(bound);
  p.CancelAll();  // out of the queue, still bound
  bool later = false;
  bound->SetCallbackOnFinished([&] { later = true; });
  Command::ExecuteNow(bound, nullptr);
  // The command has executed, but its callback is now waiting in p's queue for the next step.
  EXPECT_FALSE(later);
  Step();
  EXPECT_TRUE(later);
}

TEST_F(ProcessorTest, WithoutAStrategyNothingRuns) {
  eng::SceneObject& go = eng::CreateObject("Bare");
  // A null strategy is accepted: the processor can be set running, yet its queue is left
  // untouched, so the request is still there after three steps.
  Processor& p = Processor::AddToSceneObject<Processor>(go, nullptr);
  host.Frame(0);
  p.Run();
  Command::Request(std::make_shared<Note>(lines, "A"), p);
  for (int i = 0; i < 3; ++i) Step();
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(p.GetQueue().GetCount(), 1);
}

TEST_F(ProcessorTest, CreateNamesTheObjectAfterTheType) {
  CountingProcessor& p = Processor::Create<CountingProcessor>(std::make_shared<StepProcessing>());
  EXPECT_EQ(p.sceneObject().name(), "CountingProcessor");
  EXPECT_EQ(p.GetComponent<CountingProcessor>(), &p);
  // Creating a processor does not start the processing of commands.
  EXPECT_FALSE(p.IsRunning());
  host.Frame(0);
  p.Run();
  Command::Request(std::make_shared<Note>(lines, "A"), p);
  Step();
  EXPECT_EQ(lines, (Lines{"A"}));
}

// The routine calls Finish in its own body and then suspends. Being finished, it is not resumed,
// so the flag after the await stays false and there is no second finish at the end of the routine
// to run the callback again.
TEST_F(ProcessorTest, ARoutineThatFinishesItselfFinishesOnce) {
  class SelfFinish : public ContinuableCommand {
   protected:
    eng::Task ContinualExecute() override {
      Finish();
      co_await eng::NextFrame{};
      reached = true;
    }

   public:
    bool reached = false;
  };
  Processor& p = Make(std::make_shared<StepProcessing>());
  p.Run();
  auto c = Command::Request(std::make_shared<SelfFinish>(), p);
  int called = 0;
  c->SetCallbackOnFinished([&] { ++called; });
  // Four steps leave room for the execution, the queued callback and any wrong resumption or
  // repeated callback to show up.
  for (int i = 0; i < 4; ++i) Step();
  EXPECT_TRUE(c->IsFinish());
  EXPECT_FALSE(c->IsInProcess());
  EXPECT_FALSE(c->reached);
  EXPECT_EQ(called, 1);
}

}  // namespace processor_test
