// The event hub: gameplay notifications, and announcements of changed record values, which also save.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/common/achievement_type.h"
#include "core/common/collected_item.h"
#include "core/events/fb_keys.h"
#include "core/tuning/achievement_item.h"
#include "platform/engine/event.h"

namespace bingo::core {

// Travels as the first value of notificationEvent, with an int beside it.
enum class NotificationType { ACHIEVEMENT, GIFT_SEND, GIFT_RECIEVED };

// Everything is called like a function:
//   EventManager::AddCollectItemListener(this, &Tally::OnItem);  // or (this, lambda)
//   EventManager::RemoveCollectItemListener(this, &Tally::OnItem);
//   EventManager::TriggerUpdateIntValueEvent(FBKeys::COINS, profile.Coins);
// A destroyed listener drops out by itself.
class EventManager {
  // The events are private, so outside code reaches them only through the function objects below.
  // Being static inline, each is one object shared by the whole program.
  static inline Event<AchievementType> achievementEvent;
  static inline Event<NotificationType, int> notificationEvent;
  static inline Event<CollectedItemType, int> itemCollectedEvent;
  // Independent of itemCollectedEvent: triggering one does not raise the other, so code that wants
  // both kinds of listener told must trigger both.
  static inline Event<ItemCollectedPlace, CollectedItemType, int> itemCollectedPlaceEvent;
  static inline Event<UnlockedAchievement> achievementUnlockEvent;

  // There is one event per value type, not per key. A listener therefore hears of every key
  // announced with that type and has to compare the key it receives with the one it wants.
  static inline Event<std::string, int> updateIntValueEvent;
  static inline Event<std::string, float> updateFloatValueEvent;
  static inline Event<std::string, std::int64_t> updateLongValueEvent;
  static inline Event<std::string, bool> updateBoolValueEvent;
  static inline Event<std::string, std::string> updateStringValueEvent;
  static inline Event<std::string, std::vector<int>> updateIntArrayValueEvent;
  // Carries the same types as updateIntArrayValueEvent but is a separate event, so a listener on
  // one hears nothing from the other.
  static inline Event<std::string, std::vector<int>> updateListValueEvent;
  static inline Event<std::string, std::vector<bool>> updateBoolArrayValueEvent;
  static inline Event<std::string, std::vector<float>> updateFloatArrayValueEvent;

  static void SaveRecord();

  // The template parameter is a reference to the event itself, not its type. Two events with equal
  // payloads thus still get distinct Subscribe types, and the objects need no state, which lets
  // them be constexpr.
  template <auto& event>
  struct Subscribe {
    // The listener may be a member function pointer or a lambda. It is taken by value and moved
    // into the event.
    template <class Receiver, class Listener>
    void operator()(Receiver* receiver, Listener listener) const {
      event.Add(receiver, std::move(listener));
    }
  };
  template <auto& event>
  struct Unsubscribe {
    // Pass the same receiver and method that were given when subscribing, to the object bound to
    // the same event.
    template <class Receiver, class Method>
    void operator()(Receiver* receiver, Method method) const {
      event.Remove(receiver, method);
    }
  };
  // Raises the event and does not save. Code that changes the record along with such a
  // notification has to get it saved some other way.
  template <auto& event>
  struct Notify {
    void operator()(const auto&... payload) const { event.Raise(payload...); }
  };
  template <auto& event>
  struct Publish {
    // Raising comes before saving, so a change that a listener makes to the record during Raise is
    // part of the same save. If Raise throws, nothing is saved.
    void operator()(const std::string& key, const auto& value) const {
      event.Raise(key, value);
      SaveRecord();
    }
  };

 public:
  // The objects come in groups that must name the same event. An Unsubscribe bound to a different
  // event would leave the listener subscribed.
  static constexpr Subscribe<achievementEvent> AddAchivementNotifyListener{};
  static constexpr Unsubscribe<achievementEvent> RemoveAchivementNotifyListener{};
  static constexpr Notify<achievementEvent> TriggerAchievement{};

  static constexpr Subscribe<notificationEvent> AddNotificationListener{};
  static constexpr Unsubscribe<notificationEvent> RemoveNotificationListener{};
  static constexpr Notify<notificationEvent> TriggerNotification{};

