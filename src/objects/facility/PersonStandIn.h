// The facility's view of a person: the person record itself (the board and the step use its fields and update).
#pragma once

#include "objects/company/Skill.h"
#include "objects/persons/Person.h"
