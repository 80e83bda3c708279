// The words and icons that name an employee's job type.
#include "objects/persons/TaskVocabulary.h"

#include "core/Trace.h"
#include "core/Translator.h"
#include "objects/items/Backlog.h"

namespace {

struct TaskWords {
  int jobType;
  const char* description;
  const char* comment;  // for the translator; null: the description is not translated
  const char* icon;
};

// job type, description, translator's comment, icon region
const TaskWords kTaskWords[] = {
    {jobSetUpMovedObjects, "Set up moved objects", "employee task", "underconH"},
    {jobSetUpHardware, "Set up hardware components", "employee task", "underconM"},
    {jobInstallWinOS, "Install WinOS", "employee task", "underconW"},
    {jobInstallLinux, "Install Linux", "employee task", "underconS"},
    {jobConstruction, "Construction", "employee task - building floors and walls, etc.", "underconC"},
    {jobNone, "-", nullptr, "underconM"},
    {jobSleep, "Sleeping", "employee task", "underconZ"},
    {jobGoHome, "Going home", "employee task", "underconG"},
    {jobResearch, "Research and development", "employee task", "underconR"},
};

const char* const kDefaultIcon = "underconM";

const TaskWords* find(int jobType) {
  for (const TaskWords& row : kTaskWords)
    if (row.jobType == jobType) return &row;
  return nullptr;
}

}  // namespace

std::string getTaskIcon(int jobType) {
  const TaskWords* row = find(jobType);
  return row ? row->icon : kDefaultIcon;
}
