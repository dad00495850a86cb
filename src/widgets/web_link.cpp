/*
 * Looks up web pages by name and makes the icon buttons that open them. An address travels
 * together with its digest, from the looked-up page to the click that hands both to the engine.
 */
#include "widgets/web_link.h"

#include <fmt/core.h>

#include "core/log.h"
#include "core/scripting/moddable.h"
#include "engine/services/desktop.h"
#include "widgets/button.h"

namespace marrowick {

WebLink findWebLink(std::string_view name) {
  if (const std::optional<WebPage> page = findWebPage(name)) return {page->address, page->digest};
  // A missing name is no failure for the caller, who gets an empty link.
  reportError(fmt::format("links.txt has no link \"{}\"", name));
  return {};
}

ActorId createLinkButton(int index, ActorId parent, std::string_view icon, std::string_view address,
                         std::string_view title, std::string_view text, std::string_view digest) {
  MODDABLE(createLinkButton, index, parent, icon, address, title, text, digest);
  constexpr double side = 74;
  constexpr double inset = 47;
  constexpr double pitch = 80;
  // The click handler runs after this call, when the viewed strings may be gone, so it captures
  // owned copies.
  const WebLink link{std::string(address), std::string(digest)};
  const Button button{.labelFont = std::string(fonts::teamName),
                      .onClick = [link] { rkOpenWebsite(link.address, link.digest, true); },
                      .tooltip = ButtonTooltip{std::string(title), std::string(text), 20},
                      .glowPadding = 0};
  const Image face{"icons/" + std::string(icon)};
  // Index 2 puts the button at x = 47 + 2 * 80 = 207, which leaves 6 between neighbours.
  return createButton(parent, {inset + index * pitch, inset, side, side}, face, button).id;
}

}  // namespace marrowick
