/*
 * Fills one row with its label, client and action; a click hands the stored client to the action,
 * even when it is null.
 */
#include "tools/debug/debug_ad_node.h"

#include "ads/ad_client_base.h"
#include "engine/text/text.h"

namespace Orbelle::Tool {

void DebugAdNode::Initialize(const std::string& name, std::shared_ptr<Trevik::Ad::AdClientBase> client,
                             ClickAction action) {
  if (nameText) nameText->SetText(name);
  adClient = std::move(client);
  clickAction_ = std::move(action);
}

void DebugAdNode::Click() {
  if (clickAction_) clickAction_(adClient);
}

}  // namespace Orbelle::Tool
