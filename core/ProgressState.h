#pragma once
// The state of one entry of a whole cloud save, and of the save as a whole.
namespace Managers {

enum class ProgressState { Ongoing = 0, Fail = 1, Success = 2, Timeout = 3 };

}  // namespace Managers
