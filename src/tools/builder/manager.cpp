/*
 * Runs the stage editor: it loads or starts a layout, shows one layer with the one below it, turns
 * pointer input into edits, and saves a stage once it has been proved clearable. squareDataList
 * holds the layout and the grids only show it, so an edit changes both: SetTile for the picture,
 * SetSquareData or DeleteSquareData for the cells. In a layer a piece stands in its top-left cell,
 * and its other cells are Use cells whose placementPos leads back there. StartScene rebuilds
 * everything from the stage list, at the start and again after a successful save.
 */
#include "tools/builder/manager.h"

#include <algorithm>

#include "engine/controls/input.h"
#include "engine/controls/toggle.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "frame/dialog.h"
#include "frame/scene_transition.h"
#include "platform/files.h"
#include "puzzle/clearable_deal.h"
#include "puzzle/developer_stage_list.h"
#include "puzzle/square_data.h"
#include "tools/builder/grid.h"

namespace Orbelle::Tool::Builder {

using Game::SquareCategory;
using Game::SquareData;
using Game::StageLayer;
using Game::Vec2i;

namespace {

constexpr const char* kStageFile = "StageData";
constexpr const char* kStageExtension = "txt";
constexpr int kProofAttempts = 500;
constexpr char kLayerSeparator = '&';
constexpr char kRowSeparator = ',';

StageLayer NewLayer(int z) {
  StageLayer layer(Manager::PlacementNum.x, Manager::PlacementNum.y);
  for (int x = 0; x < layer.Width(); ++x)
    for (int y = 0; y < layer.Height(); ++y) layer.At(x, y).pos = {x, y, z};
  return layer;
}

bool IsEmpty(const StageLayer& layer) {
  for (int x = 0; x < layer.Width(); ++x)
    for (int y = 0; y < layer.Height(); ++y)
      if (layer.At(x, y).squareCategory != SquareCategory::Empty) return false;
  return true;
}

bool HasPiece(const StageLayer& layer) {
  for (int x = 0; x < layer.Width(); ++x)
    for (int y = 0; y < layer.Height(); ++y)
      if (layer.At(x, y).IsTile()) return true;
  return false;
}

// The i-th cell of a footprint w wide, row by row; 0 is the anchor.
Vec2i FootprintCell(Vec2i anchor, int w, int i) { return {anchor.x + i % w, anchor.y + i / w}; }

// The far edges are inclusive: a piece 2 wide fits at x = PlacementNum.x - 2 but not one cell
// further right.
bool Inside(Vec2i anchor, Vec2i size) {
  return anchor.x >= 0 && anchor.y >= 0 && anchor.x + size.x <= Manager::PlacementNum.x &&
         anchor.y + size.y <= Manager::PlacementNum.y;
}

// Covers the footprint of the piece at anchor with Use cells that lead back to it. False when a
// footprint cell already belongs to another piece.
bool MarkFootprint(StageLayer& layer, Vec2i anchor, std::vector<bool>& claimed) {
  SquareData& piece = layer.At(anchor.x, anchor.y);
  Vec2i size = piece.Size();
  piece.placementPos = {};
  // The claims are shared by all pieces of a layer, so the second piece to reach a cell gets
  // false, whichever of the two was marked first.
  auto claim = [&](Vec2i c) {
    auto index = (static_cast<std::size_t>(c.y) * static_cast<std::size_t>(layer.Width())) +
                 static_cast<std::size_t>(c.x);
    if (claimed[index]) return false;
    claimed[index] = true;
    return true;
  };
  if (!claim(anchor)) return false;
  for (int i = 1; i < size.x * size.y; ++i) {
    Vec2i c = FootprintCell(anchor, size.x, i);
    SquareData& cell = layer.At(c.x, c.y);
    if (cell.IsPlacement() || !claim(c)) return false;
    cell.squareCategory = SquareCategory::Use;
    // The offset is the way back to the anchor. In a footprint 2 wide, i = 3 is the cell one right
    // and one down, so it stores (-1, -1).
    cell.placementPos = {-(i % size.x), -(i / size.x)};
  }
  return true;
}

// Writes one letter for each cell, row by row from the top, with commas between rows and an
// ampersand between layers. The offsets of Use cells are not written, which is why LoadLayers has
// to mark the footprints again.
std::string LayoutText(const std::vector<StageLayer>& layers) {
  std::string text;
  for (std::size_t z = 0; z < layers.size(); ++z) {
    if (z > 0) text.push_back(kLayerSeparator);
    for (int y = 0; y < Manager::PlacementNum.y; ++y) {
      if (y > 0) text.push_back(kRowSeparator);
      for (int x = 0; x < Manager::PlacementNum.x; ++x)
        text.push_back(Game::SquareCategoryExtension::ConvertToStageData(layers[z].At(x, y).squareCategory));
    }
  }
  return text;
}

// Clears a flag when the sequence that set it ends, however it ends.
struct Busy {
  bool& flag;
  explicit Busy(bool& f) : flag(f) { flag = true; }
  ~Busy() { flag = false; }
  Busy(const Busy&) = delete;
  Busy& operator=(const Busy&) = delete;
};

engine::Task<> CloseWhenStill(Dialog* dialog) {
  // A request made while the window still opens would be dropped.
  co_await engine::Until([dialog] { return !dialog->IsAnimated(); });
  dialog->Close();
}

}  // namespace

// The id and the mode are set before the scene change because StartScene reads them to choose
// between loading and a blank layer. The new id is one past the end of the list, which SaveStage
// takes as a request to append.
void Manager::CreateNewStage() {
  stageId = Game::Data::Num() + 1;
  isUpdate = false;
  SceneTransition::Change("Builder");
}

void Manager::EditStage(int id) {
  stageId = id;
  isUpdate = true;
  SceneTransition::Change("Builder");
}

const std::string& Manager::FilePath() { return Game::Data::FilePath(); }

// Adds a newline after the text. Without append the whole file is replaced, so the caller must
// pass the complete content; a failure is logged and returned as false.
bool Manager::Save(std::string_view text, std::string_view fileName, bool append,
                   std::string_view extension) {
  std::string path = FilePath() + "/" + std::string(fileName) + "." + std::string(extension);
  std::string content = std::string(text) + "\n";
  bool written =
      append ? platform::files::AppendText(path, content) : platform::files::WriteTextAtomic(path, content);
  if (!written) engine::log::Error("The developer file {} could not be written", path);
  return written;
}

std::optional<std::string> Manager::Load(std::string_view fileName) {
  return platform::files::ReadText(FilePath() + "/" + std::string(fileName) + ".txt");
}

void Manager::Start() {
  selectSquareCategory = SquareCategory::Empty;
  StartTask(StartScene(true));
}

// Returns the message to show when the stage can't be edited, or nothing on success.
// squareDataList is replaced only after every check has passed, so a refusal never leaves half of
// a stage in it.
std::optional<std::string> Manager::LoadLayers() {
  const std::string* layout = Game::Data::Layout(stageId);
  if (!layout) return engine::Format("ステージ{0}はリストにありません", {std::int64_t{stageId}});
  auto stage = Game::StageData::Create(stageId, *layout);
  std::string refused = engine::Format("ステージ{0}は", {std::int64_t{stageId}});
  constexpr const char* kUntouched = "\n編集できません（ファイルはそのままです）";
  if (!stage) return refused + "読み込めないため" + kUntouched;
  bool fits = static_cast<int>(stage->squareDatas.size()) <= MaxHierarchy;
  for (const StageLayer& layer : stage->squareDatas)
    fits = fits && layer.Width() == PlacementNum.x && layer.Height() == PlacementNum.y;
  if (!fits) return refused + "18x20のレイヤー5枚に収まらないため" + kUntouched;
  // The text keeps only the pieces' letters; the cells that lead back to them are marked again.
  for (StageLayer& layer : stage->squareDatas) {
    // Each layer starts with fresh claims, because pieces may lie above one another in different
    // layers but may not share a cell within one.
    std::vector<bool> claimed(static_cast<std::size_t>(layer.Width() * layer.Height()), false);
    for (int x = 0; x < layer.Width(); ++x)
      for (int y = 0; y < layer.Height(); ++y)
        if (layer.At(x, y).IsPlacement() && !MarkFootprint(layer, {x, y}, claimed))
          return refused + "牌が重なっているため" + kUntouched;
  }
  squareDataList = std::move(stage->squareDatas);
  // A layer number kept from before the load is pulled into the new range: 3 with two layers
  // becomes 1.
  hierarchyId = std::clamp(hierarchyId, 0, static_cast<int>(squareDataList.size()) - 1);
  return std::nullopt;
}

engine::Task<> Manager::StartScene(bool fade) {
  std::optional<std::string> refusal;
  if (isUpdate) {
    refusal = LoadLayers();
    if (refusal) {
      // With no layers CurrentLayer returns null, so clicks place and remove nothing, and
      // CheckText stops a save because there are no pieces. The refused stage therefore stays as
      // it is in the file.
      squareDataList.clear();
      hierarchyId = 0;
    }
  } else {
    squareDataList.clear();
    hierarchyId = 0;
    squareDataList.push_back(NewLayer(0));
  }
  ClickTileTypeButon(0);
  if (stageIdText)
    stageIdText->SetText(engine::Format(
        "ステージ{0}:{1}", {std::int64_t{stageId}, std::string_view(isUpdate ? "編集" : "新規")}));
  SetTileInfoText();
  ShowHierarchy();
  if (fade) co_await SceneTransition::FadeOut();
  if (refusal) ShowMessage(*refusal);
}

// Layers count from 0 but are shown from 1. On the lowest layer the second call asks for layer -1,
// which CreateGrid draws as all empty.
void Manager::ShowHierarchy() {
  if (hierarchyNumText)
    hierarchyNumText->SetText(engine::Format(
        "{0}/{1}", {std::int64_t{hierarchyId + 1}, static_cast<std::int64_t>(squareDataList.size())}));
  CreateGrid(hierarchyId, false);
  CreateGrid(hierarchyId - 1, true);
}

// Fills one of the two grid sets, the edited layer or the one under it. Grids are cloned on the
// first call and reused afterwards; a layer number out of range gives empty grids instead of an
// error.
void Manager::CreateGrid(int layer, bool down) {
  std::vector<Grid*>& list = down ? gridUnderList : gridList;
  Grid* base = down ? gridUnderBase : gridBase;
  if (!base) return;
  const StageLayer* cells = layer >= 0 && layer < static_cast<int>(squareDataList.size())
                                ? &squareDataList[static_cast<std::size_t>(layer)]
                                : nullptr;
  base->node().SetActive(true);
  for (int y = 0; y < GridNum.y; ++y) {
    for (int x = 0; x < GridNum.x; ++x) {
      // The row-by-row order of this list is what GridAt computes its index from, so the two must
      // change together.
      auto index =
          (static_cast<std::size_t>(y) * static_cast<std::size_t>(GridNum.x)) + static_cast<std::size_t>(x);
      if (index >= list.size()) {
        engine::Node& copy = engine::Node::Clone(base->node(), *base->node().parent());
        list.push_back(copy.Get<Grid>());
      }
      Grid& grid = *list[index];
      // Place (8, 9) lies at the origin. Steps are half a tile, so (10, 9) lies two halves to the
      // right, and y is subtracted because rows count downwards while positions grow upwards.
      grid.rect().SetAnchoredPosition(
          {TileHalfSize.x * static_cast<float>(x - 8), TileHalfSize.y * static_cast<float>(9 - y)});
      grid.Initialize({x, y}, cells ? cells->At(x, y).squareCategory : SquareCategory::Empty, TileSize);
      grid.node().SetActive(true);
    }
  }
  base->node().SetActive(false);
}

// Returns null for a place outside the grid or before the grids exist, so callers test the result.
Grid* Manager::GridAt(Vec2i anchor) const {
  if (anchor.x < 0 || anchor.y < 0 || anchor.x >= GridNum.x || anchor.y >= GridNum.y) return nullptr;
  auto index = (static_cast<std::size_t>(anchor.y) * static_cast<std::size_t>(GridNum.x)) +
               static_cast<std::size_t>(anchor.x);
  return index < gridList.size() ? gridList[index] : nullptr;
}

StageLayer* Manager::CurrentLayer() {
  if (hierarchyId < 0 || hierarchyId >= static_cast<int>(squareDataList.size())) return nullptr;
  return &squareDataList[static_cast<std::size_t>(hierarchyId)];
}

void Manager::ClickTileTypeButon(int type) {
  if (type < 0 || type >= static_cast<int>(TypeCategoryList.size())) return;
  SquareCategory kind = TypeCategoryList[static_cast<std::size_t>(type)].second;
  // Choosing the current kind again ends here, before the button pictures are touched.
  if (kind == selectSquareCategory) return;
  selectSquareCategory = kind;
  for (std::size_t i = 0; i < tileTypeButtonImages.size(); ++i)
    if (tileTypeButtonImages[i])
      tileTypeButtonImages[i]->SetSprite(static_cast<int>(i) == type ? selectedTileTypeButtonSprite
                                                                     : deselectedTileTypeButtonSprite);
}

void Manager::ClickChangeHierarchy(int add) {
  int next = hierarchyId + add;
  if (next < 0 || next >= MaxHierarchy) return;
  // Going up needs a piece in the current layer, so new layers are not stacked on a blank one.
  // Going down has no such condition.
  if (add > 0) {
    StageLayer* layer = CurrentLayer();
    if (!layer || !HasPiece(*layer)) return;
  }
  hierarchyId = next;
  while (static_cast<int>(squareDataList.size()) <= hierarchyId)
    squareDataList.push_back(NewLayer(static_cast<int>(squareDataList.size())));
  ShowHierarchy();
}

void Manager::ClickSave() {
  // The proof runs over many frames, and a second click in that time would start another save
  // beside it. Busy in SaveStage releases the flag on every way out.
  if (saving_) return;
  StartTask(SaveStage());
}

void Manager::ClickStageSelect() { SceneTransition::Change("StageSelect"); }

// The pointers lead into the given layers, so they hold only while those vectors are neither
// resized nor destroyed.
std::vector<SquareData*> Manager::GetTileList(std::vector<StageLayer>& layers) {
  std::vector<SquareData*> tiles;
  for (StageLayer& layer : layers)
    for (int x = 0; x < layer.Width(); ++x)
      for (int y = 0; y < layer.Height(); ++y)
        if (layer.At(x, y).IsTile()) tiles.push_back(&layer.At(x, y));
  return tiles;
}

// The lines overlap, since one piece can count both as a pairing piece and under its own kind;
// they need not add up to the total. Kinds with a count of zero get no line.
std::string Manager::TileInfoText(std::vector<StageLayer>& layers) {
  int all = 0, pairing = 0, plain = 0, bears = 0, gold = 0, suitcases = 0, baggage = 0, wrapped = 0,
      locked = 0, stones = 0;
  for (const SquareData* tile : GetTileList(layers)) {
    ++all;
    SquareCategory kind = tile->squareCategory;
    pairing += Game::CanShuffle(kind);
    plain += kind == SquareCategory::Tile;
    bears += tile->IsBear();
    gold += kind == SquareCategory::Gold;
    suitcases += kind == SquareCategory::Suitcase;
    baggage += kind == SquareCategory::Baggage;
    wrapped += kind == SquareCategory::WrappedTile;
    locked += kind == SquareCategory::LockedTile;
    stones += kind == SquareCategory::Stone;
  }
  std::string text = engine::Format("オブジェクト数\n{0}", {std::int64_t{all}});
  auto line = [&text](std::string_view pattern, int count) {
    if (count > 0) text += engine::Format(pattern, {std::int64_t{count}});
  };
  line("\nペアリング牌\n{0}", pairing);
  line("\n通常牌\n{0}", plain);
  line("\nクマ系牌\n{0}", bears);
  line("\nゴールド牌\n{0}", gold);
  line("\nスーツケース牌\n{0}", suitcases);
  line("\n荷物牌\n{0}", baggage);
  line("\n包まれた牌\n{0}", wrapped);
  line("\nロック牌\n{0}", locked);
  line("\n石\n{0}", stones);
  return text;
}

void Manager::SetTileInfoText() {
  if (tileNumText) tileNumText->SetText(TileInfoText(squareDataList));
}

// An empty result means the layout may go on to the proof. Problems add up: 146 pairing pieces
// give two lines, as 146 % 4 is 2 and 146 is over 144. Without pairing pieces the other checks are
// skipped.
std::string Manager::CheckText(std::vector<StageLayer>& layers) {
  int pairing = 0, suitcases = 0, baggage = 0;
  for (const SquareData* tile : GetTileList(layers)) {
    pairing += Game::CanShuffle(tile->squareCategory);
    suitcases += tile->squareCategory == SquareCategory::Suitcase;
    baggage += tile->squareCategory == SquareCategory::Baggage;
  }
  if (pairing == 0) return "牌がない\n";
  std::string text;
  if (pairing % 4 != 0) text += "ペアリング牌が4の倍数じゃない\n";
  // The deal has 36 faces for two pairs each.
  if (pairing > Game::kMaxFaceTiles) text += "ペアリング牌が144個を超えている\n";
  if (suitcases >= 2) text += "スーツケースが2つ以上ある\n";
  if (suitcases > 0 && baggage == 0) text += "スーツケースがあるのに荷物がない\n";
  if (suitcases == 0 && baggage > 0) text += "荷物があるのにスーツケースがない\n";
  return text;
}

void Manager::ShowMessage(const std::string& text) {
  if (checkText) checkText->SetText(text);
  if (checkWindow) checkWindow->Open();
}

// Works in a fixed order: check the list, drop empty layers, check the counts, prove the deal,
// write the file, reload. A failure before the write ends with a message and leaves both the file
// and the layout being edited unchanged.
engine::Task<> Manager::SaveStage() {
  Busy busy(saving_);
  // The list in memory lacks what the file holds: writing it would lose the other stages.
  if (Game::Data::Unreadable()) {
    ShowMessage(engine::Format("{0}.{1} を読み込めなかったため\n保存しません（ファイルはそのままです）",
                               {std::string_view(kStageFile), std::string_view(kStageExtension)}));
    co_return;
  }
  // The layout without its empty layers is the one proved and the one written.
  std::vector<StageLayer> layers;
  int editedLayer = 0;
  for (std::size_t z = 0; z < squareDataList.size(); ++z) {
    if (IsEmpty(squareDataList[z])) continue;
    StageLayer& kept = layers.emplace_back(squareDataList[z]);
    int keptZ = static_cast<int>(layers.size()) - 1;
    for (int x = 0; x < kept.Width(); ++x)
      for (int y = 0; y < kept.Height(); ++y) kept.At(x, y).pos.z = keptZ;
    // Follows the shown layer through the renumbering. If layer 1 of 0 to 2 is empty, layer 2 is
    // kept as 1; an editor standing on 2 moves to 1, and one standing on the empty layer moves to
    // 0.
    if (static_cast<int>(z) <= hierarchyId) editedLayer = keptZ;
  }
  std::string problems = CheckText(layers);
  if (!problems.empty()) {
    ShowMessage(problems);
    co_return;
  }

  if (calcWindow) calcWindow->Open();
  // The deal works on pointers into layers, so that vector must stay as it is until the last step.
  // Taking one step per frame lets the calculation window keep drawing.
  Game::ClearableDeal deal(GetTileList(layers), false, kProofAttempts);
  Game::DealProgress progress;
  while ((progress = deal.Step()) == Game::DealProgress::Running) co_await engine::NextFrame();
  if (calcWindow) co_await CloseWhenStill(calcWindow);
  if (progress == Game::DealProgress::Failed) {
    ShowMessage("500回テストしても\nクリアできるステージは作成されなかった");
    co_return;
  }

  std::vector<std::string> entries = Game::Data::StageDataList();
  int savedId = stageId;
  std::string layout = LayoutText(layers);
  // Ids count from 1 and entries from 0: with 10 entries, stage 4 replaces entry 3, while stage 11
  // is appended. savedId takes the real position, in case the list is shorter than the id expects.
  if (static_cast<int>(entries.size()) < stageId) {
    entries.push_back(std::move(layout));
    savedId = static_cast<int>(entries.size());
  } else {
    entries[static_cast<std::size_t>(stageId - 1)] = std::move(layout);
  }
  std::string file;
  // Line breaks go only between entries, because Save adds the last one itself.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i > 0) file += "\n";
    file += entries[i];
  }
  if (!Save(file, kStageFile, false, kStageExtension)) {
    ShowMessage(engine::Format(
        "保存できませんでした\n{0}/{1}.{2}",
        {std::string_view(FilePath()), std::string_view(kStageFile), std::string_view(kStageExtension)}));
    co_return;
  }
  // The list in memory is what the file now holds.
  Game::Data::Load();
  // With isUpdate set, StartScene loads the stage just written instead of a blank layer. It reads
  // the list in memory, so the reload above has to come first.
  stageId = savedId;
  isUpdate = true;
  hierarchyId = editedLayer;
  if (completeWindow) completeWindow->Open();
  co_await StartScene(false);
}

