#include "platform/engine/application.h"

#include <QDesktopServices>
#include <QSysInfo>
#include <QUuid>

#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/qt/item_tree.h"
#include "platform/qt/stage.h"

namespace bingo::inline platform {

std::string Application::Version() { return BINGO_VERSION; }
void Application::Quit() { Stage::Current().Quit(); }
void Application::SetPaused(PauseReason reason, bool paused) { Stage::Current().SetPaused(reason, paused); }
bool Application::IsPaused() { return Stage::Current().IsPaused(); }

void Application::OpenUrl(std::string_view url) {
  const QUrl address(ToQt(url), QUrl::StrictMode);
  if (!address.isValid() || (address.scheme() != "http" && address.scheme() != "https")) {
    return Log::Warning("Not opening \"{}\": it is not a web address", url);
  }
  Log::Info("Opening {}", url);
  if (!Stage::Current().options().stepped) QDesktopServices::openUrl(address);
}

Vec2 Screen::Size() { return NodeLink::Wrap(Stage::Current().window().canvas()).Size(); }

float Screen::SafeHeight() { return Size().y - Stage::Current().window().UnsafeHeight(); }

// A desktop's screen saver is its owner's business.
void Screen::KeepAwake() {}

std::string Device::Id() {
  if (const std::string& given = Stage::Current().options().deviceId; !given.empty()) return given;
  // The id reaches the cloud, so it is derived from the machine's own rather than equal to it.
  const QByteArray machine = QSysInfo::machineUniqueId().isEmpty() ? QSysInfo::machineHostName().toUtf8()
                                                                   : QSysInfo::machineUniqueId();
  return QUuid::createUuidV5(QUuid(), "headliner-bingo" + machine)
      .toString(QUuid::WithoutBraces)
      .toStdString();
}

std::string Device::Name() { return QSysInfo::machineHostName().toStdString(); }
std::string Device::Model() { return QSysInfo::prettyProductName().toStdString(); }

// A desktop has no motor; the line lets a test see the request.
void Device::Vibrate(int milliseconds) { Log::Info("Vibrate {} ms", milliseconds); }

bool Input::BackPressed() { return Stage::Current().BackPressed(); }

bool Resources::AddPicture(std::string_view path, std::string_view bytes) {
  return Stage::Current().pictures().Add(ToQt(path), QByteArray(bytes.data(), std::ssize(bytes)));
}

}  // namespace bingo::inline platform
