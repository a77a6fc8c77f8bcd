// Finds an account's record, in the cloud or on the device, or makes a new one.
#pragma once

#include "platform/engine/component.h"
#include "platform/services/cloud_database.h"
#include "shell/startup/account_merge.h"

namespace bingo::shell {

// Nothing is written to an account's node before that node has been read.
class AccountLoader {
 public:
  class Listener {
   public:
    virtual void ShowLoading(bool shown) = 0;
    virtual void OnCloudReadFailed() = 0;
    // The record is current; `inCloud` when it has also been written to the account's node.
    virtual void OnAccountSettled(bool inCloud) = 0;

   protected:
    ~Listener() = default;
  };

  // The host runs the probes, and its end drops the answers still to come.
  AccountLoader(Component& host, Listener& listener) : host_(host), listener_(listener) {}

  // Does nothing while an earlier call is under way, or once an account is settled.
  void loadUserProfile(Account account);
  // False when the device holds no record.
  bool PlayStoredRecord();

 private:
  // What a node holds: a record, none, or a text that is no record at all, which has been kept aside.
  struct NodeRecord {
    Record record;
    bool unreadable = false;
    // That of the copy that the node holds, which tells which copy of the device's landed.
    std::string uploadMark;
  };
  using Step = void (AccountLoader::*)(const NodeRecord&);

  static NodeRecord RecordIn(const std::string& text);

  void AfterProbe(void (AccountLoader::*next)(bool online));
  void ReadRecord(const DatabaseReference& node, Step next);
  void ReadAccount(bool online);
  void Merge(const NodeRecord& node);
  void WithoutCloudRecord();
  void PlayWithoutCloud();
  void AddNewPlayer(bool online);
  void MakeNewPlayer(bool upload);
  void AddSocialPlayer(const NodeRecord& node);
  DatabaseReference AccountNode() const;
  void Upload() const;
  void Settle(bool inCloud);

  Component& host_;
  Listener& listener_;
  Account account_;
  bool busy_ = false;
};

}  // namespace bingo::shell
