#include "engine/Evaluation.h"

namespace zahlbrett {

// Placeholder until the evaluator lands: every text is worth zero.
PassOutcome EvaluatePass(std::string_view, Mode, PassContext) { return {}; }

}  // namespace zahlbrett
