// The words and icons that name an employee's job type (the person panel, the context menu, other screens).
#pragma once

#include <string>

// getTaskDescription (the translated description of a job type) is the person model's, in objects/persons/Person.h.
#include "objects/persons/Person.h"

// The icon region of a job type in "pack.png"; "underconM" for an unknown one.
std::string getTaskIcon(int jobType);
