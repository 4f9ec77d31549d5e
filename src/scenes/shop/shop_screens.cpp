/*
 * Builds the shop, as a popup or as a full page, and the dialogs that purchases open.
 * AddPurchaseDialogs has to run first, since AddShop stores pointers to its dialogs in the shop
 * and its section managers. AddShop makes the frame and the ShopManager, Page adds the balance and
 * the scroll view, and Sections fills that with five sections. A section has a manager and a
 * hidden template, whose builder function stays on the node so that more can be made. Builders
 * therefore do all the wiring of a row themselves.
 */
#include "scenes/shop/shop_screens.h"

#include "engine/controls/button.h"
#include "engine/controls/scroll_rect.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/draw/sprite.h"
#include "engine/layout/content_size_fitter.h"
#include "engine/layout/layout_element.h"
#include "engine/layout/linear_layout_group.h"
#include "frame/dialog.h"
#include "shop/lives/life_node_manager.h"
#include "shop/lives/unlimited_life_node_manager.h"
#include "shop/purchase/purchase_check_dialog.h"
#include "shop/purchase/purchase_success_dialog.h"
#include "shop/sections/coin_purchase_node_manager.h"
#include "shop/sections/item_shop_node_manager.h"
#include "shop/sections/package_node_manager.h"
#include "shop/sections/shop_item_list_node.h"
#include "shop/sections/shop_manager.h"
#include "ui/components/ui_collider.h"

