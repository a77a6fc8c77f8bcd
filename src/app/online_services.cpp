/*
 * Picks the online services from the settings and registers them. A cloud address selects the REST
 * database, and without one an embedded database opens on a local file. Settings that cannot work
 * throw, which ends the start with a message, and the sandbox services that depend on each other
 * share one object.
 */
#include "app/online_services.h"

#include <fmt/core.h>

#include "platform/engine/resources.h"
#include "platform/net/rest_cloud_database.h"
#include "platform/net/web_connectivity.h"
#include "platform/net/web_picture_downloads.h"
#include "platform/sandbox/sandbox_social_network.h"
#include "platform/sandbox/sandbox_support_chat.h"
#include "platform/services/app_config.h"
#include "platform/services/network_switch.h"
#include "platform/storage/embedded_cloud_database.h"

namespace bingo::app {
namespace {

constexpr double kLongestCloudTimeout = 600;

// An empty setting passes through as empty, which ProvideCloud takes as no address. Only a text
// that is neither empty nor a web address throws.
std::string AddressSetting(std::string_view key) {
  std::string url = Service<AppConfig>().Text(key);
  if (url.empty() || IsWebAddress(url)) return url;
  throw std::runtime_error(std::string(key) + " is not an http or https address");
}

std::shared_ptr<JsonTreeFile> OpenCloudFile(const std::string& file) {
  // An absent resource becomes the JSON text null, so each seed entry has a value.
  const auto text = [](const char* resource) { return Resources::Text(resource).value_or("null"); };
  const std::map<std::string, std::string> seed{{"game_config", text("LocalJson/GameConfig")},
                                                {"shop_config", text("LocalJson/ShopConfig")},
                                                {"offer_config", text("data/sandbox/offer_config")},
                                                {"playing_users", text("LocalJson/PlayingUsers")}};
  try {
    return std::make_shared<JsonTreeFile>(file, seed);
  } catch (const std::exception& error) {
    // The message gains the file's path, because the inner error need not name it.
    throw std::runtime_error("cannot open the cloud database " + file + ": " + error.what());
  }
}

void ProvideCloud(const DataFolder& data) {
  const AppConfig& config = Service<AppConfig>();
  if (const std::string url = AddressSetting("cloud.url"); !url.empty()) {
    // Anything else would fail every request, and the start would wait for good.
    const double timeout = config.Number("cloud.timeout", -1);
    // Written as a negated range so that NaN is refused too. The default of -1 also fails it, so a
    // cloud address without a timeout stops the start.
    if (!(timeout > 0 && timeout <= kLongestCloudTimeout)) {
      throw std::runtime_error(
          fmt::format("cloud.timeout must be a number of seconds from above 0 to {}", kLongestCloudTimeout));
    }
    return Provide<CloudDatabase>(
        std::make_shared<RestCloudDatabase>(url, config.Text("cloud.auth"), timeout));
  }
  const std::string file = config.Text("cloud.file");
  const auto tree = OpenCloudFile(file.empty() ? data.File("cloud.db") : file);
  // The tree is registered by itself as well, so code that asks for it works on the same data as
  // the database.
  Provide<JsonTreeFile>(tree);
  Provide<CloudDatabase>(std::make_shared<EmbeddedCloudDatabase>(tree));
}

}  // namespace

void ProvideOnlineServices(const Options& options, const DataFolder& data) {
  NetworkSwitch::Set(!options.offline);
  ProvideCloud(data);
  Provide<Connectivity>(
      std::make_shared<WebConnectivity>(AddressSetting("probe.url"), AddressSetting("probe.checkUrl")));

  const auto social = std::make_shared<SandboxSocialNetwork>();
  Provide<SocialNetwork>(social);
  // The lambda holds its own reference to the social network, which keeps it alive as long as the
  // downloads may ask it for pictures.
  Provide<PictureDownloads>(std::make_shared<WebPictureDownloads>(
      [social](std::string_view url) { return social->PictureAt(url); }));

  const auto push = std::make_shared<SandboxPushMessaging>();
  Provide<PushMessaging>(push);
  // The chat gets the very push object registered above, so both use one channel.
  Provide<SupportChat>(std::make_shared<SandboxSupportChat>(push));
}

}  // namespace bingo::app
