#pragma once
// Opening links in the system browser. Only http and https addresses are opened; anything else (links in
// server texts or downloaded rich text included) is refused with an error line. A query parameter holding a
// space, a control character or "#" is refused too; otherwise it is appended as given (already encoded).

#include <cstdint>
#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"

namespace Korvet {

class nsBrowser {
 public:
  // Begins with "https://", or with "http://" to a loopback host (the client's network rule).
  static bool ValidateURL(const std::string& url);
  // Whether a query parameter may be appended as it is.
  static bool ValidateParam(const std::string& param);
  // True when the URL was handed to the system browser.
  static bool Open(const std::string& url);
  // Opens url + "?" + param.
  static bool OpenWithGetParam(const std::string& url, const std::string& param);
};

// Bound in a layout to a rich text's link-selection event; the link id is the address.
class nsBrowserMediator : public eng::ComponentT<nsBrowserMediator, eng::Behaviour> {
 public:
  void OnLinkSelection(const std::string& linkID, const std::string& linkText, int32_t linkIndex);
};

}  // namespace Korvet
