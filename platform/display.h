// The clip runtime: a display list of nested clips with numbered and labelled
// frames, frame scripts, events and hit tests, on a stage of 800 by 480 units.
//
// Ownership: a container owns its children (shared_ptr). Everything else the
// game keeps (class-level fields, timers, tweens) holds a Ref, a weak handle:
// once a clip has left the display list and nobody owns it, every operation
// through its Ref is a silent no-op and every read gives a neutral value.
#pragma once

// The parts, each including the one before it:
#include "platform/display_geometry.h"  // geometry and handles
#include "platform/display_events.h"    // events
#include "platform/display_objects.h"   // objects
#include "platform/display_timeline.h"  // timeline and clips
#include "platform/display_stage.h"     // stage
