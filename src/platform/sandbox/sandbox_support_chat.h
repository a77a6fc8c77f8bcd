// A support desk on the device: built-in questions, and a conversation kept in the settings store.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "platform/sandbox/sandbox_push_messaging.h"
#include "platform/sandbox/service_dialog.h"
#include "platform/services/support_chat.h"

namespace bingo::inline platform {

class SandboxSupportChat : public SupportChat, public Mortal {
 public:
  // The desk answers through `push`, as a real one would.
  explicit SandboxSupportChat(std::shared_ptr<SandboxPushMessaging> push) : push_(std::move(push)) {}

  void SetPushToken(std::string_view token) override { reachable_ = !token.empty(); }
  void SetUser(const SupportUser& user) override { user_ = user; }
  void Init(const SupportConfig& config) override { showsTeam_ = config.teamMemberInfo; }
  void ShowFaq() override;
  void ShowConversation() override;
  void HandlePush(const PushData& data) override;

 private:
  void SendTyped();
  nlohmann::json Messages() const;
  void Append(bool fromPlayer, const std::string& text);
  void AddBubble(bool fromPlayer, const std::string& text) const;

  std::shared_ptr<SandboxPushMessaging> push_;
  SupportUser user_;
  bool reachable_ = false;
  bool showsTeam_ = false;
  Ref<ServiceDialog> faq_;
  Ref<ServiceDialog> conversation_;
};

}  // namespace bingo::inline platform
