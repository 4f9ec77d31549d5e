/*
 * Builds the list for one advertising spot by joining two sources on the network type: the
 * clients, whose index is taken as the type, and the table entries, which carry theirs. Both click
 * methods go through Fill, which gives each row the same show action, and the row passes its own
 * client back to that action when clicked. The actions capture nothing, so they don't depend on
 * the panel.
 */
#include "tools/debug/debug_ad_panel.h"

#include <algorithm>

#include "ads/ad_client_base.h"
#include "ads/ad_interstitial.h"
#include "ads/ad_manager.h"
#include "ads/ad_video.h"
#include "engine/text/text.h"
#include "frame/dialog.h"
#include "frame/loading_effect.h"
#include "tools/debug/debug_ad_node.h"
#include "ui/ui_utility.h"

namespace Orbelle::Tool {

using Trevik::Ad::AdClientBase;

void DebugAdPanel::Open() {
  if (menuDialog) menuDialog->Open();
}

std::string DebugAdPanel::RowText(const std::string* type, const std::string* percent,
                                  const AdClientBase* client) {
  return "type : " + (type ? *type : "null") + ", percent : " + (percent ? *percent : "null") +
         "\nClient : " + (client ? std::string(client->ClassName()) : "null");
}

void DebugAdPanel::Fill(const std::vector<std::shared_ptr<AdClientBase>>* clients, int spot,
                        const char* title, const Show& show) {
  static const std::vector<std::shared_ptr<AdClientBase>> kNone;
  // Null clients become the static empty list, so the reference stays valid and table entries
  // still get rows.
  const auto& list = clients ? *clients : kNone;
  const Trevik::Ad::AdManager* manager = adManager ? adManager() : nullptr;
  std::vector<Trevik::Ad::Mpo::AdInfoMpo> entries;
  if (manager) entries = manager->GetAdInfoes(spot);
  int rows = static_cast<int>(list.size());
  // There are enough rows for the longer source: two clients and an entry of type 4 give five
  // rows, where rows 2 to 4 have no client and rows 2 and 3 no entry either.
  for (const auto& entry : entries) rows = std::max(rows, entry.type + 1);
  std::vector<DebugAdNode*> nodes = UiUtility::CreateNode(nodeBase, rows, &nodeList);
  for (int i = 0; i < rows; ++i) {
    // The first entry of a type wins; later duplicates are not shown.
    auto found = std::find_if(entries.begin(), entries.end(), [i](const auto& e) { return e.type == i; });
    std::shared_ptr<AdClientBase> client =
        i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)] : nullptr;
    std::string type, percent;
    if (found != entries.end()) type = std::to_string(found->type), percent = std::to_string(found->percent);
    bool entry = found != entries.end();
    nodes[static_cast<std::size_t>(i)]->Initialize(
        RowText(entry ? &type : nullptr, entry ? &percent : nullptr, client.get()), client, show);
  }
  if (clientTypeText) clientTypeText->SetText(title);
  if (clientDialog) clientDialog->Open();
}

void DebugAdPanel::ClickInterstitial() {
  Fill(AdInterstitial::GetAdClients(), kInterstitialSpot, "インタースティシャル",
       [](std::shared_ptr<AdClientBase> client) {
         // A row without a client must stop before the loading effect appears, since only the
         // show's callbacks close it.
         if (!client) return;
         LoadingEffect::LoadingShow();
         AdInterstitial::LoadAndShow(std::move(client), [] { LoadingEffect::LoadingClose(); }, true);
       });
}

void DebugAdPanel::ClickVideo() {
  Fill(AdVideo::GetAdClients(), kVideoSpot, "リワード動画", [](std::shared_ptr<AdClientBase> client) {
    if (!client) return;
    LoadingEffect::LoadingShow();
    // Either of the two callbacks closes the loading effect.
    AdVideo::Show(
        std::move(client), [] { LoadingEffect::LoadingClose(); }, [] { LoadingEffect::LoadingClose(); },
        nullptr);
  });
}

}  // namespace Orbelle::Tool
