#pragma once

// The interfaces moved below the table model, to the users library that implements
// them; this path stays for the code that still includes it here.
#include "users/IPokerUserService.h"
