// Scene data of the story's cut-scenes in the home scenes: the grow dialog (planting, watering and
// the flower opening), the photo dialog (the camera flashes and the photo flies into the SNS tab),
// the story atlas that the story screens share, and the developer's cut-scene viewer.
#pragma once

#include "engine/core/node.h"

class DebugStoryDialog;
class FlowerSpriteManager;
class HomeManager;
class StoryDialog;

namespace scenes {

struct StoryDialogOptions {
  // The SNS tab's button, where the posted photo lands; without it the photo stays.
  engine::Node* snsButton = nullptr;
  // The Home tab, whose story button plays the cut-scenes.
  HomeManager* home = nullptr;
};

struct StoryDialogs {
  FlowerSpriteManager& flowers;
  StoryDialog& grow;     // SeedPlant and Watering steps
  StoryDialog& capture;  // PostSNS steps
};

StoryDialogs AddStoryDialogs(engine::Node& popups, StoryDialogOptions options = {});

// The developer's viewer; a developer button of the home scene opens its dialog.
DebugStoryDialog& AddDebugStoryDialog(engine::Node& popups, const StoryDialogs& story);

}  // namespace scenes
