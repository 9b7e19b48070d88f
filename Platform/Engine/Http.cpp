/*
 * Sends HTTP requests on detached worker threads and hands the outcomes back on the engine's own
 * thread. Get and PostJson go to the current runtime's HttpRequests, whose Start parses the URL,
 * launches a worker and returns a handle at once. The worker leaves its answer in a mutex-guarded
 * Job, and ProcessInput later moves it, or a time-out, into the handle. GetBlocking runs the same
 * parsing and transfer on the calling thread. Failures come back as responses and are logged
 * without the query.
 */
#include "Platform/Engine/Http.h"

#include <httplib.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <ctime>
#include <iterator>
#include <mutex>
#include <optional>
#include <thread>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Runtime.h"

namespace Engine {

namespace {

// A worker whose request has timed out on the engine's clock may still wait on its socket; its
// socket time-outs are this much longer, so that it ends on its own without deciding the outcome.
constexpr double kWorkerGraceSeconds = 60.0;
constexpr double kLongestTimeoutSeconds = 86400.0;

enum class Method { Get, Post };

const char* MethodName(Method m) { return m == Method::Get ? "GET" : "POST"; }

struct Url {
  bool https = false;
  std::string host;
  int port = 0;
  std::string target;    // path and query, as sent
  std::string loggable;  // scheme, host and path only
};

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.' || c == '~';
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::optional<int> ParsePort(std::string_view text) {
  int port = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), port);
  // The whole text must be a number: "80a" stops early and is refused, as are an empty port, 0 and
  // anything above 65535.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || port < 1 || port > 65535)
    return std::nullopt;
  return port;
}

std::optional<Url> ParseUrl(std::string_view url, const HttpFields& query) {
  std::size_t sep = url.find("://");
  if (sep == std::string_view::npos) return std::nullopt;
  std::string scheme = Lower(url.substr(0, sep));
  if (scheme != "http" && scheme != "https") return std::nullopt;
  std::string_view rest = url.substr(sep + 3);
  std::size_t authorityEnd = std::min(rest.find_first_of("/?#"), rest.size());
  std::string_view authority = rest.substr(0, authorityEnd);
  std::string_view tail = rest.substr(authorityEnd);
  // Credentials in a URL would end up in logs; they are refused rather than sent.
  if (authority.find('@') != std::string_view::npos) return std::nullopt;

  std::string_view hostText = authority;  // as written (with brackets for IPv6)
  std::string_view host = authority;
  std::optional<std::string_view> portText;
  // For "[h]:8080", `hostText` keeps "[h]" for the log, `host` is "h" for the connection and the
  // port text is "8080". The brackets are handled first because an IPv6 host has colons of its
  // own.
  if (authority.starts_with('[')) {
    std::size_t close = authority.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    hostText = authority.substr(0, close + 1);
    host = authority.substr(1, close - 1);
    std::string_view after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after[0] != ':') return std::nullopt;
      portText = after.substr(1);
    }
  } else if (std::size_t colon = authority.rfind(':'); colon != std::string_view::npos) {
    hostText = host = authority.substr(0, colon);
    portText = authority.substr(colon + 1);
  }
  if (host.empty()) return std::nullopt;

  Url out;
  out.https = scheme == "https";
  out.host = std::string(host);
  out.port = out.https ? 443 : 80;
  if (portText) {
    std::optional<int> port = ParsePort(*portText);
    if (!port) return std::nullopt;
    out.port = *port;
  }

  // The fragment is dropped, as it is never sent. With a tail of "/a?b=1#c" and a field q = "x y",
  // the target becomes "/a?b=1&q=x%20y" and the loggable form ends at "/a".
  std::string_view withoutFragment = tail.substr(0, tail.find('#'));
  std::size_t q = withoutFragment.find('?');
  std::string path(withoutFragment.substr(0, q));
  if (path.empty()) path = "/";
  std::string queryText = q == std::string_view::npos ? std::string() : std::string(withoutFragment.substr(q + 1));
  // Only these fields are encoded; a query already in the URL is kept as written, and the fields
  // follow it.
  for (const auto& [name, value] : query) {
    if (!queryText.empty()) queryText += '&';
    queryText += Http::UrlEncode(name);
    queryText += '=';
    queryText += Http::UrlEncode(value);
  }
  out.target = queryText.empty() ? path : path + "?" + queryText;
  out.loggable = scheme + "://" + std::string(hostText) + path;
  return out;
}

