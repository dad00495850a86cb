// The web pages that the game leads to. Their addresses are data, in "links.txt".

#pragma once

#include <string>
#include <string_view>

#include "core/ids.h"

namespace marrowick {

struct WebLink {
  std::string address;
  std::string digest;  ///< The engine opens no address without it.
};

/// A name that the file lacks is reported, and gives a link that does not open.
WebLink findWebLink(std::string_view name);

/// A small icon that opens a page. `index` is its place, from 0, in a row that starts at the
/// parent's origin.
ActorId createLinkButton(int index, ActorId parent, std::string_view icon, std::string_view address,
                         std::string_view title, std::string_view text, std::string_view digest);

}  // namespace marrowick
