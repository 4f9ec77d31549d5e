/*
 * Sets the picture before opening the dialog, and skips whichever of the two isn't wired.
 */
#include "shop/purchase/purchase_success_dialog.h"

#include "engine/draw/image.h"
#include "frame/dialog.h"
#include "shop/sections/shop_sprites.h"

void PurchaseSuccessDialog::Open(const std::string& spriteName) {
  if (itemImage) shop_sprites::Show(*itemImage, atlas, spriteName);
  if (dialog) dialog->Open();
}