double ValidTimeout(double seconds) {
  // Zero, negative and NaN all fail the comparison and get the default; 100000 is cut to 86400.
  return seconds > 0.0 ? std::min(seconds, kLongestTimeoutSeconds) : Http::kDefaultTimeoutSeconds;
}

HttpResponse Failure(std::string error) {
  HttpResponse r;
  r.result = HttpResult::ConnectionError;
  r.error = std::move(error);
  return r;
}

HttpResponse Perform(const Url& url, Method method, const HttpFields& headers, const std::string& body,
                     double socketSeconds) {
  // Nothing may escape: an exception leaving a worker thread's function would end the whole
  // process.
  try {
    std::unique_ptr<httplib::ClientImpl> client;
    if (url.https)
      client = std::make_unique<httplib::SSLClient>(url.host, url.port);
    else
      client = std::make_unique<httplib::ClientImpl>(url.host, url.port);
    // Split into whole seconds and the rest: 61.5 gives 61 and 500000 microseconds.
    auto micros = static_cast<std::int64_t>(socketSeconds * 1e6);
    auto sec = static_cast<std::time_t>(micros / 1000000);
    auto usec = static_cast<std::time_t>(micros % 1000000);
    client->set_connection_timeout(sec, usec);
    client->set_read_timeout(sec, usec);
    client->set_write_timeout(sec, usec);
    client->set_follow_location(true);
    httplib::Headers sent;
    for (const auto& [name, value] : headers) sent.emplace(name, value);

    httplib::Result res = method == Method::Get ? client->Get(url.target, sent)
                                                : client->Post(url.target, sent, body, "application/json");
    // No response arrived at all. A status of 400 or more is also a failure, but it keeps its code
    // and body below.
    if (!res) return Failure("Cannot connect to destination host (" + httplib::to_string(res.error()) + ")");
    HttpResponse out;
    out.responseCode = res->status;
    out.text = std::move(res->body);
    if (res->status >= 400) {
      out.result = HttpResult::ProtocolError;
      out.error = "HTTP/1.1 " + std::to_string(res->status) + (res->reason.empty() ? "" : " " + res->reason);
    } else {
      out.result = HttpResult::Success;
    }
    return out;
  } catch (const std::exception& e) {
    return Failure(std::string("Request failed: ") + e.what());
  }
}

void LogOutcome(Method method, const std::string& loggable, const HttpResponse& r) {
  if (r.result != HttpResult::Success)
    Log::Warning(std::string("Http ") + MethodName(method) + " " + loggable + ": " + r.error);
}

// What one worker shares with the main thread. The worker touches nothing else, so it may outlive
// its request, the module and the runtime.
struct Job {
  std::mutex mutex;
  std::optional<HttpResponse> answer;

  // Empties the slot as it reads it, and returns none while the worker is still busy.
  std::optional<HttpResponse> Take() {
    std::lock_guard lock(mutex);
    return std::exchange(answer, std::nullopt);
  }
};

}  // namespace

// The requests in flight of one runtime. Answers and time-outs reach their handles in the input
// step, so the frame's Update and routines already see them.
class HttpRequests final : public RuntimeModule {
 public:
  explicit HttpRequests(Runtime& runtime) : _runtime(runtime) {}

