// The global module: every shared property of the program, by concern.
#pragma once
#include "state/types.h"
#include "state/work_vectors.h"
#include "state/stored_whites.h"
#include "state/preferences.h"
#include "state/reference_tables.h"
#include "state/instrument_state.h"
#include "state/rgb_tool_state.h"
#include "state/import_arrays.h"
#include "state/app_state.h"