// Finds the active grid nearest to the pointer, or null when none is closer than maxDiff. The
// clones share the base's parent, so the pointer is converted into that parent's space, where
// local positions can be compared directly.
Grid* Manager::Pick() {
  if (!gridContent || !gridBase || !gridBase->node().parent()) return nullptr;
  auto* canvas = gridContent->GetInParent<engine::Canvas>();
  if (!canvas) return nullptr;
  engine::Vec2 world = canvas->RootCanvas().ScreenToWorld(engine::input::PointerPosition());
  engine::Vec2 point = gridBase->node().parent()->rect().InverseTransformPoint(world);
  Grid* best = nullptr;
  float bestDistance = maxDiff;
  for (Grid* grid : gridList) {
    if (!grid->node().ActiveSelf()) continue;
    float distance = (grid->rect().LocalPosition() - point).Length();
    if (distance < bestDistance) best = grid, bestDistance = distance;
  }
  return best;
}

// Tests the cells of the footprint except the anchor, which starts the loop at 1; callers check
// that the anchor cell is empty themselves. With mark set, the pieces in the way get their
// markers, which stay until ResetTile.
bool Manager::CanPlace(Vec2i anchor, SquareCategory kind, bool mark) {
  StageLayer* layer = CurrentLayer();
  Vec2i size = SquareData::GetSize(kind);
  if (!layer || !Inside(anchor, size)) return false;
  bool free = true;
  for (int i = 1; i < size.x * size.y; ++i) {
    Vec2i c = FootprintCell(anchor, size.x, i);
    const SquareData& cell = layer->At(c.x, c.y);
    if (cell.squareCategory == SquareCategory::Empty) continue;
    free = false;
    if (!mark) continue;
    if (Grid* blocker = GridAt({c.x + cell.placementPos.x, c.y + cell.placementPos.y}))
      blocker->SetSelect(true);
  }
  return free;
}

