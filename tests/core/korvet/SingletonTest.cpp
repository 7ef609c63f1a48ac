/*
 * Pins down how the singleton bases differ in claiming, finding and releasing their instance. With
 * the unqualified SingletonComponent the first component wins and a scene search fills an empty
 * slot; with Korvet's the last one wins and nothing is searched; the plain Singleton is built on
 * first use. The component tests build a Host, add components to fresh objects and step frames,
 * because object destruction takes effect at a frame and not at the call. The AppData placeholders
 * and the CoroutineObject runner are covered at the end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/korvet/AppData.h"
#include "core/korvet/CoroutineObject.h"
#include "core/korvet/Singleton.h"
#include "core/korvet/SingletonComponent.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Task.h"
#include "platform/testing/Host.h"

namespace singleton_test {

// Each class passes itself as the template argument, which gives it an instance slot of its own.
class Foo : public SingletonComponent<Foo> {};
class Bar : public SingletonComponent<Bar> {};

// Never registers itself, so only the scene search can find it.
class Unregistered : public SingletonComponent<Unregistered> {
 protected:
  // The empty override replaces the base Awake, so adding the component leaves the slot unset.
  void Awake() override {}
};

class Lib : public Korvet::SingletonComponent<Lib> {};

class Plain : public Vantor::Singleton<Plain> {
 public:
  // The serial tells a rebuilt instance from a released one by value. Objects constructed directly
  // draw a number too, so the tests compare serials with each other and not with fixed numbers.
  Plain() : serial(++made) {}
  int serial;
  static inline int made = 0;
};
class PlainA : public Korvet::Singleton<PlainA> {
 public:
  int value = 1;
};
class PlainB : public Korvet::Singleton<PlainB> {
 public:
  int value = 2;
};

struct Payload {
  int x = 0;
};

eng::SceneObject& MakeWith(const std::string& name) { return eng::CreateObject(name); }

TEST(SingletonTest, SecondComponentDestroysItsOwnObjectAndTheFirstStays) {
  eng::testing::Host host;
  Foo& first = MakeWith("A").AddComponent<Foo>();
  eng::SceneObject& other = MakeWith("B");
  // The Ref reads false once the object is gone, which lets the test ask about it after the frame,
  // when the plain reference can no longer be used.
  eng::Ref<eng::SceneObject> otherRef = &other;
  Foo& second = other.AddComponent<Foo>();
  EXPECT_EQ(Foo::Instance(), &first);
  EXPECT_TRUE(first.IsThisInstance());
  EXPECT_FALSE(second.IsThisInstance());
  // Destruction is only pending here, so the second component can still be called until the frame
  // runs.
  EXPECT_TRUE(other.destroyPending());
  EXPECT_FALSE(second.CheckInstance());
  host.Frame();
  EXPECT_FALSE(otherRef);
  EXPECT_EQ(Foo::Instance(), &first);
  EXPECT_TRUE(first.CheckInstance());
}

TEST(SingletonTest, EachClosedTypeHasItsOwnInstance) {
  eng::testing::Host host;
  Foo& foo = MakeWith("F").AddComponent<Foo>();
  EXPECT_EQ(Bar::Instance(), nullptr);
  Bar& bar = MakeWith("B").AddComponent<Bar>();
  EXPECT_EQ(Foo::Instance(), &foo);
  EXPECT_EQ(Bar::Instance(), &bar);
  // The two pointer types are unrelated and do not compare directly, hence the cast to void*.
  EXPECT_NE(&PlainA::Instance(), static_cast<void*>(&PlainB::Instance()));
  EXPECT_EQ(PlainA::Instance().value, 1);
  EXPECT_EQ(PlainB::Instance().value, 2);
}

TEST(SingletonTest, InstanceSearchesTheScenesOnceTheInstanceIsGone) {
  eng::testing::Host host;
  // Nothing registered and nothing present.
  EXPECT_EQ(Unregistered::Instance(), nullptr);
  EXPECT_FALSE(Unregistered::IsInstance());

  Unregistered& a = MakeWith("A").AddComponent<Unregistered>();
  Unregistered& b = MakeWith("B").AddComponent<Unregistered>();
  // Two live components still leave the slot empty; it is the Instance call below that searches
  // and fills it, while IsInstance just reports.
  EXPECT_FALSE(Unregistered::IsInstance());
  EXPECT_EQ(Unregistered::Instance(), &a);  // first in scene order, then kept
  EXPECT_TRUE(Unregistered::IsInstance());

  eng::Destroy(a.sceneObject());
  // Still alive until the flush, so still the instance.
  EXPECT_EQ(Unregistered::Instance(), &a);
  host.Frame();
  EXPECT_FALSE(Unregistered::IsInstance());
  EXPECT_EQ(Unregistered::Instance(), &b);

  // A component being destroyed is not taken, nor an inactive one.
  eng::Destroy(b.sceneObject());
  host.Frame();
  eng::SceneObject& hidden = MakeWith("Hidden");
  hidden.AddComponent<Unregistered>();
  hidden.SetActive(false);
  Unregistered& doomed = MakeWith("Doomed").AddComponent<Unregistered>();
  // This destroys the component and not its object, so the search has to skip a component that is
  // itself pending.
  eng::Destroy(doomed);
  EXPECT_EQ(Unregistered::Instance(), nullptr);
}

TEST(SingletonTest, RegisteredInstanceDestroyedReadsUnsetAndTheNextOneRegisters) {
  eng::testing::Host host;
  Foo& first = MakeWith("A").AddComponent<Foo>();
  eng::Destroy(first.sceneObject());
  host.Frame();
  EXPECT_FALSE(Foo::IsInstance());
  // The destroyed instance leaves the slot empty and the search finds no other Foo, so the next
  // component registers as if it were the first.
  EXPECT_EQ(Foo::Instance(), nullptr);
  Foo& next = MakeWith("B").AddComponent<Foo>();
  EXPECT_EQ(Foo::Instance(), &next);
  EXPECT_FALSE(next.sceneObject().destroyPending());
}

TEST(SingletonTest, DestroyInstanceDestroysTheObjectAndForgetsIt) {
  eng::testing::Host host;
  Foo& foo = MakeWith("A").AddComponent<Foo>();
  eng::Ref<eng::SceneObject> object = &foo.sceneObject();
  Foo::DestroyInstance();
  // The slot is cleared at the call, without waiting for a frame. Destroying the object directly
  // behaves differently: there the instance stays set until the flush.
  EXPECT_FALSE(Foo::IsInstance());
  // The old one is on its way out, so the search does not take it back.
  EXPECT_EQ(Foo::Instance(), nullptr);
  host.Frame();
  EXPECT_FALSE(object);
  Foo::DestroyInstance();  // nothing to destroy
  EXPECT_FALSE(Foo::IsInstance());
}

TEST(SingletonTest, OnlyTheInstanceKeepsItsObjectAcrossScenes) {
  eng::testing::Host host;
  Foo& first = MakeWith("A").AddComponent<Foo>();
  Foo& second = MakeWith("B").AddComponent<Foo>();
  eng::World& world = host.engine().world();
  // The call does nothing on a component that is not the instance, so its object stays in the
  // start scene. No frame has run, so the object still exists and its scene can be read.
  second.DontDestroyOnLoad();
  first.DontDestroyOnLoad();
  EXPECT_EQ(&first.sceneObject().scene(), &world.dontDestroyOnLoadScene());
  EXPECT_EQ(&second.sceneObject().scene(), &world.startScene());
}

TEST(SingletonTest, LibrarySingletonRegistersLastWinsAndNeverSearches) {
  eng::testing::Host host;
  EXPECT_EQ(Lib::Instance(), nullptr);
  Lib& first = MakeWith("A").AddComponent<Lib>();
  EXPECT_EQ(Lib::Instance(), &first);
  Lib& second = MakeWith("B").AddComponent<Lib>();
  // Registration overwrites the slot, and the earlier component's object is left alone instead of
  // being destroyed.
  EXPECT_EQ(Lib::Instance(), &second);
  EXPECT_FALSE(first.sceneObject().destroyPending());
  eng::Destroy(second.sceneObject());
  host.Frame();
  EXPECT_EQ(Lib::Instance(), nullptr);  // the first is alive but never looked for
}

TEST(SingletonTest, PlainSingletonIsLazyAndReleasedOnlyByTheInstance) {
  eng::testing::LogCapture log;
  Plain& one = Plain::Instance();
  EXPECT_EQ(&Plain::Instance(), &one);
  const int serial = one.serial;

  Plain stranger;
  // OnDestroy releases only when called on the stored instance. This object was constructed
  // directly, so the call neither empties the slot nor logs.
  stranger.OnDestroy();
  EXPECT_EQ(Plain::Instance().serial, serial);
  EXPECT_EQ(log.Count("Delete resource memory"), 0u);

  Plain::Instance().OnDestroy();
  EXPECT_EQ(log.Count("Delete resource memory", eng::LogType::Log), 1u);
  EXPECT_EQ(one.serial, serial);  // the released object is still readable by its holder for now
  // The slot is empty after the release, so this call constructs a new object with a new serial.
  EXPECT_NE(Plain::Instance().serial, serial);
  EXPECT_NE(&Plain::Instance(), &one);
}

TEST(SingletonTest, AppDataPlaceholdersLogOneErrorEach) {
  struct Case {
    const char* text;
    std::function<void()> call;
  };
  // Each call must log exactly one error with this text and return a default: a Payload with x =
  // 0, the number 0, or false.
  const std::vector<Case> cases = {
      {"GetDataをOverrideしていないか、AppDataを継承していません",
       [] { EXPECT_EQ(AppData<Payload>::GetData().x, 0); }},
      {"GetDataWithTypeをOverrideしていないか、AppDataを継承していません",
       [] { EXPECT_EQ(AppData<int>::GetDataWithType(3), 0); }},
      {"SetupをOverrideしていないか、AppDataを継承していません", [] { AppData<int>::Setup(); }},
      {"IsSetupをOverrideしていないか、AppDataを継承していません", [] { EXPECT_FALSE(AppData<int>::IsSetup()); }},
  };
  for (const Case& c : cases) {
    // A fresh capture per case keeps one case's error out of the next case's count.
    eng::testing::LogCapture log;
    c.call();
    auto lines = log.Take();
    // This has to be an ASSERT, since lines[0] below would read past the end of an empty list.
    ASSERT_EQ(lines.size(), 1u) << c.text;
    EXPECT_EQ(lines[0].type, eng::LogType::Error) << c.text;
    EXPECT_EQ(lines[0].message, c.text);
  }
}

// Counts before it waits, so the first step falls inside StartCoroutine. The loop has no end: the
// task runs until its runner goes away, and the counter must outlive it.
eng::Task CountFrames(int* counter) {
  for (;;) {
    ++*counter;
    co_await eng::NextFrame{};
  }
}

TEST(SingletonTest, CoroutineObjectCreateMakesOneRunnerThatOutlivesScenes) {
  eng::testing::Host host;
  CoroutineObject::Create();
  // The second call finds the runner made by the first and adds nothing, so the search below sees
  // one.
  CoroutineObject::Create();
  eng::World& world = host.engine().world();
  EXPECT_EQ(world.FindObjectsOfType<CoroutineObject>().size(), 1u);
  CoroutineObject* runner = CoroutineObject::Instance();
  ASSERT_NE(runner, nullptr);
  EXPECT_EQ(runner->sceneObject().name(), "CoroutineObject");
  EXPECT_EQ(&runner->sceneObject().scene(), &world.dontDestroyOnLoadScene());

  int steps = 0;
  runner->StartCoroutine(CountFrames(&steps));
  EXPECT_EQ(steps, 1);  // first step at once
  host.Frames(3);
  EXPECT_EQ(steps, 4);  // then once per frame

  // Load another scene and drop the start scene: the runner and its task go on.
  eng::Scene& next = world.CreateScene("Next");
  world.SetActiveScene(next);
  // The runner sits in the scene that survives loads, so unloading the start scene leaves its task
  // running: 4 steps plus 2 frames make 6.
  world.UnloadScene(world.startScene());
  host.Frames(2);
  EXPECT_EQ(CoroutineObject::Instance(), runner);
  EXPECT_EQ(steps, 6);

  // Once it is gone, Create makes a new one.
  CoroutineObject::DestroyInstance();
  host.Frame();
  // The count is read after the frame that carries out the destruction, and one more frame must
  // then leave it unchanged.
  const int stopped = steps;
  host.Frame();
  EXPECT_EQ(steps, stopped);
  CoroutineObject::Create();
  EXPECT_TRUE(CoroutineObject::IsInstance());
  EXPECT_NE(CoroutineObject::Instance(), nullptr);
}

}  // namespace singleton_test