namespace scenes {
namespace {

using engine::Node;
using engine::Vec2;
namespace theme = kit::theme;

constexpr const char* kAtlas = "game";
constexpr float kContentWidth = 660;
constexpr float kHeadingHeight = 64;
constexpr float kShelfHeight = 330;
// Two cards fit on a shelf: 318 + 20 + 318 = 656, just under the content width of 660. They are 12
// lower than the shelf.
constexpr Vec2 kCoinCard{318, 318};
constexpr Vec2 kPackageCard{kContentWidth, 300};
constexpr Vec2 kRow{kContentWidth, 132};
constexpr Vec2 kGoodsIcon{68, 100};
constexpr Vec2 kRealMoneyButton{250, 84};
constexpr Vec2 kCoinPriceButton{220, 84};
// Shared by Page, which starts the list below this strip, and AddShop, which centres the title in
// it.
constexpr float kHeaderHeight = 110;
constexpr float kGameShopHeight = 1180;
// Anchors run from 0 to 1, x from the left and y from the bottom up.
constexpr Vec2 kBottomRight{1, 0};

// The atlas goes to components whose icon is not named here, so that they can pick a sprite from
// it later.
engine::SpriteAtlas* Atlas() { return engine::sprites::Atlas(kAtlas); }

// A node that the section's vertical group gives this height.
void Height(Node& node, float height) {
  // Preferred and minimum height are equal, so the group has no room to squeeze the node when
  // space is short.
  auto& element = node.Add<engine::LayoutElement>();
  element.SetPreferredHeight(height);
  element.SetMinHeight(height);
}

// Used for the content and again for each section in it, so heights add up from the inside: a
// section with two rows is 64 + 16 + 132 + 16 + 132 = 360 high, and the content is the sum of its
// sections. Children are stretched to the column's width, and spare height is not shared out among
// them.
void Column(Node& node, float spacing) {
  auto& column = node.Add<engine::VerticalLayoutGroup>();
  column.SetSpacing(spacing);
  column.SetChildAlignment(engine::LayoutGroup::Alignment::UpperCenter);
  column.SetChildControlWidth(true);
  column.SetChildControlHeight(true);
  column.SetChildForceExpandWidth(true);
  column.SetChildForceExpandHeight(false);
}

// The opposite of Column: children keep the size they were built with, and the group merely sets
// them side by side. Cards and icons placed in it need a size of their own.
void Row(Node& node, float spacing, engine::LayoutGroup::Alignment alignment) {
  auto& row = node.Add<engine::HorizontalLayoutGroup>();
  row.SetSpacing(spacing);
  row.SetChildAlignment(alignment);
  row.SetChildControlWidth(false);
  row.SetChildControlHeight(false);
  row.SetChildForceExpandWidth(false);
  row.SetChildForceExpandHeight(false);
}

// A section: its heading with an icon, then what its manager builds below it.
Node& Section(Node& content, const char* name, const char* heading, const char* icon) {
  // The heading is the first child and so stays on top; whatever is added to the returned node
  // later is stacked beneath it.
  Node& section = content.AddChild(name);
  Column(section, theme::kGap);
  Node& head = section.AddChild("heading");
  // Needed because the heading's icon, title and rule are placed by anchors and give the column no
  // height to go by.
  Height(head, kHeadingHeight);
  kit::Image(head, "icon",
             {.sprite = icon, .at = {36, 0}, .size = {56, 56}, .anchor = kit::kLeft, .preserveAspect = true});
  kit::Label(head, "title",
             {.key = heading,
              .at = {80, 0},
              .size = {kContentWidth - 100, kHeadingHeight},
              .anchor = kit::kLeft,
              .pivot = kit::kLeft,
              .fontSize = theme::kHeading,
              .weight = engine::Text::Weight::ExtraBold,
              .align = engine::Text::HAlign::Left});
  // No sprite is named, so this is a plain strip of colour along the heading's bottom edge.
  kit::Image(head, "rule",
             {.at = {0, 2}, .size = {kContentWidth, 4}, .anchor = kit::kBottom, .color = theme::kPanelShade});
  return section;
}

// One good: its icon with the amount beneath.
ShopItemListNode& GoodsIcon(Node& parent, const char* name, Vec2 size, float iconSide, float fontSize) {
  // The icon hangs from the top and the amount stands on the bottom, so the height must hold both.
  // For {68, 100} with an icon of 58 and type of 22, the icon ends 60 below the top, the amount's
  // box takes the lowest 30.8 units, and 9.2 stay free between them.
  Node& node = kit::Group(parent, name, {}, size);
  auto& goods = node.Add<ShopItemListNode>();
  goods.itemIcon = &kit::Image(node, "icon",
                               {.at = {0, -iconSide / 2 - 2},
                                .size = {iconSide, iconSide},
                                .anchor = kit::kTop,
                                .preserveAspect = true});
  goods.itemVolume = &kit::Label(node, "volume",
                                 {.text = "×1",
                                  .at = {0, fontSize * 0.7f},
                                  .size = {size.x + 8, fontSize * 1.4f},
                                  .anchor = kit::kBottom,
                                  .fontSize = fontSize,
                                  .weight = engine::Text::Weight::ExtraBold});
  goods.spriteAtlas = Atlas();
  return goods;
}

// Makes a complete card from nothing but its parent. It serves as the first call and as the stored
// builder, so wiring done outside it would be missing from copies.
Node& CoinCard(Node& shelf) {
  engine::Image& card =
      kit::Image(shelf, "coinPurchaseNode", {.sprite = "panel_card", .size = kCoinCard, .sliced = true});
  auto& pack = card.node().Add<CoinPurchaseNode>();
  // The pack does not touch the icon and the amount directly; it goes through the ShopItemListNode
  // on this group.
  Node& heap = kit::Group(card.node(), "itemIconNode", {0, 56}, {kCoinCard.x - 40, 200});
  auto& goods = heap.Add<ShopItemListNode>();
  goods.itemIcon = &kit::Image(heap, "icon", {.at = {0, 30}, .size = {200, 140}, .preserveAspect = true});
  goods.itemVolume = &kit::Label(heap, "volume",
                                 {.text = "×1",
                                  .at = {0, 18},
                                  .size = {kCoinCard.x - 40, 48},
                                  .anchor = kit::kBottom,
                                  .fontSize = theme::kHeading,
                                  .weight = engine::Text::Weight::ExtraBold});
  goods.spriteAtlas = Atlas();
  pack.itemIconNode = &goods;
  engine::Button& buy =
      kit::Button(card.node(), "buyButton",
                  {.text = "—", .at = {0, 56}, .size = kRealMoneyButton, .anchor = kit::kBottom});
  pack.priceText = kit::ButtonLabel(buy);
  // Bound to the pack of this same card, so a tap on a copy buys the copy's pack and not the
  // template's.
  buy.onClick.Add(pack, &CoinPurchaseNode::BuyButton);
  return card.node();
}

// A template within a template: the shelf holds one card that carries its own builder, so cards
// can be added to a shelf and shelves to the section.
Node& CoinShelf(Node& section) {
  Node& shelf = section.AddChild("coinShelfNode");
  Height(shelf, kShelfHeight);
  Row(shelf, 20, engine::LayoutGroup::Alignment::MiddleCenter);
  auto& node = shelf.Add<CoinShelfNode>();
  // The card is not switched off by itself. It disappears with the shelf when Template hides that,
  // and is active again in a shelf that is shown.
  Node& templ = CoinCard(shelf);
  templ.SetBuilder(CoinCard);
  node.coinNodeOriginal = templ.Get<CoinPurchaseNode>();
  return shelf;
}

Node& PackageCard(Node& section) {
  engine::Image& card =
      kit::Image(section, "packageNode", {.sprite = "panel_card", .size = kPackageCard, .sliced = true});
  // The column sets the card's height and would not go by the size given to the image, so the same
  // figure is passed on here.
  Height(card.node(), kPackageCard.y);
  auto& package = card.node().Add<PackageNode>();
  package.spriteAtlas = Atlas();
  package.packageImage =
      &kit::Image(card.node(), "packageImage",
                  {.at = {110, 20}, .size = {180, 180}, .anchor = kit::kLeft, .preserveAspect = true});
  package.packageTitle = &kit::Label(card.node(), "packageTitle",
                                     {.at = {230, -48},
                                      .size = {400, 56},
                                      .anchor = kit::kTopLeft,
                                      .pivot = kit::kLeft,
                                      .fontSize = theme::kHeading,
                                      .weight = engine::Text::Weight::ExtraBold,
                                      .color = theme::kPinkDark,
                                      .align = engine::Text::HAlign::Left});
  // Wide enough for six icons set edge to edge: 6 * 68 = 408 of 410.
  Node& goods = kit::Group(card.node(), "goods", {230, 8}, {410, kGoodsIcon.y}, kit::kLeft);
  // With the pivot at the left edge, x = 230 is where the icons begin, in line with the title
  // above them.
  goods.rect().SetPivot({0, 0.5f});
  Row(goods, 0, engine::LayoutGroup::Alignment::MiddleLeft);
  ShopItemListNode& icon = GoodsIcon(goods, "itemIcon", kGoodsIcon, 58, theme::kSmall);
  // A builder takes only the parent, so the lambda fixes the other arguments. They must match the
  // call above, or copies will differ from the first icon.
  icon.node().SetBuilder([](Node& parent) -> Node& {
    return GoodsIcon(parent, "itemIcon", kGoodsIcon, 58, theme::kSmall).node();
  });
  package.itemIconOriginal = &icon;
  // Measured from the lower right corner: a button of 250 by 84 centred 150 in and 60 up leaves 25
  // at the right and 18 below.
  engine::Button& buy =
      kit::Button(card.node(), "buyButton",
                  {.text = "—", .at = {-150, 60}, .size = kRealMoneyButton, .anchor = kBottomRight});
  package.priceText = kit::ButtonLabel(buy);
  buy.onClick.Add(package, &PackageNode::BuyButton);
  return card.node();
}

// A row of a coin-priced section: the good, its name and the coin price.
struct CoinRow {
  // References only: the node tree owns the parts, so a CoinRow is good for as long as its row
  // exists.
  Node& node;
  ShopItemListNode& goods;
  engine::Text& name;
  engine::Button& buy;
};
// Builds what item rows and life rows have in common. The row's component, the price text and the
// tap handler are left to the caller, because they differ by kind.
CoinRow CoinPricedRow(Node& section, const char* name) {
  engine::Image& row = kit::Image(section, name, {.sprite = "panel_row", .size = kRow, .sliced = true});
  Height(row.node(), kRow.y);
  ShopItemListNode& goods = GoodsIcon(row.node(), "itemIconNode", {100, 118}, 76, theme::kSmall);
  // Moves the icon from its default place to the left edge. The anchors are changed first, as the
  // position is counted from them. In a row 660 wide the icon takes 20 to 120, the name 140 to 410
  // and the button 420 to 640, so widening one means moving its neighbour.
  goods.node().rect().SetAnchors(kit::kLeft, kit::kLeft);
  goods.node().rect().SetAnchoredPosition({70, 0});
  engine::Text& label = kit::Label(row.node(), "name",
                                   {.at = {140, 0},
                                    .size = {270, 90},
                                    .anchor = kit::kLeft,
                                    .pivot = kit::kLeft,
                                    .weight = engine::Text::Weight::Bold,
                                    .align = engine::Text::HAlign::Left,
                                    .wrap = true});
  engine::Button& buy = kit::Button(row.node(), "buyButton",
                                    {.text = "0",
                                     .style = kit::ButtonStyle::Price,
                                     .at = {-130, 0},
                                     .size = kCoinPriceButton,
                                     .anchor = kit::kRight});
  return {row.node(), goods, label, buy};
}

// Adds the item's component to the common row and binds the button to it. Items have no cover,
// unlike the life rows.
Node& ItemRow(Node& section) {
  CoinRow row = CoinPricedRow(section, "itemShopNode");
  auto& item = row.node.Add<ItemShopNode>();
  item.itemIconNode = &row.goods;
  item.nameText = &row.name;
  item.priceText = kit::ButtonLabel(row.buy);
  row.buy.onClick.Add(item, &ItemShopNode::BuyButton);
  return row.node;
}

// The cover of a row that cannot be bought now, in the row's own shape; it takes the row's taps,
// and a grey pill over the price button says why.
Node& Filter(Node& row) {
  engine::Image& cover = kit::Image(
      row, "purchaseFilter",
      {.sprite = "panel_row", .color = theme::kShade.WithAlpha(0.35f), .sliced = true, .raycast = true});
  // Stretched rather than sized, so the cover fits the row at whatever width the column gives it.
  cover.node().rect().Stretch();
  // Offset, size and anchor repeat those of the price button in CoinPricedRow, so that the pill
  // hides it exactly. Change both together.
  engine::Image& pill = kit::Image(cover.node(), "pill",
                                   {.sprite = "button_grey",
                                    .at = {-130, 0},
                                    .size = kCoinPriceButton,
                                    .anchor = kit::kRight,
                                    .sliced = true});
  kit::Label(pill.node(), "label",
             {.key = "shop_unlimited_now",
              .size = {kCoinPriceButton.x - 30, 60},
              .weight = engine::Text::Weight::ExtraBold,
              .color = theme::kBrown});
  // Starts hidden, so a new row can be bought until its component switches the cover on.
  cover.node().SetActive(false);
  return cover.node();
}

// RowNode has to be LifeNode or a class derived from it, since the tap is bound to LifeNode's own
// method for both kinds of row.
template <class RowNode>
RowNode& LifeRowOf(Node& section, const char* name) {
  CoinRow row = CoinPricedRow(section, name);
  auto& life = row.node.template Add<RowNode>();
  life.itemIconNode = &row.goods;
  life.nameText = &row.name;
  life.priceText = kit::ButtonLabel(row.buy);
  row.buy.onClick.Add(life, &LifeNode::BuyButton);
  // Has to come after the icon, name and button: later children are drawn over earlier ones and
  // get the tap first, which is how the cover blocks the button.
  life.purchaseFilter = &Filter(row.node);
  return life;
}

// Gives the typed helper the plain Node& (Node&) shape that Template and SetBuilder are passed.
Node& LifeRow(Node& section) { return LifeRowOf<LifeNode>(section, "lifeNode").node(); }

Node& UnlimitedLifeRow(Node& section) {
  auto& row = LifeRowOf<UnlimitedLifeNode>(section, "unlimitedLifeNode");
  // The name above, how long it lasts below.
  row.nameText->node().rect().SetAnchoredPosition({140, 20});
  // Makes room for a second line: measured from the row's middle, the name now spans -5 to 45 and
  // the duration -48 to -4, within the row's 66 either way.
  row.nameText->node().rect().SetSizeDelta({270, 50});
  row.durationText = &kit::Label(row.node(), "durationText",
                                 {.at = {140, -26},
                                  .size = {270, 44},
                                  .anchor = kit::kLeft,
                                  .pivot = kit::kLeft,
                                  .fontSize = theme::kSmall,
                                  .color = theme::kPinkDark,
                                  .align = engine::Text::HAlign::Left});
  return row.node();
}

// Builds a template under parent from its builder and hides it, as scene data leaves templates.
template <class T>
T* Template(Node& parent, Node& (*builder)(Node&)) {
  // T must be the component that the builder puts on the node it returns, because Get looks there;
  // otherwise the manager would be left without a template. The builder is stored before the node
  // is hidden, so the template can be built again at any time.
  Node& templ = builder(parent);
  templ.SetBuilder(builder);
  templ.SetActive(false);
  return templ.Get<T>();
}

// The order of the blocks is the order down the page. Each puts a manager on its section, gives it
// a hidden template and the dialogs it needs, and hands it to the shop. Packages and coins, sold
// for real money, get the success and failure dialogs; the coin-priced sections get success and
// check.
void Sections(Node& content, ShopManager& shop, const PurchaseDialogs& dialogs) {
  Node& packages = Section(content, "packageNodeManager", "shop_packages", "image_package_2");
  auto& package = packages.Add<PackageNodeManager>();
  package.packageNodeOriginal = Template<PackageNode>(packages, PackageCard);
  package.purchaseSuccessDialog = &dialogs.success;
  package.purchaseFailedDialog = &dialogs.failed;
  shop.packageNodeManager = &package;

  Node& coins = Section(content, "coinPurchaseNodeManager", "shop_coins", "icon_coin");
  auto& coin = coins.Add<CoinPurchaseNodeManager>();
  // The template here is a whole shelf and not a card, so this manager works on two levels:
  // shelves, then cards on them.
  coin.coinShelfNodeOriginal = Template<CoinShelfNode>(coins, CoinShelf);
  engine::Text& note = kit::Label(coins, "adDeleteObject",
                                  {.key = "shop_no_ads",
                                   .size = {kContentWidth, 64},
                                   .fontSize = theme::kSmall,
                                   .color = theme::kBrownSoft,
                                   .wrap = true});
  // The note wraps, so it gets a fixed height of its own rather than one that depends on the
  // length of the text.
  Height(note.node(), 64);
  // Kept as a node, so the manager can switch the note without touching the rest of the section.
  coin.adDeleteObject = &note.node();
  coin.purchaseSuccessDialog = &dialogs.success;
  coin.purchaseFailedDialog = &dialogs.failed;
  shop.coinPurchaseNodeManager = &coin;

  Node& lives = Section(content, "lifeNodeManager", "shop_lives", "icon_life_1");
  auto& life = lives.Add<LifeNodeManager>();
  life.lifeNodeOriginal = Template<LifeNode>(lives, LifeRow);
  life.purchaseSuccessDialog = &dialogs.success;
  life.purchaseCheckDialog = &dialogs.check;
  shop.lifeNodeManager = &life;

  Node& unlimited = Section(content, "unlimitedLifeNodeManager", "shop_unlimited", "icon_life_3");
  auto& unlimitedLife = unlimited.Add<UnlimitedLifeNodeManager>();
  // The field has the same name as in the plain lives section, but it takes the row with the extra
  // duration text.
  unlimitedLife.lifeNodeOriginal = Template<UnlimitedLifeNode>(unlimited, UnlimitedLifeRow);
  unlimitedLife.purchaseSuccessDialog = &dialogs.success;
  unlimitedLife.purchaseCheckDialog = &dialogs.check;
  shop.unlimitedLifeNodeManager = &unlimitedLife;

  Node& items = Section(content, "itemShopNodeManager", "shop_items", "item_puzzle_2");
  auto& item = items.Add<ItemShopNodeManager>();
  // Despite its name, the field holds an item row here, not a coin card.
  item.coinNodeOriginal = Template<ItemShopNode>(items, ItemRow);
  item.purchaseSuccessDialog = &dialogs.success;
  item.purchaseCheckDialog = &dialogs.check;
  // Of the five managers this is the one that gets the dialog directly. AddShop gives it to the
  // ShopManager as well.
  item.notEnoughCoinsDialog = &dialogs.notEnoughCoins;
  shop.itemShopNodeManager = &item;
}

// The balance over the list and the list of sections below it; the balance stands beside the
// tab's title, or alone under the popup's.
void Page(Node& window, ShopManager& shop, const PurchaseDialogs& dialogs, float top, bool besideTitle) {
  // The balance is centred in the header strip, which begins top units down: 80 + 55 = 135 below
  // the edge in the popup and 10 + 55 = 65 on the page.
  if (besideTitle)
    AddCoinCounter(window, {-190, -top - kHeaderHeight / 2}, kit::kTopRight);
  else
    AddCoinCounter(window, {0, -top - kHeaderHeight / 2}, kit::kTop);
  Node& viewport = window.AddChild("scroll");
  viewport.rect().Stretch();
  // Leaves the header free above the list and 16 units below it. On a stretched node the size
  // delta takes off the sum of both and the position shifts by half their difference: with top =
  // 80, above is 190, the height shrinks by 206 and the centre moves by (16 - 190) / 2 = -87. The
  // edges then lie 190 from the top and 16 from the bottom.
  float above = top + kHeaderHeight;
  viewport.rect().SetSizeDelta({0, -(above + theme::kGap)});
  viewport.rect().SetAnchoredPosition({0, (theme::kGap - above) / 2});
  viewport.Add<engine::RectMask2D>();
  viewport.Add<UICollider>();  // drags anywhere in the list scroll it
  Node& content = viewport.AddChild("content");
  content.rect().SetAnchors({0, 1}, {1, 1});
  // With the pivot on the top edge the content grows downwards, so the first section stays in view
  // while managers add rows.
  content.rect().SetPivot({0.5f, 1});
  content.rect().SetSizeDelta({0, 0});
  Column(content, 28);
  // Column has just added the group to this node, so Get finds it.
  content.Get<engine::VerticalLayoutGroup>()->SetPadding({30, 30, theme::kGap, 48});
  // Sets the content's height to that of its sections. It was given 0 above and would leave
  // nothing to scroll.
  content.Add<engine::ContentSizeFitter>().SetVerticalFit(engine::ContentSizeFitter::Fit::PreferredSize);
  auto& scroll = viewport.Add<engine::ScrollRect>();
  scroll.SetContent(&content);
  scroll.SetViewport(&viewport);
  scroll.SetHorizontal(false);
  scroll.SetVertical(true);
  shop.scrollRect = &scroll;
  Sections(content, shop, dialogs);
}

}  // namespace

// Makes the four dialogs that purchases share, so that the sections do not each need their own.
// The result refers to nodes under popups and does not own them.
PurchaseDialogs AddPurchaseDialogs(Node& popups) {
  // Made without a close button, so the player answers with one of the two buttons below, and the
  // component hears of it either way.
  kit::Popup check = kit::MakePopup(popups, "purchaseCheckDialog",
                                    {.title = "shop_check_title", .size = {560, 600}, .close = false});
  auto& checkDialog = check.root.Add<PurchaseCheckDialog>();
  checkDialog.checkDialog = &check.dialog;
  checkDialog.spriteAtlas = Atlas();
  checkDialog.itemIcon =
      &kit::Image(check.window, "itemIcon", {.at = {0, 100}, .size = {140, 140}, .preserveAspect = true});
  checkDialog.checkText =
      &kit::Label(check.window, "checkText", {.at = {0, -10}, .size = {480, 70}, .wrap = true});
  Node& price = kit::Group(check.window, "price", {0, -80}, {300, 60});
  kit::Image(price, "coin",
             {.sprite = "icon_coin", .at = {-60, 0}, .size = {52, 52}, .preserveAspect = true});
  checkDialog.priceText = &kit::Label(price, "priceText",
                                      {.text = "0",
                                       .at = {56, 0},
                                       .size = {160, 60},
                                       .fontSize = theme::kHeading,
                                       .weight = engine::Text::Weight::ExtraBold,
                                       .align = engine::Text::HAlign::Left});
  // The two buttons are 230 wide and centred 128 either side of the middle, which leaves a gap of
  // 26 between them.
  kit::Button(check.window, "cancelButton",
              {.label = "cancel",
               .style = kit::ButtonStyle::Secondary,
               .at = {-128, 90},
               .size = {230, 92},
               .anchor = kit::kBottom})
      .onClick.Add(checkDialog, &PurchaseCheckDialog::Cancel);
  kit::Button(check.window, "purchaseButton",
              {.label = "shop_buy", .at = {128, 90}, .size = {230, 96}, .anchor = kit::kBottom})
      .onClick.Add(checkDialog, &PurchaseCheckDialog::Purchase);

  kit::Popup thanks = kit::MakePopup(popups, "purchaseSuccessDialog",
                                     {.title = "shop_thanks", .size = {560, 600}, .close = false});
  auto& success = thanks.root.Add<PurchaseSuccessDialog>();
  success.dialog = &thanks.dialog;
  success.atlas = Atlas();
  // Added before the item's picture and centred on the same point, so the rays shine out from
  // behind it.
  kit::Image(
      thanks.window, "rays",
      {.sprite = "light_rays", .at = {0, 70}, .size = {360, 360}, .color = theme::kGold.WithAlpha(0.5f)});
  success.itemImage =
      &kit::Image(thanks.window, "itemImage", {.at = {0, 70}, .size = {200, 200}, .preserveAspect = true});
  kit::Label(thanks.window, "body", {.key = "shop_received", .at = {0, -90}, .size = {480, 60}});
  engine::Button& ok =
      kit::Button(thanks.window, "okButton", {.label = "ok", .at = {0, 90}, .anchor = kit::kBottom});
  // Captures the dialog's address and not thanks, which is a local that ends with this function
  // while the button lives on.
  ok.onClick.Add([dialog = &thanks.dialog] { dialog->Close(); });

  kit::Notice failed =
      kit::MakeNotice(popups, "purchaseFailedDialog", {.title = "shop_failed_title", .body = "shop_failed"});
  kit::Notice shortage = kit::MakeNotice(popups, "notEnoughCoinsDialog",
                                         {.title = "shop_not_enough_title", .body = "shop_not_enough"});
  // Filled in by position, so the order must match the fields of PurchaseDialogs. The last two
  // have the same type; swapping them would still compile and show the wrong message.
  return {checkDialog, success, failed.popup.dialog, shortage.popup.dialog};
}

// Both forms get the same ShopManager and the same sections; they differ in the frame, the title
// and where the balance stands. Anything other than ShopForm::Game gives the page.
ShopManager& AddShop(Node& parent, const PurchaseDialogs& dialogs, ShopForm form) {
  if (form == ShopForm::Game) {
    kit::Popup popup =
        kit::MakePopup(parent, "shop", {.title = "shop_title", .size = {690, kGameShopHeight}});
    auto& shop = popup.root.Add<ShopManager>();
    shop.shopDialog = &popup.dialog;
    shop.notEnoughCoinsDialog = &dialogs.notEnoughCoins;
    // A popup may come without a close button, so the pointer is tested before its node is handed
    // to the shop.
    if (popup.close) shop.gameSceneObj.push_back(&popup.close->node());
    // The 80 units at the top are left for the popup's own title, and the balance goes below it in
    // the middle.
    Page(popup.window, shop, dialogs, 80, false);
    return shop;
  }
  kit::Page page = kit::MakePage(parent, "shop", {.opaque = true});
  Node& window = page.window;
  auto& shop = page.root.Add<ShopManager>();
  shop.shopDialog = &page.dialog;
  shop.notEnoughCoinsDialog = &dialogs.notEnoughCoins;
  // The page is made without a title, so it is added here. Its centre is 110 / 2 + 10 = 65 below
  // the top, level with the balance, which Page places from the top of 10 passed below. Change the
  // two tens together.
  engine::Text& title = kit::Label(window, "title",
                                   {.key = "shop_title",
                                    .at = {40, -kHeaderHeight / 2 - 10},
                                    .size = {300, 64},
                                    .anchor = kit::kTopLeft,
                                    .pivot = kit::kLeft,
                                    .fontSize = theme::kTitle,
                                    .weight = engine::Text::Weight::ExtraBold,
                                    .align = engine::Text::HAlign::Left});
  shop.gameSceneHideObj.push_back(&title.node());
  Page(window, shop, dialogs, 10, true);
  return shop;
}

}  // namespace scenes
