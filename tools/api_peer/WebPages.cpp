// The GET side of the API peer: the game's web pages and the announcement texts.

#include <httplib.h>

#include <chrono>
#include <thread>

#include "ApiPeer.h"

namespace api_peer {

// The list is built on the first call and lives until the program ends, so the reference stays
// valid. Entries have no leading slash and are compared whole, which is why "information" and
// "information/" are both listed.
const std::vector<std::string>& ApiPeer::PagePaths() {
  static const std::vector<std::string> paths = {
      "gacha",          "information",      "information/",     "information/urgent", "support/privacy",
      "support/law",    "support/trade",    "support/terms",    "support/legal",      "help",
      "contact/faq",    "contact/troubles", "contact/notes",    "contact/form/",      "information/comic_list",
      "supply_gacha",   "roulette",         "support/age12",    "support/anti_addiction"};
  return paths;
}

// A second injection for a path replaces the first. The path is written as in PagePaths, without
// the leading slash or a query.
void ApiPeer::InjectPage(const std::string& path, int status, int delayMs) {
  std::lock_guard<std::mutex> lock(mutex_);
  pageInjections_[path] = PageInjection{status, delayMs};
}

void ApiPeer::ClearPageInjections() {
  std::lock_guard<std::mutex> lock(mutex_);
  pageInjections_.clear();
}

void ApiPeer::SetAnnouncement(const std::string& name, std::string text) {
  std::lock_guard<std::mutex> lock(mutex_);
  announcements_[name] = std::move(text);
}

void ApiPeer::SetHolidayReply(std::string text) {
  std::lock_guard<std::mutex> lock(mutex_);
  holidayReply_ = std::move(text);
}

// Returns a copy made under the lock, since server threads go on appending to the list.
std::vector<std::string> ApiPeer::PageRequests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return pageRequests_;
}

void ApiPeer::RoutePages() {
  // This assignment drops every text set earlier, so SetAnnouncement has an effect only after
  // RoutePages has run.
  announcements_ = {{"r1.txt", "未成年の方へ（タイトル）"},
                    {"r2.txt", "未成年の方へ"},
                    {"r3.txt", "未成年の方の登録について"}};
  http_.server().Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
    std::string path = req.path.empty() ? std::string() : req.path.substr(1);
    PageInjection injection;
    std::string body;
    std::string type = "text/html; charset=utf-8";
    bool found = false;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // The log keeps the target with its query, while the lookups below use the path alone.
      pageRequests_.push_back(req.target.empty() ? req.path : req.target);
      if (auto it = pageInjections_.find(path); it != pageInjections_.end()) injection = it->second;
      const std::string folder = kAnnouncementFolder;
      if (path == kHolidayPath) {
        body = holidayReply_;
        type = "application/json; charset=utf-8";
        found = true;
      } else if (path.rfind(folder, 0) == 0) {
        if (auto it = announcements_.find(path.substr(folder.size())); it != announcements_.end()) {
          body = it->second;
          type = "text/plain; charset=utf-8";
          found = true;
        }
      } else {
        for (const std::string& page : PagePaths())
          if (page == path) found = true;
        if (found) body = "<html><body><h1>" + path + "</h1></body></html>";
      }
    }
    // The sleep comes after the lock's scope has ended, so a delayed page holds up neither other
    // requests nor the setters.
    if (injection.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(injection.delayMs));
    // An injected status other than 200 also answers for an unknown path: 503 gives 503 with an
    // empty body, while 200 still ends in 404.
    if (!found && injection.status == 200) {
      res.status = 404;
      res.set_content("not found", "text/plain");
      return;
    }
    res.status = injection.status;
    res.set_content(body, type);
  });
}

}  // namespace api_peer
