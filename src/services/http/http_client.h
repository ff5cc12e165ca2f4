#pragma once

#include <map>
#include <memory>

#include "engine/core.h"
#include "services/http/http.h"

namespace skyrend {

/// The state behind Http: one libcurl multi handle, moved on at the start of every frame. Nothing
/// outside this folder includes it.
class HttpClient final : public System {
 public:
  static constexpr int kOrder = -950;  ///< before the realtime client, whose handlers may need it

  HttpClient();
  ~HttpClient() override;

  void send(HttpRequest request, Http::OnReply onReply);
  void poll();
  void cancelAll();
  int inFlight() const { return static_cast<int>(exchanges_.size()); }

  Http::Settings settings;
  std::string sessionToken;

 private:
  struct Exchange;

  void onFrameBegin() override { poll(); }
  void finish(void* easy, int result);

  void* multi_ = nullptr;
  std::map<void*, std::unique_ptr<Exchange>> exchanges_;  ///< by easy handle
};

}  // namespace skyrend
