#!/usr/bin/env bash
# Follows docs/translating.md as a translator would, from the game's own template to a translated
# text in the game: with no terminal to answer questions, and no locale for the language. msginit
# writes each language's rule for its plural forms, which the game must take.
set -euxo pipefail
game=$1 template=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
cd "$work"

# The template names the version that the game shows, "Marrowick v2.5.5".
version=$("$game" --version)
grep -qxF "\"Project-Id-Version: ${version/ v/ }\\n\"" "$template"

# The language's code, its locale, its word for "Back", and its plural forms where msginit does not
# know them.
translate() {
  msginit --no-translator --input "$template" --locale "$2" --output "$1.po" </dev/null
  sed -i 's/charset=ASCII/charset=UTF-8/' "$1.po"
  if [[ $# == 4 ]]; then sed -i "s/nplurals=INTEGER; plural=EXPRESSION;/$4/" "$1.po"; fi
  awk -v back="$3" '/^msgctxt "back to previous screen"$/ { context = 1 }
                    context && /^msgstr ""$/ { $0 = "msgstr \"" back "\""; context = 0 }
                    { print }' "$1.po" >translated.po
  mv translated.po "$1.po"
  mkdir -p "$XDG_DATA_HOME/marrowick/translations"
  msgfmt --check-header "$1.po" --output-file "$XDG_DATA_HOME/marrowick/translations/$1.mo"

  printed=$("$game" --exec "EXEC:storageSettings(function() rkStoreString('lang', '$1') rkStorageSaveSettings() end)" \
    --exec rkRestartEngine \
    --exec 'EXEC:rkLog(tr("Back", "back to previous screen"), tr("Quit", "exit game completely"))' \
    --exec rkQuit)
  [[ ${printed##*$'\n'} == "$3 Quit" ]]
  if grep ERROR "$XDG_DATA_HOME/marrowick/log.txt"; then exit 1; fi
}

translate de de_DE.UTF-8 Zurück
translate pl pl_PL.UTF-8 Wstecz
translate ru ru_RU.UTF-8 Назад
translate ar ar_EG.UTF-8 رجوع \
  'nplurals=6; plural=n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 \&\& n%100<=10 ? 3 : n%100>=11 ? 4 : 5;'
translate ga ga_IE.UTF-8 Siar
translate sl sl_SI.UTF-8 Nazaj
