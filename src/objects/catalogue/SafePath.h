// Joining a file name that comes from a mod or a save to its folder, refusing names that would leave it.
#pragma once

#include <string>

// True and the joined path in out when name is a relative path that stays inside folder
// (no empty name, no absolute path, no ".." step, no NUL); false otherwise (out untouched).
bool pathInsideFolder(const std::string& folder, const std::string& name, std::string& out);
