// The level kit: everything a level's descriptor, rows and bespoke puzzles use.
#pragma once

#include "levels/kit/Answers.h"
#include "levels/kit/Buttons.h"
#include "levels/kit/Dials.h"
#include "levels/kit/Ending.h"
#include "levels/kit/Items.h"
#include "levels/kit/Level.h"
#include "levels/kit/Props.h"
#include "levels/kit/Record.h"
#include "levels/kit/RotationLock.h"
#include "levels/kit/Slots.h"
#include "levels/kit/Spots.h"
#include "levels/kit/Targets.h"
#include "levels/kit/TileSwap.h"
