// The inside of the engine: what a frame does, and the items it does it to.
#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <map>
#include <optional>
#include <set>

#include "platform/engine/application.h"
#include "platform/engine/scheduler.h"
#include "platform/engine/tweens.h"
#include "platform/qt/animation_clock.h"
#include "platform/qt/component_set.h"
#include "platform/qt/engine.h"
#include "platform/qt/game_window.h"
#include "platform/qt/picture_provider.h"

namespace bingo::inline platform {

// One stage is current at a time: the constructor registers it and the destructor clears it. The
// raw item pointers do not own; Qt's parent tree does. Members are built in the order declared and
// destroyed in reverse, and several depend on that.
class Stage {
 public:
  Stage(const EngineOptions& options, ComponentRegistry registry);
  ~Stage();
  // Throws when no engine runs.
  static Stage& Current();

  void Frame(double realSeconds);
  // Runs `action` in this frame once the animations have moved, or in the next if they already have.
  void AfterAnimations(std::function<void()> action) { afterAnimations_.push_back(std::move(action)); }

  // --- Items ---
  QQuickItem* Instantiate(std::string_view qmlTemplate, QQuickItem* parent, const QVariantMap& properties);
  // The item stays valid until a frame finds it due, so a component may destroy its own item and
  // finish what it is doing.
  void Destroy(QQuickItem* item, float delay);
  // Moves an item out of the scene, so that it outlives the next change. Items outside the scene
  // layer are left where they are.
  void Keep(QQuickItem* item);
  void RequestScene(std::string_view name) { requestedScene_ = name; }
  // Replaces the scene at once with one given as QML text.
  void OpenSceneFromText(const std::string& name, const QByteArray& qml);

  // --- The application ---
  void SetPaused(PauseReason reason, bool paused);
  bool IsPaused() const { return !pauseReasons_.empty(); }
  void Quit();
  bool HasQuit() const { return quit_; }
  bool BackPressed() const { return backPressed_; }

  const EngineOptions& options() const { return options_; }
  const std::string& sceneName() const { return sceneName_; }
  // Null before the first scene, and after one whose root could not be created.
  QQuickItem* sceneRoot() const { return sceneRoot_; }
  QQuickItem* keptLayer() const { return keptLayer_; }
  QQuickItem* servicesLayer() const { return servicesLayer_; }
  GameWindow& window() { return *window_; }
  PictureProvider& pictures() { return pictures_; }
  ComponentSet& components() { return components_; }
  Scheduler& scheduler() { return scheduler_; }
  Tweens& tweens() { return tweens_; }

 private:
  struct Doomed {
    // Turns null by itself when the item is deleted some other way.
    QPointer<QQuickItem> item;
    // In the time of Time::Now(), not real time.
    double due;
  };

  QQuickItem* NewLayer(const char* name = "");
  QQmlComponent* Template(std::string_view path);
  QQuickItem* Create(QQmlComponent& type, QQuickItem* parent, const QVariantMap& properties);
  void OpenScene(const std::string& name, QQmlComponent& type);
  void CloseScene();
  void Reshape();
  void DestroyDue();
  void StartComponents();

  EngineOptions options_;
  AnimationClock animationClock_;
  // Declared before the templates, which must be destroyed while their engine exists.
  QQmlEngine qml_;
  // Keyed by the path below the qml folder, without its ending. The transparent comparison finds a
  // string_view without building a string.
  std::map<std::string, std::unique_ptr<QQmlComponent>, std::less<>> templates_;
  std::unique_ptr<GameWindow> window_;
  PictureProvider pictures_;
  // Comes before components_, whose constructor is given a reference to it.
  Scheduler scheduler_;
  Tweens tweens_;
  ComponentSet components_;

  // The layers are made in the constructor's initialiser list as children of the canvas, so
  // window_ must stay above them.
  QQuickItem* sceneLayer_;
  QQuickItem* keptLayer_;
  QQuickItem* servicesLayer_;
  QPointer<QQuickItem> sceneRoot_;
  std::string sceneName_;
  std::optional<std::string> requestedScene_;
  // Tells CloseScene to keep the emptied root, whose context the kept items still use.
  bool sceneHasKeptItems_ = false;

  std::vector<Doomed> doomed_;
  std::vector<std::function<void()>> afterAnimations_;
  // A set, so repeating a reason has no effect and one removal clears it.
  std::set<PauseReason> pauseReasons_;
  bool inFrame_ = false;
  bool backPressed_ = false;
  bool quit_ = false;
};

}  // namespace bingo::inline platform
