#pragma once

// The page indices belong to the catalogue, which chooses the pages a model
// shows; the window reaches them under this name too.
#include "catalogue/pageenums.h"
