// Counting the story's steps as played. A photo step's post and the step itself are stored in one
// commit, so that a run ending between the two neither loses the post nor posts the photo twice.
#pragma once

namespace story_progress {

// The step being played is done.
void Advance();

// The step being played is a photo step: its post is made now and the step is done, together.
// False, changing nothing, when the step is no photo step or its post is unknown.
bool PostPhoto();

}  // namespace story_progress
