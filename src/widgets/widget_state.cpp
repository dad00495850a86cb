/*
 * Gives the widgets a fresh dialog and menu root, then connects the dialog to its layer, the
 * scripts and the text hooks.
 */
#include "widgets/widget_state.h"

#include "core/installed.h"
#include "core/scripting/fields.h"
#include "engine/engine.h"
#include "engine/input/screen_hooks.h"
#include "widgets/menu/menu_item.h"
#include "widgets/overlays/notices.h"
#include "widgets/overlays/text_input.h"

namespace marrowick {

WidgetState::WidgetState()
    : textInput(std::make_shared<TextInputDialog>()), menuItems(menuItem({})) {}

void createOverlays() {
  createLoading();
  createSaving();

  // The layer's id is copied here, so the layer must already exist.
  textInput().layerID = engine().textInputLayer;
  engine().extras["textInput"] = toValue(current<WidgetState>().textInput);
  screenHooks().onTextEdit = onTextEdit;
  screenHooks().onTextEditEnd = onTextEditEnd;
}

}  // namespace marrowick
