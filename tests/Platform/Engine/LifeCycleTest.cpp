#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Support/EngineFixture.h"

using namespace Engine;

namespace {

// Records every callback as "name.Callback".
class Recorder : public Behaviour {
  ENGINE_COMPONENT("Test.Recorder")
 public:
  static std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
  }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override {
    Note("Update");
    if (onUpdate) onUpdate(*this);
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  std::function<void(Recorder&)> onUpdate;

 private:
  void Note(const char* what) { Calls().push_back(name() + "." + what); }
};

class Thrower : public Behaviour {
  ENGINE_COMPONENT("Test.Thrower")
 public:
  void Update() override { throw std::runtime_error("boom"); }
};

class LifeCycleTest : public TestSupport::EngineTest {
 protected:
  void SetUp() override { Recorder::Calls().clear(); }
  std::vector<std::string> TakeCalls() {
    auto out = Recorder::Calls();
    Recorder::Calls().clear();
    return out;
  }
};

using Calls = std::vector<std::string>;

TEST_F(LifeCycleTest, AwakeAndOnEnableRunInsideAddAndStartBeforeFirstSteps) {
  SceneObject* a = SceneObject::Create("a");
  a->AddComponent<Recorder>();
  EXPECT_EQ(TakeCalls(), (Calls{"a.Awake", "a.OnEnable"}));
  Step(1, 0.02f);
  EXPECT_EQ(TakeCalls(), (Calls{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifeCycleTest, ObjectsMadeDuringAFrameStartInTheNextFrame) {
  SceneObject* a = SceneObject::Create("a");
  auto* r = a->AddComponent<Recorder>();
  bool made = false;
  r->onUpdate = [&](Recorder&) {
    if (made) return;
    made = true;
    SceneObject::Create("b")->AddComponent<Recorder>();
  };
  Step(1, 0.0f);
  EXPECT_EQ(TakeCalls(), (Calls{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate"}));
  Step(1, 0.0f);
  EXPECT_EQ(TakeCalls(), (Calls{"b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifeCycleTest, InactiveObjectWakesWhenActivatedAndToggleRunsDisableThenEnable) {
  SceneObject* a = SceneObject::Create("a");
  a->SetActive(false);
  a->AddComponent<Recorder>();
  EXPECT_TRUE(TakeCalls().empty());
  a->SetActive(true);
  EXPECT_EQ(TakeCalls(), (Calls{"a.Awake", "a.OnEnable"}));
  Step(1, 0.0f);
  TakeCalls();
  a->SetActive(false);
  a->SetActive(true);
  EXPECT_EQ(TakeCalls(), (Calls{"a.OnDisable", "a.OnEnable"}));
}

TEST_F(LifeCycleTest, ChildFollowsParentActivationAndDisabledComponentGetsNoUpdate) {
  SceneObject* parent = SceneObject::Create("p");
  SceneObject* child = SceneObject::Create("c");
  child->transform().SetParent(&parent->transform());
  auto* r = child->AddComponent<Recorder>();
  Step(1, 0.0f);
  TakeCalls();
  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  EXPECT_EQ(TakeCalls(), (Calls{"c.OnDisable"}));
  parent->SetActive(true);
  r->SetEnabled(false);
  EXPECT_EQ(TakeCalls(), (Calls{"c.OnEnable", "c.OnDisable"}));
  Step(1, 0.0f);
  EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(LifeCycleTest, ExceptionInUpdateIsLoggedAndTheFrameGoesOn) {
  SceneObject::Create("t")->AddComponent<Thrower>();
  SceneObject::Create("a")->AddComponent<Recorder>();
  Step(2, 0.0f);
  auto calls = TakeCalls();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "a.Update"), 2);
  auto errors = log().Entries(LogType::Exception);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].text.find("Thrower.Update"), std::string::npos);
  EXPECT_NE(errors[0].text.find("boom"), std::string::npos);
}

TEST_F(LifeCycleTest, DestroyIsDeferredToTheEndOfTheFrameAndIdempotent) {
  SceneObject* a = SceneObject::Create("a");
  SceneObject* child = SceneObject::Create("child");
  child->transform().SetParent(&a->transform());
  auto* r = child->AddComponent<Recorder>();
  Ref<SceneObject> ref(a);
  Ref<Recorder> childRef(r);
  Step(1, 0.0f);
  TakeCalls();
  Destroy(a);
  Destroy(a);
  EXPECT_TRUE(ref);
  EXPECT_TRUE(childRef);
  Step(1, 0.0f);
  EXPECT_EQ(TakeCalls(), (Calls{"child.Update", "child.LateUpdate", "child.OnDisable", "child.OnDestroy"}));
  EXPECT_FALSE(ref);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(childRef.Get(), nullptr);
  EXPECT_THROW(childRef->enabled(), MissingReferenceException);
  Destroy(ref.Get());
  Step(1, 0.0f);
  EXPECT_EQ(runtime().objectCount(), 0u);
}

TEST_F(LifeCycleTest, DestroyWithDelayWaitsForScaledTime) {
  SceneObject* a = SceneObject::Create("a");
  Ref<SceneObject> ref(a);
  Destroy(a, 0.5f);
  Step(29, 1.0f / 60.0f);
  EXPECT_TRUE(ref);
  Step(2, 1.0f / 60.0f);
  EXPECT_FALSE(ref);
}

TEST_F(LifeCycleTest, DestroyImmediateRunsCallbacksAtOnce) {
  SceneObject* a = SceneObject::Create("a");
  a->AddComponent<Recorder>();
  TakeCalls();
  DestroyImmediate(a);
  EXPECT_EQ(TakeCalls(), (Calls{"a.OnDisable", "a.OnDestroy"}));
  EXPECT_FALSE(a->IsAlive());
  Step(1, 0.0f);
  EXPECT_EQ(runtime().objectCount(), 0u);
}

TEST_F(LifeCycleTest, SceneLoadKeepsOnlyPersistentObjects) {
  SceneObject* keep = SceneObject::Create("keep");
  SceneObject* keepChild = SceneObject::Create("keepChild");
  keepChild->transform().SetParent(&keep->transform());
  Scene::DontDestroyOnLoad(keep);
  SceneObject::Create("gone");
  bool built = false;
  Scene::Register("Next", [&] {
    built = true;
    SceneObject::Create("fresh");
  });
  Scene::Load("Next");
  Step(1, 0.0f);
  EXPECT_TRUE(built);
  EXPECT_EQ(Scene::activeName(), "Next");
  EXPECT_NE(Scene::Find("keep"), nullptr);
  EXPECT_NE(Scene::Find("keep/keepChild"), nullptr);
  EXPECT_NE(Scene::Find("fresh"), nullptr);
  EXPECT_EQ(Scene::Find("gone"), nullptr);
}

TEST_F(LifeCycleTest, FindsSkipInactiveObjectsAndKeepCreationOrder) {
  SceneObject* a = SceneObject::Create("a");
  auto* ra = a->AddComponent<Recorder>();
  SceneObject* b = SceneObject::Create("b");
  auto* rb = b->AddComponent<Recorder>();
  SceneObject* c = SceneObject::Create("c");
  c->AddComponent<Recorder>();
  c->SetActive(false);
  EXPECT_EQ(Scene::FindObjectsOfType<Recorder>(), (std::vector<Recorder*>{ra, rb}));
  EXPECT_EQ(Scene::FindObjectsOfType<Recorder>(true).size(), 3u);
  EXPECT_EQ(Scene::FindFirstObjectOfType<Recorder>(), ra);
  EXPECT_EQ(Scene::FindFirstObjectOfType<Behaviour>(), ra);
  EXPECT_EQ(Scene::Find("c"), nullptr);
}

TEST_F(LifeCycleTest, PauseFocusAndQuitReachBehaviours) {
  struct AppListener : Behaviour {
    std::vector<std::string> seen;
    void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
    void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
    void OnApplicationQuit() override { seen.push_back("quit"); }
  };
  auto* l = SceneObject::Create("l")->AddComponent<AppListener>();
  runtime().SetApplicationFocus(false);
  runtime().SetApplicationPause(true);
  runtime().SetApplicationPause(false);
  bool allow = false;
  auto token = Application::AddWantsToQuit([&] { return allow; });
  EXPECT_FALSE(runtime().RequestQuit());
  allow = true;
  EXPECT_TRUE(runtime().RequestQuit());
  Application::RemoveWantsToQuit(token);
  EXPECT_TRUE(runtime().quitRequested());
  EXPECT_EQ(l->seen, (std::vector<std::string>{"blur", "pause", "resume", "quit"}));
}

TEST_F(LifeCycleTest, ComponentQueriesFindInterfacesParentsAndChildren) {
  struct IMarker {
    virtual ~IMarker() = default;
  };
  struct Marked : Behaviour, IMarker {};
  SceneObject* root = SceneObject::Create("root");
  auto* rootMark = root->AddComponent<Marked>();
  SceneObject* mid = SceneObject::Create("mid");
  mid->transform().SetParent(&root->transform());
  SceneObject* leaf = SceneObject::Create("leaf");
  leaf->transform().SetParent(&mid->transform());
  auto* leafMark = leaf->AddComponent<Marked>();
  EXPECT_EQ(root->GetComponent<IMarker>(), static_cast<IMarker*>(rootMark));
  EXPECT_EQ(leaf->GetComponentInParent<Marked>(), leafMark);
  EXPECT_EQ(mid->GetComponentInParent<Marked>(), rootMark);
  EXPECT_EQ(mid->GetComponentInChildren<Marked>(), leafMark);
  EXPECT_EQ(root->GetComponentsInChildren<IMarker>().size(), 2u);
  leaf->SetActive(false);
  EXPECT_EQ(mid->GetComponentInChildren<Marked>(), nullptr);
  EXPECT_EQ(mid->GetComponentInChildren<Marked>(true), leafMark);
  Ref<IMarker> weak(static_cast<IMarker*>(leafMark));
  Destroy(leafMark);
  Step(1, 0.0f);
  EXPECT_FALSE(weak);
  EXPECT_EQ(leaf->GetComponent<Marked>(), nullptr);
}

}  // namespace