void Manager::PlacementTile() {
  if (DialogBase::GetOpenedWindowNum() > 0 || !gridArea) return;
  // Clears the previews and markers of the previous call before any early return below, so nothing
  // stays behind when the pointer leaves the area.
  for (Grid* grid : gridList) grid->ResetTile();
  engine::input::Hit hit = engine::input::Raycast(engine::input::PointerPosition());
  // Only a hit inside the grid area counts, so a click on a button lying over it does not place a
  // piece.
  if (!hit.graphic || !hit.graphic->node().IsChildOf(*gridArea)) return;
  Grid* picked = Pick();
  StageLayer* layer = CurrentLayer();
  if (!picked || !layer) return;

  if (engine::input::PressedThisFrame(1)) {
    Remove(*picked);
    return;
  }
  bool left = engine::input::PressedThisFrame(0);
  const SquareData& cell = layer->At(picked->pos.x, picked->pos.y);
  if (selectSquareCategory == SquareCategory::Empty) {
    if (left) {
      Remove(*picked);
    } else if (cell.squareCategory != SquareCategory::Empty) {
      // The preview falls on the piece that a click would take away.
      if (Grid* anchor = GridAt({picked->pos.x + cell.placementPos.x, picked->pos.y + cell.placementPos.y}))
        anchor->SetTile(SquareCategory::Empty, true);
    }
    return;
  }

  SquareCategory kind = selectSquareCategory;
  if (cell.squareCategory != SquareCategory::Empty) {
    // Both ends are marked: the piece's anchor, found through the offset, and the place under the
    // pointer. They are the same grid when the pointer is on the anchor.
    if (Grid* anchor = GridAt({picked->pos.x + cell.placementPos.x, picked->pos.y + cell.placementPos.y}))
      anchor->SetSelect(true);
    picked->SetSelect(true);
    return;
  }
  if (!CanPlace(picked->pos, kind, true) || !picked->canPlacement()) return;
  picked->SetTile(kind, true);
  if (left) Place(*picked, kind);
}

