// The translated words several in-game windows share as verbs and messages (fresh each call).
#pragma once

#include <string>

std::string getAddToCartText();
std::string getCancelText();
std::string getCloseText();
std::string getConfirmText();
std::string getEditText();
std::string getPickUpText();
std::string getPrisonMoveText();
std::string getRenameText();
