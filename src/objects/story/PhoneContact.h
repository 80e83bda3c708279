// A story contact on the phone; the smallest shape the company state needs, until the story is built.
#pragma once

#include <string>
#include <vector>

class PhoneContact {
public:
  std::string name;
  bool active = true;
  // Threads of messages still to be shown, oldest first; the last one is being delivered.
  std::vector<std::vector<std::string>> pendingMessages;

  // 1 when the last pending thread still holds messages, else 0.
  int getNumberOfUnreadMessages() const;
};
