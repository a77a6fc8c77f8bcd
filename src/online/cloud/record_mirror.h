// Copies each published change of the player record into the cloud copy, one key to a change.
#pragma once

#include <optional>

#include "online/cloud/value_forms.h"
#include "platform/engine/lifetime.h"
#include "platform/services/cloud_database.h"

namespace bingo::online {

class RecordMirror : public Mortal {
 public:
  // Listens to the event hub's nine value events, for as long as the mirror lasts.
  void Attach();

  // Empty text removes the key.
  void Write(const std::string& key, const std::string& text) const;
  template <class T>
  void Write(const std::string& key, const T& value) const {
    WriteJson(key, ValueForm(value));
  }

  // The tree of the player's account. Nothing is written while there is none.
  std::optional<DatabaseReference> userDatabaseRef;

 private:
  std::optional<DatabaseReference> NodeOf(const std::string& key) const;
  void WriteJson(const std::string& key, const std::string& json) const;
};

}  // namespace bingo::online
