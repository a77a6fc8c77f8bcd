#include "platform/sandbox/sandbox_support_chat.h"

#include <nlohmann/json.hpp>

#include "platform/engine/resources.h"
#include "platform/services/settings_store.h"

namespace bingo::inline platform {
namespace {

using nlohmann::json;

constexpr std::size_t kMessagesKept = 50;
constexpr const char* kPushSource = "test_support";

json Content() { return json::parse(Resources::Text("data/sandbox/support").value()); }

std::string ConversationKey(const SupportUser& user) { return "sandbox.support." + user.firstName; }

}  // namespace

void SandboxSupportChat::ShowFaq() {
  if (faq_) return;
  std::vector<std::string> questions, answers;
  const json content = Content();
  for (const json& entry : content.at("faq")) {
    questions.push_back(entry.at("question"));
    answers.push_back(entry.at("answer"));
  }
  faq_ = ServiceDialog::Open("SupportFaq", {{"questions", questions}, {"answers", answers}});
}

void SandboxSupportChat::ShowConversation() {
  if (conversation_) return;
  conversation_ = ServiceDialog::Open("SupportConversation", {{"player", user_.firstName}});
  const auto send = WhileAlive([this] { SendTyped(); });
  conversation_->OnClick(conversation_->Find("Send"), send);
  conversation_->OnSignal(conversation_->Find("Input"), "accepted", send);

  AddBubble(false, Content().at("greeting"));
  for (const json& message : Messages()) AddBubble(message.at("fromPlayer"), message.at("text"));
}

void SandboxSupportChat::HandlePush(const PushData& data) {
  const auto source = data.find("source"), body = data.find("body");
  if (source != data.end() && source->second == kPushSource && body != data.end())
    Append(false, body->second);
}

void SandboxSupportChat::SendTyped() {
  const Node input = conversation_->Find("Input");
  const std::string text = input.Text();
  if (text.find_first_not_of(" \t") == std::string::npos) return;
  input.SetText("");
  Append(true, text);
  if (reachable_) push_->Deliver({{"source", kPushSource}, {"body", Content().at("reply")}});
}

json SandboxSupportChat::Messages() const {
  json messages = json::array();
  const json stored = json::parse(Settings().GetString(ConversationKey(user_)), nullptr, false);
  if (!stored.is_array()) return messages;
  for (const json& message : stored) {
    const bool whole = message.is_object() && message.value("fromPlayer", json()).is_boolean() &&
                       message.value("text", json()).is_string();
    if (whole) messages.push_back(message);
  }
  return messages;
}

void SandboxSupportChat::Append(bool fromPlayer, const std::string& text) {
  json messages = Messages();
  messages.push_back({{"fromPlayer", fromPlayer}, {"text", text}});
  if (messages.size() > kMessagesKept) messages.erase(0);
  Settings().SetString(ConversationKey(user_), messages.dump(-1, ' ', false, json::error_handler_t::replace));
  if (conversation_) AddBubble(fromPlayer, text);
}

void SandboxSupportChat::AddBubble(bool fromPlayer, const std::string& text) const {
  conversation_->Find("Messages")
      .Instantiate("services/SupportMessage",
                   {{"mine", fromPlayer}, {"message", text}, {"showsSender", showsTeam_}});
}

}  // namespace bingo::inline platform
