// The words and icons that name an employee's job type (the person panel, the context menu, other screens).
#pragma once

#include <string>

// The translated description of a job type; "ERROR: task description missing" for an unknown one (defined with
// the people's rules, which name tasks in their log lines too).
std::string getTaskDescription(int jobType);
// The icon region of a job type in "pack.png"; "underconM" for an unknown one.
std::string getTaskIcon(int jobType);
