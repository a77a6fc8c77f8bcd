/*
 * Acts out an advertising network inside the game. Loading succeeds by a posted call, and showing
 * puts a card into the services layer, where it outlasts a change of scene. The card pauses the
 * game, counts down, and reports through its own copy of the handlers, so it does not need the
 * advertisement that opened it.
 */
#include "platform/sandbox/sandbox_advertising.h"

#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/main_thread.h"

namespace bingo::inline platform {
namespace {

constexpr double kCardSeconds = 3;

// Handlers are optional: an empty one is skipped.
template <class Handler, class... Args>
void Notify(const Handler& handler, const Args&... args) {
  if (handler) Contain("an advertisement's handler", [&] { handler(args...); });
}

// The card on screen. It runs on real time, because it pauses the game.
class TestCard : public Component {
 public:
  TestCard(AdHandlers handlers, bool rewarded) : handlers_(std::move(handlers)), rewarded_(rewarded) {}

 protected:
  void Start() override {
    OnClick(Find("Close"), [this] { Finish(false); });
    Notify(handlers_.opening);
    Application::SetPaused(PauseReason::Advertisement, true);
  }

  void Update() override {
    // Real time, since game time would not carry the countdown through the card's own pause.
    shown_ += Time::RealDelta();
    // Rounded up: after 0.4 seconds 2.6 remain and the card says 3, reaching 0 only at the end.
    node().Set("secondsLeft", static_cast<int>(std::ceil(kCardSeconds - shown_)));
    node().SetFill(static_cast<float>(shown_ / kCardSeconds));
    if (shown_ >= kCardSeconds) Finish(true);
  }

 private:
  // Reached by the close button (false) or the full countdown (true). The card is hidden first,
  // then a reward is reported before the closing, so a game can count on that order. The pause is
  // lifted before the closed handler runs.
  void Finish(bool watchedToTheEnd) {
    node().SetActive(false);
    node().Destroy();
    if (rewarded_ && watchedToTheEnd) Notify(handlers_.earnedReward, 1.0, std::string("reward"));
    Application::SetPaused(PauseReason::Advertisement, false);
    Notify(handlers_.closed);
  }

  AdHandlers handlers_;
  bool rewarded_;
  double shown_ = 0;
};

class TestAd : public Ad, public Mortal {
 public:
  TestAd(AdHandlers handlers, bool rewarded) : handlers_(std::move(handlers)), rewarded_(rewarded) {}

  // Answers by a posted call, so the loaded handler runs after Load has returned and not inside
  // it.
  void Load(const AdRequest& /*request*/) override {
    MainThread::Post(WhileAlive([this] {
      loaded_ = true;
      Notify(handlers_.loaded);
    }));
  }

  bool IsLoaded() const override { return loaded_; }

  void Show() override {
    // Showing uses up the load: a second Show does nothing until Load has succeeded again.
    if (!std::exchange(loaded_, false)) return;
    const Node card = Scene::ServicesLayer().Instantiate("services/AdCard", {{"rewarded", rewarded_}});
    card.AddComponent<TestCard>(handlers_, rewarded_);
  }

 private:
  AdHandlers handlers_;
  bool rewarded_;
  bool loaded_ = false;
};

}  // namespace

void SandboxAdvertising::Initialize(std::string_view applicationId) {
  Log::Info("Test advertising is ready for \"{}\"", applicationId);
}

std::shared_ptr<Ad> SandboxAdvertising::CreateInterstitial(std::string_view /*unitId*/, AdHandlers handlers) {
  return std::make_shared<TestAd>(std::move(handlers), false);
}

std::shared_ptr<Ad> SandboxAdvertising::CreateRewarded(std::string_view /*unitId*/, AdHandlers handlers) {
  return std::make_shared<TestAd>(std::move(handlers), true);
}

}  // namespace bingo::inline platform
