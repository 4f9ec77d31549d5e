#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/frame.h"
#include "engine/core/scene.h"

namespace {

using engine::Component;
using engine::Node;
using engine::Task;

std::vector<std::string> trail;

struct Probe : Component {
  std::string tag;
  explicit Probe(std::string t) : tag(std::move(t)) {}
  void Awake() override { trail.push_back(tag + ".Awake"); }
  void OnEnable() override { trail.push_back(tag + ".OnEnable"); }
  void Start() override { trail.push_back(tag + ".Start"); }
  void Update() override { trail.push_back(tag + ".Update"); }
  void LateUpdate() override { trail.push_back(tag + ".LateUpdate"); }
  void OnDisable() override { trail.push_back(tag + ".OnDisable"); }
  void OnDestroy() override { trail.push_back(tag + ".OnDestroy"); }
};

struct Stepper : Component {
  int steps = 0;
  int pokes = 0;
  bool cleaned = false;
  void Poke(int) { ++pokes; }
  struct Guard {
    bool* flag;
    ~Guard() { *flag = true; }
  };
  Task<> Run(bool destroySelfMidStep) {
    Guard guard{&cleaned};
    trail.push_back("task.begin");
    while (true) {
      ++steps;
      if (destroySelfMidStep && steps == 2) {
        node().Destroy();
        trail.push_back("task.after-destroy");
      }
      co_await engine::NextFrame();
      trail.push_back("task.step");
    }
  }
};

class Engine : public ::testing::Test {
 protected:
  void SetUp() override { trail.clear(); }
  void TearDown() override { engine::scenes::Shutdown(); }
  static void Frame() { engine::frame::Run(1.0 / 60); }
};

TEST_F(Engine, SceneIsBuiltBeforeAnyAwakeAndEveryAwakeBeforeAnyStart) {
  engine::scenes::Register("A", [](engine::Scene& scene) {
    scene.root().AddChild("one").Add<Probe>("one");
    trail.push_back("built one");
    scene.root().AddChild("two").Add<Probe>("two");
    trail.push_back("built two");
  });
  engine::scenes::LoadNow("A");
  engine::frame::AddSystem(engine::frame::Phase::Layout, [] { trail.push_back("layout"); });
  Frame();
  std::vector<std::string> expected{"built one",    "built two",    "one.Awake",      "two.Awake",
                                    "one.OnEnable", "two.OnEnable", "one.Start",      "two.Start",
                                    "one.Update",   "two.Update",   "one.LateUpdate", "two.LateUpdate",
                                    "layout"};
  EXPECT_EQ(trail, expected);
}

TEST_F(Engine, DeactivationDisablesAndDestructionWaitsForTheEndOfTheFrame) {
  engine::scenes::Register("A", [](engine::Scene& scene) { scene.root().AddChild("n").Add<Probe>("p"); });
  engine::scenes::LoadNow("A");
  Frame();
  Node& n = *engine::scenes::Active()->root().Find("n");
  trail.clear();
  n.SetActive(false);
  Frame();
  n.SetActive(true);
  n.Destroy();
  EXPECT_NE(engine::scenes::Active()->root().Find("n"), nullptr);
  Frame();
  std::vector<std::string> expected{"p.OnDisable", "p.OnEnable", "p.OnDisable", "p.OnDestroy"};
  EXPECT_EQ(trail, expected);
  EXPECT_EQ(engine::scenes::Active()->root().Find("n"), nullptr);
}

TEST_F(Engine, RoutineEndsWhenItsNodeIsDeactivatedAndItsLocalsAreDestroyed) {
  engine::scenes::Register("A", [](engine::Scene& scene) { scene.root().AddChild("n").Add<Stepper>(); });
  engine::scenes::LoadNow("A");
  auto& stepper = *engine::scenes::Active()->root().Find("n")->Get<Stepper>();
  stepper.StartRoutine(stepper.Run(false));
  EXPECT_EQ(stepper.steps, 1);  // ran up to its first wait inside the call
  Frame();
  Frame();
  EXPECT_EQ(stepper.steps, 3);
  stepper.node().SetActive(false);
  EXPECT_TRUE(stepper.cleaned);
  stepper.node().SetActive(true);
  Frame();
  EXPECT_EQ(stepper.steps, 3);
}

TEST_F(Engine, TaskOutlivesDeactivationButNotDestruction) {
  engine::scenes::Register("A", [](engine::Scene& scene) { scene.root().AddChild("n").Add<Stepper>(); });
  engine::scenes::LoadNow("A");
  auto& stepper = *engine::scenes::Active()->root().Find("n")->Get<Stepper>();
  stepper.StartTask(stepper.Run(false));
  stepper.node().SetActive(false);
  Frame();
  EXPECT_EQ(stepper.steps, 2);
  stepper.node().Destroy();
  Frame();  // destroyed at the end of this frame
  Frame();
  EXPECT_EQ(engine::tasks::WaitingCount(), 0u);
}

TEST_F(Engine, TaskWhoseOwnerDiesInItsOwnStepFinishesTheStepThenStops) {
  engine::scenes::Register("A", [](engine::Scene& scene) { scene.root().AddChild("n").Add<Stepper>(); });
  engine::scenes::LoadNow("A");
  auto& stepper = *engine::scenes::Active()->root().Find("n")->Get<Stepper>();
  stepper.StartTask(stepper.Run(true));
  Frame();  // step 2 destroys the node, finishes its step, and the node goes at the end of the frame
  Frame();
  std::vector<std::string> expected{"task.begin", "task.step", "task.after-destroy"};
  EXPECT_EQ(trail, expected);
  EXPECT_EQ(engine::tasks::WaitingCount(), 0u);
}

Task<int> Twice(int v) {
  co_await engine::Seconds(0.05);
  co_return v * 2;
}

Task<> Failing() {
  co_await engine::NextFrame();
  throw std::runtime_error("boom");
}

TEST_F(Engine, NestedTasksReturnValuesAndErrorsReachTheAwaiter) {
  int result = 0;
  std::string caught;
  auto outer = [](int* out, std::string* error) -> Task<> {
    *out = co_await Twice(21);
    try {
      co_await Failing();
    } catch (const std::exception& e) {
      *error = e.what();
    }
  };
  engine::Detach(outer(&result, &caught));
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(result, 42);
  EXPECT_EQ(caught, "boom");
}

TEST_F(Engine, WhenAllWaitsForEveryTaskAndSecondsFollowTheTimeScale) {
  bool done = false;
  auto both = [](bool* flag) -> Task<> {
    co_await engine::WhenAll(Twice(1), Twice(2), engine::Frames(5));
    *flag = true;
  };
  engine::Detach(both(&done));
  for (int i = 0; i < 4; ++i) Frame();
  EXPECT_FALSE(done);
  Frame();
  Frame();
  EXPECT_TRUE(done);

  bool slow = false;
  engine::Time::SetTimeScale(0.5f);
  auto wait = [](bool* flag) -> Task<> {
    co_await engine::Seconds(0.1);
    *flag = true;
  };
  engine::Detach(wait(&slow));
  for (int i = 0; i < 8; ++i) Frame();  // 8 frames = 0.067 scaled seconds
  EXPECT_FALSE(slow);
  for (int i = 0; i < 6; ++i) Frame();
  EXPECT_TRUE(slow);
  engine::Time::SetTimeScale(1);
}

TEST_F(Engine, RefReadsNullOnceItsTargetIsDestroyedAndEventsSkipDeadListeners) {
  engine::scenes::Register("A", [](engine::Scene& scene) { scene.root().AddChild("n").Add<Stepper>(); });
  engine::scenes::LoadNow("A");
  Node& n = *engine::scenes::Active()->root().Find("n");
  engine::Ref<Stepper> ref = n.Get<Stepper>();
  engine::Event<int> event;
  event.Add(*ref, &Stepper::Poke);
  int calls = 0;
  event.Add([&](int) { ++calls; });
  event.Invoke(1);
  EXPECT_EQ(ref->pokes, 1);
  Node::DestroyImmediate(n);
  EXPECT_FALSE(ref);
  event.Invoke(2);
  EXPECT_EQ(calls, 2);
}

TEST_F(Engine, ListenersWiredByTheSceneComeFirstAndOutliveRemoveAll) {
  static engine::Event<> event;
  std::vector<std::string> calls;
  event.Add([&] { calls.push_back("run time"); });
  engine::scenes::Register("A", [&](engine::Scene&) { event.Add([&] { calls.push_back("wired"); }); });
  engine::scenes::LoadNow("A");
  event.Invoke();
  event.RemoveAll();
  event.Add([&] { calls.push_back("again"); });
  event.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"wired", "run time", "wired", "again"}));
}

