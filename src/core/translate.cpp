/*
 * Looks texts up in the installed translator and falls back to the English ones when there is no
 * translator or it answers null.
 */
#include "core/translate.h"

#include "core/installed.h"
#include "core/scripting/moddable.h"
#include "core/text.h"

namespace marrowick {

std::string tr(std::string_view text, std::string_view context) {
  MODDABLE(tr, text, context);
  const auto* translator = currentIfAny<Translator>();
  const char* found =
      translator ? translator->find(std::string(text), std::string(context)) : nullptr;
  return std::string(found ? found : text);
}

std::string nf(int count, std::string_view singular, std::string_view plural,
               std::string_view context) {
  MODDABLE(nf, count, singular, plural, context);
  const auto* translator = currentIfAny<Translator>();
  const char* found =
      translator ? translator->findPlural(count, std::string(singular), std::string(context))
                 : nullptr;
  // Only the English fallback uses this rule, by which 0 is plural; a translator picks its own
  // form from `count`.
  const std::string_view english = count == 1 ? singular : plural;

  // The "#" of a colour change is not a placeholder.
  constexpr std::string_view colorTag = "[color:#";
  // Splitting takes the tag out before "#" is replaced, and `join` puts it back. With 3,
  // "[color:#ff0000]# coins" splits into "" and "ff0000]# coins", and ends as "[color:#ff0000]3
  // coins".
  std::vector<std::string> pieces = splitString(found ? found : english, colorTag);
  for (std::string& piece : pieces) piece = stringReplaceAll(piece, "#", std::to_string(count));
  return join(pieces, colorTag);
}

}  // namespace marrowick