  std::shared_ptr<const HttpRequest> Start(Method method, std::string_view url, const HttpFields& query,
                                           const HttpFields& headers, std::string body, double timeoutSeconds) {
    const double timeout = ValidTimeout(timeoutSeconds);
    auto request = std::make_shared<HttpRequest>();
    auto job = std::make_shared<Job>();
    std::optional<Url> parsed = ParseUrl(url, query);
    if (parsed) {
      // The worker gets its own copies of the inputs and shares only the job, since the caller's
      // references may be gone before it runs.
      std::thread([job, target = *parsed, method, headers, body = std::move(body), timeout] {
        HttpResponse answer = Perform(target, method, headers, body, timeout + kWorkerGraceSeconds);
        std::lock_guard lock(job->mutex);
        job->answer = std::move(answer);
      }).detach();
    } else {
      // No thread was started, so no lock is needed. The failure still reaches the handle in
      // ProcessInput, so callers see it the same way as other outcomes.
      job->answer = Failure("Malformed URL");
    }
    _inFlight.push_back({request, job, _runtime.time().realtime + timeout, method,
                         parsed ? parsed->loggable : std::string("(malformed URL)")});
    return request;
  }

  void ProcessInput() override {
    const double now = _runtime.time().realtime;
    std::vector<InFlight> current;
    // Logging below can run listeners that start requests; these go into the emptied `_inFlight`
    // and leave the loop's list alone.
    current.swap(_inFlight);
    std::vector<InFlight> waiting;
    for (InFlight& f : current) {
      std::optional<HttpResponse> answer = f.job->Take();
      // An answer that is already there wins, even past the deadline. After a time-out a late
      // answer stays in the job and is freed with its last owner.
      if (!answer && now >= f.deadline) answer = Failure("Request timeout");
      if (!answer) {
        waiting.push_back(std::move(f));
        continue;
      }
      // Set before logging, so that a listener already finds the response in the handle.
      f.request->_response = std::move(*answer);
      LogOutcome(f.method, f.loggable, f.request->_response);
    }
    // Requests started by log listeners meanwhile queue after the ones still waiting.
    waiting.insert(waiting.end(), std::make_move_iterator(_inFlight.begin()), std::make_move_iterator(_inFlight.end()));
    _inFlight = std::move(waiting);
  }

 private:
  struct InFlight {
    std::shared_ptr<HttpRequest> request;
    std::shared_ptr<Job> job;
    // On the runtime's real-time clock, in seconds, not a duration.
    double deadline;
    Method method;
    std::string loggable;
  };
  Runtime& _runtime;
  std::vector<InFlight> _inFlight;
};

std::shared_ptr<const HttpRequest> Http::Get(std::string_view url, const HttpFields& query, const HttpFields& headers,
                                             double timeoutSeconds) {
  return Runtime::Current().Module<HttpRequests>().Start(Method::Get, url, query, headers, {}, timeoutSeconds);
}

std::shared_ptr<const HttpRequest> Http::PostJson(std::string_view url, std::string json, const HttpFields& headers,
                                                  double timeoutSeconds) {
  return Runtime::Current().Module<HttpRequests>().Start(Method::Post, url, {}, headers, std::move(json),
                                                         timeoutSeconds);
}

HttpResponse Http::GetBlocking(std::string_view url, const HttpFields& query, const HttpFields& headers,
                               double timeoutSeconds) {
  std::optional<Url> parsed = ParseUrl(url, query);
  // No grace is added: nothing watches a deadline here, so the socket time-outs themselves have to
  // end the call.
  HttpResponse r = parsed ? Perform(*parsed, Method::Get, headers, {}, ValidTimeout(timeoutSeconds))
                          : Failure("Malformed URL");
  LogOutcome(Method::Get, parsed ? parsed->loggable : std::string("(malformed URL)"), r);
  return r;
}

std::string Http::UrlEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    // Made unsigned first, as a negative char would give an index outside `kHex`. A space, 0x20,
    // becomes "%20"; a character of two UTF-8 bytes becomes two such groups.
    auto c = static_cast<unsigned char>(ch);
    if (IsUnreserved(c)) {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    }
  }
  return out;
}

}  // namespace Engine
