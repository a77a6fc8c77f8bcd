/*
 * Runs the game's frame and manages the items under the window's canvas. A frame advances time,
 * runs posted work, starts and updates components, and moves tweens and animations. Only then does
 * it delete doomed items and open a requested scene, so that neither happens in the middle of an
 * update. Items are built by Create, which hands them to the component set, and are sorted into a
 * scene layer that is emptied on each change, a layer for kept items and one for services.
 */
#include "platform/qt/stage.h"

#include <QGuiApplication>
#include <QScopedValueRollback>

#include "platform/engine/clock.h"
#include "platform/engine/log.h"
#include "platform/engine/main_thread.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/qt/item_tree.h"
#include "platform/qt/items/picture.h"
#include "platform/qt/items/viewport.h"

namespace bingo::inline platform {
namespace {

Stage* current = nullptr;

QUrl UrlOf(std::string_view qmlTemplate) {
  return QUrl::fromLocalFile(ToQt(fmt::format("{}/qml/{}.qml", Resources::Root(), qmlTemplate)));
}

}  // namespace

Stage::Stage(const EngineOptions& options, ComponentRegistry registry)
    : options_(options),
      window_(std::make_unique<GameWindow>(QSize(options.width, options.height))),
      components_(std::move(registry), scheduler_),
      sceneLayer_(NewLayer()),
      keptLayer_(NewLayer()),
      servicesLayer_(NewLayer("Services")) {
  current = this;
  // The handler below logs these warnings, which would otherwise appear twice.
  qml_.setOutputWarningsToStandardError(false);
  QObject::connect(&qml_, &QQmlEngine::warnings, [](const QList<QQmlError>& warnings) {
    for (const QQmlError& warning : warnings) Log::Fault("{}", warning.toString().toStdString());
  });
  QObject::connect(window_.get(), &QQuickWindow::beforeSynchronizing,
                   [this] { Picture::PrepareChanged(*window_); });
  QObject::connect(window_.get(), &QQuickWindow::afterSynchronizing, [this] { pictures_.Trim(); });
  window_->onClose = [this] { Quit(); };
  // What a tap has just made must not be drawn before its Start.
  window_->onRelease = [this] { StartComponents(); };
  Reshape();
}

Stage::~Stage() {
  // Components go before the items they sit on.
  components_.Destroy(window_->canvas());
  qDeleteAll(window_->canvas()->childItems());
  // Textures go while the renderer that made them is still there.
  pictures_ = {};
  window_.reset();
  current = nullptr;
}

Stage& Stage::Current() {
  if (!current) throw std::logic_error("no engine is running");
  return *current;
}

void Stage::Frame(double realSeconds) {
  // A nested call, say from an event loop opened by a handler, returns at once. The guard resets
  // the flag even when a step throws.
  if (inFrame_) return;
  const QScopedValueRollback guard(inFrame_, true);
  Time::Advance(realSeconds);
  // Taken once, so that the whole frame sees the same answer.
  backPressed_ = window_->TakeBackKey();

  MainThread::RunPosted();
  // QML may have shown or hidden items by itself.
  components_.Sync(window_->canvas());
  StartComponents();
  scheduler_.RunCalls();
  components_.Update();
  scheduler_.RunRoutines();
  tweens_.Advance(Time::Delta());

  // Qt starts animations by a posted call.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
  animationClock_.advance();
  // The list is swapped out first: an action that queues another leaves it for the next frame and
  // does not change the vector being walked.
  for (const auto& action : std::exchange(afterAnimations_, {})) Contain("an animation event", action);
  scheduler_.RunEndOfFrame();

  DestroyDue();
  // The request is cleared before the scene opens, so one made while opening waits for the next
  // frame. If the template fails to load, the old scene stays.
  if (const auto name = std::exchange(requestedScene_, std::nullopt)) {
    if (QQmlComponent* type = Template("app/" + *name)) OpenScene(*name, *type);
  }
  // Starts what the new scene brought, so that it is not drawn unstarted.
  StartComponents();
  scheduler_.Sweep();
}

void Stage::StartComponents() {
  window_->LayOut();
  components_.Start();
}

// Siblings are drawn in the order they were made, so kept items lie over the scene, and services
// over both. The canvas owns the layers.
QQuickItem* Stage::NewLayer(const char* name) {
  auto* layer = new QQuickItem(window_->canvas());
  layer->setObjectName(name);
  return layer;
}

// Loads each template once. A failed one stays in the map too, so later calls log its error again
// and return null without another attempt.
QQmlComponent* Stage::Template(std::string_view path) {
  auto found = templates_.find(path);
  if (found == templates_.end()) {
    found = templates_.emplace(path, std::make_unique<QQmlComponent>(&qml_, UrlOf(path))).first;
  }
  if (found->second->isReady()) return found->second.get();
  Log::Fault("{}", found->second->errorString().trimmed().toStdString());
  return nullptr;
}

QQuickItem* Stage::Create(QQmlComponent& type, QQuickItem* parent, const QVariantMap& properties) {
  // Creation is split in two so that the parent and the initial properties are in place before
  // bindings are evaluated and Component.onCompleted runs.
  QObject* object = type.beginCreate(qml_.rootContext());
  auto* item = qobject_cast<QQuickItem*>(object);
  if (item) {
    // The first parent owns the item's memory, the second places it in the picture; Qt keeps the
    // two apart.
    item->setParent(parent);
    item->setParentItem(parent);
    type.setInitialProperties(item, properties);
  }
  // Whatever beginCreate returned must be completed, even an object that is no item and is deleted
  // below.
  if (object) type.completeCreate();
  if (!item || type.isError()) {
    Log::Fault("{} makes no item: {}", type.url().toString().toStdString(), type.errorString().toStdString());
    delete object;
    return nullptr;
  }
  components_.Adopt(item);
  return item;
}

QQuickItem* Stage::Instantiate(std::string_view qmlTemplate, QQuickItem* parent,
                               const QVariantMap& properties) {
  QQmlComponent* type = Template(qmlTemplate);
  QQuickItem* item = type ? Create(*type, parent, properties) : nullptr;
  if (!item) return nullptr;
  // An unnamed item takes the last part of its path: "services/AdCard" is named "AdCard".
  if (item->objectName().isEmpty()) item->setObjectName(ToQt(qmlTemplate).section('/', -1));
  components_.Sync(item);
  return item;
}

void Stage::Destroy(QQuickItem* item, float delay) {
  // The small slack keeps rounding from putting a deletion off by a frame: a delay of 0.5 asked
  // for at 10.0 is due at 10.499999. With no delay the item still lives until the next DestroyDue.
  doomed_.push_back({item, Time::Now() + delay - 1e-6});
  if (delay <= 0) components_.Doom(item);
}

void Stage::DestroyDue() {
  // By index: an OnDestroy may destroy more.
  for (std::size_t i = 0; i < doomed_.size(); ++i) {
    // A copy, since the vector may grow and move its entries during the Destroy below.
    const Doomed doomed = doomed_[i];
    // The pointer is null if the item has already gone, for instance with its parent or because it
    // was doomed twice.
    if (!doomed.item || doomed.due > Time::Now()) continue;
    components_.Destroy(doomed.item);
    delete doomed.item;
  }
  std::erase_if(doomed_, [](const Doomed& doomed) { return !doomed.item; });
}

void Stage::Keep(QQuickItem* item) {
  if (!IsWithin(item, sceneLayer_)) return;
  sceneHasKeptItems_ = true;
  item->setParent(keptLayer_);
  item->setParentItem(keptLayer_);
}

void Stage::OpenSceneFromText(const std::string& name, const QByteArray& qml) {
  QQmlComponent type(&qml_);
  // The URL only serves as the base for relative names and in error messages; no such file needs
  // to exist.
  type.setData(qml, UrlOf("app/" + name));
  OpenScene(name, type);
}

void Stage::OpenScene(const std::string& name, QQmlComponent& type) {
  // Raised while the old scene is still whole, so listeners can read it.
  if (sceneRoot_) Scene::Leaving.Raise();
  CloseScene();
  // Must precede Create, which gives the root the size of the layer.
  Reshape();
  sceneName_ = name;
  sceneRoot_ =
      Create(type, sceneLayer_, {{"width", sceneLayer_->width()}, {"height", sceneLayer_->height()}});
  window_->LayOut();
  components_.Sync(sceneLayer_);
  // A manager's second copy removes itself in Awake and must never start.
  DestroyDue();
  QObject::connect(
      window_.get(), &QQuickWindow::frameSwapped, sceneRoot_ ? sceneRoot_.data() : sceneLayer_,
      [name] { Log::Info("The scene {} is on screen", name); }, Qt::SingleShotConnection);
}

void Stage::CloseScene() {
  if (!sceneRoot_) return;
  components_.Destroy(sceneLayer_);
  if (std::exchange(sceneHasKeptItems_, false)) {
    // The bindings of the kept items live in the root's QML context, so the emptied root stays.
    // That context also tells the dying items that their ids are gone; what their bindings say then is no
    // fault.
    const QSignalBlocker quiet(qml_);
    qDeleteAll(sceneRoot_->childItems());
    // Only the visual link is cut. The scene layer still owns the root and deletes it in the end.
    sceneRoot_->setParentItem(nullptr);
  } else {
    delete sceneRoot_;
  }
  sceneRoot_ = nullptr;
  qml_.collectGarbage();
}

void Stage::Reshape() {
  window_->Reshape();
  const QSizeF size = window_->canvas()->size();
  for (QQuickItem* layer : window_->canvas()->childItems()) layer->setSize(size);
  qml_.singletonInstance<Viewport*>(qmlTypeId("Bingo", 1, 0, "Viewport"))->SetSize(size);
}

// Pauses overlap: if an advertisement closes while the game is also suspended, one reason remains
// and the game stays paused. Components hear only of a change in the overall state.
void Stage::SetPaused(PauseReason reason, bool paused) {
  const bool before = IsPaused();
  if (paused) {
    pauseReasons_.insert(reason);
  } else {
    pauseReasons_.erase(reason);
  }
  if (IsPaused() != before) components_.NotifyPause(IsPaused());
}

void Stage::Quit() {
  // Later calls do nothing. The pause comes before the exit, so components are told while they
  // still exist.
  if (std::exchange(quit_, true)) return;
  SetPaused(PauseReason::Suspended, true);
  if (!options_.stepped) QCoreApplication::exit();
}

}  // namespace bingo::inline platform