void Manager::Place(Grid& grid, SquareCategory kind) {
  grid.SetTile(kind, false);
  SetSquareData(grid, kind);
  if (!symmetricalPlacementToggle || !symmetricalPlacementToggle->IsOn()) return;
  Vec2i size = SquareData::GetSize(kind);
  // The mirror is taken for the piece's left edge, so its width is subtracted too. With 18
  // columns, a piece 2 wide at x = 3 gets its twin at 18 - 2 - 3 = 13, and one at x = 8 is its own
  // mirror.
  Vec2i mirror{PlacementNum.x - size.x - grid.pos.x, grid.pos.y};
  if (mirror == grid.pos) return;  // standing on the middle line, it is its own mirror
  Grid* twin = GridAt(mirror);
  StageLayer* layer = CurrentLayer();
  // The first piece is already in the layer here, so a twin that would overlap it is refused. For
  // a piece 4 wide at x = 6 the mirror is 8, and cells 8 and 9 are taken. The first piece then
  // stands alone.
  if (!twin || !layer || !Inside(mirror, size) ||
      layer->At(mirror.x, mirror.y).squareCategory != SquareCategory::Empty || !CanPlace(mirror, kind, false))
    return;
  twin->SetTile(kind, false);
  SetSquareData(*twin, kind);
}

