/*
 * Polls the store's pending sheet on each update and mirrors it on the canvas; the buttons pass
 * the answer straight back, so no state is kept here.
 */
#include "shop/purchase/store_sheet.h"

#include "engine/draw/canvas.h"
#include "engine/text/text.h"
#include "platform/app_store.h"

void StoreSheet::Update() {
  auto showing = platform::store::sheet::Current();
  if (canvas) canvas->SetEnabled(showing.has_value());
  if (!showing) return;
  if (titleText) titleText->SetText(showing->title);
  if (priceText) priceText->SetText(showing->priceText);
}

void StoreSheet::Confirm() { platform::store::sheet::Confirm(); }

void StoreSheet::Cancel() { platform::store::sheet::Cancel(); }
