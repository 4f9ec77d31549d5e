// The stage editor: one layout of the developer list, built layer by layer with the mouse. A kind
// button picks what a click places; the pointer previews it half-clear, a click places it, a right
// click or the eraser removes a whole piece, and the mirror switch does the same about the middle
// line. Up to five layers, the one below showing through. Saving checks the piece
// counts, proves with the game's own deal that the layout can be cleared and replaces the developer
// stage file in one step.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "platform/msgpack_record.h"
#include "puzzle/board/puzzle_manager.h"
#include "puzzle/cell_vector.h"
#include "puzzle/square_category.h"
#include "puzzle/stage_data.h"

namespace engine {
class Image;
class Text;
class Toggle;
}  // namespace engine
class Dialog;

namespace Orbelle::Tool::Builder {

class Grid;

class Manager : public engine::Component {
 public:
  static constexpr Game::Vec2i PlacementNum{18, 20};
  static constexpr int MaxHierarchy = 5;
  // The board's own piece, so that a layout is drawn here as it plays.
  static constexpr engine::Vec2 TileSize{Game::PuzzleManager::TileSize.x, Game::PuzzleManager::TileSize.y};
  static constexpr engine::Vec2 TileHalfSize = Game::PuzzleManager::TileHalfSize();
  // How far from a grid the pointer may be and still pick it, in the area's units.
  static constexpr float maxDiff = 100;
  // The kind buttons, in their order; Empty is the eraser.
  static constexpr std::array<std::pair<int, Game::SquareCategory>, 10> TypeCategoryList{{
      {0, Game::SquareCategory::Tile},
      {1, Game::SquareCategory::Bear},
      {2, Game::SquareCategory::Gold},
      {3, Game::SquareCategory::Suitcase},
      {4, Game::SquareCategory::Baggage},
      {5, Game::SquareCategory::WrappedTile},
      {6, Game::SquareCategory::LockedTile},
      {7, Game::SquareCategory::Stone},
      {8, Game::SquareCategory::Empty},
      {9, Game::SquareCategory::LargeBear},
  }};
  // Anchors of a 2 x 2 piece: the grids of one view.
  static constexpr Game::Vec2i GridNum{PlacementNum.x - 1, PlacementNum.y - 1};

  // Scene parameters, set just before the editor opens: the stage's place in the developer list
  // (from 1) and whether it is already in it.
  static inline int stageId = 0;
  static inline bool isUpdate = false;

  // Set by scene data. gridArea takes the pointer: nothing is picked while something else is over it.
  engine::Node* gridContent = nullptr;
  engine::Node* gridArea = nullptr;
  Grid* gridBase = nullptr;
  std::vector<Grid*> gridList;
  Grid* gridUnderBase = nullptr;
  std::vector<Grid*> gridUnderList;
  engine::Text* stageIdText = nullptr;
  engine::Text* tileNumText = nullptr;
  engine::Text* hierarchyNumText = nullptr;
  engine::Toggle* symmetricalPlacementToggle = nullptr;
  std::vector<engine::Image*> tileTypeButtonImages;
  std::string deselectedTileTypeButtonSprite;
  std::string selectedTileTypeButtonSprite;
  Dialog* checkWindow = nullptr;
  engine::Text* checkText = nullptr;
  Dialog* calcWindow = nullptr;
  engine::Text* calcText = nullptr;
  Dialog* completeWindow = nullptr;

  // The editor on a new stage, one past the end of the list.
  static void CreateNewStage();
  static void EditStage(int id);

  // The folder of the developer files.
  static const std::string& FilePath();
  // Writes text and a line end to FilePath()/fileName.extension: appended, or in place of the file in
  // one step, so that a kill leaves the old file or the new one. Makes a missing folder. False when
  // nothing could be written.
  static bool Save(std::string_view text, std::string_view fileName, bool append, std::string_view extension);
  // The whole of FilePath()/fileName.txt; none when it is missing.
  static std::optional<std::string> Load(std::string_view fileName);
  // The record written as JSON in FilePath()/fileName.txt, in the record's own shape (an array of its
  // fields in order); none when the file is missing. Throws platform::msgpack::Error for a text that
  // is not JSON or not such a record.
  template <platform::msgpack::Record T>
  static std::optional<T> Load(std::string_view fileName) {
    std::optional<std::string> text = Load(fileName);
    if (!text) return std::nullopt;
    return platform::msgpack::Read<T>(platform::msgpack::FromJson(*text));
  }

  // Buttons and the toggle.
  void ClickTileTypeButon(int type);
  void ClickChangeHierarchy(int add);
  void ClickSave();
  void ClickStageSelect();

  // Every piece of the layers, layer by layer, then column, then row.
  static std::vector<Game::SquareData*> GetTileList(std::vector<Game::StageLayer>& layers);
  void SetTileInfoText();
  // The counters for what the layers hold.
  static std::string TileInfoText(std::vector<Game::StageLayer>& layers);
  // What keeps a layout from being saved before its proof, one line each; empty when nothing does.
  static std::string CheckText(std::vector<Game::StageLayer>& layers);

  void Start() override;
  void Update() override { PlacementTile(); }
  void PlacementTile();

  std::vector<Game::StageLayer> squareDataList;
  int hierarchyId = 0;
  Game::SquareCategory selectSquareCategory = Game::SquareCategory::Empty;

 private:
  engine::Task<> StartScene(bool fade);
  engine::Task<> SaveStage();
  // Reads the listed stage into the layers; a message when the editor cannot take it.
  std::optional<std::string> LoadLayers();
  void CreateGrid(int layer, bool down);
  void ShowHierarchy();
  Grid* GridAt(Game::Vec2i anchor) const;
  Game::StageLayer* CurrentLayer();
  Grid* Pick();
  // Whether kind fits with its top-left at anchor on the current layer; marks what stands in the way.
  bool CanPlace(Game::Vec2i anchor, Game::SquareCategory kind, bool mark);
  void Place(Grid& grid, Game::SquareCategory kind);
  void Remove(Grid& grid);
  std::pair<Grid*, Game::SquareCategory> DeleteSquareData(Grid& grid);
  void SetSquareData(Grid& grid, Game::SquareCategory kind);
  void ShowMessage(const std::string& text);

  bool saving_ = false;
};

}  // namespace Orbelle::Tool::Builder
