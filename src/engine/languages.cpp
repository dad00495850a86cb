/*
 * Holds the fixed table of languages, and answers two questions about a language code: where its
 * translation is found, and whether the current one is Chinese, Japanese or Korean. The table is
 * shared with scripts. Neither question consults it, so a new row changes neither answer.
 */
#include "engine/languages.h"

#include "core/installed.h"
#include "core/scripting/moddable.h"
#include "engine/engine.h"
#include "platform/storage/files.h"

namespace marrowick {

EXPOSE(Languages, languages());

void describe(Fields<Language>& fields) {
  // Scripts can read both fields but not assign them, in keeping with the constant table that they
  // come from.
  fields.addReadOnly("code", &Language::code);
  fields.addReadOnly("name", &Language::name);
}

// NOLINTNEXTLINE(readability-function-size): it is one table.
const std::vector<Language>& languages() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference. The rows view string literals, which last as long. A new row goes in by its English
  // name and not by its code: "my" stands among the names in B, as Burmese. Codes are spelled in
  // two ways, "az_Latn" with an underscore but "zh-Hant" with a hyphen, so they have to be copied
  // exactly.
  static const std::vector<Language> all{
      {"af", "Afrikaans"},
      {"ak", "Akan"},
      {"sq", "Albanian"},
      {"am", "Amharic"},
      {"ar", "Arabic"},
      {"hy", "Armenian"},
      {"as", "Assamese"},
      {"az_Cyrl", "Azerbaijani (Cyrillic)"},
      {"az_Latn", "Azerbaijani (Latin)"},
      {"eu", "Basque"},
      {"be", "Belarusian"},
      {"bn", "Bengali"},
      {"bs_Cyrl", "Bosnian (Cyrillic)"},
      {"bs_Latn", "Bosnian (Latin)"},
      {"br", "Breton"},
      {"bg", "Bulgarian"},
      {"my", "Burmese"},
      {"ca", "Catalan"},
      {"zh", "Simplified Chinese"},
      {"zh-Hant", "Traditional Chinese"},
      {"kw", "Cornish"},
      {"hr", "Croatian"},
      {"cs", "Czech"},
      {"da", "Danish"},
      {"nl", "Dutch"},
      {"dz", "Dzongkha"},
      {"en", "English"},
      {"eo", "Esperanto"},
      {"et", "Estonian"},
      {"fo", "Faroese"},
      {"fi", "Finnish"},
      {"fr", "French"},
      {"ff", "Fulah"},
      {"gl", "Galician"},
      {"ka", "Georgian"},
      {"de", "German"},
      {"el", "Greek"},
      {"gu", "Gujarati"},
      {"ha", "Hausa"},
      {"he", "Hebrew"},
      {"hi", "Hindi"},
      {"hu", "Hungarian"},
      {"is", "Icelandic"},
      {"id", "Indonesian"},
      {"ga", "Irish"},
      {"it", "Italian"},
      {"ja", "Japanese"},
      {"kl", "Kalaallisut"},
      {"kn", "Kannada"},
      {"kk", "Kazakh"},
      {"km", "Khmer"},
      {"rw", "Kinyarwanda"},
      {"ko", "Korean"},
      {"ky", "Kyrgyz"},
      {"lo", "Lao"},
      {"lv", "Latvian"},
      {"ln", "Lingala"},
      {"lt", "Lithuanian"},
      {"lb", "Luxembourgish"},
      {"mk", "Macedonian"},
      {"mg", "Malagasy"},
      {"ms", "Malay"},
      {"ml", "Malayalam"},
      {"mt", "Maltese"},
      {"mr", "Marathi"},
      {"mn", "Mongolian"},
      {"ne", "Nepali"},
      {"se", "Northern Sami"},
      {"no", "Norwegian"},
      {"or", "Oriya"},
      {"ps", "Pashto"},
      {"fa", "Persian"},
      {"pl", "Polish"},
      {"pt", "Portuguese"},
      {"pt_BR", "Portuguese (Brazil)"},
      {"pa", "Punjabi"},
      {"ro", "Romanian"},
      {"rm", "Romansh"},
      {"ru", "Russian"},
      {"gd", "Scottish Gaelic"},
      {"sr", "Serbian"},
      {"si", "Sinhala"},
      {"sk", "Slovak"},
      {"sl", "Slovenian"},
      {"so", "Somali"},
      {"es", "Spanish"},
      {"sw", "Swahili"},
      {"sv", "Swedish"},
      {"ta", "Tamil"},
      {"te", "Telugu"},
      {"th", "Thai"},
      {"bo", "Tibetan"},
      {"ti", "Tigrinya"},
      {"tr", "Turkish"},
      {"uk", "Ukrainian"},
      {"ur", "Urdu"},
      {"ug", "Uyghur"},
      {"uz", "Uzbek"},
      {"vi", "Vietnamese"},
      {"cy", "Welsh"},
      {"fy", "Western Frisian"},
      {"yo", "Yoruba"},
  };
  return all;
}

TranslationSource rkHasTranslation(std::string_view code) {
  MODDABLE(rkHasTranslation, code);
  // The files are searched anew on each call, with the code as it is given, even one that the
  // table does not have.
  return findTranslation(current<Files>(), code);
}

bool isCJK() {
  MODDABLE(isCJK);
  const std::string& lang = engine().lang;
  // Compares whole codes, in the table's spelling: "zh-Hant" matches, while "zh_Hant" or "ja_JP"
  // would not. Another language of this kind has to be added here as well as to the table.
  return lang == "zh" || lang == "zh-Hant" || lang == "ja" || lang == "ko";
}

}  // namespace marrowick
