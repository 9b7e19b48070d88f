// The HTTP client: a GET of text and a POST of JSON, run on a worker thread and handed to the main
// thread, polled through a handle (from a routine: wait until isDone()). The time-out of an
// asynchronous request is counted on the engine's real-time clock, so it follows the frames; a
// blocking GET, during which no frame runs, is bounded by its socket time-outs instead.
// Nothing of a URL beyond its scheme, host and path is ever logged.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

// Names and values in order: request headers, or query parameters (given raw, sent URL-encoded).
using HttpFields = std::vector<std::pair<std::string, std::string>>;

enum class HttpResult {
  InProgress,
  Success,
  // No response: host unreachable, connection refused or dropped, time-out, malformed URL.
  ConnectionError,
  // A response with a status of 400 or more.
  ProtocolError,
};

struct HttpResponse {
  HttpResult result = HttpResult::InProgress;
  int responseCode = 0;  // 0 while no response has arrived
  std::string text;      // the body, also of a protocol error
  std::string error;     // empty on success
};

// An asynchronous request, read on the main thread; its answer lands during a frame, before Update.
class HttpRequest {
 public:
  bool isDone() const { return _response.result != HttpResult::InProgress; }
  HttpResult result() const { return _response.result; }
  int responseCode() const { return _response.responseCode; }
  const std::string& text() const { return _response.text; }
  const std::string& error() const { return _response.error; }
  const HttpResponse& response() const { return _response; }

 private:
  friend class HttpRequests;
  HttpResponse _response;
};

class Http {
 public:
  static constexpr double kDefaultTimeoutSeconds = 30.0;

  // The answer arrives in a later frame (before Update); a time-out that is not positive means
  // the default.
  static std::shared_ptr<const HttpRequest> Get(std::string_view url, const HttpFields& query = {},
                                                const HttpFields& headers = {},
                                                double timeoutSeconds = kDefaultTimeoutSeconds);
  // POST of `json` (already serialised) as application/json.
  static std::shared_ptr<const HttpRequest> PostJson(std::string_view url, std::string json,
                                                     const HttpFields& headers = {},
                                                     double timeoutSeconds = kDefaultTimeoutSeconds);
  // Blocks the calling thread until the answer arrives or the socket gives up.
  static HttpResponse GetBlocking(std::string_view url, const HttpFields& query = {}, const HttpFields& headers = {},
                                  double timeoutSeconds = kDefaultTimeoutSeconds);

  // Percent-encoding of everything but the unreserved characters (letters, digits, - _ . ~).
  static std::string UrlEncode(std::string_view text);
};

}  // namespace Engine
