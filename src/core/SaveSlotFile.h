// What a save slot's file holds as far as the slot list needs: nothing, the deleted mark, a label, or damage.
#pragma once

#include <string>

enum class SaveSlotKind {
  Missing,   // no file: a free slot
  Deleted,   // exactly the empty tree that deleting a save writes: a free slot
  Labelled,  // a header to show; whether the rest loads is only known when it is loaded
  Damaged,   // anything else (an empty or unreadable header, a file that cannot be opened)
};

// Reads only the start of the file at path. header receives the label of a Labelled file.
SaveSlotKind readSaveSlotFile(const std::string& path, std::string& header);

// Before an autosave replaces its file: a Damaged autosave is moved aside to path + ".damaged" (one copy,
// replacing an older one) so that what might still be recovered is not written over. True when the
// file may be replaced.
bool keepDamagedSaveAside(const std::string& path);
