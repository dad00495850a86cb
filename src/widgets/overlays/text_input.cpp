/*
 * Runs a modal dialog for one line of text. createTextInput rebuilds the dialog's layer, remembers
 * who had the input and takes it over; onTextEdit redraws the text, and onTextEditEnd runs the
 * matching callback before it closes the dialog and gives the input back. The textbox's title
 * actor doubles as the open flag that these functions check, so it must be set and cleared along
 * with the dialog.
 */
#include "widgets/overlays/text_input.h"

#include "core/installed.h"
#include "core/log.h"
#include "core/scripting/moddable.h"
#include "engine/input/keyboard.h"
#include "engine/input/links.h"
#include "engine/input/text_entry.h"
#include "engine/scene/actors.h"
#include "widgets/palette.h"
#include "widgets/screen.h"
#include "widgets/widget_state.h"

namespace marrowick {
namespace {

// Given by its top left corner: it spans -450 to 450 across and -420 to -80 down.
constexpr Rectangle panel{-450, -420, 900, 340};
constexpr double gap = 30;
constexpr double shadowOffset = 6;
// Given by its centre, unlike the panel: 840 wide, from -420 to 420, which leaves the gap on both
// sides.
constexpr Rectangle textbox{0, -270, panel.w - 2 * gap, 100};

void createFrame(ActorId layer, std::string_view prompt) {
  // Drawn first, so that the panel covers all of it but a strip on the right and at the bottom.
  createBox(layer, {panel.x + shadowOffset, panel.y + shadowOffset, panel.w, panel.h},
            black.withAlpha(120));
  createBox(layer, panel, palette::blue);
  createLabel(layer, prompt, {.at = panel.position() + Point{gap, gap}, .shadow = dropShadow});
}

// A button whose click does nothing: it serves as the actor that holds the focus, and its title is
// the label that onTextEdit rewrites.
ButtonActors createTextbox(ActorId layer) {
  const ButtonActors box = createButton(layer, textbox, {.file = std::string(whiteSquare)},
                                        {.labelText = "_",
                                         .onClick = [] {},
                                         .mouseInEvent = {},
                                         .glowNP = std::string(whiteSquare),
                                         .glowPaddingX = -70,
                                         .fixed = true});
  rkSetColor(box.back, {9, 30, 50});
  return box;
}

void createAnswerButtons(ActorId layer, ActorId box, std::string_view acceptLabel,
                         std::string_view cancelLabel) {
  TextButtonStyle style{.at = {textbox.w / 2, -150},
                        .align = Align::right,
                        .minWidth = 220,
                        .height = 80,
                        .skin = skins::red,
                        .fixed = true};
  const ButtonActors accept = createTextButton(
      layer, acceptLabel, [] { onTextEditEnd(true); }, style);
  // Buttons are placed by their right edges. If the accept button is 220 wide and ends at 420, the
  // cancel button ends at 170.
  style.at.x -= accept.size.w + gap;
  style.skin = skins::purple;
  const ButtonActors cancel = createTextButton(
      layer, cancelLabel, [] { onTextEditEnd(false); }, style);

  linkLeftToRight({cancel.id, accept.id});
  linkTopToBottom({box, accept.id});
  linkTopToBottom({box, cancel.id});
}

}  // namespace

TextInputDialog& textInput() {
  return *current<WidgetState>().textInput;
}

void createTextInput(bool isKeyboard, std::string_view prompt, std::string_view presetText,
                     std::string_view acceptLabel, std::string_view cancelLabel,
                     AcceptText callbackAccept, std::function<void()> callbackCancel) {
  MODDABLE(createTextInput, isKeyboard, prompt, presetText, acceptLabel, cancelLabel,
           callbackAccept, callbackCancel);
  rkLog("Creating text input dialog");
  TextInputDialog& dialog = textInput();
  // A dialog that replaces another keeps its way back.
  if (!dialog.isOpen()) {
    // Has to happen before the new textbox is stored, which makes isOpen() true, and before
    // takeInput puts this dialog's own handler in place.
    dialog.keyDownPrevious = keyboard().keyDown;
    dialog.inputFocusPrevious = inputFocus();
  }
  dialog.callbackConfirm = std::move(callbackAccept);
  dialog.callbackCancel = std::move(callbackCancel);

  const ActorId layer = dialog.layerID;
  // What an earlier dialog left on the layer goes first, since closing merely hides it.
  clearLinks(layer);
  rkRemoveChildren(layer);
  rkHookEvents(layer, Event::blockSiblings);
  rkSetVisible(layer, true);
  createFrame(layer, prompt);
  dialog.textbox = createTextbox(layer);
  createAnswerButtons(layer, dialog.textbox.id, acceptLabel, cancelLabel);
  // Works only now that the textbox is stored, as onTextEdit ignores calls while the dialog is
  // closed. The underscore is a cursor for display: the preset "Foo" shows as "Foo_", while the
  // entered text is set to "Foo".
  onTextEdit(std::string(presetText) + "_");

  takeInput(dialog.textbox.id, onKeyDownTextInput, true);
  rkStartTextEntry(true);
  rkSetEnteredText(presetText);
}

void closeTextInputDialog() {
  MODDABLE(closeTextInputDialog);
  TextInputDialog& dialog = textInput();
  if (!dialog.isOpen()) return;
  // Marks the dialog as closed, so a second call returns early and keeps its hands off the focus.
  // The actor itself stays on the hidden layer.
  dialog.textbox.title = noActor;
  takeInput(dialog.inputFocusPrevious, dialog.keyDownPrevious, true);
  rkSetVisible(dialog.layerID, false);
  rkHookEvents(dialog.layerID, Event::none);
}

void onTextEdit(std::string_view currentTextWithCursor) {
  MODDABLE(onTextEdit, currentTextWithCursor);
  if (!textInput().isOpen()) return;
  // A text of any length stays on one line, and inside the box.
  constexpr double unwrapped = 8000;
  // Counted from the box's centre: the text starts at 30 - 420 = -390 and may be 780 wide, so the
  // gap stays free at both ends.
  setLabel(textInput().textbox.title, currentTextWithCursor,
           {.at = {gap - textbox.w / 2, 0},
            .anchor = VerticalAlign::middle,
            .wrapWidth = unwrapped,
            .maxWidth = textbox.w - 2 * gap});
}

void onTextEditEnd(bool accepted) {
  MODDABLE(onTextEditEnd, accepted);
  if (!textInput().isOpen()) return;
  // The callback is copied, so it survives if it replaces the stored one while it runs. It is
  // called before the dialog closes, which lets it change inputFocusPrevious in time. Accepting
  // without a confirm callback just closes; the cancel callback is not run instead.
  if (const AcceptText confirm = textInput().callbackConfirm; accepted && confirm) {
    confirm(rkGetEnteredText());
  } else if (const auto cancel = textInput().callbackCancel; !accepted && cancel) {
    cancel();
  }
  closeTextInputDialog();
  rkStartTextEntry(false);
}

void onKeyDownTextInput(KeyAction action) {
  MODDABLE(onKeyDownTextInput, action);
  // Cancels in the same way as the cancel button.
  backOnlyKeys([] { onTextEditEnd(false); })(action);
}

void describe(Fields<TextInputDialog>& fields) {
  fields.add("layerID", &TextInputDialog::layerID);
  fields.addComputed("textbox", [](const TextInputDialog& dialog) { return dialog.textbox.id; });
  // The id of the actor that shows the text, not the typed string.
  fields.addComputed("text", [](const TextInputDialog& dialog) { return dialog.textbox.title; });
  fields.add("callbackConfirm", &TextInputDialog::callbackConfirm);
  fields.add("callbackCancel", &TextInputDialog::callbackCancel);
  fields.add("keyDownPrevious", &TextInputDialog::keyDownPrevious);
  fields.add("inputFocusPrevious", &TextInputDialog::inputFocusPrevious);
}

}  // namespace marrowick
