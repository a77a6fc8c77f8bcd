// Copies each published change of the player record into the cloud copy, one key to a change.
#pragma once

#include <map>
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
  void Write(const std::string& key, const std::string& text);
  template <class T>
  void Write(const std::string& key, const T& value) {
    WriteJson(key, ValueForm(value));
  }
  // Sends the balances that waited, once the clearings ahead of them are done; the cloud client asks every
  // frame.
  void WriteWhatWaited();

  // The tree of the player's account. Nothing is written while there is none.
  std::optional<DatabaseReference> userDatabaseRef;

 private:
  std::optional<DatabaseReference> NodeOf(const std::string& key) const;
  void WriteJson(const std::string& key, const std::string& json);

  struct Waiting {
    std::string json;
    std::vector<CloudExpectation> replaces;
  };
  // The latest value of each balance that waits behind the clearing of an operator's override of it.
  std::map<CloudPath, Waiting> waiting_;
};

}  // namespace bingo::online
