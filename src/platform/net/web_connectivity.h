// Connectivity as seen through two web addresses.
#pragma once

#include "platform/net/web_client.h"
#include "platform/services/connectivity.h"

namespace bingo::inline platform {

// Where an address is empty nothing is sent, and the answer is the network switch's.
class WebConnectivity : public Connectivity {
 public:
  WebConnectivity(std::string probeUrl, std::string checkUrl)
      : probeUrl_(std::move(probeUrl)), checkUrl_(std::move(checkUrl)) {}

  void Probe(double timeout, std::function<void(bool online)> done) override;
  void Check(double timeout, std::function<void(CheckResult)> done) override;

 private:
  std::string probeUrl_;
  std::string checkUrl_;
  WebClient web_;
};

}  // namespace bingo::inline platform
