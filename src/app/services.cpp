/*
 * Builds the settings reader, settings store, audio, advertising and purchasing objects and
 * registers each under its interface, then hands over to the online services.
 */
#include "app/services.h"

#include "app/online_services.h"
#include "platform/audio/sdl_audio.h"
#include "platform/audio/silent_audio.h"
#include "platform/engine/resources.h"
#include "platform/sandbox/sandbox_advertising.h"
#include "platform/sandbox/sandbox_purchasing.h"
#include "platform/services/app_config.h"
#include "platform/storage/sqlite_settings_store.h"

namespace bingo::app {

void ProvideServices(const Options& options, const DataFolder& data) {
  const auto builtIn = Resources::Text("settings");
  // Checked before anything is registered, because the next line dereferences the text.
  if (!builtIn) throw std::runtime_error("the game's files are missing from " + Resources::Root());
  Provide<AppConfig>(std::make_shared<AppConfig>(*builtIn, options.config));
  Provide<SettingsStore>(std::make_shared<SqliteSettingsStore>(data.File("settings.db")));
  // A driven run plays through SilentAudio and never opens a real device.
  Provide<AudioDevice>(options.driven ? std::make_shared<SilentAudio>() : OpenAudioDevice());
  Provide<Advertising>(std::make_shared<SandboxAdvertising>());
  Provide<Purchasing>(std::make_shared<SandboxPurchasing>());
  ProvideOnlineServices(options, data);
}

}  // namespace bingo::app