  static constexpr Subscribe<itemCollectedEvent> AddCollectItemListener{};
  static constexpr Unsubscribe<itemCollectedEvent> RemoveCollectItemListener{};
  static constexpr Notify<itemCollectedEvent> TriggerCollectItemNotification{};

  static constexpr Subscribe<itemCollectedPlaceEvent> AddCollectPlaceListener{};
  static constexpr Unsubscribe<itemCollectedPlaceEvent> RemoveCollectPlaceListener{};
  static constexpr Notify<itemCollectedPlaceEvent> TriggerCollectPlaceNotification{};

  static constexpr Subscribe<achievementUnlockEvent> AddAchivementUnlockNotifyListener{};
  static constexpr Unsubscribe<achievementUnlockEvent> RemoveAchivementUnlockNotifyListener{};
  static constexpr Notify<achievementUnlockEvent> TriggerAchievementUnlock{};

  // Change the field first, then trigger with its key and new value. Each trigger saves the whole record.
  static constexpr Subscribe<updateIntValueEvent> AddUpdateIntValueEvent{};
  static constexpr Unsubscribe<updateIntValueEvent> RemoveUpdateIntValueEvent{};
  // With FBKeys::COINS and 500, the event is raised with "Coins" and 500 and the profile is then
  // saved. Announcing coins and gems one after the other saves twice.
  static constexpr Publish<updateIntValueEvent> TriggerUpdateIntValueEvent{};

  static constexpr Subscribe<updateFloatValueEvent> AddUpdateFloatValueEvent{};
  static constexpr Unsubscribe<updateFloatValueEvent> RemoveUpdateFloatValueEvent{};
  static constexpr Publish<updateFloatValueEvent> TriggerUpdateFloatValueEvent{};

  static constexpr Subscribe<updateLongValueEvent> AddUpdateLongValueEvent{};
  static constexpr Unsubscribe<updateLongValueEvent> RemoveUpdateLongValueEvent{};
  // For 64-bit values: 3000000000 fits this payload but not the int one. Listeners on the int
  // event do not hear it.
  static constexpr Publish<updateLongValueEvent> TriggerUpdateLongValueEvent{};

  static constexpr Subscribe<updateBoolValueEvent> AddUpdateBoolValueEvent{};
  static constexpr Unsubscribe<updateBoolValueEvent> RemoveUpdateBoolValueEvent{};
  static constexpr Publish<updateBoolValueEvent> TriggerUpdateBoolValueEvent{};

  static constexpr Subscribe<updateStringValueEvent> AddUpdateStringValueEvent{};
  static constexpr Unsubscribe<updateStringValueEvent> RemoveUpdateStringValueEvent{};
  static constexpr Publish<updateStringValueEvent> TriggerUpdateStringValueEvent{};

  static constexpr Subscribe<updateIntArrayValueEvent> AddUpdateIntArrayValueEvent{};
  static constexpr Unsubscribe<updateIntArrayValueEvent> RemoveUpdateIntArrayValueEvent{};
  // The payload is the key and the whole array, with no index. A listener that must know which
  // entry changed has to compare it with a copy it kept.
  static constexpr Publish<updateIntArrayValueEvent> TriggerUpdateIntArrayValueEvent{};

  static constexpr Subscribe<updateListValueEvent> AddUpdateListValueEvent{};
  static constexpr Unsubscribe<updateListValueEvent> RemoveUpdateListValueEvent{};
  // Choose between this and the int array trigger by where the key's listeners subscribed; the
  // compiler accepts either, as the payloads match.
  static constexpr Publish<updateListValueEvent> TriggerUpdateListValueEvent{};

  static constexpr Subscribe<updateBoolArrayValueEvent> AddUpdateBoolArrayValueEvent{};
  static constexpr Unsubscribe<updateBoolArrayValueEvent> RemoveUpdateBoolArrayValueEvent{};
  // Elements of std::vector<bool> are proxies, so a listener that keeps one past the call should
  // store it as a plain bool, not with auto.
  static constexpr Publish<updateBoolArrayValueEvent> TriggerUpdateBoolArrayValueEvent{};

  static constexpr Subscribe<updateFloatArrayValueEvent> AddUpdateFloatArrayValueEvent{};
  static constexpr Unsubscribe<updateFloatArrayValueEvent> RemoveUpdateFloatArrayValueEvent{};
  static constexpr Publish<updateFloatArrayValueEvent> TriggerUpdateFloatArrayValueEvent{};
};

}  // namespace bingo::core
