// Interim paths until the storage branch lands.
#pragma once

#include <string>

std::string getUserDir();
std::string getDataDir(const std::string& relative = "");
std::string getSavePath(int slot);
