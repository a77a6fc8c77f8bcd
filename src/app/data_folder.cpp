#include "app/data_folder.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
#include <stdexcept>

namespace bingo::app {
namespace {

std::string DefaultPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString() +
         "/headliner-bingo";
}

}  // namespace

DataFolder::DataFolder(const std::string& path)
    : path_(path.empty() ? DefaultPath() : path),
      lock_(std::make_unique<QLockFile>(QString::fromStdString(File("lock")))) {
  QDir().mkpath(QString::fromStdString(path_));
  // A lock is stale only when its process is gone, however old it is.
  lock_->setStaleLockTime(0);
  if (lock_->tryLock()) return;
  throw std::runtime_error(lock_->error() == QLockFile::LockFailedError
                               ? "another running copy holds the data folder " + path_
                               : "cannot write to the data folder " + path_);
}

DataFolder::~DataFolder() = default;

}  // namespace bingo::app
