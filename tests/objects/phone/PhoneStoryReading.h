// Shared by the story tests of the phone and of the game screen: a contact's conversation read to its end on the
// drawn phone as a player reads it (plain answers picked, payments and answers with an effect clicked where the
// drawing shows them), over whichever rig holds the phone.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "objects/company/GlobalState.h"
#include "objects/phone/Phone.h"
#include "objects/story/Challenge.h"
#include "objects/story/PhoneContact.h"

namespace phone_test {

template <class Rig>
class StoryReading : public Rig {
protected:
  // Picks the option numbered in `wanted` (1-based node numbers) when offered, else the first.
  using Choice = std::function<PhoneMessage*(PhoneContact&, const std::vector<PhoneMessage*>&)>;
  static Choice prefer(std::set<int> wanted) {
    return [wanted](PhoneContact& c, const std::vector<PhoneMessage*>& offered) {
      for (PhoneMessage* option : offered)
        if (wanted.count(c.indexOf(option) + 1)) return option;
      return offered.front();
    };
  }
  // Reads the contact's conversation to its end on the phone. Plain answers are picked as the game screen picks
  // them; a payment or an answer with an effect is clicked where the drawing shows it.
  void read(PhoneContact& c, const Choice& choose) {
    this->openConversation(c);
    for (int guard = 0; guard < 4000; guard++) {
      this->frame(Rig::kNowhere, 0.05f);
      PhoneMessage* last = c.history.back();
      if (last->replies.empty()) break;
      if (!this->phone().isOptionOffered(last->replies.front())) continue;
      PhoneMessage* option = choose(c, last->replies);
      if (option->type == msgPayment || option->special != 0) {
        this->settle();  // the conversation glides to its end before the options can be pointed at
        const SDL_Point over = this->find([&] { return this->phone().hoveredOption == option; });
        ASSERT_NE(over.y, -1) << "option " << c.indexOf(option) + 1 << " is not on the phone";
        ASSERT_TRUE(this->phonePointer(over, 1));
        ASSERT_EQ(c.history.back(), option) << "option " << c.indexOf(option) + 1 << " was not taken";
      } else {
        this->phone().replyToMessage(option);
      }
    }
    this->frame();
    ASSERT_TRUE(c.history.back()->replies.empty()) << "stopped at node " << c.indexOf(c.history.back()) + 1;
  }
  int lastNode(PhoneContact& c) { return c.indexOf(c.history.back()) + 1; }
  bool listed(int id) {
    for (const auto& record : this->state().scenario.challenges)
      if (record->id == id) return true;
    return false;
  }
};

}  // namespace phone_test
