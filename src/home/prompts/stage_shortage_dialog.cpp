/*
 * Puts the text of the given key into the notice, then opens it.
 */
#include "home/prompts/stage_shortage_dialog.h"

#include "engine/text/text.h"
#include "frame/dialog_base.h"
#include "frame/localization.h"

void StageShortageDialog::Open(std::string_view textKey) {
  if (text) Localization::SetLocalizationText(textKey, *text);
  if (dialog) dialog->Open();
}
