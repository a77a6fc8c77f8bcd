#include "app/data_folder.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <stdexcept>

namespace bingo::app {
namespace {

std::string DefaultPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString() +
         "/headliner-bingo";
}

// Empty when a file can be made in the folder, else why not. File modes say nothing about that to root, and
// nothing of a read-only disk or an immutable folder.
std::string WhyNotWritable(const std::string& folder) {
  QTemporaryFile probe(QString::fromStdString(folder) + "/.write-check-XXXXXX");
  return probe.open() ? std::string() : probe.errorString().toStdString();
}

}  // namespace

DataFolder::DataFolder(const std::string& path)
    : path_(path.empty() ? DefaultPath() : path),
      lock_(std::make_unique<QLockFile>(QString::fromStdString(File("lock")))) {
  QDir().mkpath(QString::fromStdString(path_));
  // A lock is stale only when its process is gone, however old it is.
  lock_->setStaleLockTime(0);
  if (lock_->tryLock()) return;
  // A lock left by a copy that died cannot be taken over in a folder that cannot be written, and Qt then
  // reports it as held.
  if (const std::string why = WhyNotWritable(path_); !why.empty()) {
    throw std::runtime_error("cannot write to the data folder " + path_ + ": " + why);
  }
  if (lock_->error() == QLockFile::LockFailedError) {
    throw std::runtime_error("another running copy holds the data folder " + path_);
  }
  throw std::runtime_error("cannot write to the data folder " + path_);
}

DataFolder::~DataFolder() = default;

}  // namespace bingo::app
