// Clip classes that the art names and code creates by name.
#pragma once

namespace game {

// Symbol1copy3_173: takes no touches, for itself or anything inside it.
// Obj6_4_43: a counted item's inventory slot; on its opening frame it stops
// and makes its count label `stxt` not selectable.
void registerEditorClips();

}  // namespace game
