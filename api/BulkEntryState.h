#pragma once
// Where a queued action stands: waiting to be sent, or part of the bulk request under way.
namespace Api {

enum class BulkEntryState { Queued = 0, InFlight = 1 };

}  // namespace Api