// The click may fall on any cell of a piece; the picture is cleared at the anchor that
// DeleteSquareData returns, because that grid draws the whole piece.
void Manager::Remove(Grid& grid) {
  auto [anchor, kind] = DeleteSquareData(grid);
  if (anchor) anchor->SetTile(SquareCategory::Empty, false);
  if (!anchor || !Game::IsPlacement(kind) || kind == SquareCategory::Use) return;
  if (!symmetricalPlacementToggle || !symmetricalPlacementToggle->IsOn()) return;
  Vec2i mirror{PlacementNum.x - SquareData::GetSize(kind).x - anchor->pos.x, anchor->pos.y};
  Grid* twin = GridAt(mirror);
  StageLayer* layer = CurrentLayer();
  // The twin goes only when a piece of the same kind has its anchor exactly at the mirrored place.
  // A piece on the middle line ends here as well, since its cell is already empty.
  if (!twin || !layer || layer->At(mirror.x, mirror.y).squareCategory != kind) return;
  auto [twinAnchor, twinKind] = DeleteSquareData(*twin);
  if (twinAnchor) twinAnchor->SetTile(SquareCategory::Empty, false);
}

std::pair<Grid*, SquareCategory> Manager::DeleteSquareData(Grid& grid) {
  StageLayer* layer = CurrentLayer();
  if (!layer) return {nullptr, SquareCategory::Empty};
  SquareData& cell = layer->At(grid.pos.x, grid.pos.y);
  if (cell.squareCategory == SquareCategory::Empty) return {nullptr, SquareCategory::Empty};
  Vec2i anchor{grid.pos.x + cell.placementPos.x, grid.pos.y + cell.placementPos.y};
  SquareData& head = layer->At(anchor.x, anchor.y);
  // The kind is copied before the loop, which clears the head cell first; the footprint size and
  // the result still need it.
  SquareCategory kind = head.squareCategory;
  // A covered cell that no piece leads to stands alone: only it goes.
  Vec2i size = Game::IsPlacement(kind) ? SquareData::GetSize(kind) : Vec2i{1, 1};
  for (int i = 0; i < size.x * size.y; ++i) {
    Vec2i c = FootprintCell(anchor, size.x, i);
    SquareData& covered = layer->At(c.x, c.y);
    covered.squareCategory = SquareCategory::Empty;
    covered.placementPos = {};
    // The anchor's grid is left out because Remove clears it together with its picture through
    // SetTile.
    if (i > 0)
      if (Grid* g = GridAt(c)) g->DeleteTile();
  }
  SetTileInfoText();
  return {GridAt(anchor), kind};
}

// Writes the cells only and overwrites what is there, so the caller must have checked the place
// first. The offsets must follow the same rule as in MarkFootprint, or removing from a covered
// cell would not find the anchor.
void Manager::SetSquareData(Grid& grid, SquareCategory kind) {
  StageLayer* layer = CurrentLayer();
  if (!layer || kind == SquareCategory::Empty) return;
  Vec2i size = SquareData::GetSize(kind);
  SquareData& head = layer->At(grid.pos.x, grid.pos.y);
  head.squareCategory = kind;
  head.placementPos = {};
  for (int i = 1; i < size.x * size.y; ++i) {
    Vec2i c = FootprintCell(grid.pos, size.x, i);
    SquareData& cell = layer->At(c.x, c.y);
    cell.squareCategory = SquareCategory::Use;
    cell.placementPos = {-(i % size.x), -(i / size.x)};
  }
  SetTileInfoText();
}

}  // namespace Orbelle::Tool::Builder