TEST_F(Engine, CloneRunsTheTemplatesBuilderAgain) {
  engine::scenes::Register("A", [](engine::Scene& scene) {
    Node::Builder row = [](Node& parent) -> Node& {
      Node& node = parent.AddChild("row");
      node.Add<Probe>("row");
      node.AddChild("label");
      return node;
    };
    Node& templ = row(scene.root());
    templ.SetBuilder(row);
    templ.SetActive(false);
  });
  engine::scenes::LoadNow("A");
  Node& root = engine::scenes::Active()->root();
  Node& copy = Node::Clone(*root.Find("row"), root);
  EXPECT_NE(&copy, root.Find("row"));
  EXPECT_NE(copy.Find("label"), nullptr);
  EXPECT_TRUE(copy.ActiveInHierarchy());
  EXPECT_EQ(trail, (std::vector<std::string>{"row.Awake", "row.OnEnable"}));
}

// Stored times are ticks of 100 ns from year 1; the clock reaches only some 292 years around 1970, so
// the earliest and latest ticks must land at its ends, in order, rather than wrap round.
TEST(Clock, TicksRoundTripAndFarTimesHoldAtTheClocksEnds) {
  using namespace std::chrono;
  auto now = time_point_cast<microseconds>(system_clock::now());
  EXPECT_EQ(engine::clock::FromTicks(engine::clock::ToTicks(now)), now);
  auto yearOne = engine::clock::FromTicks(0);
  auto farFuture = engine::clock::FromTicks(std::numeric_limits<std::int64_t>::max());
  constexpr auto kNearTheEnds = hours(24 * 365 * 290);
  EXPECT_LT(yearOne.time_since_epoch(), -kNearTheEnds);
  EXPECT_GT(farFuture.time_since_epoch(), kNearTheEnds);
  EXPECT_LT(engine::clock::FromTicks(std::numeric_limits<std::int64_t>::min()), now);
}

}  // namespace
