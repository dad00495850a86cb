// The dialog that asks for one line of text, over any screen. It takes whatever is typed; cleaning
// the text is up to the caller.

#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/input/key_action.h"
#include "widgets/button.h"

namespace marrowick {

using AcceptText = std::function<void(const std::string& text)>;

struct TextInputDialog {
  ActorId layerID;
  ButtonActors textbox;  ///< Has a title only while the dialog is open.
  AcceptText callbackConfirm;
  std::function<void()> callbackCancel;
  KeyHandler keyDownPrevious;
  ActorId inputFocusPrevious;  ///< `callbackConfirm` may name another actor to return to.

  bool isOpen() const { return static_cast<bool>(textbox.title); }
};

TextInputDialog& textInput();

/// Either callback may be empty.
void createTextInput(bool isKeyboard, std::string_view prompt, std::string_view presetText,
                     std::string_view acceptLabel, std::string_view cancelLabel,
                     AcceptText callbackAccept, std::function<void()> callbackCancel = {});
void closeTextInputDialog();

void onTextEdit(std::string_view currentTextWithCursor);
void onTextEditEnd(bool accepted);
void onKeyDownTextInput(KeyAction action);

void describe(Fields<TextInputDialog>& fields);

}  // namespace marrowick
