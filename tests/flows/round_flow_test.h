// The fixture for flows that play a round.
#pragma once

#include "bot/round_steps.h"
#include "flows/flow_test.h"

namespace bingo::testing {

class RoundFlowTest : public FlowTest, public bot::RoundSteps {};

}  // namespace bingo::testing
