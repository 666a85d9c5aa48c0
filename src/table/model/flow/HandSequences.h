#pragma once

// Every sequence of the hand flow.
#include "table/model/flow/EndGameCommand.h"
#include "table/model/flow/FinishGameCommand.h"
#include "table/model/flow/GameStartCommand.h"
#include "table/model/flow/HandSequence.h"
#include "table/model/flow/InitGameCommand.h"
#include "table/model/flow/InitPokerGameModelCommand.h"
#include "table/model/flow/RoundCompleteCommand.h"
#include "table/model/flow/RoundStartCommand.h"
